#include "jpeg_codec.h"

#include <QImageReader>
#include <QSysInfo>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>
// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace printing {

namespace {

// libjpeg reports a fault by calling error_exit, which must not return: it
// jumps back to where the decoding or encoding began, which then gives up.
struct JpegFault {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jumpBackOnJpegFault(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFault*>(info->err)->back, 1);
}

// Warnings (a file cut short, data after its end) are not shown: the picture is still drawn.
void ignoreJpegMessage(j_common_ptr) {}

jpeg_error_mgr* faultHandler(JpegFault& fault) {
    jpeg_error_mgr* manager = jpeg_std_error(&fault.manager);
    manager->error_exit = jumpBackOnJpegFault;
    manager->output_message = ignoreJpegMessage;
    return manager;
}

// RGB32 as it lies in memory: blue, green, red, then the unused byte on a little-endian machine.
constexpr J_COLOR_SPACE kRgb32Layout = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// The orientation an EXIF block gives (1: as stored), or 1 when it gives none.
int exifOrientation(const jpeg_saved_marker_ptr markers) {
    for (jpeg_saved_marker_ptr marker = markers; marker; marker = marker->next) {
        const unsigned char* data = marker->data;
        const unsigned length = marker->data_length;
        if (marker->marker != JPEG_APP0 + 1 || length < 14 || std::memcmp(data, "Exif\0\0", 6) != 0) continue;
        const unsigned char* tiff = data + 6;
        const unsigned size = length - 6;
        const bool big = tiff[0] == 'M';
        const auto read16 = [&](unsigned at) {
            return at + 2 > size ? 0u : unsigned(big ? tiff[at] << 8 | tiff[at + 1] : tiff[at + 1] << 8 | tiff[at]);
        };
        const auto read32 = [&](unsigned at) {
            return at + 4 > size ? 0u : big ? read16(at) << 16 | read16(at + 2) : read16(at + 2) << 16 | read16(at);
        };
        const unsigned directory = read32(4);
        const unsigned entries = read16(directory);
        for (unsigned i = 0; i < entries; ++i) {
            const unsigned entry = directory + 2 + 12 * i;
            if (entry + 12 > size) break;
            if (read16(entry) == 0x0112) return int(read16(entry + 8));
        }
    }
    return 1;
}

bool startsAsJpeg(const QByteArray& file) {
    return file.size() >= 4 && quint8(file[0]) == 0xFF && quint8(file[1]) == 0xD8;
}

// Reads the header, with the EXIF blocks kept for their orientation.
void readHeader(jpeg_decompress_struct& info, const QByteArray& file) {
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()), static_cast<unsigned long>(file.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
}

// Reads the file's header and hands the decoder to `use`, all under one jump
// back: what `use` gives, or nothing (false) when the file is no JPEG or
// libjpeg faults on its header or on what `use` reads. Whatever `use` fills
// that owns memory lives in its caller's frame, which the jump never skips.
template <class Use>
auto underHeader(const QByteArray& file, Use use) {
    using Result = decltype(use(std::declval<jpeg_decompress_struct&>()));
    static_assert(std::is_trivially_destructible_v<Result>, "a jump back skips no destructor");
    if (!startsAsJpeg(file)) return Result{};
    JpegFault fault;
    jpeg_decompress_struct info;
    info.err = faultHandler(fault);
    jpeg_create_decompress(&info);
    if (setjmp(fault.back) != 0) {
        jpeg_destroy_decompress(&info);
        return Result{};
    }
    readHeader(info, file);
    const Result result = use(info);
    jpeg_destroy_decompress(&info);
    return result;
}

}  // namespace

std::optional<QImage> JpegCodec::read(const QByteArray& file, const Reduction& reduction) {
    // Filled under the jump back, so kept in this frame, which a jump back never skips.
    QImage image;
    const bool read = underHeader(file, [&](jpeg_decompress_struct& info) {
        const bool plainColour = info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB ||
                                 info.jpeg_color_space == JCS_GRAYSCALE;
        if (!plainColour || exifOrientation(info.marker_list) != 1) return false;
        info.scale_num = 1;
        info.scale_denom = unsigned(reduction(QSize(int(info.image_width), int(info.image_height))));
        info.out_color_space = kRgb32Layout;
        // A header may claim any size up to 65,500 pixels a side; one past Qt's
        // limit for a read image is left to Qt's reader, which refuses it, rather
        // than filling gigabytes for it here.
        jpeg_calc_output_dimensions(&info);
        const qint64 bytes = qint64(info.output_width) * qint64(info.output_height) * 4;
        if (QImageReader::allocationLimit() > 0 && bytes > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
            return false;
        jpeg_start_decompress(&info);
        image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
        if (image.isNull()) return false;  // too large to hold
        while (info.output_scanline < info.output_height) {
            JSAMPROW line = image.scanLine(int(info.output_scanline));
            jpeg_read_scanlines(&info, &line, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    });
    return read ? std::optional(std::move(image)) : std::nullopt;
}

std::optional<QSize> JpegCodec::embeddable(const QByteArray& file) {
    return underHeader(file, [](const jpeg_decompress_struct& info) -> std::optional<QSize> {
        // A PDF reader turns three components from YCbCr unless an Adobe mark
        // says otherwise; libjpeg reads such a file as YCbCr too.
        const bool plain = info.jpeg_color_space == JCS_YCbCr && info.num_components == 3 &&
                           info.data_precision == 8 && !info.arith_code && exifOrientation(info.marker_list) == 1;
        if (!plain) return std::nullopt;
        return QSize(int(info.image_width), int(info.image_height));
    });
}

QByteArray JpegCodec::write(const QImage& picture, int quality) {
    const QImage image = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegFault fault;
    jpeg_compress_struct info;
    info.err = faultHandler(fault);
    jpeg_create_compress(&info);
    if (setjmp(fault.back)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 4;
    info.in_color_space = kRgb32Layout;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the lines it is given.
        JSAMPROW line = const_cast<uchar*>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray result(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return result;
}

}  // namespace printing
