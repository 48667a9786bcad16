#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/setup_defaults.h"

namespace bom::setup {

struct SetupOptions {
  SetupChoices choices;
  bool configuration_asked = false;  // an option that changes bom.cnf was given
  std::string dir;                   // empty: the program's own directory
  std::string driver;                // empty: no driver to install
  bool force = false;
  bool help = false;
  bool version = false;
};

// The options, or an error message for the first bad one.
struct ParseResult {
  std::optional<SetupOptions> options;
  std::string error;
};

ParseResult parse_setup_options(const std::vector<std::string>& args);

extern const char* const USAGE;

}  // namespace bom::setup
