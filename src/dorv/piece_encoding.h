#pragma once

#include <functional>
#include <span>

#include "frame.h"
#include "type_registry.h"

namespace dorv {

// Hears the encoded frames of one piece.
using PieceSink = std::function<void(std::span<const uint8_t> bytes)>;

// The frames of the store's own that make every piece a batch of one share
// of a commit (see ShareMark): each piece begins with `lead`, the last one
// ends with `last`.
struct PieceFrames {
    Frame lead;
    Frame last;
};

// Encodes frames in pieces of a fixed number of frames, several pieces side
// by side on as many threads as the machine has cores, and hands each
// piece's bytes to `sink` in the frames' order: a large write never holds
// its whole encoding, and encoding it takes a share of the time. Each piece
// is a batch behind its own mark (see BatchMark), so a piece torn by a kill
// or a power cut is set aside whole. Sets each frame's length. Throws the
// first failure in the frames' order (a value the encoding cannot hold)
// before handing over the piece that holds it; the pieces before it may
// have been handed. The frames' records must not change meanwhile, as
// records in a box never do.
void encodeInPieces(const TypeRegistryImpl& registry, std::span<Frame> frames, const PieceFrames& framing,
                    const PieceSink& sink);

}  // namespace dorv
