#include "home_path.h"

#include <QDir>
#include <QRegularExpression>

namespace app {

QString withHomeAsTilde(const QString& text, const QString& homePath) {
    const QString home = QDir::cleanPath(homePath);
    if (home.isEmpty() || home == QStringLiteral("/")) return text;
    // The home folder as a whole: not part of a longer name or path beside it.
    const auto sense = QDir::separator() == QLatin1Char('\\') ? QRegularExpression::CaseInsensitiveOption
                                                               : QRegularExpression::NoPatternOption;
    const QRegularExpression folder(QStringLiteral(R"((?<![\w.\-]))") + QRegularExpression::escape(home) +
                                        QStringLiteral(R"((?![\w.\-]))"),
                                    sense | QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    out.replace(folder, QStringLiteral("~"));
    return out;
}

}  // namespace app
