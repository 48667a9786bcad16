// Keys waiting for the BIOS keyboard buffer: none lost, none reordered, each
// read with its own shift flags.
#include "common/key_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_fonts.h"

namespace bom {
namespace {

using Words = std::vector<std::uint16_t>;

// The editor reads what the buffer holds: it takes room for 15 more.
void read_buffer(test::TestHost& host) { host.capacity = host.keys.size() + 15; }

TEST(KeyQueue, KeysTheFullBufferRefusesWaitInOrder) {
  test::TestHost host;
  const BomHost h = host.host();
  KeyQueue queue;
  Words typed;
  for (int i = 0; i < 60; ++i) {
    const auto word = static_cast<std::uint16_t>(0x0231 + i % 9);  // the digits 1..9
    typed.push_back(word);
    queue.push_key(word, 0);
    if (i == 30) queue.push_text(0xF1D0), queue.push_text(0xF265), typed.push_back(0xF1D0), typed.push_back(0xF265);
  }
  std::uint64_t now = 1000;
  EXPECT_EQ(queue.deliver(h, now), 15);
  while (!queue.empty()) {
    read_buffer(host);
    now += 1;
    ASSERT_GT(queue.deliver(h, now), 0);
  }
  EXPECT_EQ(host.keys, typed);
}

TEST(KeyQueue, EachKeyIsReadWithItsOwnShiftFlags) {
  test::TestHost host;
  const BomHost h = host.host();
  KeyQueue queue;
  // Shift+Left, Left, then Shift let go with no key: one delivery per flags.
  queue.push_key(0x4B00, SHIFT_LEFT);
  queue.push_key(0x4B00, SHIFT_LEFT);
  queue.push_key(0x4B00, 0);
  queue.note_flags(0);
  EXPECT_EQ(queue.deliver(h, 100), 2);
  EXPECT_EQ(queue.deliver(h, 110), 0);  // too soon after the push: the editor may not have read them
  EXPECT_EQ(queue.deliver(h, 120), 1);
  EXPECT_EQ(host.flags_at_key, (Words{SHIFT_LEFT, SHIFT_LEFT, 0}));
  // A change of the flags alone waits for the keys before it, then comes.
  queue.note_flags(SHIFT_CTRL);
  EXPECT_TRUE(queue.has_pending());
  queue.deliver(h, 130);
  EXPECT_EQ(host.shift_flags.back(), 0);
  queue.deliver(h, 140);
  EXPECT_EQ(host.shift_flags.back(), SHIFT_CTRL);
  EXPECT_FALSE(queue.has_pending());
}

TEST(KeyQueue, TextIsNeverCutWhereTypedKeysHaveALimit) {
  test::TestHost host;
  host.capacity = 0;
  const BomHost h = host.host();
  KeyQueue queue;
  for (std::size_t i = 0; i < KeyQueue::kMaxWaitingKeys + 10; ++i) queue.push_key(0x1E61, 0);
  for (int i = 0; i < 10; ++i) queue.push_text(0xF062);
  host.capacity = 100000;
  queue.deliver(h, 0);
  Words expected(KeyQueue::kMaxWaitingKeys, 0x1E61);
  expected.insert(expected.end(), 10, 0xF062);
  EXPECT_EQ(host.keys, expected);
}

}  // namespace
}  // namespace bom
