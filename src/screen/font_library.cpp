/*
 * Reads the library, then copies the chosen kind's previews and names into the caller's buffer.
 * The resulting FontLibrary points into that buffer and is good only until it is reused.
 */
#include "screen/font_library.h"

#include <algorithm>
#include <cstring>

#include "screen/font_file.h"

namespace bom {

int read_font_library(const std::string& path, FontKind kind, std::uint8_t* io_buffer, FontLibrary& library,
                      DosError* error) {
  FontFile file = read_font_file(path, FONT_LIBRARY_BYTES);
  // The length is that of the whole file, so a longer one is refused too. Up to here neither the
  // buffer nor the library has been written.
  if (file.ok() && file.length != FONT_LIBRARY_BYTES) file.error = DosError::kInvalidData;
  if (!file.ok()) {
    if (error) *error = file.error;
    return 0;
  }
  const std::uint8_t* bytes = file.bytes.data();
  const bool hangul = kind == FontKind::kHangul;
  const std::size_t count_at = hangul ? 0 : 2;
  // The low byte comes first: 0x2C 0x01 is 300, which is later cut to 60.
  const std::uint16_t count = static_cast<std::uint16_t>(bytes[count_at] | (bytes[count_at + 1] << 8));

  std::memcpy(io_buffer, bytes + (hangul ? LIBRARY_HANGUL_PREVIEWS_AT : LIBRARY_ENGLISH_PREVIEWS_AT),
              LIBRARY_PREVIEWS_BYTES);
  std::uint8_t* names = io_buffer + LIBRARY_PREVIEWS_BYTES;
  std::memcpy(names, bytes + (hangul ? LIBRARY_HANGUL_NAMES_AT : LIBRARY_ENGLISH_NAMES_AT), LIBRARY_NAMES_BYTES);
  for (std::size_t n = 0; n < LIBRARY_ENTRIES; ++n) names[n * FONT_NAME_BYTES + FONT_NAME_BYTES - 1] = 0;

  library.count = std::min<std::uint16_t>(count, LIBRARY_ENTRIES);
  library.previews = io_buffer;
  library.names = reinterpret_cast<const char*>(names);
  return 1;
}

}  // namespace bom
