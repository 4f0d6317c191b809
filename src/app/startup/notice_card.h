#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace app {

// A card that tells the user something and has one answer, which closes it.
// `onClosed` runs however it closes. The card's texts follow the interface
// language; the caller gives them already translated.
void showNoticeCard(QWidget* context, const QString& title, const QString& text, std::function<void()> onClosed = {});

// Shows why start-up failed in a small window of its own (the main window
// never opened) and returns when the user closed it.
void showStartupFailure(const QString& title, const QString& text);

}  // namespace app
