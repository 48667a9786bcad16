#pragma once
#include <string>

#include "config/config_image.h"
#include "config/program_places.h"

namespace bom::setup {

// The program directory: the directory riredoru itself lives in.
std::string own_directory(const char* argv0);

// Copies DIR/NAME.drv to DIR/ruzodera.drv. On failure, false and a message.
bool install_driver(const std::string& dir, const std::string& name, std::string& error);

// The installed layout: records NAME as the driver of places.lib_dir in the
// user's settings. On failure, false and a message.
bool record_driver(const ProgramPlaces& places, const std::string& name, std::string& error);

// Writes DIR/bom.cnf. On failure, false and a message.
bool write_configuration(const std::string& dir, const ConfigImage& image, std::string& error);

}  // namespace bom::setup
