/*
 * Unpacks the gzip file at BOM_KOREAN_FAQ through zlib into one string, in chunks of 64 KB.
 */
#include "e2e/korean_faq.h"

#include <zlib.h>

namespace bom::test {

std::string korean_faq() {
  std::string bytes;
  gzFile file = gzopen(BOM_KOREAN_FAQ, "rb");
  if (file == nullptr) return bytes;
  char chunk[65536];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<std::size_t>(got));
  gzclose(file);
  return bytes;
}

}  // namespace bom::test
