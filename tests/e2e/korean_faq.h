#pragma once
// A real Korean document for the scenario tests: the Debian FAQ in Korean
// (package debian-faq-ko), 3867 lines of UTF-8 whose first line is empty.
#include <string>

namespace bom::test {

// The file's bytes, unpacked; empty when it cannot be read.
std::string korean_faq();

}  // namespace bom::test
