/*
 * Loads bom.cnf as raw bytes plus checked settings, and merges the two again on saving.
 */
#include "config/config_file.h"

#include <algorithm>

#include "config/config_io.h"

namespace bom {

std::string config_file_path(const std::string& prog_dir) {
  // An empty directory gives a bare relative name; back() below needs at least one character.
  if (prog_dir.empty()) return CONFIG_FILE_NAME;
  char last = prog_dir.back();
  return prog_dir + (last == '/' || last == '\\' ? "" : "/") + CONFIG_FILE_NAME;
}

void ConfigFile::load_image(const ConfigImage& loaded) {
  image = loaded;
  settings = settings_from_image(loaded);
}

int ConfigFile::load_configuration(const std::string& prog_dir) {
  auto bytes = read_file_of_size(config_file_path(prog_dir), CONFIG_FILE_SIZE);
  if (!bytes) return 0;
  ConfigImage loaded;
  std::copy(bytes->begin(), bytes->end(), loaded.begin());
  load_image(loaded);
  print_target = load_print_target(prog_dir);
  return 1;
}

int ConfigFile::save_configuration(const std::string& prog_dir, int* error) {
  ConfigImage out = image_to_save();
  if (!write_file_safely(config_file_path(prog_dir), out, error)) return 0;
  // Updated only once the write succeeded, so the next merge starts from what the file holds.
  image = out;
  // bom.cnf is already replaced here, even when this returns 0.
  return save_print_target(prog_dir, print_target, error) ? 1 : 0;
}

}  // namespace bom
