/*
 * Turns the command line into a SetupOptions, or into a message when something in it is wrong. One
 * pass over the arguments splits off a value written after '=', handles the plain switches, and
 * then fetches and checks the value of the other options with the small helpers. Options that
 * shape bom.cnf also set configuration_asked, which the caller uses to tell a run that only picks
 * a driver from one that wants a new configuration.
 */
#include "setup_options.h"

#include <charconv>

#include "config/settings.h"

namespace bom::setup {

const char* const USAGE =
    "Usage: riredoru [options]\n"
    "Writes bom.cnf, the configuration of the BOM editor, and picks its screen driver.\n"
    "In a program directory (a portable editor: bom.cnf or the data files beside the\n"
    "programs) it writes there; for an installed editor it writes the user's settings,\n"
    "$XDG_CONFIG_HOME/bom/ (default ~/.config/bom/).\n"
    "\n"
    "  --dir DIR             program directory to set up (a portable editor's)\n"
    "  --keyboard 2|3        Hangul keyboard layout: two-set or three-set (default 2)\n"
    "  --code johab|wansung|utf8|cp949  code of new documents on disk (default johab)\n"
    "  --lines N1,N2,N3      line capacity of work areas 1, 2 and 3, each 1..65000\n"
    "                        (default 65000,16000,16000)\n"
    "  --hangul-font NAME    Hangul font file (default HANGUL.FNT)\n"
    "  --english-font NAME   English font file (default ENGLISH.FNT)\n"
    "  --symbol-font NAME    graphic-character font file (default SYMBOL.FNT)\n"
    "  --driver NAME         the screen driver: sdl (a window), term (the terminal) or\n"
    "                        mem (headless, for tests); portable: installs NAME.drv as\n"
    "                        ruzodera.drv, installed: records NAME in the settings.\n"
    "                        Alone, it leaves an existing bom.cnf alone\n"
    "  --force               overwrite an existing bom.cnf\n"
    "  --help                show this text and where the files are\n"
    "  --version             show the version and where the files are\n"
    "\n"
    "Exit status: 0 when done, 1 when a file could not be written or bom.cnf exists\n"
    "without --force, 2 for a bad option.\n";

namespace {

// The whole text has to be one decimal number: from_chars skips no spaces and takes no plus sign,
// and the end check turns down "12x". high must fit 16 bits, or the cast would cut the value. out
// is left alone on failure.
bool parse_number(const std::string& text, unsigned long low, unsigned long high, std::uint16_t& out) {
  unsigned long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
  out = static_cast<std::uint16_t>(value);
  return true;
}

// A plain file name of the program directory that fits its field.
bool is_plain_name(const std::string& name, std::size_t max_length) {
  // Separators and the two dot names are refused because the name is later joined to a directory
  // and must not lead out of it.
  if (name.empty() || name.size() > max_length || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

// Works on a local array and copies it out at the end, so a list that fails halfway leaves the
// defaults in out.
bool parse_lines(const std::string& text, std::array<std::uint16_t, 3>& out) {
  std::array<std::uint16_t, 3> lines{};
  std::size_t start = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    std::size_t comma = text.find(',', start);
    bool last = k == 2;
    // The first two numbers must be followed by a comma and the third must not. "1,2" fails at k =
    // 1, where no comma is found, and "1,2,3,4" fails at k = 2, where one still is.
    if (last != (comma == std::string::npos)) return false;
    std::string part = text.substr(start, last ? std::string::npos : comma - start);
    if (!parse_number(part, 1, MAX_AREA_LINES, lines[k])) return false;
    // After the third number comma is npos and this wraps to 0, but the loop ends there and start
    // is not read again.
    start = comma + 1;
  }
  out = lines;
  return true;
}

}  // namespace

// Stops at the first error and returns no options with it. When an option is repeated, the later
// value replaces the earlier one.
ParseResult parse_setup_options(const std::vector<std::string>& args) {
  SetupOptions o;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
  for (std::size_t k = 0; k < args.size(); ++k) {
    std::string name = args[k];
    std::string value;
    bool has_value = false;
    // Splits at the first '=' only, so "--dir=a=b" gives the directory "a=b".
    if (std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      has_value = true;
    }
    // Without an '=' the next argument is taken whatever it looks like: "--dir --force" names a
    // directory "--force". Moving k here keeps the loop from reading the value as an option.
    auto take_value = [&]() -> bool {
      if (has_value) return true;
      if (k + 1 >= args.size()) return false;
      value = args[++k];
      return true;
    };
    if (name == "--help" || name == "-h") {
      o.help = true;
      continue;
    }
    if (name == "--version" || name == "-V") {
      o.version = true;
      continue;
    }
    if (name == "--force") {
      o.force = true;
      continue;
    }
    if (name != "--dir" && name != "--keyboard" && name != "--code" && name != "--lines" && name != "--hangul-font" &&
        name != "--english-font" && name != "--symbol-font" && name != "--driver") {
      // k has not moved yet, so args[k] is still the argument as typed, with its '=' part.
      return fail("unknown option '" + args[k] + "' (see --help)");
    }
    if (!take_value()) return fail("option " + name + " needs a value");
    if (name == "--dir") {
      // Reached by "--dir=". An empty directory has to be refused because the caller reads an
      // empty dir as the option not being given.
      if (value.empty()) return fail("--dir needs a directory");
      o.dir = value;
    } else if (name == "--keyboard") {
      if (value != "2" && value != "3") return fail("--keyboard must be 2 or 3, not '" + value + "'");
      o.choices.keyboard_layout = value == "2" ? 2 : 3;
      o.configuration_asked = true;
    } else if (name == "--code") {
      if (value != "johab" && value != "wansung" && value != "utf8" && value != "cp949")
        return fail("--code must be johab, wansung, utf8 or cp949, not '" + value + "'");
      // The last case needs no test of its own, since the check above leaves only cp949 for 3.
      o.choices.file_code = value == "johab" ? 0 : value == "wansung" ? 1 : value == "utf8" ? 2 : 3;
      o.configuration_asked = true;
    } else if (name == "--lines") {
      if (!parse_lines(value, o.choices.area_lines)) {
        return fail("--lines needs three numbers 1..65000 separated by commas, not '" + value + "'");
      }
      o.configuration_asked = true;
    } else if (name == "--driver") {
      // Does not set configuration_asked, which is what lets --driver alone leave an existing
      // bom.cnf as it is.
      if (!is_plain_name(value, 64)) return fail("--driver needs a driver name such as sdl, term or mem");
      o.driver = value;
    } else {
      if (!is_plain_name(value, 12)) {
        return fail(name + " needs a file name of the program directory, at most 12 characters, not '" + value + "'");
      }
      // Only the three font options get this far, so a name that is neither of the first two is
      // --symbol-font.
      std::string& field = name == "--hangul-font"    ? o.choices.hangul_font_file
                           : name == "--english-font" ? o.choices.english_font_file
                                                      : o.choices.symbol_font_file;
      field = value;
      o.configuration_asked = true;
    }
  }
  return ParseResult{o, {}};
}

}  // namespace bom::setup
