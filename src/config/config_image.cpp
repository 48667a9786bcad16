#include "config/config_image.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace bom {

namespace {

std::uint16_t get_word(const ConfigImage& image, std::size_t offset) {
  return static_cast<std::uint16_t>(image[offset] | (image[offset + 1] << 8));
}

void put_word(ConfigImage& image, std::size_t offset, std::uint16_t value) {
  image[offset] = static_cast<std::uint8_t>(value & 0xFF);
  image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

void read_name(const ConfigImage& image, std::size_t offset, std::span<char> field) {
  std::memcpy(field.data(), image.data() + offset, field.size());
  // An unterminated name is cut to fit, so that every reader finds a NUL.
  if (std::find(field.begin(), field.end(), 0) == field.end()) field.back() = 0;
  // Whatever follows the NUL is not part of the name.
  std::fill(std::find(field.begin(), field.end(), 0), field.end(), 0);
}

bool is_reserved(const ConfigEntry& entry) { return entry.at == nullptr; }

// Calls visit(entry, element offset, value) for every element of every
// setting in file order.
template <typename Visit>
void for_each_value(Settings& s, Visit visit) {
  for (const ConfigEntry& entry : CONFIG_TABLE) {
    if (is_reserved(entry)) continue;
    for (std::size_t k = 0; k < entry.count; ++k) visit(entry, entry.offset + k * entry.size, entry.at(s, k));
  }
}

int first_value(const ConfigValue& v) { return v.words.empty() ? v.bytes.front() : v.words.front(); }

void set_first_value(const ConfigValue& v, int value) {
  if (v.words.empty()) {
    v.bytes.front() = static_cast<std::uint8_t>(value);
  } else {
    v.words.front() = static_cast<std::uint16_t>(value);
  }
}

// Brings a value just read into its working range; the fields a check
// looks at besides its own come before it in the file.
void check_value(const ConfigEntry& entry, const ConfigValue& v, Settings& s) {
  const int initial = entry.initial;
  if (v.words.empty() && v.bytes.empty()) return;
  const int raw = first_value(v);
  const bool within = raw >= entry.low && raw <= entry.high;
  switch (entry.check) {
    case ConfigCheck::kAny: return;
    case ConfigCheck::kFlag: set_first_value(v, raw != 0 ? 1 : 0); return;
    case ConfigCheck::kClamp: set_first_value(v, std::clamp(raw, entry.low, entry.high)); return;
    case ConfigCheck::kOrInitial: set_first_value(v, within ? raw : initial); return;
    case ConfigCheck::kOneOf: {
      const bool known = std::find(entry.allowed.begin(), entry.allowed.end(), raw) != entry.allowed.end();
      set_first_value(v, known ? raw : initial);
      return;
    }
    case ConfigCheck::kMargins:
      // Impossible margins: both fall back to their initial values.
      if (s.left_margin < entry.low || raw > entry.high || s.left_margin + MIN_MARGIN_GAP > raw) {
        s.left_margin = config_entry("left_margin").initial;
        set_first_value(v, initial);
      }
      return;
    case ConfigCheck::kIndent:
      s.first_line_indent = static_cast<std::int16_t>(
          std::min<int>(s.first_line_indent, s.right_margin - s.left_margin - MIN_MARGIN_GAP));
      return;
    case ConfigCheck::kPrintLine: set_first_value(v, std::clamp<int>(raw, 1, s.paper_lines)); return;
  }
}

std::vector<ConfigField> build_fields() {
  std::vector<ConfigField> fields;
  for (const ConfigEntry& entry : CONFIG_TABLE) {
    for (std::size_t k = 0; k < entry.count; ++k) fields.push_back({entry.offset + k * entry.size, entry.size, is_reserved(entry)});
  }
  return fields;
}

}  // namespace

Settings::Settings() {
  for_each_value(*this, [](const ConfigEntry& entry, std::size_t, const ConfigValue& v) {
    std::fill(v.words.begin(), v.words.end(), entry.initial);
    std::fill(v.bytes.begin(), v.bytes.end(), static_cast<std::uint8_t>(entry.initial));
    std::fill(v.text.begin(), v.text.end(), 0);
  });
}

std::span<const ConfigField> config_fields() {
  static const std::vector<ConfigField> fields = build_fields();
  return fields;
}

Settings settings_from_image(const ConfigImage& image) {
  Settings s;
  for_each_value(s, [&](const ConfigEntry& entry, std::size_t offset, const ConfigValue& v) {
    for (std::size_t w = 0; w < v.words.size(); ++w) v.words[w] = get_word(image, offset + 2 * w);
    std::copy_n(image.begin() + offset, v.bytes.size(), v.bytes.begin());
    if (!v.text.empty()) read_name(image, offset, v.text);
    check_value(entry, v, s);
  });
  return s;
}

ConfigImage image_from_settings(const Settings& settings) {
  ConfigImage image{};
  Settings s = settings;  // the table's view of a field is a writable one
  for_each_value(s, [&](const ConfigEntry&, std::size_t offset, const ConfigValue& v) {
    for (std::size_t w = 0; w < v.words.size(); ++w) put_word(image, offset + 2 * w, v.words[w]);
    std::copy(v.bytes.begin(), v.bytes.end(), image.begin() + offset);
    std::copy(v.text.begin(), v.text.end(), image.begin() + offset);
  });
  return image;
}

Settings installed_settings() {
  Settings s;
  for_each_value(s, [](const ConfigEntry& entry, std::size_t, const ConfigValue& v) {
    std::fill(v.words.begin(), v.words.end(), entry.installed);
    std::fill(v.bytes.begin(), v.bytes.end(), static_cast<std::uint8_t>(entry.installed));
    std::fill(v.text.begin(), v.text.end(), 0);
    std::copy_n(entry.installed_text.begin(), std::min(entry.installed_text.size(), v.text.size() - 1),
                v.text.begin());
  });
  return s;
}

ConfigImage installed_image(const Settings& settings) {
  ConfigImage image = image_from_settings(settings);
  for (const ConfigEntry& entry : CONFIG_TABLE) {
    if (is_reserved(entry)) put_word(image, entry.offset, entry.installed);
  }
  return image;
}

ConfigImage merge_into_image(const ConfigImage& loaded, const Settings& settings) {
  const ConfigImage as_read = image_from_settings(settings_from_image(loaded));
  const ConfigImage now = image_from_settings(settings);
  ConfigImage out = now;
  for (const ConfigField& field : config_fields()) {
    if (std::memcmp(as_read.data() + field.offset, now.data() + field.offset, field.size) == 0) {
      std::memcpy(out.data() + field.offset, loaded.data() + field.offset, field.size);
    }
  }
  // A kept value may have been brought into a range that another field set
  // (the print lines by the paper length, the indent by the margins), or may
  // itself bring others back to their defaults (impossible margins); once
  // such a field changed, the kept bytes can read as something else. Then
  // first the fields that read back wrong, then the other kept fields in
  // turn, get the settings' own bytes, until the image reads back as the
  // settings would. The goal is what the settings' own image reads as: the
  // settings may hold a value the dialogs allow but reading brings into
  // range (a print line beyond a sheet shortened later), and an image that
  // can never read back exactly must not lose every kept field on the way.
  // Reserved fields have no setting and never change what is read, so they
  // are always written back as they were read.
  const ConfigImage goal = image_from_settings(settings_from_image(now));
  const auto reads_back = [&] { return image_from_settings(settings_from_image(out)) == goal; };
  if (reads_back()) return out;
  const ConfigImage reread = image_from_settings(settings_from_image(out));
  for (const ConfigField& field : config_fields()) {
    if (field.reserved) continue;
    if (std::memcmp(reread.data() + field.offset, goal.data() + field.offset, field.size) != 0) {
      std::memcpy(out.data() + field.offset, now.data() + field.offset, field.size);
    }
  }
  for (const ConfigField& field : config_fields()) {
    if (reads_back()) break;
    if (field.reserved) continue;
    std::memcpy(out.data() + field.offset, now.data() + field.offset, field.size);
  }
  return out;
}

}  // namespace bom
