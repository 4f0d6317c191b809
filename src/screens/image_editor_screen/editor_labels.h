/*
 * Holds the Persian wording of a picture editor as string constants, followed by an English
 * question for closing it. Each constant is `inline`, so the header can be included from several
 * source files and the program still has one object per name. QStringLiteral lays the characters
 * out at compile time, which spares a conversion when the strings are built. The Persian letters
 * stand in the source as they are, so the file has to be saved and compiled as UTF-8.
 */
#pragma once

#include <QString>

// The texts of the picture editor.
namespace image_editor::labels {

inline const QString kPaint = QStringLiteral("نقاشی");
inline const QString kFreehand = QStringLiteral("آزاد");
inline const QString kArrow = QStringLiteral("پیکان");
inline const QString kLine = QStringLiteral("خط");
inline const QString kRectangle = QStringLiteral("مستطیل");
inline const QString kCircle = QStringLiteral("دایره");
inline const QString kDashedLine = QStringLiteral("خط چین");
inline const QString kLineWidth = QStringLiteral("ضخامت خط");
// The same word as kBack, so a button cannot be told apart as undo or back by its text alone.
inline const QString kUndo = QStringLiteral("بازگشت");
inline const QString kRedo = QStringLiteral("انجام مجدد");
inline const QString kBack = QStringLiteral("بازگشت");
inline const QString kDone = QStringLiteral("تأیید");
inline const QString kText = QStringLiteral("متن");
inline const QString kTextAlignment = QStringLiteral("تراز متن");
inline const QString kTextHint = QStringLiteral("متن خود را بنویسید");
inline const QString kSize = QStringLiteral("اندازه");
inline const QString kColour = QStringLiteral("رنگ");
inline const QString kCropRotate = QStringLiteral("برش و چرخش");
inline const QString kRotateLeft = QStringLiteral("چرخش به چپ");
inline const QString kRotateRight = QStringLiteral("چرخش به راست");
inline const QString kFlipHorizontal = QStringLiteral("قرینه افقی");
inline const QString kFlipVertical = QStringLiteral("قرینه عمودی");
inline const QString kReset = QStringLiteral("بازنشانی");
inline const QString kFilters = QStringLiteral("فیلترها");
inline const QString kAdjust = QStringLiteral("تنظیمات");
inline const QString kBlur = QStringLiteral("تاری");
inline const QString kEmoji = QStringLiteral("اموجی");
inline const QString kRemove = QStringLiteral("حذف");
inline const QString kClose = QStringLiteral("بستن");
inline const QString kWait = QStringLiteral("لطفاً صبر کنید...");
inline const QString kCannotOpen = QStringLiteral("این تصویر باز نشد.");

// These four are English, so code that shows them beside the texts above mixes left-to-right and
// right-to-left wording.
inline const QString kCloseTitle = QStringLiteral("Close Image Editor?");
inline const QString kCloseText =
    QStringLiteral("Are you sure you want to close the Image Editor? Your changes will not be saved.");
inline const QString kOk = QStringLiteral("OK");
inline const QString kCancel = QStringLiteral("Cancel");

}  // namespace image_editor::labels
