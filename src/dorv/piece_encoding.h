#pragma once

#include <functional>
#include <span>

#include "frame.h"
#include "type_registry.h"

namespace dorv {

// Hears the encoded frames of one piece.
using PieceSink = std::function<void(std::span<const uint8_t> bytes)>;

// Encodes frames in pieces of a fixed number of frames, several pieces side
// by side on as many threads as the machine has cores, and hands each
// piece's bytes to `sink` in the frames' order: a large write never holds
// its whole encoding, and encoding it takes a share of the time. Sets each
// frame's length. The pieces carry no batch mark. Throws the first failure
// in the frames' order (a value the encoding cannot hold) before handing
// over the piece that holds it; the pieces before it may have been handed.
// The frames' records must not change meanwhile, as records in a box never do.
void encodeInPieces(const TypeRegistryImpl& registry, std::span<Frame> frames, const PieceSink& sink);

}  // namespace dorv
