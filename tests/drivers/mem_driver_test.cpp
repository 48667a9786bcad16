// The mem driver's own controls: the key script, the virtual clock, the cell
// shadow and the screen dumps.

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "chars/korean_literal.h"
#include "common/bios_keys.h"
#include "mem/bom_mem_control.h"
#include "screen/crt_driver.h"
#include "test_fonts.h"

namespace bom {
namespace {

// Loads mem.drv and works it from both sides: tests draw, pump and wait through driver_, and queue
// input and read back cells, text, clock and tones through control_. Keys, shift flags, mouse
// events and hang-ups the driver passes on collect in test_host_. The control table lives in the
// loaded driver file, so control_ is good only as long as driver_ is.
class MemDriver : public testing::Test {
 protected:
  void SetUp() override {
    CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "mem.drv");
    ASSERT_TRUE(load.driver) << load.detail;
    driver_ = std::move(load.driver);
    control_ = static_cast<const BomMemControl*>(driver_->symbol(BOM_MEM_CONTROL_SYMBOL));
    ASSERT_NE(control_, nullptr);
    // Magic and size are checked before the first call through the table, since a table of another
    // layout would send calls through the wrong pointers.
    ASSERT_EQ(control_->magic, BOM_MEM_CONTROL_MAGIC);
    ASSERT_EQ(control_->size, sizeof(BomMemControl));
    // Reset before opening, so the test starts with an empty script and the clock at 0, which the
    // tests below count on.
    control_->reset();
    driver_->set_fonts(fonts_.hangul.data(), fonts_.single.data(), fonts_.symbol.data());
    host_ = test_host_.host();
    ASSERT_TRUE(driver_->open(host_));
    driver_->drv_graphics_on();
  }

  // The first call has no buffer and only returns the length without the closing null. The second
  // is told one byte more, and its null lands on the string's own terminator.
  std::string text() {
    std::string out(control_->dump_text(nullptr, 0), '\0');
    control_->dump_text(out.data(), out.size() + 1);
    return out;
  }
  // Skips y line ends and returns the text up to the next one. In "Hi!" and a line end, row 1
  // starts at offset 4. The row asked for must exist.
  std::string row(int y) {
    const std::string all = text();
    std::size_t start = 0;
    for (int i = 0; i < y; ++i) start = all.find('\n', start) + 1;
    return all.substr(start, all.find('\n', start) - start);
  }
  BomMemCell cell(int x, int y) {
    // Zeroed first, so a refused read fails the check and still returns a defined cell.
    BomMemCell c{};
    EXPECT_EQ(control_->read_cell(x, y, &c), 1);
    return c;
  }
  // Draws mixed text. A byte from 0x80 up starts a two-byte character that takes two columns, so
  // both i and x move one extra step: "한글 봄" at column 2 puts pairs at 2 and 4, the space at 6 and
  // the last pair at 7. Such a byte at the very end has no partner and is drawn as a single
  // character.
  void draw_text(int x, int y, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i, ++x) {
      const auto b = static_cast<std::uint8_t>(bytes[i]);
      if (b >= 0x80 && i + 1 < bytes.size()) {
        driver_->drv_put_wide_char(x, y, static_cast<std::uint16_t>(
                                             b | static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        ++i;
        ++x;
      } else {
        driver_->drv_put_char(x, y, b);
      }
    }
  }

  test::TestFonts fonts_;
  test::TestHost test_host_;
  BomHost host_{};
  std::unique_ptr<CrtDriver> driver_;
  const BomMemControl* control_ = nullptr;
};

TEST_F(MemDriver, ScriptDeliversOneEntryPerPumpWithItsShiftState) {
  control_->queue_key(0x1E61, 0);
  control_->queue_key(0x1E41, SHIFT_LEFT);
  // A change of the shift flags without a key is an entry of its own, so it counts as pending and
  // takes a pump, but adds no key.
  control_->queue_shift(0);
  EXPECT_EQ(control_->pending_keys(), 3u);
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61}));
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61, 0x1E41}));
  EXPECT_EQ(test_host_.flags_at_key, (std::vector<std::uint16_t>{0, SHIFT_LEFT}));
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys.size(), 2u);
  EXPECT_EQ(test_host_.shift_flags.back(), 0);
  EXPECT_EQ(control_->pending_keys(), 0u);
}

TEST_F(MemDriver, KeyRefusedByAFullBufferIsKeptForLater) {
  // Room for one key: the second pump finds the buffer full and must leave its key in the script.
  // The wait below delivers it once there is room.
  test_host_.capacity = 1;
  control_->queue_key(0x011B, 0);
  control_->queue_key(0x1C0D, 0);
  driver_->pump_events();
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys.size(), 1u);
  EXPECT_EQ(control_->pending_keys(), 1u);
  test_host_.capacity = 2;
  driver_->wait_events(55);
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x011B, 0x1C0D}));
}

TEST_F(MemDriver, TextIsTypedWithTheUsKeys) {
  ASSERT_EQ(control_->queue_text("aB\r\x1b"), 1);
  // More pumps than the four keys, so a change of flags after the last key gets its turn too.
  for (int i = 0; i < 6; ++i) driver_->pump_events();
  // The high byte is the scan code and the low byte the character: 0x3042 is key 0x30 giving 'B'
  // (0x42). Shift shows in the character and the flags, not in the scan code.
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61, 0x3042, 0x1C0D, 0x011B}));
  EXPECT_EQ(test_host_.flags_at_key[1], SHIFT_LEFT);
  EXPECT_EQ(test_host_.shift_flags.back(), 0);  // Shift let go at the end
  // Text is taken whole or not at all: the 'a' before the letter that cannot be typed is not
  // queued either.
  EXPECT_EQ(control_->queue_text("a\xC3\xA9"), 0);  // no key types a Latin-1 letter
  EXPECT_EQ(control_->pending_keys(), 0u);
}

TEST_F(MemDriver, ClockMovesOnlyWhenToldOrWhenWaitingForNothing) {
  EXPECT_EQ(driver_->now_ms(), 0u);
  driver_->pump_events();
  EXPECT_EQ(driver_->now_ms(), 0u);
  driver_->wait_events(55);
  EXPECT_EQ(driver_->now_ms(), 55u);
  control_->advance_clock(1000);
  EXPECT_EQ(driver_->now_ms(), 1055u);
  control_->queue_key(0x1E61, 0);
  driver_->wait_events(55);  // the key is there at once
  EXPECT_EQ(driver_->now_ms(), 1055u);
  EXPECT_EQ(test_host_.keys.size(), 1u);
  // A wait of 0 still moves the clock by 1 ms, from 1055 to 1056. Otherwise a loop of such waits
  // would hold virtual time in place for good.
  driver_->wait_events(0);  // never stands still
  EXPECT_EQ(driver_->now_ms(), 1056u);
  driver_->wait_events(BOM_WAIT_FOREVER);  // a wait for input alone: one tick of virtual time
  EXPECT_EQ(driver_->now_ms(), 1111u);
  EXPECT_FALSE(driver_->blinks_cursor());  // the editor blinks it, by the virtual clock
}

TEST_F(MemDriver, WaitingOnAnEmptyScriptEndsInAHangUp) {
  control_->set_idle_limit(1000);
  control_->queue_key(0x1E61, 0);
  int waits = 0;
  // The count only stops the loop if the hang-up fails to come.
  while (test_host_.hang_ups == 0 && waits < 1000) {
    driver_->wait_events(55);
    ++waits;
  }
  EXPECT_EQ(test_host_.hang_ups, 1);
  EXPECT_EQ(control_->hang_ups(), 1u);
  // The wait that hands over the key takes no time. Of the empty ones, 18 make 990 ms, short of
  // the limit, and the 19th makes 1045.
  EXPECT_EQ(waits, 1 + 19);  // the key, then 19 waits of 55 ms reach 1000 ms
}

// A call in the script: asked only at waits (never at a pump), again at
// each wait until it says yes, holding the keys after it back meanwhile.
struct CountedCall {
  int asked = 0;
  int yes_at = 0;  // the answer is yes from this asking on
  // Static, so its address is a plain function pointer, with the object passed as context. The
  // count goes up before the comparison: with yes_at 3 the first two askings return 0 and the
  // third 1.
  static int ready(void* self) {
    auto& c = *static_cast<CountedCall*>(self);
    return ++c.asked >= c.yes_at ? 1 : 0;
  }
};

TEST_F(MemDriver, ACallIsAskedAtWaitsAndHoldsTheKeysAfterIt) {
  CountedCall call{0, 3};
  control_->queue_key(0x1E61, 0);
  control_->queue_call(&CountedCall::ready, &call);
  control_->queue_key(0x3062, 0);
  driver_->pump_events();
  // The first pump hands over the key; this one meets the call and must neither ask it nor pass it
  // by.
  driver_->pump_events();  // the call waits for a wait
  EXPECT_EQ(call.asked, 0);
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61}));
  driver_->wait_events(55);
  driver_->wait_events(55);
  EXPECT_EQ(call.asked, 2);
  EXPECT_EQ(test_host_.keys.size(), 1u);
  EXPECT_EQ(driver_->now_ms(), 110u);  // time passes as on an idle wait
  driver_->wait_events(55);  // yes: the next key goes at once
  EXPECT_EQ(call.asked, 3);
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61, 0x3062}));
  // Once it has said yes the call is out of the script, so a further wait does not ask it again.
  driver_->wait_events(55);
  EXPECT_EQ(call.asked, 3);
  EXPECT_EQ(control_->pending_keys(), 0u);
}

TEST_F(MemDriver, ACallThatNeverSaysYesEndsInTheIdleHangUp) {
  control_->set_idle_limit(1000);
  // An answer far beyond the 1000 waits the loop allows, so the call refuses throughout.
  CountedCall call{0, 1 << 30};
  control_->queue_call(&CountedCall::ready, &call);
  for (int waits = 0; test_host_.hang_ups == 0 && waits < 1000; ++waits) driver_->wait_events(55);
  EXPECT_EQ(test_host_.hang_ups, 1);
  // Waits on a refusing call count as idle although the script is not empty, so the hang-up comes
  // at 19 * 55 = 1045 ms, as with an empty script.
  EXPECT_EQ(call.asked, 19);
}

TEST_F(MemDriver, TextDumpShowsSingleBytesHangulAndLines) {
  draw_text(0, 0, "Hi!");
  draw_text(2, 1, "한글 봄"_j.view());
  // Drawn one by one, since draw_text would take bytes from 0x80 up as halves of two-byte
  // characters. As single characters these three are line drawing.
  for (int x = 0; x < 3; ++x) driver_->drv_put_char(x, 3, static_cast<std::uint8_t>(0x80 + x));
  driver_->drv_put_char(79, 4, 'Z');
  EXPECT_EQ(row(0), "Hi!");
  EXPECT_EQ(row(1), "  한글 봄");
  EXPECT_EQ(row(2), "");
  EXPECT_EQ(row(3), "┌─┐");
  // Blanks before the last character are kept, while those after it are dropped, as row 0 shows.
  EXPECT_EQ(row(4), std::string(79, ' ') + "Z");
  const std::string all = text();
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 30);
  const BomMemCell left = cell(2, 1), right = cell(3, 1);
  EXPECT_EQ(left.kind, BOM_MEM_CELL_WIDE_LEFT);
  EXPECT_EQ(right.kind, BOM_MEM_CELL_WIDE_RIGHT);
  // Both halves carry the whole code, so either cell is enough to tell the character.
  EXPECT_EQ(left.code, right.code);
  // Overwriting half of a wide character leaves no half character in the text.
  driver_->drv_put_char(3, 1, 'x');
  // The 'x' replaced the right half, at column 3, of the pair starting at column 2. The orphaned
  // left half turns blank, which gives three spaces before the 'x'.
  EXPECT_EQ(row(1), "   x글 봄");
}

TEST_F(MemDriver, DumpIsCutToTheCapacityGiven) {
  draw_text(0, 0, "abcdef");
  char small[4];
  // Returns the full length even when the text is cut, so a caller can tell that it was. Four
  // bytes hold three characters and the closing null.
  EXPECT_EQ(control_->dump_text(small, sizeof small), text().size());
  EXPECT_STREQ(small, "abc");
}

TEST_F(MemDriver, CellsKeepTheirAttributes) {
  driver_->set_reverse_video(1);
  driver_->drv_put_char(1, 1, 'R');
  driver_->set_reverse_video(0);
  driver_->drv_put_char(2, 1, 'N');
  EXPECT_EQ(cell(1, 1).attributes, BOM_MEM_ATTR_REVERSE);
  EXPECT_EQ(cell(2, 1).attributes, 0);
  // This cell was drawn in normal video, so the inversion must be recorded as its own attribute
  // and not as reverse video.
  driver_->drv_invert_area(2, 1, 2, 1);
  driver_->drv_cursor_latin(3, 1);
  driver_->drv_cursor_hangul(4, 1);
  driver_->drv_shadow_right(5, 1, 5, 1);
  EXPECT_EQ(cell(2, 1).attributes, BOM_MEM_ATTR_INVERTED);
  EXPECT_EQ(cell(3, 1).attributes, BOM_MEM_ATTR_LATIN_CURSOR);
  EXPECT_EQ(cell(4, 1).attributes, BOM_MEM_ATTR_HANGUL_CURSOR);
  EXPECT_EQ(cell(5, 1).attributes, BOM_MEM_ATTR_SHADED);
  // A second call at the same place takes the cursor away again and leaves no attribute behind.
  driver_->drv_cursor_latin(3, 1);
  EXPECT_EQ(cell(3, 1).attributes, 0);
  BomMemCell c;
  // Column 80 is one past the last, and row -1 one before the first; both are refused with 0.
  EXPECT_EQ(control_->read_cell(80, 0, &c), 0);
  EXPECT_EQ(control_->read_cell(0, -1, &c), 0);
}

TEST_F(MemDriver, ClosingAWindowBringsBackTheCellsUnderIt) {
  draw_text(0, 5, "under the window "_j.view());
  draw_text(0, 6, "한글 밑"_j.view());
  const std::string before = text();
  // 23 columns by 4 rows at 16 bytes a cell. Restoring from it must bring back the characters and
  // cell kinds, not just the pixels.
  std::vector<std::uint8_t> image(23 * 4 * 16);
  driver_->drv_save_area(0, 4, 22, 7, image.data());
  driver_->set_reverse_video(1);
  // Starts at column 1, so on row 6 it cuts the first pair and leaves its left half outside. The
  // last check makes sure that pair is whole again.
  driver_->drv_clear_area(1, 5, 19, 6);
  draw_text(2, 5, "message");
  driver_->set_reverse_video(0);
  EXPECT_NE(text(), before);
  driver_->drv_restore_area(0, 4, 22, 7, image.data());
  EXPECT_EQ(text(), before);
  EXPECT_EQ(cell(0, 6).kind, BOM_MEM_CELL_WIDE_LEFT);
}

TEST_F(MemDriver, PictureCellsAreShownAsPictures) {
  std::vector<std::uint8_t> picture(3 * 16, 0x3C);
  std::fill(picture.begin() + 16, picture.begin() + 32, 0x00);  // a blank cell in it
  // These bytes were made up here and never saved from the screen, so there is no character behind
  // them to bring back. Cells with lit pixels become pictures, and the all-zero one in the middle
  // a blank.
  driver_->drv_restore_area(10, 2, 12, 2, picture.data());
  EXPECT_EQ(cell(10, 2).kind, BOM_MEM_CELL_PICTURE);
  EXPECT_EQ(cell(11, 2).kind, BOM_MEM_CELL_BLANK);
  EXPECT_EQ(row(2), std::string(10, ' ') + "▓ ▓");
}

TEST_F(MemDriver, PngDumpHasTheScreensPixels) {
  driver_->set_reverse_video(1);
  driver_->drv_clear_area(0, 0, 0, 0);  // a lit cell at the top left
  // The process number keeps tests running at the same time from writing to one file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("bom_mem_dump_" + std::to_string(getpid()) + ".png"))
          .string();
  ASSERT_EQ(control_->dump_png(path.c_str()), 1);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  // One byte for each pixel, so pixel (x, y) is at y * 640 + x. It must be set before
  // PNG_IMAGE_SIZE is used, as the size depends on the format.
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  std::remove(path.c_str());
  EXPECT_EQ(pixels[0], 0xFF);            // inside the lit cell
  EXPECT_EQ(pixels[15 * 640 + 7], 0xFF);  // its last pixel
  EXPECT_EQ(pixels[8], 0x00);            // the next cell
  EXPECT_EQ(pixels[16 * 640], 0x00);     // the row below
  EXPECT_EQ(control_->dump_png("/nonexistent-dir/x.png"), 0);
}

TEST_F(MemDriver, TonesModesAndPresentsAreRecorded) {
  driver_->tone(5000, 50);
  driver_->tone(200, 5);
  ASSERT_EQ(control_->tone_count(), 2u);
  std::uint16_t frequency = 0, duration = 0;
  EXPECT_EQ(control_->tone_at(1, &frequency, &duration), 1);
  EXPECT_EQ(frequency, 200);
  EXPECT_EQ(duration, 5);
  // Indexes start at 0, so with two tones recorded index 2 is past the end and gives 0.
  EXPECT_EQ(control_->tone_at(2, &frequency, &duration), 0);
  EXPECT_EQ(control_->graphics_mode(), 1);
  driver_->drv_graphics_off();
  EXPECT_EQ(control_->graphics_mode(), 0);
  driver_->present();
  EXPECT_EQ(control_->presents(), 1u);
}

// Run as the editor's driver in another process, the mem driver takes its
// script from a file and leaves the screen in a file when the editor hangs up.
class MemDriverEnvironment : public MemDriver {
 protected:
  void TearDown() override {
    // Closed while the variables and files still exist. The variables belong to the whole process,
    // so left set they would reach the next test that opens the driver.
    driver_->close();
    for (const char* name : {"BOM_MEM_SCRIPT", "BOM_MEM_IDLE_MS", "BOM_MEM_TEXT_DUMP"}) unsetenv(name);
    for (const auto& path : files_) std::filesystem::remove(path);
  }
  // Returns a path in the temporary directory and notes it for TearDown. With empty contents no
  // file is made, which suits a file the driver is to write; removing one that does not exist is
  // no error.
  std::string file(const std::string& name, const std::string& contents = "") {
    const auto path = std::filesystem::temp_directory_path() /
                      ("bom_mem_" + std::to_string(getpid()) + "_" + name);
    if (!contents.empty()) std::ofstream(path) << contents;
    files_.push_back(path);
    return path.string();
  }
  // The variables are read on opening, and SetUp has already opened the driver without them, so it
  // must be closed and opened again after they are set.
  void reopen() {
    driver_->close();
    control_->reset();
    ASSERT_TRUE(driver_->open(host_));
  }
  std::vector<std::filesystem::path> files_;
};

TEST_F(MemDriverEnvironment, ScriptFileIsQueuedAndTheScreenDumpedAtTheHangUp) {
  setenv("BOM_MEM_SCRIPT",
         file("keys.txt", "# a test\nkey 0x1E61\nkey 0x1E41 2\n\nshift 0\ntext Hi there\n").c_str(), 1);
  setenv("BOM_MEM_IDLE_MS", "500", 1);
  const std::string dump = file("screen.txt");
  setenv("BOM_MEM_TEXT_DUMP", dump.c_str(), 1);
  reopen();
  // The comment and the empty line queue nothing, while the text makes one entry for each of its 8
  // characters.
  EXPECT_EQ(control_->pending_keys(), 3u + 8u);  // two keys, a shift change, the text
  driver_->drv_put_char(0, 0, 'O');
  driver_->drv_put_char(1, 0, 'K');
  int waits = 0;
  while (test_host_.hang_ups == 0 && ++waits < 100) driver_->wait_events(100);
  EXPECT_EQ(test_host_.keys.size(), 10u);
  EXPECT_EQ(test_host_.keys[1], 0x1E41);
  EXPECT_EQ(test_host_.flags_at_key[1], 2);
  // Index 2, because the shift change between the keys and the text is not a key.
  EXPECT_EQ(test_host_.keys[2], 0x2348);  // H
  EXPECT_EQ(test_host_.hang_ups, 1);
  std::ifstream in(dump);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "OK");
}

TEST_F(MemDriverEnvironment, MouseLinesAreHandedOverInTheirTurn) {
  setenv("BOM_MEM_SCRIPT",
         file("mouse.txt", "key 0x1E61\nmouse press 10 4\nmouse drag 12 5 left\nmouse release 12 5\n"
                           "mouse press 3 3 right\nmouse wheel-down 0 0\nmouse wheel-up 7 7\nkey 0x1E41\n")
             .c_str(),
         1);
  reopen();
  // Mouse lines wait in the same queue as keys and are counted with them: 2 keys and 6 mouse
  // events.
  EXPECT_EQ(control_->pending_keys(), 8u);
  for (int i = 0; i < 8; ++i) driver_->pump_events();
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61, 0x1E41}));
  std::vector<std::array<int, 4>> mouse;
  for (const BomMouseEvent& e : test_host_.mouse) mouse.push_back({e.action, e.button, e.x, e.y});
  // A press, drag or release that names no button means the left one; wheel events carry button 0.
  const std::vector<std::array<int, 4>> want = {
      {BOM_MOUSE_PRESS, BOM_MOUSE_LEFT, 10, 4},  {BOM_MOUSE_DRAG, BOM_MOUSE_LEFT, 12, 5},
      {BOM_MOUSE_RELEASE, BOM_MOUSE_LEFT, 12, 5}, {BOM_MOUSE_PRESS, BOM_MOUSE_RIGHT, 3, 3},
      {BOM_MOUSE_WHEEL_DOWN, 0, 0, 0},           {BOM_MOUSE_WHEEL_UP, 0, 7, 7},
  };
  EXPECT_EQ(mouse, want);
}

TEST_F(MemDriverEnvironment, BadMouseLinesQueueNothing) {
  // One mistake in each line: an unknown action, a missing coordinate, an unknown button, a
  // coordinate that is no number, and a word too many.
  for (const char* line : {"mouse tap 1 1", "mouse press 1", "mouse press 1 1 thumb", "mouse press x 1",
                           "mouse press 1 1 left extra"}) {
    setenv("BOM_MEM_SCRIPT", file("bad_mouse.txt", std::string(line) + "\n").c_str(), 1);
    // Capturing starts before reopening, since the script is read, and complained about, while the
    // driver opens.
    testing::internal::CaptureStderr();
    reopen();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(control_->pending_keys(), 0u) << line;
    EXPECT_NE(errors.find("line 1"), std::string::npos) << line << ": " << errors;
  }
}

TEST_F(MemDriver, KeepsWhatItWasHandedForTheClipboard) {
  ASSERT_TRUE(driver_->has_clipboard());
  EXPECT_TRUE(driver_->copy_to_clipboard("\xed\x95\x9c x\n"));
  char text[32];
  // Counted in bytes without the closing null: three for the Hangul syllable in UTF-8, then the
  // space, the 'x' and the line end.
  EXPECT_EQ(control_->clipboard_text(text, sizeof text), 6u);
  EXPECT_STREQ(text, "\xed\x95\x9c x\n");
}

TEST_F(MemDriverEnvironment, ScriptWithABadLineQueuesNothing) {
  setenv("BOM_MEM_SCRIPT", file("bad.txt", "key 0x1E61\nkey banana\n").c_str(), 1);
  testing::internal::CaptureStderr();
  reopen();
  const std::string errors = testing::internal::GetCapturedStderr();
  // The good first line is dropped along with the bad one, so a script never runs in part.
  EXPECT_EQ(control_->pending_keys(), 0u);
  EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
}

}  // namespace
}  // namespace bom
