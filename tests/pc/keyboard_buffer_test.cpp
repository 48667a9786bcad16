/*
 * Exercises the keyboard buffer as a ring of 16 two-byte slots, with head and tail given as BIOS
 * data area offsets. Keys go in at the tail and come out at the head in the same order. Equal
 * offsets mean empty, so one slot stays unused and 15 keys are the limit. The tests also cover the
 * shift flags and the discarding of typed keys among pasted text.
 */
#include <gtest/gtest.h>

#include "pc/bios_keyboard.h"

namespace bom {
namespace {

TEST(KeyboardBuffer, HoldsFifteenKeysAndRefusesTheSixteenth) {
  KeyboardBuffer buffer;
  // The scan code is the high byte and the character the low one: 0x1E and 'a' make 0x1E61.
  for (int i = 0; i < KEY_BUFFER_CAPACITY; ++i) EXPECT_TRUE(buffer.push_key(make_key_word(0x1E, 'a' + i))) << i;
  EXPECT_EQ(buffer.count(), 15);
  EXPECT_FALSE(buffer.push_key(make_key_word(0x1C, 13)));
  EXPECT_EQ(buffer.count(), 15);
  for (int i = 0; i < KEY_BUFFER_CAPACITY; ++i) EXPECT_EQ(buffer.take_key(), make_key_word(0x1E, 'a' + i));
  EXPECT_FALSE(buffer.take_key());
  EXPECT_TRUE(buffer.empty());
}

TEST(KeyboardBuffer, PeekLeavesTheKeyAndHeadTailAreDataAreaOffsets) {
  KeyboardBuffer buffer;
  EXPECT_EQ(buffer.head(), 0x001E);
  EXPECT_EQ(buffer.tail(), 0x001E);
  EXPECT_FALSE(buffer.peek_key());
  buffer.push_key(0x4800);  // Up: no character
  // A key word takes two bytes, so one push moves the tail from 0x1E to 0x20.
  EXPECT_EQ(buffer.tail(), 0x0020);
  EXPECT_EQ(buffer.peek_key(), 0x4800);
  EXPECT_EQ(buffer.peek_key(), 0x4800);
  EXPECT_EQ(buffer.head(), 0x001E);
  EXPECT_EQ(buffer.take_key(), 0x4800);
  EXPECT_EQ(buffer.head(), 0x0020);
  EXPECT_EQ(key_scan_code(0x4800), 0x48);
  EXPECT_EQ(key_character(0x4800), 0);
}

TEST(KeyboardBuffer, HeadAndTailWrapRoundTheRing) {
  KeyboardBuffer buffer;
  // Many rounds through the 16 slots keep order, count and the offsets in range.
  std::uint16_t next_in = 0, next_out = 0;
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(buffer.push_key(next_in++));
    for (int i = 0; i < 5; ++i) ASSERT_EQ(buffer.take_key(), next_out++);
    ASSERT_GE(buffer.head(), KEY_BUFFER_START);
    ASSERT_LT(buffer.tail(), KEY_BUFFER_END);
    ASSERT_EQ(buffer.count(), next_in - next_out);
    // Each round adds two keys net. After four rounds the count is 8, the next seven pushes fill
    // the buffer to exactly 15, and draining it here keeps later pushes from being refused.
    if (buffer.count() > 8) {
      while (buffer.count() > 1) ASSERT_EQ(buffer.take_key(), next_out++);
    }
  }
  // Full with the tail just behind the head after wrapping.
  while (buffer.push_key(next_in)) ++next_in;
  EXPECT_EQ(buffer.count(), 15);
  // One step past the tail, wrapped at the last slot, is the head: that is what full looks like.
  EXPECT_EQ(buffer.tail() == KEY_BUFFER_END - 2 ? KEY_BUFFER_START : buffer.tail() + 2, buffer.head());
  while (auto key = buffer.take_key()) EXPECT_EQ(*key, next_out++);
  EXPECT_EQ(next_out, next_in);
}

TEST(KeyboardBuffer, DiscardAllEmptiesAndKeepsWorking) {
  KeyboardBuffer buffer;
  for (int i = 0; i < 9; ++i) buffer.push_key(static_cast<std::uint16_t>(i));
  buffer.discard_all();
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.head(), buffer.tail());
  EXPECT_FALSE(buffer.take_key());
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(buffer.push_key(0x3920));
  EXPECT_FALSE(buffer.push_key(0x3920));
}

TEST(KeyboardBuffer, ShiftFlags) {
  KeyboardBuffer buffer;
  EXPECT_FALSE(buffer.shift_down());
  buffer.set_shift_flags(SHIFT_LEFT | SHIFT_CTRL);
  EXPECT_TRUE(buffer.shift_down());
  EXPECT_TRUE(buffer.ctrl_down());
  EXPECT_FALSE(buffer.alt_down());
  // Setting the flags replaces the old ones: 0x0009 has no trace of the left shift or Ctrl.
  buffer.set_shift_flags(SHIFT_RIGHT | SHIFT_ALT);
  EXPECT_TRUE(buffer.shift_down());
  EXPECT_TRUE(buffer.alt_down());
  EXPECT_EQ(buffer.shift_flags(), 0x0009);
}

}  // namespace
TEST(KeyboardBuffer, DiscardingTypedKeysKeepsTextInOrder) {
  // Typed keys, a pasted 한 (lead, second word) and a pasted a between them.
  KeyboardBuffer buffer;
  for (std::uint16_t w : {0x1E61, 0xF1D0, 0xF265, 0x1C0D, 0xF061, 0x4800}) buffer.push_key(w);
  // Pasted words carry 0xF0, 0xF1 or 0xF2 where a typed key has its scan code. The Johab bytes of
  // 한, 0xD0 and 0x65, sit in the low bytes and must stay adjacent.
  buffer.discard_typed_keys();
  EXPECT_EQ(buffer.count(), 3);
  EXPECT_EQ(buffer.take_key(), 0xF1D0);
  EXPECT_EQ(buffer.take_key(), 0xF265);
  EXPECT_EQ(buffer.take_key(), 0xF061);
  EXPECT_TRUE(buffer.empty());
}

}  // namespace bom
