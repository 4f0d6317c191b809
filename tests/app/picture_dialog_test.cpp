#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QtTest>

#include "app/files/pickers.h"
#include "support/qt_test_main.h"

namespace {

// The folder and filter boxes of the picture dialog, drawn with the
// application in the given direction.
std::vector<QImage> boxesDrawn(Qt::LayoutDirection application) {
    qApp->setLayoutDirection(application);
    const auto dialog = app::pictureDialog(QStringLiteral("تصویر"));
    dialog->resize(640, 440);
    dialog->show();
    QCoreApplication::processEvents();
    std::vector<QImage> drawn;
    for (const char* name : {"lookInCombo", "fileTypeCombo"}) {
        auto* box = dialog->findChild<QComboBox*>(QString::fromLatin1(name));
        drawn.push_back(box ? box->grab().toImage() : QImage());
    }
    return drawn;
}

}  // namespace

class PictureDialogTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qApp->setLayoutDirection(Qt::LeftToRight); }

    // On a Persian page the dialog keeps to the left to right, its folder
    // box ("/home/...", not "home/.../") and its filter box ("تصاویر (*.jpg
    // ...)") too: they look as they do on an English page.
    void theFolderAndFilterBoxesReadAsOnAnEnglishPage() {
        const std::vector<QImage> english = boxesDrawn(Qt::LeftToRight);
        const std::vector<QImage> persian = boxesDrawn(Qt::RightToLeft);
        for (std::size_t i = 0; i < english.size(); ++i) {
            QVERIFY(!english[i].isNull());
            QCOMPARE(persian[i], english[i]);
        }
    }
};

TARVO_QTEST(PictureDialogTest)
#include "picture_dialog_test.moc"
