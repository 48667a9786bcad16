#include <map>
#include <string>

#include <gtest/gtest.h>

#include "pc/bios_equipment.h"
#include "pc/pc.h"
#include "temp_dir.h"

namespace bom {
namespace {

PcSettings small_settings() {
  PcSettings settings;
  settings.heap_bytes = 64 * 1024;
  return settings;
}

// A driver with a virtual clock whose event wait delivers a key after a few
// rounds. The driver ABI has no context pointer, so its state is one static
// object, reset by each test.
struct FakeDriver {
  const BomHost* host = nullptr;
  std::uint64_t now = 1000;
  std::vector<std::uint32_t> waits;
  int pumps = 0;
  // The number of the wait during which the key arrives; -1 equals no count, so no key ever comes.
  int key_after_waits = 3;
  std::vector<Tone> tones;

  static FakeDriver& state() {
    static FakeDriver fake;
    return fake;
  }
  static BomDriver table() {
    // Clears what an earlier test left behind. Changes to the state, such as key_after_waits, must
    // therefore come after the call to table().
    state() = FakeDriver();
    BomDriver driver{};
    driver.magic = BOM_DRIVER_MAGIC;
    driver.abi_version = BOM_DRIVER_ABI_VERSION;
    driver.size = sizeof(BomDriver);
    driver.name = "fake";
    // These lambdas capture nothing, which lets them convert to the plain function pointers of the
    // driver table.
    driver.open = [](const BomHost* host) {
      state().host = host;
      return 1;
    };
    driver.pump_events = [] { ++state().pumps; };
    driver.wait_events = [](std::uint32_t timeout_ms) {
      FakeDriver& fake = state();
      fake.waits.push_back(timeout_ms);
      // Time moves on by the full timeout before a key is pushed, so the wait that brings the key
      // completes its tick as well.
      fake.now += timeout_ms;
      if (static_cast<int>(fake.waits.size()) == fake.key_after_waits)
        fake.host->push_key(fake.host->context, make_key_word(0x1E, 'a'));
    };
    driver.tone = [](std::uint16_t frequency, std::uint16_t duration) { state().tones.push_back({frequency, duration}); };
    driver.now_ms = [] { return state().now; };
    return driver;
  }
};

TEST(Pc, TheHostServicesFeedTheKeyboardBuffer) {
  Pc pc(small_settings());
  const BomHost* host = pc.host();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(host->push_key(host->context, make_key_word(0x10, 'q')), 1);
  // The sixteenth key finds the buffer full, and the 0 tells the driver that it was not taken.
  EXPECT_EQ(host->push_key(host->context, make_key_word(0x10, 'q')), 0);  // lost, as on a PC
  host->set_shift_flags(host->context, SHIFT_LEFT | SHIFT_ALT);
  EXPECT_EQ(pc.keyboard().count(), 15);
  EXPECT_EQ(pc.keyboard().shift_flags(), SHIFT_LEFT | SHIFT_ALT);
  EXPECT_EQ(pc.read_key(), make_key_word(0x10, 'q'));
}

TEST(Pc, ReadingAKeySleepsInTheDriverWithNoTimeout) {
  Pc pc(small_settings());
  BomDriver driver = FakeDriver::table();
  ASSERT_EQ(driver.open(pc.host()), 1);
  pc.bind_driver(&driver);
  EXPECT_FALSE(pc.key_status());
  EXPECT_EQ(FakeDriver::state().pumps, 1);
  EXPECT_EQ(pc.read_key(), make_key_word(0x1E, 'a'));
  // Nothing is due while the editor waits for a key: each wait is for
  // input alone, and none returns without a reason but the fake's own.
  EXPECT_EQ(FakeDriver::state().waits, std::vector<std::uint32_t>(3, BOM_WAIT_FOREVER));
}

TEST(Pc, WaitingForATickSleepsInTheDriverUntilEachTick) {
  Pc pc(small_settings());
  BomDriver driver = FakeDriver::table();
  ASSERT_EQ(driver.open(pc.host()), 1);
  pc.bind_driver(&driver);
  while (!pc.idle_until_key_or_tick()) {
  }
  const std::vector<std::uint32_t>& waits = FakeDriver::state().waits;
  ASSERT_EQ(waits.size(), 3u);  // one wait per tick, no polling in between
  EXPECT_EQ(pc.ticks(), 3u);    // the virtual clock drives the count
  // The clock keeps the real time that passed before the driver was bound,
  // so the first wait is that much shorter on a slow machine; from the
  // second on each wait is one whole tick.
  EXPECT_GE(waits[0], 1u);
  EXPECT_LE(waits[0], 56u);
  for (std::size_t i = 1; i < waits.size(); ++i) {
    EXPECT_GE(waits[i], 54u);
    EXPECT_LE(waits[i], 56u);
  }
}

TEST(Pc, AnIdleRoundEndsAtTheNextTickOrAtAKey) {
  Pc pc(small_settings());
  BomDriver driver = FakeDriver::table();
  FakeDriver::state().key_after_waits = 2;
  driver.open(pc.host());
  pc.bind_driver(&driver);
  // The first wait ends at a tick without a key. The second one brings both a tick and the key,
  // and the third call returns at once because the key was never taken.
  EXPECT_FALSE(pc.idle_until_key_or_tick());
  EXPECT_EQ(pc.ticks(), 1u);
  EXPECT_TRUE(pc.idle_until_key_or_tick());
  EXPECT_EQ(pc.ticks(), 2u);
  EXPECT_TRUE(pc.idle_until_key_or_tick());  // the key is still there: no wait
  EXPECT_EQ(FakeDriver::state().waits.size(), 2u);
}

TEST(Pc, WaitingWithoutADriverAndNoKeyIsAnError) {
  Pc pc(small_settings());
  // With no driver nothing could ever deliver a key, so read_key throws instead of waiting
  // forever. A key already in the buffer is still handed out.
  EXPECT_THROW(pc.read_key(), std::logic_error);
  pc.keyboard().push_key(0x1C0D);
  EXPECT_EQ(pc.read_key(), 0x1C0D);
}

TEST(Pc, AfterAHangUpWaitingGivesEsc) {
  Pc pc(small_settings());
  BomDriver driver = FakeDriver::table();
  FakeDriver::state().key_after_waits = -1;
  driver.open(pc.host());
  pc.bind_driver(&driver);
  int rescues = 0;
  pc.set_hang_up_handler([&] { ++rescues; });
  pc.host()->hang_up(pc.host()->context);
  pc.host()->hang_up(pc.host()->context);
  // The handler runs for the first hang-up only, although the host reports it twice.
  EXPECT_EQ(rescues, 1);
  EXPECT_TRUE(pc.hung_up());
  EXPECT_EQ(pc.read_key(), ESC_KEY_WORD);
  // Esc comes back on each read, so nested loops that wait for a key can all wind down.
  EXPECT_EQ(pc.read_key(), ESC_KEY_WORD);
}

TEST(Pc, TonesGoToTheDriverOrToTheRecord) {
  Pc pc(small_settings());
  pc.tone(5000, 50);
  EXPECT_EQ(pc.speaker().record(), (std::vector<Tone>{{5000, 50}}));
  BomDriver driver = FakeDriver::table();
  pc.bind_driver(&driver);
  pc.tone(3000, 80);
  EXPECT_EQ(FakeDriver::state().tones, (std::vector<Tone>{{3000, 80}}));
  // Once a driver is bound the tone goes to it alone, and the record keeps just the earlier one.
  EXPECT_EQ(pc.speaker().record().size(), 1u);
}

TEST(Pc, EquipmentWordFollowsTheDrivesAndPrinters) {
  test::TempDir dir;
  PcSettings settings = small_settings();
  EXPECT_EQ(floppy_drives_of(Pc(settings).equipment_word()), 0);
  settings.drives[0] = dir.path();
  EXPECT_EQ(floppy_drives_of(Pc(settings).equipment_word()), 1);
  settings.drives[1] = dir.path();
  settings.lpt1 = dir / "print.prn";
  Pc pc(settings);
  EXPECT_EQ(floppy_drives_of(pc.equipment_word()), 2);
  // The top two bits of the equipment word hold the number of printers.
  EXPECT_EQ(pc.equipment_word() >> 14, 1);
}

TEST(Pc, TheHeapHasTheSizeOfTheSettings) {
  EXPECT_EQ(Pc(small_settings()).far_heap().arena_bytes(), 64u * 1024u);
  EXPECT_GE(PcSettings().heap_bytes, 24u * 1024u * 1024u);
}

TEST(PcSettings, FromTheEnvironment) {
  test::TempDir dir;
  dir.make_dir("d");
  std::map<std::string, std::string> environment = {
      {"BOM_PC_HEAP_KB", "2048"},
      {"BOM_PC_DRIVE_C", ""},
      {"BOM_PC_DRIVE_D", dir / "d/"},
      {"BOM_PC_DRIVE_E", dir / "missing"},
      {"BOM_PC_LPT1", "|cat > /dev/null"},
  };
  // Null stands for a variable that is not set. The map is captured by reference, so assigning a
  // new environment below changes what this lookup answers.
  auto lookup = [&](const char* name) -> const char* {
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  };
  PcSettings settings = pc_settings_from_environment(lookup);
  EXPECT_EQ(settings.heap_bytes, 2048u * 1024u);
  EXPECT_EQ(settings.drives[2], "");
  // The slash at the end of the given path is dropped.
  EXPECT_EQ(settings.drives[3], dir / "d");
  EXPECT_EQ(settings.drives[4], "");
  EXPECT_EQ(settings.lpt1, "|cat > /dev/null");
  EXPECT_EQ(settings.lpt2, "");
  // A directory that does not exist leaves its drive out and adds a warning that names the
  // variable, rather than failing the whole setup.
  ASSERT_EQ(settings.warnings.size(), 1u);
  EXPECT_NE(settings.warnings[0].find("BOM_PC_DRIVE_E"), std::string::npos);

  environment = {{"BOM_PC_HEAP_KB", "lots"}};
  settings = pc_settings_from_environment(lookup);
  // A heap size that is not a number falls back to the default with one warning. Drive C:, not set
  // this time, becomes the host's root.
  EXPECT_EQ(settings.heap_bytes, PcSettings().heap_bytes);
  EXPECT_EQ(settings.drives[2], "/");
  EXPECT_EQ(settings.warnings.size(), 1u);
}

}  // namespace
}  // namespace bom
