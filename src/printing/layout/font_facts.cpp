/*
 * Gives a font's key and leading, from the record current on the calling thread when there is one
 * and measured on the spot otherwise. A scope sets that record through a thread-local pointer, so
 * one thread's choice never changes another's.
 */
#include "font_facts.h"

#include <QFontMetricsF>

#include "point_device.h"

namespace printing {

namespace {

thread_local FontFacts* currentFacts = nullptr;

// Past this many fonts the list starts again, so a search stays short.
constexpr size_t kMostKnownFonts = 32;

}  // namespace

FontFacts::Facts FontFacts::found(const QFont& font) {
    return {font.key(), QFontMetricsF(font, &PointDevice::instance()).leading()};
}

FontFacts::Facts FontFacts::of(const QFont& font) {
    FontFacts* record = currentFacts;
    if (!record) return found(font);
    for (const auto& [known, facts] : record->known_)
        if (known == font) return facts;
    if (record->known_.size() >= kMostKnownFonts) record->known_.clear();
    record->known_.emplace_back(font, found(font));
    return record->known_.back().second;
}

FontFacts::Scope::Scope(FontFacts& record) : previous_(currentFacts) { currentFacts = &record; }

// Scopes nest: they must end in the reverse order of their start.
FontFacts::Scope::~Scope() { currentFacts = previous_; }

}  // namespace printing
