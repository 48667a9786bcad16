/*
 * Makes sure that a configuration file and a driver record exist before the installed editor reads
 * them. The steps run in order, directory, configuration, driver record, and the first failure
 * returns with ok still false and the reason in why.
 */
#include "frame/user_settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "config/config_file.h"
#include "config/config_io.h"
#include "config/setup_defaults.h"

namespace bom {

namespace {

bool missing(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a dangling link counts as present, and so does a path that
  // fails with another error than ENOENT.
  return lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

std::string failure_text(const std::string& path, int error) {
  return "cannot write " + path + (error != 0 ? std::string(": ") + std::strerror(error) : std::string());
}

}  // namespace

UserSettingsOutcome prepare_user_settings(const ProgramPlaces& places, const EnvironmentGetter& env) {
  UserSettingsOutcome out;
  if (!places.problem.empty()) {
    out.why = places.problem;
    return out;
  }
  if (!make_private_directory(places.config_dir, out.why)) return out;

  const std::string config = config_file_path(places.config_dir);
  // Only a file that is not there at all: a damaged one is refused at the
  // load as always, never replaced.
  const bool write_config = missing(config);
  if (write_config) {
    int error = 0;
    if (!write_file_safely(config, initial_image(SetupChoices{}), &error)) {
      out.why = failure_text(config, error);
      return out;
    }
  }
  // Checked apart from the configuration: if an earlier start wrote bom.cnf but failed here, the
  // next one writes just the record.
  std::optional<std::string> driver = read_driver_record(places);
  const bool write_driver = !driver;
  if (write_driver) {
    driver = default_driver_name(env);
    int error = 0;
    if (!write_driver_record(places, *driver, &error)) {
      out.why = failure_text(places.config_dir + DRIVER_RECORD_NAME, error);
      return out;
    }
  }
  // When both were written, this one note covers both; when neither was, note stays empty.
  if (write_config)
    out.note = "First start: BOM wrote its settings to " + config + " (screen driver " + *driver +
               "); 'riredoru --help' tells how to change them.";
  else if (write_driver)
    out.note = "No screen driver was recorded: BOM chose " + *driver + " (" + places.config_dir +
               DRIVER_RECORD_NAME + "); 'riredoru --driver NAME' changes it.";
  out.ok = true;
  return out;
}

}  // namespace bom
