#pragma once
// Names for the cases of a parameterised test, so that a failing case reads
// as what it is rather than as a number or a dump of its bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace bom::test {

// Words that say what a case is, as one name: "a question open" gives
// AQuestionOpen; anything but ASCII letters and digits separates words.
inline std::string case_name(std::string_view words) {
  std::string name;
  bool word_start = true;
  for (const char c : words) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80 && std::isalnum(u)) {
      name += word_start ? static_cast<char>(std::toupper(u)) : c;
      word_start = false;
    } else {
      word_start = true;
    }
  }
  return name.empty() ? "Case" : name;
}

// Keys as typed, kept apart where case matters: letters and digits as they
// are, any other byte as _ and its code in hex ("dkssud." gives dkssud_2E).
inline std::string keys_name(std::string_view keys) {
  std::string name;
  for (const char c : keys) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80 && std::isalnum(u)) {
      name += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "_%02X", u);
      name += hex;
    }
  }
  return name.empty() ? "None" : name;
}

// The name generator for cases that say what they are in a `what` member.
struct NameFromWhat {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return case_name(info.param.what);
  }
};

}  // namespace bom::test
