#pragma once

// The texts of the picture holders of the editors (one picture, or a main
// picture with a strip of others), in the form of the main table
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
    X(pictureCopiedForSharing, "The picture was copied to the clipboard for sharing", "تصویر برای اشتراک\u200Cگذاری در حافظه کپی شد")
