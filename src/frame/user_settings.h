#pragma once
// The installed editor's first start: the user's settings directory, bom.cnf
// with the setup program's defaults and the driver record, each written
// only when it is missing, so that the configuration, which start-up cannot
// do without, exists before it is read.
#include <string>

#include "config/program_places.h"

namespace bom {

struct UserSettingsOutcome {
  bool ok = false;
  std::string why;   // when not ok: what stopped it
  std::string note;  // when something was written: one line saying so
};

UserSettingsOutcome prepare_user_settings(const ProgramPlaces& places, const EnvironmentGetter& env = {});

}  // namespace bom
