#pragma once
// Real text for the benchmarks: the Korean Debian FAQ (package debian-faq-ko,
// about half ASCII), repeated to a document's size.
#include <string>
#include <vector>

namespace bom::bench {

inline constexpr const char* DEFAULT_FAQ = "/usr/share/doc/debian/FAQ/debian-faq.ko.txt.gz";

// The gzipped text's lines in UTF-8 (read through zcat), tabs as blanks and
// without CRs; empty when it cannot be read.
std::vector<std::string> read_faq(const std::string& path = DEFAULT_FAQ);

// The lines repeated to `count`.
std::vector<std::string> repeated(const std::vector<std::string>& lines, int count);

// A UTF-8 line in Johab, cut to what a line holds.
std::string to_johab(const std::string& utf8);

}  // namespace bom::bench
