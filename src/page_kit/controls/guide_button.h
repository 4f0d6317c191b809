#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>

namespace widgets {
class CustomDialog;
}

namespace widgets {

// A small help chip: a question mark and a title on an indigo pill, placed by
// its alignment (the start side unless told otherwise). A tap opens a dialog with the help text, optional extra
// content and a "تماس با ما" action that opens the support web page.
class GuideButton final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString title{};
        QString helpText{};
        Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignVCenter;  // the start side, in either direction
        // Makes the control shown under the help text each time the dialog opens.
        std::function<QWidget*()> extraContent{};
    };

    // The support page when the setting "support/page" names none.
    inline static const QString kDefaultSupportPage = QStringLiteral("https://brelmont.com/support");
    // The setting "support/page" of the application's settings, else the default.
    static QString supportPageAddress();

    explicit GuideButton(Params params, QWidget* parent = nullptr);

    QAbstractButton* chip() const { return chip_; }
    // Opens the help dialog over the window, as a tap on the chip does.
    widgets::CustomDialog* openHelp();

private:
    Params params_;
    QAbstractButton* chip_;
};

}  // namespace widgets
