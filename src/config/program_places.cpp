/*
 * Works out which directories the program uses and derives file paths from them.
 * places_of_this_program finds the executable's directory and hands it to find_program_places,
 * which looks for a portable directory first and for an installation around it second. The driver,
 * journal and description functions then take the finished ProgramPlaces and append bare file
 * names to its directories, so each one that is set must end in '/'. Finding the places creates
 * nothing on disk; make_private_directory is the separate step that does.
 */
#include "config/program_places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <system_error>

#include "config/config_file.h"
#include "config/config_io.h"

namespace bom {

namespace fs = std::filesystem;

namespace {

constexpr const char* HELP_FILE_NAME = "bom.hlp";
constexpr const char* PORTABLE_DRIVER_FILE = "ruzodera.drv";

// An empty string stays empty, so that "no directory" does not turn into the root.
std::string with_slash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// Normalises by text alone, without resolving symbolic links: /usr/./share/bom becomes
// /usr/share/bom/.
std::string normal(const fs::path& path) { return with_slash(path.lexically_normal().string()); }

// The error_code overload makes a failed lookup count as "no such file" instead of throwing.
bool is_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// An empty getter means the real environment. The result may be null, which callers test before
// using it.
const char* lookup(const EnvironmentGetter& env, const char* name) {
  return env ? env(name) : std::getenv(name);
}

// One of the user's XDG directories: the variable when it holds an absolute
// path (a relative one is ignored, as freedesktop.org's rule says), else
// HOME + fallback.
std::string xdg_base(const EnvironmentGetter& env, const char* variable, const char* fallback,
                     const std::string& home) {
  const char* value = lookup(env, variable);
  if (value && value[0] == '/') return normal(value);
  // The empty result is what find_program_places tests to report that there is no home directory.
  if (home.empty()) return {};
  return normal(fs::path(home) / fallback);
}

// A relative HOME is passed over like an unset one, and the password database is asked next. Empty
// when neither gives an absolute path.
std::string home_directory(const EnvironmentGetter& env) {
  const char* home = lookup(env, "HOME");
  if (home && home[0] == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return {};
}

// PREFIX when program_dir is PREFIX/bin or PREFIX/lib/bom of an installation.
std::optional<fs::path> installation_prefix(const fs::path& program_dir) {
  fs::path dir = program_dir.lexically_normal();
  // "/usr/bin/" has an empty last component; its parent, "/usr/bin", has the file name "bin" that
  // the tests below compare.
  if (dir.filename().empty()) dir = dir.parent_path();  // a trailing '/'
  fs::path prefix;
  if (dir.filename() == "bin") prefix = dir.parent_path();
  else if (dir.filename() == "bom" && dir.parent_path().filename() == "lib") prefix = dir.parent_path().parent_path();
  else return std::nullopt;
  // The directory names alone prove nothing, as any bin directory would match; the help file under
  // the prefix shows that an installation is there.
  if (!is_file((prefix / "share/bom" / HELP_FILE_NAME).string())) return std::nullopt;
  return prefix;
}

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Which of the program directory's drivers ruzodera.drv is a copy of; empty
// when none (or it is missing).
std::string portable_driver_name(const std::string& dir) {
  std::error_code ec;
  const fs::path installed = fs::path(dir) / PORTABLE_DRIVER_FILE;
  const auto size = fs::file_size(installed, ec);
  if (ec) return {};
  const std::string bytes = file_bytes(installed);
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".drv" || path.filename() == PORTABLE_DRIVER_FILE) continue;
    std::error_code size_ec;
    // Sizes are compared first, so only a driver of equal length is read in full. The stem is the
    // name without its extension: sdl for sdl.drv.
    if (fs::file_size(path, size_ec) == size && !size_ec && file_bytes(path) == bytes) return path.stem().string();
  }
  return {};
}

}  // namespace

ProgramPlaces portable_places(const std::string& dir) {
  ProgramPlaces p;
  p.layout = Layout::kPortable;
  p.program_dir = p.data_dir = p.lib_dir = p.config_dir = p.state_dir = with_slash(dir);
  return p;
}

ProgramPlaces find_program_places(const std::string& program_dir, const EnvironmentGetter& env) {
  const std::string dir = with_slash(program_dir);
  // This test comes before the search for a prefix, so a directory holding its own bom.cnf or help
  // file is portable even when it is named bin.
  if (is_file(dir + CONFIG_FILE_NAME) || is_file(dir + HELP_FILE_NAME)) return portable_places(dir);
  const std::optional<fs::path> prefix = installation_prefix(dir);
  if (!prefix) return portable_places(dir);

  ProgramPlaces p;
  p.layout = Layout::kInstalled;
  p.program_dir = dir;
  p.data_dir = normal(*prefix / "share/bom");
  p.lib_dir = normal(*prefix / "lib/bom");
  const std::string home = home_directory(env);
  const std::string config_home = xdg_base(env, "XDG_CONFIG_HOME", ".config", home);
  const std::string state_home = xdg_base(env, "XDG_STATE_HOME", ".local/state", home);
  // HOME is not needed when both XDG variables hold absolute paths. Otherwise config_dir and
  // state_dir stay empty while the program's own directories are set, so callers must look at
  // problem before using the user's directories.
  if (config_home.empty() || state_home.empty()) {
    p.problem = "there is no home directory (HOME) for the settings";
    return p;
  }
  p.config_dir = config_home + "bom/";
  p.state_dir = state_home + "bom/";
  return p;
}

ProgramPlaces places_of_this_program(const char* argv0, const EnvironmentGetter& env) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link, argv0 is taken relative to the current directory; no search
  // through PATH is made.
  if (ec || self.empty()) self = fs::absolute(argv0 ? argv0 : "bom", ec);
  return find_program_places(self.parent_path().string(), env);
}

std::string journal_directory(const ProgramPlaces& places) { return places.state_dir + "journals/"; }

bool make_private_directory(const std::string& dir, std::string& why) {
  const fs::path path = fs::path(dir).lexically_normal();
  // Each missing component, from the top down, made 0700: the user's alone.
  fs::path built;
  for (const fs::path& part : path) {
    built /= part;
    // The root needs no making, and a trailing '/' yields an empty last component. For
    // /home/u/.config/bom/ the calls are for /home, /home/u, /home/u/.config and
    // /home/u/.config/bom.
    if (part.empty() || built == "/") continue;
    if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
      why = "cannot make the directory " + built.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  // mkdir reports EEXIST for a plain file too, so the type is checked here. An existing directory
  // also keeps its old owner and mode, which is why both are tested below.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    why = path.string() + " is not a directory";
    return false;
  }
  if (st.st_uid != geteuid()) {
    why = "the directory " + path.string() + " belongs to another user";
    return false;
  }
  // Only write permission for group and others is refused: 0755 passes, 0775 does not.
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    why = "other users can write into the directory " + path.string() + " (chmod go-w it)";
    return false;
  }
  return true;
}

// The letters are compared as ASCII ranges, so the locale has no say. With '/' and '.' excluded, a
// name such as ../x cannot lead out of lib_dir when driver_file builds a path from it.
bool is_driver_name(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

std::optional<std::string> read_driver_record(const ProgramPlaces& places) {
  std::ifstream in(places.config_dir + DRIVER_RECORD_NAME);
  std::string name;
  // Only the first line counts, and it must match exactly: a trailing space or carriage return
  // makes the record count as missing.
  if (!in || !std::getline(in, name) || !is_driver_name(name)) return std::nullopt;
  return name;
}

// The name is not checked here; one that is_driver_name refuses would be read back as no record.
bool write_driver_record(const ProgramPlaces& places, const std::string& name, int* error) {
  const std::string line = name + "\n";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
  return write_file_safely(places.config_dir + DRIVER_RECORD_NAME, std::span(bytes, line.size()), error);
}

std::string driver_file(const ProgramPlaces& places, std::string& why) {
  // The portable path is returned without testing that the file exists, and why is left alone.
  if (places.layout == Layout::kPortable) return places.program_dir + PORTABLE_DRIVER_FILE;
  const std::optional<std::string> name = read_driver_record(places);
  if (!name) {
    why = places.config_dir + DRIVER_RECORD_NAME + ": no screen driver is recorded";
    return {};
  }
  return places.lib_dir + *name + ".drv";
}

std::string default_driver_name(const EnvironmentGetter& env) {
  const char* x11 = lookup(env, "DISPLAY");
  const char* wayland = lookup(env, "WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 && *x11) || (wayland && *wayland) ? "sdl" : "term";
}

std::string describe_places(const ProgramPlaces& p) {
  std::string text;
  if (p.layout == Layout::kPortable) {
    text += "Layout: portable, everything in the program directory " + p.program_dir + "\n";
    text += "Configuration: " + p.config_dir + CONFIG_FILE_NAME + "\n";
    text += "Recent documents: " + p.config_dir + RECENT_LIST_NAME + "\n";
    const std::string installed = p.program_dir + PORTABLE_DRIVER_FILE;
    // The portable layout keeps no driver record, so the name is found by comparing file contents.
    const std::string driver = portable_driver_name(p.program_dir);
    if (!driver.empty()) text += "Screen driver: " + driver + " (installed as " + installed + ")\n";
    else if (is_file(installed)) text += "Screen driver: " + installed + " (a copy of none of the drivers here)\n";
    else text += "Screen driver: none installed (" + installed + ")\n";
    text += "Rescue files of unnamed documents: " + p.state_dir + "\n";
    text += "Edit journals: " + journal_directory(p) + "\n";
    return text;
  }
  text += "Layout: installed, program files in " + p.data_dir + " and " + p.lib_dir + "\n";
  // With a problem set, the user's directories are empty and the lines below would show bare file
  // names, so the text ends here.
  if (!p.problem.empty()) return text + "Configuration: none, " + p.problem + "\n";
  text += "Configuration: " + p.config_dir + CONFIG_FILE_NAME + "\n";
  text += "Recent documents: " + p.config_dir + RECENT_LIST_NAME + "\n";
  const std::optional<std::string> driver = read_driver_record(p);
  text += "Screen driver: " + (driver ? *driver : std::string("none chosen yet")) + " (recorded in " + p.config_dir +
          DRIVER_RECORD_NAME + ")\n";
  text += "Rescue files of unnamed documents: " + p.state_dir + "\n";
  text += "Edit journals: " + journal_directory(p) + "\n";
  return text;
}

}  // namespace bom
