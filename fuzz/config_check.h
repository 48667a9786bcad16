#pragma once
// What every working setting must satisfy, whatever file it came from.
#include <string>

#include "config/settings.h"

namespace bom::fuzz {

// The first setting outside its working range, empty when there is none.
std::string setting_out_of_range(const Settings& s);
// FUZZ_CHECKs each setting against its working range.
void check_settings_in_range(const Settings& s);

}  // namespace bom::fuzz
