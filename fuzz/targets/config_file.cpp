// bom.cnf of any length and contents: only a file of exactly the
// configuration's size is taken; every setting read is within its range;
// saving gives back the very bytes read, and reading those again gives the
// same settings.
#include <cstring>
#include <fstream>
#include <iterator>

#include "config/config_file.h"
#include "config_check.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"

namespace {

std::string first_difference(const bom::ConfigImage& a, const std::uint8_t* b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return "offset " + std::to_string(i);
  }
  return "none";
}

}  // namespace

BOM_FUZZ_TARGET(config_file) {
  using namespace bom;
  const std::string& dir = fuzz::program_directory();
  fuzz::write_program_file(CONFIG_FILE_NAME, data, size);

  ConfigFile config;
  const ConfigFile defaults;
  const int loaded = config.load_configuration(dir);
  FUZZ_CHECK(loaded == (size == CONFIG_FILE_SIZE ? 1 : 0), "size " + std::to_string(size));
  if (loaded == 0) {
    FUZZ_CHECK(config.settings == defaults.settings && config.image == defaults.image, "a refused file changed nothing");
    return 0;
  }

  fuzz::check_settings_in_range(config.settings);
  FUZZ_CHECK(std::memcmp(config.image.data(), data, size) == 0, first_difference(config.image, data));
  const ConfigImage to_save = config.image_to_save();
  FUZZ_CHECK(std::memcmp(to_save.data(), data, size) == 0, "unchanged settings save as read: " + first_difference(to_save, data));
  FUZZ_CHECK(settings_from_image(to_save) == config.settings, "the saved image reads back");

  fuzz::remove_program_file(CONFIG_FILE_NAME);
  FUZZ_CHECK(config.save_configuration(dir) == 1, "save");
  std::ifstream in(config_file_path(dir), std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  FUZZ_CHECK(saved.size() == size && std::memcmp(saved.data(), data, size) == 0, "the file saved is the file read");

  ConfigFile again;
  FUZZ_CHECK(again.load_configuration(dir) == 1 && again.settings == config.settings, "the saved file reads back");
  return 0;
}
