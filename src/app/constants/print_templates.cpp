/*
 * Hands out one fixed list, built on the first call.
 */
#include "print_templates.h"

namespace app {

const QStringList& printTemplateList() {
    static const QStringList kTemplates{"p80mm", "p72mm", "p57mm", "pA4", "pA5"};
    return kTemplates;
}

}  // namespace app
