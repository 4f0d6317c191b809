#include "piece_encoding.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "binary_writer_impl.h"

namespace dorv {

namespace {

// About a megabyte and a half of bills a piece: small beside a shop's
// encoding, large beside starting a thread.
constexpr std::size_t kFramesPerPiece = 1024;
constexpr std::size_t kPieceBytes = std::size_t(3) << 19;
constexpr std::size_t kFewestFramesPerPiece = 16;
constexpr std::size_t kMostLanes = 8;

// Frames of about kPieceBytes a piece, told by the first frame's size: a
// thousand book accounts, each holding bills, would make pieces of many
// megabytes, and every lane holds one.
std::size_t framesPerPiece(const TypeRegistryImpl& registry, std::span<Frame> frames) {
    if (frames.empty()) return kFramesPerPiece;
    std::size_t bytes = 0;
    try {
        BinaryWriterImpl probe(registry);
        bytes = probe.writeFrame(frames.front());
    } catch (...) {
        // The piece that holds it tells the failure in its place.
        return kFramesPerPiece;
    }
    return std::clamp(kPieceBytes / std::max<std::size_t>(bytes, 1), kFewestFramesPerPiece, kFramesPerPiece);
}

}  // namespace

void encodeInPieces(const TypeRegistryImpl& registry, std::span<Frame> frames, const PieceFrames& framing,
                    const PieceSink& sink) {
    const std::size_t perPiece = framesPerPiece(registry, frames);
    const std::size_t pieces = (frames.size() + perPiece - 1) / perPiece;
    const std::size_t lanes =
        std::min({std::max<std::size_t>(std::thread::hardware_concurrency(), 1), kMostLanes, pieces});
    std::vector<std::unique_ptr<BinaryWriterImpl>> writers;
    for (std::size_t lane = 0; lane < lanes; ++lane) writers.push_back(std::make_unique<BinaryWriterImpl>(registry));
    std::vector<std::exception_ptr> failures(lanes);
    // A round encodes one piece a lane, then hands them over in order.
    for (std::size_t first = 0; first < pieces; first += lanes) {
        const std::size_t count = std::min(lanes, pieces - first);
        const auto encode = [&](std::size_t lane) {
            BinaryWriterImpl& writer = *writers[lane];
            writer.clear();
            const std::size_t begin = (first + lane) * perPiece;
            const std::size_t end = std::min(frames.size(), begin + perPiece);
            try {
                const std::size_t mark = writer.beginBatch();
                writer.writeFrame(framing.lead);
                for (std::size_t i = begin; i < end; ++i) frames[i].length = static_cast<int64_t>(writer.writeFrame(frames[i]));
                if (end == frames.size()) writer.writeFrame(framing.last);
                writer.endBatch(mark);
            } catch (...) {
                failures[lane] = std::current_exception();
            }
        };
        {
            std::vector<std::jthread> helpers;
            for (std::size_t lane = 1; lane < count; ++lane) helpers.emplace_back(encode, lane);
            encode(0);
        }
        for (std::size_t lane = 0; lane < count; ++lane) {
            if (failures[lane]) std::rethrow_exception(failures[lane]);
            sink(writers[lane]->toBytes());
        }
    }
}

}  // namespace dorv
