#include "install.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "config/config_file.h"
#include "config/config_io.h"

namespace bom::setup {

namespace fs = std::filesystem;

std::string own_directory(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) self = fs::absolute(argv0 ? argv0 : "riredoru", ec);
  return self.parent_path().string();
}

bool install_driver(const std::string& dir, const std::string& name, std::string& error) {
  fs::path source = fs::path(dir) / (name + ".drv");
  fs::path target = fs::path(dir) / "ruzodera.drv";
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) {
    error = "driver " + source.string() + " not found (drivers are named sdl, term or mem)";
    return false;
  }
  // A copy beside it, then a rename: an editor running with the old driver
  // keeps its mapping of the old file instead of seeing it rewritten.
  fs::path partial = fs::path(dir) / ("ruzodera.drv." + std::to_string(getpid()));
  if (!fs::copy_file(source, partial, fs::copy_options::overwrite_existing, ec)) {
    error = "cannot install " + source.string() + " as " + target.string() + ": " + ec.message();
    fs::remove(partial, ec);
    return false;
  }
  fs::rename(partial, target, ec);
  if (ec) {
    error = "cannot install " + source.string() + " as " + target.string() + ": " + ec.message();
    std::error_code ignored;
    fs::remove(partial, ignored);
    return false;
  }
  return true;
}

bool record_driver(const ProgramPlaces& places, const std::string& name, std::string& error) {
  const fs::path source = fs::path(places.lib_dir) / (name + ".drv");
  std::error_code ec;
  if (!is_driver_name(name) || !fs::is_regular_file(source, ec)) {
    error = "driver " + source.string() + " not found (drivers are named sdl, term or mem)";
    return false;
  }
  int host_errno = 0;
  if (!write_driver_record(places, name, &host_errno)) {
    error = "cannot write " + places.config_dir + DRIVER_RECORD_NAME +
            (host_errno != 0 ? std::string(": ") + std::strerror(host_errno) : std::string());
    return false;
  }
  return true;
}

bool write_configuration(const std::string& dir, const ConfigImage& image, std::string& error) {
  std::string path = config_file_path(dir);
  // Through a temporary file and a rename, as the editor saves it: a full
  // disk must not leave a cut bom.cnf behind, which the editor would refuse.
  int host_errno = 0;
  if (!write_file_safely(path, image, &host_errno)) {
    error = "cannot write " + path + (host_errno != 0 ? std::string(": ") + std::strerror(host_errno) : std::string());
    return false;
  }
  return true;
}

}  // namespace bom::setup
