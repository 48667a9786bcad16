#pragma once
#include <string>

#include "config/config_image.h"
#include "config/print_target.h"
#include "config/settings.h"

namespace bom {

inline constexpr const char* CONFIG_FILE_NAME = "bom.cnf";

// The configuration file of the program directory and the settings it holds.
//
// What the file holds is kept as it was read (`image`); the program works on
// `settings`, whose values were checked when the file was read, so no later
// part ever sees an out-of-range setting. Saving writes back the bytes that
// were read for every field the program did not change, so reserved fields
// and values the program could not use survive a save untouched.
class ConfigFile {
 public:
  // prog_dir is the program directory, with or without a trailing separator.
  // 1 when the file exists, is exactly CONFIG_FILE_SIZE bytes and was read;
  // else 0 and nothing changes.
  int load_configuration(const std::string& prog_dir);
  // 1 when the whole file was written and put in the old one's place (a
  // failure leaves the old file as it was); else 0 with *error, when
  // given, holding the errno. The print target beside it is saved too.
  int save_configuration(const std::string& prog_dir, int* error = nullptr);

  // Takes an image as if it had been read from the file.
  void load_image(const ConfigImage& image);
  // The image that saving would write now.
  ConfigImage image_to_save() const { return merge_into_image(image, settings); }

  Settings settings;
  ConfigImage image = image_from_settings(Settings{});
  // Read beside bom.cnf by load_configuration (defaults when missing).
  PrintTarget print_target;
};

std::string config_file_path(const std::string& prog_dir);

}  // namespace bom
