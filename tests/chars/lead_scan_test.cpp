// The lead bytes found 64 at a time agree with the two-byte rule read one
// byte at a time, for every length around the block size and any mix of
// high and low bytes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "chars/lead_scan.h"

namespace bom {
namespace {

std::vector<std::size_t> leads_one_by_one(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::size_t> leads;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] >= 0x80) {
      if (i + 1 < bytes.size()) leads.push_back(i);
      i += 2;
    } else {
      ++i;
    }
  }
  return leads;
}

TEST(LeadScan, AgreesWithTheTwoByteRuleAtEveryLength) {
  std::mt19937 random(64);
  for (int high_percent : {0, 10, 50, 90, 100}) {
    for (std::size_t length = 0; length <= 200; ++length) {
      for (int round = 0; round < 4; ++round) {
        std::vector<std::uint8_t> bytes(length);
        for (std::uint8_t& b : bytes)
          b = static_cast<int>(random() % 100) < high_percent ? 0x80 + random() % 0x80 : random() % 0x80;
        std::vector<std::size_t> found;
        std::vector<std::uint8_t> copy = bytes;
        for_each_pair(copy.data(), copy.size(), [&](std::size_t index) { found.push_back(index); });
        ASSERT_EQ(found, leads_one_by_one(bytes)) << "length " << length << ", " << high_percent << "% high";
      }
    }
  }
}

}  // namespace
}  // namespace bom
