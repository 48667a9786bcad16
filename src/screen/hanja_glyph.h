#pragma once
// The Hanja glyph cache: 400 glyphs of 32 bytes taken from BOM.HAN on demand
// and reused round robin. hanja_glyph is the screen driver's and the
// printer's way to a Hanja glyph.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "chars/hanja_number.h"

namespace bom {

// Reads size bytes at offset of the glyph bundle; false when the seek or the
// read fails.
using GlyphRecordReader = std::function<bool(std::uint32_t offset, std::uint8_t* out, std::size_t size)>;

inline constexpr int HANJA_GLYPH_BYTES = 32;
inline constexpr int HANJA_CACHE_SLOTS = 400;
inline constexpr int HANJA_CACHE_BYTES = HANJA_CACHE_SLOTS * HANJA_GLYPH_BYTES;  // 12800
inline constexpr int HANJA_GLYPH_RECORDS = HANJA_COUNT + 1;  // record 0: not a Hanja

class HanjaGlyphCache {
 public:
  // Owns its 12800-byte buffer.
  explicit HanjaGlyphCache(GlyphRecordReader reader);
  // Uses storage (HANJA_CACHE_BYTES, owned by the caller, e.g. the far heap).
  HanjaGlyphCache(GlyphRecordReader reader, std::uint8_t* storage);

  // The 32-byte glyph of code (first byte in the low 8 bits); a code that is
  // not a Hanja gets record 0. The address stays valid until its slot is
  // reused by the 400th later miss. A record that cannot be read is blank.
  const std::uint8_t* glyph(std::uint16_t code);

 private:
  static constexpr std::uint16_t NO_SLOT = 0xFFFF;
  static constexpr std::uint16_t FREE_SLOT = 0xFFFF;  // owner of a slot never filled

  void reset_tables();

  GlyphRecordReader reader_;
  std::unique_ptr<std::uint8_t[]> owned_;
  std::uint8_t* slots_;
  std::array<std::uint16_t, HANJA_GLYPH_RECORDS> slot_of_record_;
  std::array<std::uint16_t, HANJA_CACHE_SLOTS> owner_of_slot_;  // record number, 0 for record 0
  std::uint16_t next_slot_ = 0;
};

// The driver's hanja_glyph_hook: context is the HanjaGlyphCache.
const std::uint8_t* hanja_glyph(void* context, std::uint16_t code);

}  // namespace bom
