// The texts the line reading shows: the reading window with the code, and
// the count of characters held as the stand-in.
#include "files/document_lines.h"

#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "config/file_codes.h"

namespace bom::test {
namespace {

TEST(DocumentLinesTest, TheReadingWindowNamesTheCode) {
  const std::string reading(std::string("지금 읽는중 입니다."_j.view()));
  DocumentCode code = new_document_code(FILE_CODE_UTF8);
  EXPECT_EQ(reading_text_with_code(reading, code), reading + " (UTF-8)");
  code = new_document_code(FILE_CODE_WANSUNG);
  EXPECT_EQ(reading_text_with_code(reading, code), reading + " (" + std::string("완성"_j.view()) + ")");
  code = new_document_code(FILE_CODE_JOHAB);
  EXPECT_EQ(reading_text_with_code(reading, code), reading + " (" + std::string("조합"_j.view()) + ")");
}

TEST(DocumentLinesTest, TheStandInNoticeGivesTheCount) {
  EXPECT_EQ(stand_in_notice(12), "12" + std::string(" 글자는 조합형에 없어 "_j.view()) + "\xD9\x7B" +
                                     std::string(" 로 읽었습니다."_j.view()));
}

}  // namespace
}  // namespace bom::test
