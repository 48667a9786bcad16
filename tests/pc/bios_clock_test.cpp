/*
 * Checks the tick counter and the equipment word on plain numbers, without waiting for real time.
 * The clock reads its milliseconds through a lambda over a local variable, so a test moves time by
 * assigning to that variable and asks the clock again.
 */
#include <gtest/gtest.h>

#include "pc/bios_clock.h"
#include "pc/bios_equipment.h"

namespace bom {
namespace {

TEST(TickClock, CountsAtEighteenPointTwoHertz) {
  std::uint64_t now = 5000;  // any start: ticks count from the clock's start
  TickClock clock([&] { return now; });
  struct Case {
    std::uint64_t elapsed_ms;
    std::uint32_t ticks;
  };
  // A tick lasts about 54.925 ms and a part of one is not counted: 54 ms gives 0, 55 gives 1, and
  // 3600000 / 54.925 gives 65543.
  const Case cases[] = {
      {0, 0}, {54, 0}, {55, 1}, {109, 1}, {110, 2}, {1000, 18}, {10000, 182}, {3600000, 65543},
  };
  for (const Case& c : cases) {
    now = 5000 + c.elapsed_ms;
    EXPECT_EQ(clock.ticks(), c.ticks) << c.elapsed_ms << " ms";
  }
}

TEST(TickClock, WrapsAfterADay) {
  std::uint64_t now = 0;
  TickClock clock([&] { return now; });
  // 0x1800B0 ticks are 86399853 ms, a little short of 24 hours, as on a PC.
  now = 86399800;
  EXPECT_EQ(clock.ticks(), TICKS_PER_DAY - 1);
  now = 86399900;
  EXPECT_EQ(clock.ticks(), 0u);
}

TEST(TickClock, TimeToTheNextTick) {
  std::uint64_t now = 0;
  TickClock clock([&] { return now; });
  EXPECT_EQ(clock.ms_until_next_tick(), 55u);  // tick 1 begins at 54.9 ms
  now = 54;
  EXPECT_EQ(clock.ms_until_next_tick(), 1u);
  now = 55;
  EXPECT_EQ(clock.ticks(), 1u);
  EXPECT_EQ(clock.ms_until_next_tick(), 55u);  // tick 2 at 109.85 ms
  // The wait must be the smallest one that works: after it the count is one higher, and one
  // millisecond earlier it is still the old one. now is put back so that the loop goes on in steps
  // of 7.
  for (now = 0; now < 2000; now += 7) {
    std::uint32_t before = clock.ticks();
    std::uint64_t saved = now;
    now += clock.ms_until_next_tick();
    EXPECT_EQ(clock.ticks(), before + 1) << saved;
    now -= 1;
    EXPECT_EQ(clock.ticks(), before) << saved;
    now = saved;
  }
}

TEST(TickClock, ChangingTheSourceKeepsTheCount) {
  std::uint64_t host = 0, driver = 777777;
  TickClock clock([&] { return host; });
  host = 1000;
  EXPECT_EQ(clock.ticks(), 18u);
  // The new source starts at 777777, and that jump must not count as elapsed time. Only its later
  // 1000 ms do, which brings 18 to 36.
  clock.set_source([&] { return driver; });
  EXPECT_EQ(clock.ticks(), 18u);
  driver += 1000;
  EXPECT_EQ(clock.ticks(), 36u);
}

TEST(EquipmentWord, FloppiesAndPrinters) {
  struct Case {
    int floppies, printers;
    std::uint16_t word;
  };
  // The rows differ by fixed bits: the first floppy adds 0x0001, the second 0x0040, one printer
  // 0x4000 and two 0x8000. So two floppies and one printer give 0x0020 + 0x0001 + 0x0040 + 0x4000
  // = 0x4061.
  const Case cases[] = {{0, 0, 0x0020}, {1, 0, 0x0021}, {2, 0, 0x0061}, {2, 1, 0x4061}, {0, 2, 0x8020}};
  for (const Case& c : cases) {
    EXPECT_EQ(equipment_word(c.floppies, c.printers), c.word) << c.floppies << " " << c.printers;
    EXPECT_EQ(floppy_drives_of(c.word), c.floppies);
  }
}

}  // namespace
}  // namespace bom
