// riredoru: the setup program of BOM. It writes the configuration file with
// its initial values and installs the screen driver the user picks.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "config/config_file.h"
#include "config/program_places.h"
#include "config/setup_defaults.h"
#include "edit/editor/banner.h"
#include "install.h"
#include "setup_options.h"

namespace {

constexpr int EXIT_BAD_OPTION = 2;

// Settles the places first, then what may be written, and only then installs the driver and writes
// bom.cnf. Returns 2 for a bad option or a portable directory that does not exist, 1 when a later
// step fails.
int run(int argc, char** argv) {
  using namespace bom::setup;
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = parse_setup_options(args);
  if (!parsed.options) {
    std::fprintf(stderr, "riredoru: %s\n", parsed.error.c_str());
    return EXIT_BAD_OPTION;
  }
  const SetupOptions& o = *parsed.options;
  // The editor's layout: the program directory given or the one riredoru
  // is in (portable), or the user's settings of an installed editor.
  const bom::ProgramPlaces places =
      o.dir.empty() ? bom::find_program_places(own_directory(argv[0])) : bom::portable_places(o.dir);
  // Answered before the directory is checked or made, so help works even when the places have a
  // problem. A bad option elsewhere on the line still wins, since parsing came first.
  if (o.help) {
    std::printf("%s\n%s", USAGE, bom::describe_places(places).c_str());
    return 0;
  }
  if (o.version) {
    std::printf("riredoru, the setup program of %s\n%s", bom::BANNER, bom::describe_places(places).c_str());
    return 0;
  }
  const bool installed = places.layout == bom::Layout::kInstalled;
  const std::string& dir = places.config_dir;
  std::error_code ec;
  std::string error;
  if (installed) {
    if (!places.problem.empty()) {
      std::fprintf(stderr, "riredoru: %s\n", places.problem.c_str());
      return 1;
    }
    if (!bom::make_private_directory(dir, error)) {
      std::fprintf(stderr, "riredoru: %s\n", error.c_str());
      return 1;
    }
  } else if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "riredoru: %s is not a directory\n", dir.c_str());
    return EXIT_BAD_OPTION;
  }

  std::string config_path = bom::config_file_path(dir);
  bool exists = std::filesystem::exists(config_path, ec);
  // With bom.cnf present, "--driver sdl" alone leaves it untouched, while "--driver sdl --keyboard
  // 3" asks for a new configuration and is refused below without --force. With no bom.cnf yet,
  // even the first form writes one with the default choices.
  bool driver_only = !o.driver.empty() && !o.configuration_asked && !o.force;
  bool write_config = !(exists && driver_only);
  // Checked before the driver step, so a refused run has not changed the driver either.
  if (write_config && exists && !o.force) {
    std::fprintf(stderr, "riredoru: %s already exists; use --force to overwrite it\n", config_path.c_str());
    return 1;
  }

  // A driver that cannot be set up ends the run before bom.cnf is written. The reverse does not
  // hold: if writing bom.cnf fails afterwards, the new driver stays.
  if (!o.driver.empty() && !(installed ? record_driver(places, o.driver, error) : install_driver(dir, o.driver, error))) {
    std::fprintf(stderr, "riredoru: %s\n", error.c_str());
    return 1;
  }
  if (!o.driver.empty() && installed)
    std::printf("Chose %s%s.drv (recorded in %s%s)\n", places.lib_dir.c_str(), o.driver.c_str(), dir.c_str(),
                bom::DRIVER_RECORD_NAME);
  else if (!o.driver.empty())
    std::printf("Installed %s.drv as ruzodera.drv in %s\n", o.driver.c_str(), dir.c_str());
  if (write_config) {
    if (!write_configuration(dir, initial_image(o.choices), error)) {
      std::fprintf(stderr, "riredoru: %s\n", error.c_str());
      return 1;
    }
    std::printf("Wrote %s\n", config_path.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
