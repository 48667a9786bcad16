/*
 * Converts a print target to key=value lines and back, and keeps those lines in one small file in
 * the program directory. Saving runs print_target_text and hands the bytes to write_file_safely;
 * loading reads the file into a string for print_target_from_text. Parsing starts from a default
 * PrintTarget, so a failed open or read ends in the defaults. The keys and value words of the two
 * text functions must match, because the parser drops what it does not recognise.
 */
#include "config/print_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <vector>

#include "config/config_io.h"

namespace bom {

namespace {

// A file far longer than three settings is not this one.
constexpr std::size_t MAX_BYTES = 4096;

// An empty directory gives the bare file name, since a '/' before it would point at the root.
std::string path_in(const std::string& prog_dir) {
  if (prog_dir.empty()) return PRINT_TARGET_FILE_NAME;
  const char last = prog_dir.back();
  return prog_dir + (last == '/' || last == '\\' ? "" : "/") + PRINT_TARGET_FILE_NAME;
}

}  // namespace

std::string print_target_text(const PrintTarget& target) {
  const char* output = target.output == PrintOutput::kPdf ? "pdf" : target.output == PrintOutput::kCups ? "cups" : "port";
  return std::string("output=") + output + "\nname=" + target.name + "\npaper=" + (target.a4 ? "a4" : "letter") + "\n";
}

PrintTarget print_target_from_text(const std::string& text) {
  PrintTarget target;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Splitting at the first '=' leaves later ones in the value: name=a=b gives the name a=b.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    if (key == "output") {
      if (value == "pdf") target.output = PrintOutput::kPdf;
      else if (value == "cups") target.output = PrintOutput::kCups;
      else if (value == "port") target.output = PrintOutput::kPort;
    } else if (key == "name") {
      target.name = value;
    } else if (key == "paper") {
      if (value == "a4") target.a4 = true;
      else if (value == "letter") target.a4 = false;
    }
  }
  return target;
}

PrintTarget load_print_target(const std::string& prog_dir) {
  // Only a plain file of its own: no link, no device or pipe to wait on.
  const int fd = ::open(path_in(prog_dir).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info;
  std::string text;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= MAX_BYTES) {
    text.resize(MAX_BYTES);
    const ssize_t n = ::read(fd, text.data(), text.size());
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  }
  ::close(fd);
  return print_target_from_text(text);
}

bool save_print_target(const std::string& prog_dir, const PrintTarget& target, int* error) {
  // Nobody chose anything: no file is made for the defaults.
  struct stat there;
  // A default target is still written over an existing file, or the old choice would come back at
  // the next load.
  if (target == PrintTarget{} && lstat(path_in(prog_dir).c_str(), &there) != 0) return true;
  const std::string text = print_target_text(target);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  return write_file_safely(path_in(prog_dir), bytes, error);
}

}  // namespace bom
