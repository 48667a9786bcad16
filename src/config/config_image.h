#pragma once
// The configuration file image: a fixed sequence of fields, 16-bit values
// little-endian, names NUL-terminated within their fields. No header, no
// version: the length identifies the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/config_fields.h"
#include "config/settings.h"

namespace bom {

inline constexpr std::size_t CONFIG_FILE_SIZE = 10682;

using ConfigImage = std::array<std::uint8_t, CONFIG_FILE_SIZE>;

static_assert(config_table_size() == CONFIG_FILE_SIZE, "the table lays out the whole file");

// One element of a table entry: what saving keeps or replaces as a whole.
struct ConfigField {
  std::size_t offset;
  std::size_t size;
  bool reserved;  // a word that stands for no setting
};

// Every field of the image in file order; together they cover it exactly.
std::span<const ConfigField> config_fields();

// The working settings an image stands for: every value checked and brought
// into its range (the checks of config_fields.h), names cut to their fields.
Settings settings_from_image(const ConfigImage& image);

// The image of the settings, with zeros in the reserved fields.
ConfigImage image_from_settings(const Settings& settings);

// The settings a fresh installation starts with, and their image with the
// values the reserved fields are installed with (the table's installed
// column).
Settings installed_settings();
ConfigImage installed_image(const Settings& settings);

// The image to save: for each field whose working value is the one read
// from `loaded`, the bytes of `loaded` as they were (reserved fields,
// out-of-range values, bytes after a name's NUL); the settings' own bytes
// for every field the program changed, and for every field whose kept bytes
// would read back as another value after such a change (a kept print line
// once the paper length changed). The image reads back as the settings
// whenever they are within their ranges, and as they read once brought into
// range otherwise. Reserved fields are always written back as read.
ConfigImage merge_into_image(const ConfigImage& loaded, const Settings& settings);

}  // namespace bom
