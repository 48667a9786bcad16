// zovizaz.lib of any length and contents: read for either kind, a library
// has at most 60 entries, every name ends within its 13 bytes, and previews
// and names lie inside io_buffer.
#include <cstring>
#include <vector>

#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "screen/font_library.h"

BOM_FUZZ_TARGET(font_library) {
  using namespace bom;
  const std::string path = fuzz::write_program_file("zovizaz.lib", data, size);
  const std::size_t wanted = LIBRARY_PREVIEWS_BYTES + LIBRARY_NAMES_BYTES;
  for (FontKind kind : {FontKind::kHangul, FontKind::kEnglish}) {
    // A buffer of exactly the size asked for, so that ASan sees any overrun.
    std::vector<std::uint8_t> io_buffer(wanted, 0xEE);
    FontLibrary library;
    DosError error = DosError::kNone;
    const int ok = read_font_library(path, kind, io_buffer.data(), library, &error);
    FUZZ_CHECK(ok == (size == FONT_LIBRARY_BYTES ? 1 : 0), "library of " + std::to_string(size) + " bytes");
    if (!ok) {
      FUZZ_CHECK(error != DosError::kNone, "a refusal says why");
      continue;
    }
    FUZZ_CHECK(library.count <= LIBRARY_ENTRIES, std::to_string(library.count));
    const std::size_t count_at = kind == FontKind::kHangul ? 0 : 2;
    const unsigned stored = data[count_at] | data[count_at + 1] << 8;
    FUZZ_CHECK(library.count == (stored < LIBRARY_ENTRIES ? stored : LIBRARY_ENTRIES), "count as stored, at most 60");
    const std::uint8_t* begin = io_buffer.data();
    const std::uint8_t* end = begin + io_buffer.size();
    for (std::size_t n = 0; n < library.count; ++n) {
      const std::uint8_t* preview = library.preview(n);
      FUZZ_CHECK(preview >= begin && preview + PREVIEW_BYTES <= end, "preview inside io_buffer");
      const auto* name = reinterpret_cast<const std::uint8_t*>(library.name(n));
      FUZZ_CHECK(name >= begin && name + FONT_NAME_BYTES <= end, "name inside io_buffer");
      FUZZ_CHECK(std::memchr(name, 0, FONT_NAME_BYTES) != nullptr, "name ends within its field");
      const std::size_t previews_at = kind == FontKind::kHangul ? LIBRARY_HANGUL_PREVIEWS_AT : LIBRARY_ENGLISH_PREVIEWS_AT;
      FUZZ_CHECK(std::memcmp(preview, data + previews_at + n * PREVIEW_BYTES, PREVIEW_BYTES) == 0, "preview as stored");
    }
  }
  return 0;
}
