// The keys a script types: each character's key, pressed with the shift state
// given, is the key word the BIOS table gives for it.

#include <gtest/gtest.h>

#include "common/bios_keys.h"

namespace bom {
namespace {

TEST(KeyOfAscii, AgreesWithTheBiosTableForEveryCharacter) {
  for (int c = 1; c < 128; ++c) {
    std::uint16_t word = 0, flags = 0;
    if (!key_of_ascii(static_cast<char>(c), &word, &flags)) continue;
    EXPECT_EQ(word & 0xFF, c) << "character " << c;
    EXPECT_EQ(bios_key_word(static_cast<std::uint8_t>(word >> 8), flags), word) << "character " << c;
  }
}

TEST(KeyOfAscii, NoKeyTypesNul) {
  std::uint16_t word = 0xFFFF, flags = 0xFFFF;
  EXPECT_FALSE(key_of_ascii('\0', &word, &flags));
}

}  // namespace
}  // namespace bom
