/*
 * Builds the machine's settings by laying environment values over the constructor's defaults. A
 * variable that is not set leaves its default alone. So does a heap size or drive directory that
 * cannot be used, but that also adds a line to warnings for the caller.
 */
#include "pc/pc_settings.h"

#include <cstdlib>
#include <filesystem>

#include "pc/far_heap.h"

namespace bom {

PcSettings::PcSettings() : heap_bytes(FarHeap::DEFAULT_ARENA_BYTES) { drives[2].assign(1, '/'); }

namespace {

// Host directories are kept absolute so a later change of the process's
// working directory cannot move a drive.
std::string absolute_directory(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path;
  // Normalizing keeps a trailing slash: "/data/x/../" becomes "/data/", and the loop makes it
  // "/data". The size check leaves the root as "/".
  std::string text = absolute.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

PcSettings pc_settings_from_environment(const EnvironmentLookup& lookup) {
  auto get = [&](const std::string& name) -> const char* {
    return lookup ? lookup(name.c_str()) : std::getenv(name.c_str());
  };
  PcSettings settings;

  if (const char* heap = get("BOM_PC_HEAP_KB")) {
    char* end = nullptr;
    // An input of "-1" wraps to a huge number and an overflow gives the largest value, so the
    // upper limit refuses both.
    unsigned long long kib = std::strtoull(heap, &end, 10);
    // Below 64 KiB the start-up allocations alone cannot fit; above 4 GiB is a typing error.
    if (end == heap || *end != '\0' || kib < 64 || kib > 4ull * 1024 * 1024)
      settings.warnings.push_back(std::string("BOM_PC_HEAP_KB: not a size in KiB from 64 to 4194304: ") + heap);
    else
      settings.heap_bytes = static_cast<std::size_t>(kib) * 1024;
  }

  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string name = std::string("BOM_PC_DRIVE_") + letter;
    const char* value = get(name);
    if (!value) continue;
    std::string directory = value;
    // Tested before is_directory, which would refuse an empty value and leave C: at its default
    // instead of removing it.
    if (directory.empty()) {
      settings.drives[letter - 'A'].clear();
      continue;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
      settings.warnings.push_back(name + ": not a directory: " + directory);
      continue;
    }
    settings.drives[letter - 'A'] = absolute_directory(directory);
  }

  if (const char* lpt1 = get("BOM_PC_LPT1")) settings.lpt1 = lpt1;
  if (const char* lpt2 = get("BOM_PC_LPT2")) settings.lpt2 = lpt2;
  return settings;
}

}  // namespace bom
