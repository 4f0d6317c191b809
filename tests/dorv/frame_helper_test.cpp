/*
 * Feeds byte images to FrameHelper and checks the two ways a load can end early. A frame broken in
 * its length or CRC stops the load, and its offset is returned; a frame that is whole but holds
 * unreadable content makes the load throw. Images come from BinaryWriterImpl or, where the content
 * must be malformed, from sealed(). load() reads an image in one piece and is the reference;
 * loadThroughWindow() hands out the same bytes through a callback, and both must agree on frames
 * and result.
 */
#include <gtest/gtest.h>

#include "dorv/binary_writer_impl.h"
#include "dorv/builtin_adapters.h"
#include "dorv/crc32.h"
#include "dorv/dorv_error.h"
#include "dorv/frame_helper.h"

using namespace dorv;

namespace {

// Registers the adapters on construction, so each helper can make a registry of its own and no
// state passes from one load to the next.
struct FrameRegistry : TypeRegistryImpl {
    FrameRegistry() { registerBuiltinAdapters(*this); }
};

using FrameImage = std::vector<uint8_t>;

// Three sound frames: "a" = 1, "b" = "x", deletion of "a".
FrameImage soundImage(std::vector<int64_t>* offsets = nullptr) {
    FrameRegistry registry;
    BinaryWriterImpl writer(registry);
    for (const auto& f : {Frame::of("a", 1), Frame::of("b", "x"), Frame::deletion("a")}) {
        // The position before the write is the offset where the frame starts. Tests use it to aim
        // damage at a chosen frame and to predict the result.
        if (offsets) offsets->push_back(static_cast<int64_t>(writer.position()));
        writer.writeFrame(f);
    }
    auto bytes = writer.toBytes();
    return FrameImage(bytes.begin(), bytes.end());
}

// A frame with a correct length and CRC around arbitrary content.
FrameImage sealed(const FrameImage& content) {
    FrameImage out(4);
    // The length counts itself and the CRC, four bytes each: five content bytes give 13, and no
    // content gives 8, the smallest length a frame can have.
    const auto length = static_cast<uint32_t>(content.size() + 8);
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(length >> (8 * i));
    out.insert(out.end(), content.begin(), content.end());
    // Must come after the length is filled in and before the CRC is appended, because the checksum
    // covers the length bytes as well as the content.
    const uint32_t crc = Crc32::compute(out.data(), 0, out.size());
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(crc >> (8 * i)));
    return out;
}

// The result is -1 when the whole image was sound, else the offset of the first unsound frame;
// frames holds what reached the sink before that.
struct Loaded {
    int64_t result;
    std::vector<Frame> frames;
};

// An exception from the load passes through to the caller, and the frames collected so far are
// lost with it.
Loaded load(const FrameImage& image) {
    FrameRegistry registry;
    Loaded loaded{0, {}};
    loaded.result = FrameHelper::framesFromBytes(
        image, [&](Frame&& f) { loaded.frames.push_back(std::move(f)); }, registry);
    return loaded;
}

}  // namespace

TEST(FrameHelper, SoundImageLoadsEveryFrameWithItsLength) {
    std::vector<int64_t> offsets;
    const FrameImage image = soundImage(&offsets);
    const Loaded loaded = load(image);
    EXPECT_EQ(loaded.result, -1);
    ASSERT_EQ(loaded.frames.size(), 3u);
    // The 17 bytes are 4 of length, 3 of key (kind, size, 'b'), 6 of value (type, 4 of count, 'x')
    // and 4 of CRC.
    EXPECT_EQ(loaded.frames[1], (Frame{"b", "x", false, false, 17}));
    EXPECT_TRUE(loaded.frames[2].deleted);
    // The end of the image serves as the start of a fourth frame, so the last frame's length is a
    // difference like the others.
    offsets.push_back(static_cast<int64_t>(image.size()));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(loaded.frames[i].length, offsets[i + 1] - offsets[i]);
    EXPECT_EQ(load({}).result, -1);
}

// The result must be the start of the damaged frame, not the place of the damaged byte, and the
// frames before it must still be delivered.
TEST(FrameHelper, OffsetOfTheFirstUnsoundFrame) {
    std::vector<int64_t> at;
    const FrameImage sound = soundImage(&at);
    // Changes one byte in a copy, so the cases don't spoil each other's image.
    const auto withByte = [&](std::size_t i, auto change) {
        FrameImage image = sound;
        change(image[i]);
        return image;
    };
    const auto flip = [](uint8_t& b) { b ^= 0x10; };
    struct Case {
        const char* name;
        FrameImage image;
        int64_t offset;
    };
    // A length below 8 cannot hold its own length and CRC, so 7 is the largest impossible one.
    // Setting the second length byte to 1 adds 256, which runs past the image. Offset at[1] + 6 is
    // the key's 'b', and at[1] + 10 lies in the string's count. at[2] - 1 is the last CRC byte of
    // the second frame, hence the result at[1]. Stray bytes are reported where the sound frames
    // end.
    const std::vector<Case> cases{
        {"cut inside the last frame", FrameImage(sound.begin(), sound.end() - 1), at[2]},
        {"cut inside the second frame", FrameImage(sound.begin(), sound.begin() + at[1] + 6), at[1]},
        {"one stray byte", [&] { FrameImage i = sound; i.push_back(0); return i; }(), int64_t(sound.size())},
        {"three stray bytes", [&] { FrameImage i = sound; i.insert(i.end(), 3, 9); return i; }(), int64_t(sound.size())},
        {"length 0", withByte(at[1], [](uint8_t& b) { b = 0; }), at[1]},
        {"length 7", withByte(at[1], [](uint8_t& b) { b = 7; }), at[1]},
        {"length past the end", withByte(at[2] + 1, [](uint8_t& b) { b = 1; }), at[2]},
        {"flipped bit in a key", withByte(at[1] + 6, flip), at[1]},
        {"flipped bit in a value", withByte(at[1] + 10, flip), at[1]},
        {"flipped bit in a CRC", withByte(at[2] - 1, flip), at[1]},
    };
    for (const auto& c : cases) {
        const Loaded loaded = load(c.image);
        EXPECT_EQ(loaded.result, c.offset) << c.name;
        // Damage at at[1] leaves one frame before it and at at[2] two; stray bytes leave all
        // three.
        EXPECT_EQ(static_cast<int64_t>(loaded.frames.size()), c.offset == at[1] ? 1 : c.offset == at[2] ? 2 : 3)
            << c.name;
    }
}

// The CRC matches in these frames, so they don't count as damage that ends in an offset: decoding
// them must throw, with the exact message.
TEST(FrameHelper, ErrorsInsideSoundFramesEndTheLoad) {
    struct Case {
        const char* name;
        FrameImage content;
        std::string message;
    };
    // Each content starts with a key: kind 0, then four bytes of integer, lowest first. The byte
    // after it is the value's type. The count 9 has one byte behind it, and 0xC3 opens a two-byte
    // UTF-8 character that never ends. The empty region passes the length check with 8 but has no
    // key to read.
    const std::vector<Case> cases{
        {"key kind 2", {2, 0, 0, 0, 0}, "Unsupported key type. Frame might be corrupted."},
        {"unknown type byte 13", {0, 1, 0, 0, 0, 13}, "Cannot read, unknown typeId: 13. Did you forget to register an adapter?"},
        {"unknown record type 40", {0, 1, 0, 0, 0, 40}, "Cannot read, unknown typeId: 40. Did you forget to register an adapter?"},
        {"count past the frame", {0, 1, 0, 0, 0, 4, 9, 0, 0, 0, 'a'}, "Not enough bytes available."},
        {"huge list count", {0, 1, 0, 0, 0, 10, 0xFF, 0xFF, 0xFF, 0xFF}, "Not enough bytes available."},
        {"malformed UTF-8", {0, 1, 0, 0, 0, 4, 1, 0, 0, 0, 0xC3}, "Malformed UTF-8 data."},
        {"NaN where an integer is read", {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0xF8, 0x7F},
         "Cannot read integer: the stored number is not finite or out of range."},
        {"empty frame region", {}, "Not enough bytes available."},
    };
    // A sound frame goes first, so the error arises in the middle of a load.
    const FrameImage first = sealed({1, 1, 'z', 3, 1});
    for (const auto& c : cases) {
        FrameImage image = first;
        const FrameImage bad = sealed(c.content);
        image.insert(image.end(), bad.begin(), bad.end());
        try {
            load(image);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const DorvError& e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
    }
}

// Each of the 100000 levels is a list with one element, five bytes long. The reader must give up
// with an error before the recursion exhausts the stack.
TEST(FrameHelper, DeepNestingIsRefusedNotACrash) {
    FrameImage content{0, 1, 0, 0, 0};
    for (int i = 0; i < 100000; ++i) content.insert(content.end(), {10, 1, 0, 0, 0});
    content.push_back(0);
    EXPECT_THROW(load(sealed(content)), DorvError);
}

namespace {

// Loads the image as the box does, through a window of the given size.
Loaded loadThroughWindow(const FrameImage& image, std::size_t window) {
    FrameRegistry registry;
    Loaded loaded{0, {}};
    std::size_t at = 0;
    loaded.result = FrameHelper::framesFromSource(
        [&](uint8_t* into, std::size_t n) {
            // Near the end fewer bytes than asked for are handed out, and after it none, as a file
            // read does.
            const std::size_t count = std::min(n, image.size() - at);
            std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at), count, into);
            at += count;
            return count;
        },
        static_cast<int64_t>(image.size()), [&](Frame&& f) { loaded.frames.push_back(std::move(f)); }, registry,
        window);
    return loaded;
}

}  // namespace

// Whatever the window, frames that cross its edge, frames larger than it and
// damage anywhere load exactly as from the whole image.
TEST(FrameHelper, AWindowOfAnySizeLoadsWhatTheWholeImageLoads) {
    std::vector<int64_t> at;
    FrameImage sound = soundImage(&at);
    // The content is 4010 bytes, so the frame takes 4018: larger than every window tried below
    // except 5000.
    const FrameImage big = sealed([] {
        FrameImage content{1, 3, 'b', 'i', 'g', 4, 0xA0, 0x0F, 0, 0};  // "big" = a string of 4000 bytes
        content.insert(content.end(), 4000, 'q');
        return content;
    }());
    sound.insert(sound.end(), big.begin(), big.end());
    sound.insert(sound.end(), sound.begin(), sound.begin() + at[2]);  // and the first two again
    const Loaded all = load(sound);
    ASSERT_EQ(all.result, -1);
    ASSERT_EQ(all.frames.size(), 6u);
    ASSERT_EQ(all.frames[3].value.as<std::string>().size(), 4000u);

    std::vector<FrameImage> images;
    // Cuts at each length up to 80 hit every field of the short frames at the front; beyond that,
    // steps of 97 are enough to sample the long one.
    for (std::size_t cut = 0; cut <= sound.size(); cut += (cut < 80 ? 1 : 97))
        images.emplace_back(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(cut));
    for (std::size_t i = 0; i < sound.size(); i += 13) {
        FrameImage flipped = sound;
        flipped[i] ^= 0x40;
        images.push_back(flipped);
    }
    for (const FrameImage& image : images) {
        Loaded whole;
        bool wholeThrew = false;
        try {
            whole = load(image);
        } catch (const std::exception&) {
            wholeThrew = true;
        }
        for (const std::size_t window : {1, 2, 3, 4, 5, 8, 13, 64, 1000, 5000}) {
            SCOPED_TRACE("image of " + std::to_string(image.size()) + " bytes, window " + std::to_string(window));
            // An image that throws in one piece must throw through each window too; there are no
            // frames to compare then.
            if (wholeThrew) {
                EXPECT_ANY_THROW(loadThroughWindow(image, window));
                continue;
            }
            const Loaded windowed = loadThroughWindow(image, window);
            EXPECT_EQ(windowed.result, whole.result);
            // Stops the test on a mismatch, since the loop below indexes both vectors.
            ASSERT_EQ(windowed.frames.size(), whole.frames.size());
            for (std::size_t f = 0; f < whole.frames.size(); ++f) EXPECT_EQ(windowed.frames[f], whole.frames[f]);
        }
    }
}

// A file of many windows is decoded in stretches side by side: the frames
// still reach the sink in file order, a damaged or unreadable frame stops
// the load at the same place as in one piece, whatever is in flight past it,
// and a sink that throws stops the load with its own error.
TEST(FrameHelper, StretchesDecodedSideBySideLoadAsInOnePiece) {
    FrameRegistry registry;
    BinaryWriterImpl writer(registry);
    std::vector<int64_t> at;
    for (int i = 0; i < 600; ++i) {
        at.push_back(static_cast<int64_t>(writer.position()));
        const std::string key = "k" + std::to_string(i % 450);
        // Keys repeat after 450 frames, every seventh frame is a deletion, and strings run from 0
        // to 89 characters, so frame edges fall at irregular places in a window.
        writer.writeFrame(i % 7 == 6 ? Frame::deletion(key) : Frame::of(key, std::string(i % 90, 'a' + i % 26)));
    }
    const auto bytes = writer.toBytes();
    const FrameImage sound(bytes.begin(), bytes.end());
    std::vector<FrameImage> images{sound};
    for (const std::size_t frame : {1, 250, 599}) {
        FrameImage flipped = sound;
        // Offset 8 is past the four length bytes, so the length still reads correctly and the CRC
        // is what exposes the damage.
        flipped[static_cast<std::size_t>(at[frame]) + 8] ^= 0x40;
        images.push_back(flipped);
    }
    // Frame 400 is followed by a frame with a valid CRC and an unknown type, then by the remaining
    // sound frames, which must not hide the error.
    FrameImage unreadable(sound.begin(), sound.begin() + at[400]);
    const FrameImage bad = sealed({0, 1, 0, 0, 0, 13});
    unreadable.insert(unreadable.end(), bad.begin(), bad.end());
    unreadable.insert(unreadable.end(), sound.begin() + at[400], sound.end());
    for (const FrameImage& image : images) {
        const Loaded whole = load(image);
        for (const std::size_t window : {64, 700, 4096}) {
            const Loaded windowed = loadThroughWindow(image, window);
            EXPECT_EQ(windowed.result, whole.result) << window;
            EXPECT_EQ(windowed.frames, whole.frames) << window;
        }
    }
    EXPECT_EQ(load(sound).frames.size(), 600u);
    EXPECT_THROW(loadThroughWindow(unreadable, 700), DorvError);

    std::size_t handed = 0;
    std::size_t source = 0;
    const auto throwing = [&] {
        FrameHelper::framesFromSource(
            [&](uint8_t* into, std::size_t n) {
                const std::size_t count = std::min(n, sound.size() - source);
                std::copy_n(sound.begin() + static_cast<std::ptrdiff_t>(source), count, into);
                source += count;
                return count;
            },
            static_cast<int64_t>(sound.size()),
            [&](Frame&& f) {
                // The count advances only when the key is the next one in file order, so reaching
                // 300 also proves the order.
                if (f.key == Key("k" + std::to_string(handed % 450)) && ++handed == 300)
                    throw std::runtime_error("sink full");
            },
            registry, 500);
    };
    EXPECT_THROW(throwing(), std::runtime_error);
    // A frame delivered after the throw would have raised the count to 301.
    EXPECT_EQ(handed, 300u);
}
