/*
 * Keeps recently read Hanja glyphs in a fixed ring of slots. Two tables point at each other,
 * record to slot and slot to record, and must change together on a miss. Hits do not move a glyph
 * back in the ring, so eviction follows load order, not use.
 */
#include "screen/hanja_glyph.h"

#include <cstring>
#include <utility>

namespace bom {

// slots_ may be taken from owned_ because owned_ is declared, and so initialised, first.
HanjaGlyphCache::HanjaGlyphCache(GlyphRecordReader reader)
    : reader_(std::move(reader)), owned_(new std::uint8_t[HANJA_CACHE_BYTES]()), slots_(owned_.get()) {
  reset_tables();
}

HanjaGlyphCache::HanjaGlyphCache(GlyphRecordReader reader, std::uint8_t* storage)
    : reader_(std::move(reader)), slots_(storage) {
  reset_tables();
}

void HanjaGlyphCache::reset_tables() {
  slot_of_record_.fill(NO_SLOT);
  owner_of_slot_.fill(FREE_SLOT);
  next_slot_ = 0;
}

const std::uint8_t* HanjaGlyphCache::glyph(std::uint16_t code) {
  int record = hanja_number_of_code(code);  // 0 when not a Hanja
  std::uint16_t slot = slot_of_record_[record];
  if (slot != NO_SLOT) return slots_ + slot * HANJA_GLYPH_BYTES;

  slot = next_slot_;
  std::uint16_t previous = owner_of_slot_[slot];
  // Without this the evicted record would still count as a hit and show the new owner's glyph.
  if (previous != FREE_SLOT) slot_of_record_[previous] = NO_SLOT;
  owner_of_slot_[slot] = static_cast<std::uint16_t>(record);
  slot_of_record_[record] = slot;

  std::uint8_t* out = slots_ + slot * HANJA_GLYPH_BYTES;
  std::uint32_t offset = static_cast<std::uint32_t>(record) * HANJA_GLYPH_BYTES;
  // The slot may hold the evicted glyph or part of a read; the blank then stays cached until
  // eviction.
  if (!reader_ || !reader_(offset, out, HANJA_GLYPH_BYTES)) std::memset(out, 0, HANJA_GLYPH_BYTES);

  next_slot_ = static_cast<std::uint16_t>((next_slot_ + 1) % HANJA_CACHE_SLOTS);
  return out;
}

const std::uint8_t* hanja_glyph(void* context, std::uint16_t code) {
  return static_cast<HanjaGlyphCache*>(context)->glyph(code);
}

}  // namespace bom
