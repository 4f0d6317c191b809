#pragma once

#include <QString>

#include "state_holder.h"

namespace app {

// Shared by the settings pages; holds a description that nothing changes yet.
class SettingProvider final : public StateHolder {
    Q_OBJECT

public:
    using StateHolder::StateHolder;

    const QString& description() const { return description_; }

private:
    const QString description_ = QStringLiteral("توضیحات");
};

}  // namespace app
