/*
 * Pure text rules on document names: nothing here touches the disk or keeps state between calls.
 */
#include "files/document_names.h"

namespace bom {

std::string file_path_of(std::string_view doc_name) {
  std::string path(doc_name);
  const std::size_t start = path.find_last_of("\\/:") == std::string::npos ? 0 : path.find_last_of("\\/:") + 1;
  const std::string_view last = std::string_view(path).substr(start);
  // One dot at most goes, and only from the last component: "A\LETTER." becomes "A\LETTER", while
  // "." and ".." stay whole because they name directories.
  if (last.size() > 1 && last.back() == '.' && last != "..") path.pop_back();
  return path;
}

bool has_wildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool is_backup_extension(std::string_view extension) {
  if (extension.size() != 4 || extension[0] != '.') return false;
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return upper(extension[1]) == 'B' && upper(extension[2]) == 'A' && upper(extension[3]) == 'K';
}

}  // namespace bom
