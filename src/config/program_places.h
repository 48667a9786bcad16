#pragma once
// Where the program's files are. Two layouts, decided once at start:
//
// - portable: one program directory holds everything, the program, its
//   drivers and data files, and the user's bom.cnf, bom.pik and the rescue
//   files of unnamed documents (a build's bom/ directory);
// - installed: the program in PREFIX/bin, drivers and prnview in
//   PREFIX/lib/bom, data files in PREFIX/share/bom; the user's bom.cnf,
//   bom.pik and the driver record in $XDG_CONFIG_HOME/bom, the rescue files
//   of unnamed documents in $XDG_STATE_HOME/bom.
#include <functional>
#include <optional>
#include <string>

namespace bom {

enum class Layout { kPortable, kInstalled };

// Every directory is a host path ending in '/'.
struct ProgramPlaces {
  Layout layout = Layout::kPortable;
  std::string program_dir;  // where the running program is
  std::string data_dir;     // fonts, the font library, help, title, Hanja files
  std::string lib_dir;      // the screen drivers and prnview
  std::string config_dir;   // bom.cnf, bom.pik, the driver record: the user's
  std::string state_dir;    // rescue files of unnamed documents, the edit journals
  // Why the user's directories could not be named (no home directory); empty when they could.
  std::string problem;
};

inline constexpr const char* RECENT_LIST_NAME = "bom.pik";
// The installed layout's record of the screen driver the user chose: one
// line holding its name (sdl, term, mem), the file lib_dir/NAME.drv.
inline constexpr const char* DRIVER_RECORD_NAME = "driver";

// Everything in one directory (with or without its trailing '/').
ProgramPlaces portable_places(const std::string& dir);

using EnvironmentGetter = std::function<const char*(const char* name)>;

// The layout of a program that lives in program_dir. Portable when that
// directory holds bom.cnf or the help file (it is a program directory), or
// when no installation is found around it; installed when program_dir is
// PREFIX/bin or PREFIX/lib/bom and PREFIX/share/bom holds the help file.
// The user's directories come from XDG_CONFIG_HOME, XDG_STATE_HOME and HOME
// (the password database when HOME is unset), read through env.
ProgramPlaces find_program_places(const std::string& program_dir, const EnvironmentGetter& env = {});

// The places of the program running now (its path through /proc/self/exe).
ProgramPlaces places_of_this_program(const char* argv0, const EnvironmentGetter& env = {});

// Where the edit journals of modified documents are: state_dir + "journals/".
std::string journal_directory(const ProgramPlaces& places);

// Makes dir and every missing parent with mode 0700, then checks that dir
// is the user's own and that nobody else can write into it (what another
// user could plant there would be read as the user's settings). False with
// the reason in why.
bool make_private_directory(const std::string& dir, std::string& why);

// The screen driver to load: program_dir/ruzodera.drv when portable, else
// lib_dir/NAME.drv of the driver record. Empty with the reason in why when
// the record is missing or names no driver.
std::string driver_file(const ProgramPlaces& places, std::string& why);
// The driver name of the record, when it holds a plain name.
std::optional<std::string> read_driver_record(const ProgramPlaces& places);
// Writes the record (through a temporary file); false with the errno in *error.
bool write_driver_record(const ProgramPlaces& places, const std::string& name, int* error = nullptr);
// A name that can only mean a file of lib_dir: letters, digits, '-' and '_'.
bool is_driver_name(const std::string& name);
// The driver a first start picks: the window with a display, the terminal without.
std::string default_driver_name(const EnvironmentGetter& env = {});

// Lines saying which layout is in force and where each file lives, for
// --help and --version.
std::string describe_places(const ProgramPlaces& places);

}  // namespace bom
