#pragma once

#include <QObject>
#include <QString>

namespace app {

// The run's interface language as it changes while the application runs:
// the settings page switches it, the navigator relays the change to every
// open page. The choice lasts until the application ends.
class LanguageSwitch final : public QObject {
    Q_OBJECT
public:
    static LanguageSwitch& instance();

    // Makes the language of `code` ("fa", "en") the run's, turns the
    // application's direction with it and tells every listener. False, with
    // nothing changed, for a language without texts of its own.
    static bool apply(const QString& code);
    // The direction pages of the current language read in.
    static Qt::LayoutDirection direction();

signals:
    void changed();

private:
    LanguageSwitch() = default;
};

}  // namespace app
