#pragma once

// The texts of the picture holders of the editors (one picture, or a main
// picture with a strip of others), of the picture editor, the picture viewer
// and the compression dialog, in the form of the main table
// (text_table.h), which takes them in: the name of the AppLocalizations
// operation, the English form and the Persian form.
#define TARVO_PICTURE_TEXT_TABLE(X) \
    X(pictureNotLoaded, "The picture could not be loaded", "بارگذاری تصویر با مشکل مواجه شده است") \
    X(pictureBusy, "Processing the picture", "در حال پردازش تصویر") \
    X(addPicture, "Add picture", "افزودن تصویر") \
    X(pictureHolderFiles, "Files", "فایل\u200Cها") \
    X(deletePicture, "Delete picture", "حذف تصویر") \
    X(noPictureChosen, "No picture chosen", "هیچ تصویری انتخاب نشده") \
    X(sharePicture, "Share picture", "اشتراک") \
    X(sharePictureText, "Sharing the picture", "به اشتراک گذاری تصویر") \
    X(picturesNotPicked, "Choosing the pictures failed", "خطا در انتخاب تصویر") \
    X(pictureNotShared, "Sharing the picture failed", "خطا در اشتراک\u200Cگذاری تصویر") \
    X(pictureCopiedForSharing, "The picture was copied to the clipboard for sharing", "تصویر برای اشتراک\u200Cگذاری در حافظه کپی شد") \
    X(editPicture, "Edit picture", "ویرایش تصویر") \
    X(savingPictureChanges, "Saving the changes...", "در حال ذخیره تغییرات...") \
    X(pictureNotSaved, "Saving the picture failed", "خطا در ذخیره تصویر") \
    X(pleaseWait, "Please wait...", "لطفاً صبر کنید...") \
    X(pictureNotOpened, "This picture could not be opened.", "این تصویر باز نشد.") \
    X(close, "Close", "بستن") \
    X(undo, "Undo", "بازگشت") \
    X(redo, "Redo", "انجام مجدد") \
    X(closeEditorTitle, "Close Image Editor?", "ویرایشگر تصویر بسته شود؟") \
    X(closeEditorText, "Are you sure you want to close the Image Editor? Your changes will not be saved.", "آیا مطمئن هستید که می\u200Cخواهید ویرایشگر تصویر را ببندید؟ تغییرات شما ذخیره نخواهد شد.") \
    X(paintTool, "Paint", "نقاشی") \
    X(freehand, "Freehand", "آزاد") \
    X(arrowShape, "Arrow", "پیکان") \
    X(lineShape, "Line", "خط") \
    X(rectangleShape, "Rectangle", "مستطیل") \
    X(circleShape, "Circle", "دایره") \
    X(dashedLine, "Dashed line", "خط\u200Cچین") \
    X(lineWidth, "Line width", "ضخامت خط") \
    X(textTool, "Add text", "متن") \
    X(textAlignment, "Text alignment", "تراز متن") \
    X(textHint, "Write your text", "متن خود را بنویسید") \
    X(size, "Size", "اندازه") \
    X(colour, "Colour", "رنگ") \
    X(cropRotate, "Crop and rotate", "برش و چرخش") \
    X(rotateLeft, "Rotate left", "چرخش به چپ") \
    X(rotateRight, "Rotate right", "چرخش به راست") \
    X(flipHorizontally, "Flip horizontally", "قرینه افقی") \
    X(flipVertically, "Flip vertically", "قرینه عمودی") \
    X(resetPicture, "Reset", "بازنشانی") \
    X(filters, "Filters", "فیلترها") \
    X(noFilter, "No filter", "بدون فیلتر") \
    X(blackAndWhite, "Black and white", "سیاه و سفید") \
    X(sepia, "Sepia", "سپیا") \
    X(vintage, "Vintage", "قدیمی") \
    X(coolTone, "Cool", "رنگ سرد") \
    X(warmTone, "Warm", "رنگ گرم") \
    X(vivid, "Vivid", "زنده") \
    X(noir, "Noir", "نوآر") \
    X(negative, "Negative", "نگاتیو") \
    X(brightness, "Brightness", "روشنایی") \
    X(contrast, "Contrast", "کنتراست") \
    X(saturation, "Saturation", "اشباع") \
    X(exposure, "Exposure", "نوردهی") \
    X(hue, "Hue", "فام رنگ") \
    X(temperature, "Temperature", "دمای رنگ") \
    X(fade, "Fade", "محو") \
    X(blur, "Blur", "تاری") \
    X(emoji, "Emoji", "اموجی") \
    X(zoomIn, "Zoom in", "بزرگ\u200Cنمایی") \
    X(zoomOut, "Zoom out", "کوچک\u200Cنمایی") \
    X(fitToScreen, "Fit to screen", "اندازه صفحه") \
    X(compressAndEdit, "Compress and edit the picture", "فشرده\u200Cسازی و ویرایش تصویر") \
    X(reopenToSeeChanges, "Some changes to the picture show only after leaving the application and opening it again.", "جهت مشاهده بعضی از آپدیت\u200Cهای تصویر باید از برنامه خارج سپس دوباره وارد شوید.") \
    X(originalPicture, "Original picture", "تصویر اصلی") \
    X(compressionSwitch, "Compression:", "فشرده\u200Cسازی:") \
    X(qualityLabel, "Quality:", "کیفیت:") \
    X(compressionFailed, "Compression failed", "خطا در فشرده\u200Cسازی") \
    X(pictureNotPrepared, "Preparing the picture failed", "خطا در آماده\u200Cسازی دیالوگ") \
    X(pictureNotEdited, "Editing the picture failed", "خطا در ویرایش تصویر")
