/*
 * Builds the text that sets a leftover file against its document: a label, then size and local
 * time for each, both read from fresh file stamps.
 */
#include "files/file_stamp_text.h"

#include <ctime>

#include "chars/korean_literal.h"

namespace bom {

namespace {

constexpr auto DOCUMENT_FILE = ", 문서 "_j;
constexpr auto BYTES = "바이트 "_j;
constexpr auto NO_DOCUMENT_FILE = ", 문서 화일은 없습니다"_j;

}  // namespace

std::string last_component(const std::string& path) {
  // The colon counts as a separator too: C:A.TXT gives A.TXT.
  const std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string size_and_time(const FileStamp& stamp) {
  std::string text = std::to_string(stamp.size) + std::string(BYTES.view());
  const std::time_t seconds = static_cast<std::time_t>(stamp.modified_ns / 1000000000);
  std::tm local{};
  // Starts empty, so a time that cannot be converted leaves just the size.
  char when[24] = "";
  if (localtime_r(&seconds, &local)) std::strftime(when, sizeof when, "%m-%d %H:%M:%S", &local);
  return text + when;
}

std::string compared_with_document(const DosPaths& paths, std::string_view label, const std::string& file,
                                   const std::string& document) {
  std::string text(label);
  text += size_and_time(file_stamp(paths, file));
  const FileStamp own = file_stamp(paths, document);
  // Only the document's absence is reported; the other file's stamp is used unchecked.
  if (!own.exists) return text + std::string(NO_DOCUMENT_FILE.view());
  return text + std::string(DOCUMENT_FILE.view()) + size_and_time(own);
}

}  // namespace bom
