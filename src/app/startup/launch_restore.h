#pragma once

#include <QObject>
#include <QString>

namespace app {

class Navigator;
class Page;

// A backup file handed to the application as it starts waits for the home
// page: the splash and the login come first. The restore page then opens
// over the home page, once, through the navigator's guard, so only an
// operator whose user type may use the backup page (or anyone while no
// operator is signed in) gets it; leaving it comes back to the home page.
class LaunchRestore final : public QObject {
    Q_OBJECT
public:
    LaunchRestore(Navigator& navigator, QString file);

private:
    void pageShown(Page* page);

    Navigator& navigator_;
    QString file_;
};

}  // namespace app
