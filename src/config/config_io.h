#pragma once
// The configuration file's only contact with the file system, kept in one
// place so that the virtual PC's DOS file services can take over here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bom {

// The whole file when it can be opened and is exactly `size` bytes long.
std::optional<std::vector<std::uint8_t>> read_file_of_size(const std::string& path, std::size_t size);

// Creates or truncates the file and writes the bytes; true when all were
// written and the file closed without error.
bool write_whole_file(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes the bytes to a temporary file beside path, flushes it to the disk
// and renames it over path, then flushes the directory: a failure at any
// point leaves the old file as it was. A symbolic link is followed, so the
// file it names is replaced and the link kept; the old file's permission
// bits are kept. True when done; else *error (when given) holds the errno.
bool write_file_safely(const std::string& path, std::span<const std::uint8_t> bytes, int* error = nullptr);

}  // namespace bom
