// What the rescue wrote when the editor was told to end is offered back: at
// the next load of the document (in place of it, in another area, removed,
// left), and at start-up for unnamed documents; in every code the rescue
// writes in.
#include <filesystem>

#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "files/document_load.h"
#include "files/document_new.h"
#include "files/document_save.h"
#include "files/recent_list.h"
#include "files/rescue.h"
#include "files/rescue_offer.h"
#include "files/work_area_switch.h"
#include "files_fixture.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

// The low byte is the character a key types, 0x31 for '1', and the high byte is its scan code. The
// arrow types no character, so its low byte is 0.
constexpr std::uint16_t K_1 = 0x0231, K_2 = 0x0332, K_3 = 0x0433, K_RIGHT = 0x4D00;

// The title becomes part of a test name, so it may hold letters, digits and underscores and must
// differ from the other titles in its table.
struct Code {
  const char* title;
  std::uint16_t code;
};

struct Choice {
  const char* title;
  // Answers to the windows of the offer, in the order they are asked. The list must match what is
  // read exactly, because the test checks that no key is left over.
  std::vector<std::uint16_t> keys;
  enum Outcome { kInPlace, kOtherArea, kRemoved, kLeft } outcome;
};

// Google Test finds PrintTo by the argument's type and shows the title of a failing case; without
// it the struct would be printed as raw bytes.
void PrintTo(const Code& c, std::ostream* out) { *out << c.title; }
void PrintTo(const Choice& c, std::ostream* out) { *out << c.title; }

const Code CODES[] = {{"johab", FILE_CODE_JOHAB}, {"wansung", FILE_CODE_WANSUNG}, {"utf8", FILE_CODE_UTF8}};

// Crossed with the three codes these make 21 tests. Removing is confirmed in a second question
// where Enter means no: 3 then Y deletes the rescue, 3 then Enter leaves it. Loading into the
// other area reads one more Enter after the choice. The arrow case reaches the second choice from
// the preselected first one, so it needs three keys where the digit needs two.
const Choice CHOICES[] = {
    // The rescue is newer than the document: its text is offered first.
    {"enter_loads_in_place", {K_ENTER}, Choice::kInPlace},
    {"one_loads_in_place", {K_1}, Choice::kInPlace},
    {"other_area", {K_2, K_ENTER}, Choice::kOtherArea},
    {"arrow_to_other_area", {K_RIGHT, K_ENTER, K_ENTER}, Choice::kOtherArea},
    {"remove", {K_3, K_Y}, Choice::kRemoved},
    {"remove_not_confirmed", {K_3, K_ENTER}, Choice::kLeft},
    {"escape_leaves_it", {K_ESC}, Choice::kLeft},
};

// WithParamInterface stands beside the fixture because FilesFixture already brings testing::Test;
// TestWithParam would bring it a second time.
class RescueOffer : public FilesFixture, public testing::WithParamInterface<std::tuple<Code, Choice>> {
 protected:
  // The code's document on disk, and the rescue the editor wrote of newer
  // typing in it; then the area is emptied as a new start would find it.
  void rescue_in(std::uint16_t code, const std::vector<std::string>& saved, const std::vector<std::string>& typed) {
    // Set before the save and the rescue, so both files are written under the same code setting.
    ed->settings().file_code = code;
    set_lines(saved);
    name_document("C:\\DOC.TXT");
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    // Read before the rescue, to show at the end of the test that saving the document's own text
    // gives the same file again.
    document_bytes = dir.read("DOC.TXT");
    set_lines(typed);
    ed->text.doc.modified = 1;
    const std::vector<RescueOutcome> rescued = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
    // One outcome is expected, as just the current area was filled and marked modified. The check
    // also guards the index below. ASSERT returns from the function it stands in, which is why
    // this helper must be void.
    ASSERT_EQ(rescued.size(), 1u);
    ASSERT_EQ(rescued[0].path, host("DOC.TXT.rescue"));
    rescue_bytes = dir.read("DOC.TXT.rescue");
    // A new run of the editor.
    start(FilesOptions());
    // The code is set again after the start, so that the load runs under the setting the files
    // were written with.
    ed->settings().file_code = code;
  }

  // Setting load_from_pick makes the load take the name already in place. No name is asked for, so
  // the keys queued beforehand all go to the offer.
  int load_doc() {
    name_document("C:\\DOC.TXT");
    ed->text.doc_files.load_from_pick = 1;
    return load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer);
  }

  // File contents as rescue_in left them. Comparing bytes and not lines checks the code and the
  // line ends as well.
  std::string document_bytes, rescue_bytes;
};

// Each choice is played against the same pair of files. The in-place case ends early with the
// rescued text saved as the document; the others find the saved text in the area and end by saving
// that, to see what happens to the rescue.
TEST_P(RescueOffer, AtTheNextLoadItsTextIsOffered) {
  const auto& [code, choice] = GetParam();
  const std::vector<std::string> saved{std::string("저장한 글"_j.view()), "saved"};
  // The Korean line gives different bytes in the three codes, and the empty last line shows that a
  // trailing line end survives the rescue and the load.
  const std::vector<std::string> typed{std::string("새로 친 한글"_j.view()), "typed", ""};
  rescue_in(code.code, saved, typed);
  // The keys must be queued before the load, which runs its windows to the end before it returns.
  for (std::uint16_t k : choice.keys) mem->queue_key(k, 0);
  ASSERT_EQ(load_doc(), 1);
  // A key left over would mean that a window the case counts on did not come up.
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(doc_name(), "C:\\DOC.TXT");
  // The current area stays the document's, also when the rescue was loaded into another one.
  EXPECT_EQ(ed->text.cur_area, 0);
  if (choice.outcome == Choice::kInPlace) {
    EXPECT_EQ(lines(), typed);
    // The text in the area is not in the document's file yet, so it must count as modified, or it
    // could be given up without a question.
    EXPECT_EQ(ed->text.doc.modified, 1);
    // Saved, the rescued text is the document, in its code, and the rescue goes.
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    // The saved document equals the rescue byte for byte: a rescue is written in the same format
    // as a save under the same setting.
    EXPECT_EQ(dir.read("DOC.TXT"), rescue_bytes);
    EXPECT_FALSE(dir.exists("DOC.TXT.rescue"));
    return;
  }
  EXPECT_EQ(lines(), saved);
  EXPECT_EQ(ed->text.doc.modified, 0);
  // Loading into the other area leaves the rescue on disk too; of these outcomes, removal alone
  // deletes it.
  EXPECT_EQ(dir.exists("DOC.TXT.rescue"), choice.outcome != Choice::kRemoved);
  if (choice.outcome == Choice::kOtherArea) {
    // Areas are counted from 0, so 1 is the second area, the first one free beside the document's.
    switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
    EXPECT_EQ(lines(), typed);
    EXPECT_EQ(doc_name(), "C:\\DOC.TXT.rescue");
    // Here the rescue is opened as a file under its own name, so text and file agree and nothing
    // is unsaved.
    EXPECT_EQ(ed->text.doc.modified, 0);
    // Back to the document's area, or the save below would write the rescue's text to the rescue's
    // name.
    switch_area(ed->settings(), ed->text, ed->screen, ed->input, 0);
    // The recent list holds the document, not the rescue.
    EXPECT_EQ(read_recent_entry(ed->files.recent_buffer, 0).path, "C:\\DOC.TXT");
    EXPECT_EQ(find_recent_entry(ed->files.recent_buffer, "C:\\DOC.TXT.rescue"), -1);
  }
  // A save of the document keeps a rescue whose text it did not take.
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  // The area held the document as it was on disk, so marking it modified and saving must give the
  // old bytes.
  EXPECT_EQ(dir.read("DOC.TXT"), document_bytes);
  EXPECT_EQ(dir.exists("DOC.TXT.rescue"), choice.outcome != Choice::kRemoved);
}

INSTANTIATE_TEST_SUITE_P(Files, RescueOffer, testing::Combine(testing::ValuesIn(CODES), testing::ValuesIn(CHOICES)),
                         [](const auto& info) {
                           // Joins the two titles into a name such as johab_enter_loads_in_place.
                           // The pairs differ, so the names do too.
                           return std::string(std::get<0>(info.param).title) + "_" + std::get<1>(info.param).title;
                         });

// The using declaration makes screen_text public, so that the Capture struct below can call it
// through a plain RescueOfferOrder pointer.
class RescueOfferOrder : public FilesFixture {
 public:
  using FilesFixture::screen_text;
};

// The names run oldest, middle, newest in the order they are written, while the offers must follow
// the file times the other way round.
TEST_F(RescueOfferOrder, SeveralRescuesAreOfferedNewestFirstWithTheirSizesAndTimes) {
  dir.write("DOC.TXT", "the document\r\n\x1A");
  dir.write("DOC.TXT.rescue", "oldest\r\n\x1A");
  dir.write("DOC.TXT.rescue2", "middle\r\n\x1A");
  dir.write("DOC.TXT.rescue-123-456", "newest\r\n\x1A");
  // It starts like a rescue's name, but "d-notes" is neither a number nor a dash with numbers, so
  // the search must pass it over.
  dir.write("DOC.TXT.rescued-notes", "not a rescue\r\n\x1A");
  // Files written one after another can get equal times, so the times are set an hour apart. The
  // document is the oldest, which makes the three rescues newer than it.
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(host("DOC.TXT"), now - std::chrono::hours(3));
  fs::last_write_time(host("DOC.TXT.rescue"), now - std::chrono::hours(2));
  fs::last_write_time(host("DOC.TXT.rescue2"), now - std::chrono::hours(1));
  fs::last_write_time(host("DOC.TXT.rescue-123-456"), now);
  std::vector<std::string> names;
  // The search answers drive paths such as C:\DOC.TXT.rescue2, where the rescue itself reports
  // host paths.
  for (const RescueFile& r : find_rescue_files(*pc, "C:\\DOC.TXT")) {
    EXPECT_TRUE(r.ours) << r.path;
    names.push_back(r.path);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"C:\\DOC.TXT.rescue-123-456", "C:\\DOC.TXT.rescue2",
                                             "C:\\DOC.TXT.rescue"}));
  // The newest is left, the next removed, the oldest loaded; the window
  // said each one's size beside the document's.
  std::vector<std::string> screens;
  // Puts a call in the input queue between the keys. When the input reaches it, the window waiting
  // for the next key is on the screen and is copied.
  const auto keep_screen = [&] {
    struct Capture {
      RescueOfferOrder* test;
      std::vector<std::string>* screens;
      // The queue takes a plain function and one pointer, so the data travels in a heap object.
      // This function frees it and must therefore run exactly once for each queued call.
      static int ready(void* user) {
        auto* self = static_cast<Capture*>(user);
        self->screens->push_back(self->test->screen_text());
        delete self;
        return 1;
      }
    };
    mem->queue_call(&Capture::ready, new Capture{this, &screens});
  };
  // Queued before the Esc, so the first window is captured before it is answered; the second
  // capture likewise comes ahead of the 3.
  keep_screen();
  keys({K_ESC});
  keep_screen();
  // 3 and Y remove the middle rescue; the 1 then answers the third offer and loads the oldest in
  // place.
  keys({K_3, K_Y, K_1});
  name_document("C:\\DOC.TXT");
  ed->text.doc_files.load_from_pick = 1;
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(lines(), std::vector<std::string>{"oldest"});
  EXPECT_TRUE(dir.exists("DOC.TXT.rescue-123-456"));
  EXPECT_FALSE(dir.exists("DOC.TXT.rescue2"));
  // Both captures must have run before screens is indexed below.
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NE(screens[0].find("DOC.TXT.rescue-123-456"), std::string::npos) << screens[0];
  // The rescue is "newest" with 6 bytes, a line end of 2 and the end mark of 1, which makes 9. The
  // document has 12 + 2 + 1 = 15.
  EXPECT_NE(screens[0].find("저장해 둔 화일 9바이트"), std::string::npos) << screens[0];
  EXPECT_NE(screens[0].find("문서 15바이트"), std::string::npos) << screens[0];
  EXPECT_NE(screens[1].find("DOC.TXT.rescue2"), std::string::npos) << screens[1];
}

// With the document newer than the rescue, Enter has the opposite effect from the cases above: the
// preselected choice leaves the rescue alone. The offer is still shown, as the Enter is used up.
TEST_F(RescueOfferOrder, ARescueOlderThanTheDocumentIsLeftUnlessChosen) {
  dir.write("DOC.TXT.rescue", "older work\r\n\x1A");
  dir.write("DOC.TXT", "saved since\r\n\x1A");
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(host("DOC.TXT.rescue"), now - std::chrono::hours(1));
  keys({K_ENTER});
  name_document("C:\\DOC.TXT");
  ed->text.doc_files.load_from_pick = 1;
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(lines(), std::vector<std::string>{"saved since"});
  EXPECT_TRUE(dir.exists("DOC.TXT.rescue"));
}

// The document has no file, so the load must look for a rescue even when there is nothing to read.
TEST_F(RescueOfferOrder, ANewDocumentFromTheCommandLineIsOfferedItsRescue) {
  // Never saved, killed: only the rescue is there.
  dir.write("NEW.TXT.rescue", "first words\r\n\x1A");
  // The new document's message, then the offer.
  keys({K_ENTER, K_ENTER});
  name_document("C:\\NEW.TXT");
  ASSERT_EQ(
      load_document_at_start(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
      1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(lines(), std::vector<std::string>{"first words"});
  // The area keeps the name that was asked for, so a save creates NEW.TXT and does not write to
  // the rescue.
  EXPECT_EQ(doc_name(), "C:\\NEW.TXT");
  EXPECT_EQ(ed->text.doc.modified, 1);
}

TEST_F(RescueOfferOrder, WithNoEmptyAreaTheOtherAreaIsRefusedAndAskedAgain) {
  // Area 0 receives the document itself, so filling areas 1 and 2 leaves no room for the rescue.
  for (int area : {1, 2}) {
    switch_area(ed->settings(), ed->text, ed->screen, ed->input, area);
    set_lines({"busy"});
    ed->text.doc.modified = 1;
  }
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 0);
  dir.write("DOC.TXT", "the document\r\n\x1A");
  dir.write("DOC.TXT.rescue", "rescued\r\n\x1A");
  // Other area: no room, said; then left.
  keys({K_2, K_ENTER, K_ESC});
  name_document("C:\\DOC.TXT");
  ed->text.doc_files.load_from_pick = 1;
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  // The three keys are the choice, the message and the second offer. All used up, they show that
  // the refusal led back to the question and did not end it.
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(lines(), std::vector<std::string>{"the document"});
  EXPECT_TRUE(dir.exists("DOC.TXT.rescue"));
}

// ---------------------------------------------------------------------------
// Unnamed documents, at start-up.

struct UnnamedChoice {
  const char* title;
  std::vector<std::uint16_t> keys;  // for the newest, then the older
  // Whether the newest rescue's text ends up in area 0.
  bool loaded;
  // Whether its file is still there right after the offer. Loading keeps it: the file goes when
  // the text has been saved under a name.
  bool newest_kept;
};

void PrintTo(const UnnamedChoice& c, std::ostream* out) { *out << c.title; }

class UnnamedRescueOffer : public FilesFixture,
                           public testing::WithParamInterface<std::tuple<Code, UnnamedChoice>> {};

// Area 0 is rescued to BOM-RESCUE-1.TXT and area 1 to BOM-RESCUE-2.TXT, the number being the
// area's index plus one. The case's keys answer for number 2, the newer one.
TEST_P(UnnamedRescueOffer, IsOfferedAtStartUp) {
  const auto& [code, choice] = GetParam();
  dir.make_dir("STATE");
  // The closing slash is needed, as file names are appended to this string directly.
  const std::string state = host("STATE") + "/";
  const std::string newest = std::string("이름 없는 글"_j.view());
  // Two unnamed areas rescued.
  ed->settings().file_code = code.code;
  ed->places.state_dir = state;
  set_lines({"older draft"});
  ed->text.doc.modified = 1;
  switch_area(ed->settings(), ed->text, ed->screen, ed->input, 1);
  set_lines({newest, "draft"});
  ed->text.doc.modified = 1;
  ASSERT_EQ(rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text).size(), 2u);
  // The two rescues are written in one go, so their times are set apart to fix which is offered
  // first.
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(state + "BOM-RESCUE-1.TXT", now - std::chrono::minutes(1));
  fs::last_write_time(state + "BOM-RESCUE-2.TXT", now);

  start(FilesOptions());
  ed->settings().file_code = code.code;
  ed->places.state_dir = state;
  // The older one is left each time.
  for (std::uint16_t k : choice.keys) mem->queue_key(k, 0);
  mem->queue_key(K_ESC, 0);
  offer_unnamed_rescue_files(ed->pc, ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                             ed->io_buffer);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_TRUE(fs::exists(state + "BOM-RESCUE-1.TXT"));
  EXPECT_EQ(fs::exists(state + "BOM-RESCUE-2.TXT"), choice.newest_kept);
  // The newest text came from area 1, but it is loaded into area 0, the current one at start-up.
  EXPECT_EQ(ed->text.cur_area, 0);
  if (!choice.loaded) {
    // An area without text holds one empty line, not none.
    EXPECT_EQ(lines(), std::vector<std::string>{""});
    return;
  }
  EXPECT_EQ(lines(), (std::vector<std::string>{newest, "draft"}));
  EXPECT_EQ(ed->text.doc.modified, 1);
  // The rescue's file name must not become the document's name, or a later save would write to the
  // rescue without asking for one.
  EXPECT_EQ(ed->text.doc.doc_named, 0);
  EXPECT_EQ(doc_name(), "");
  EXPECT_TRUE(read_recent_entry(ed->files.recent_buffer, 0).path.empty());
  // Saved under a name, it is a document of its own and the rescue goes.
  type("C:\\DRAFT.TXT");
  // Ends the name question that save_document puts for an unnamed document. Name and Enter are
  // queued before the save begins.
  keys({K_ENTER});
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_FALSE(fs::exists(state + "BOM-RESCUE-2.TXT"));
  EXPECT_TRUE(fs::exists(state + "BOM-RESCUE-1.TXT"));
  // A new run, so that the lines compared at the end can come from the disk alone.
  start(FilesOptions());
  ed->settings().file_code = code.code;
  name_document("C:\\DRAFT.TXT");
  ed->text.doc_files.load_from_pick = 1;
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(lines(), (std::vector<std::string>{newest, "draft"}));
}

// Three codes and three choices make nine tests. This offer has no choice of another area, so
// removing is on 2 here and not on 3.
INSTANTIATE_TEST_SUITE_P(Files, UnnamedRescueOffer,
                         testing::Combine(testing::ValuesIn(CODES),
                                          testing::Values(UnnamedChoice{"load", {K_ENTER}, true, true},
                                                          UnnamedChoice{"remove", {K_2, K_Y}, false, false},
                                                          UnnamedChoice{"leave", {K_ESC}, false, true})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).title) + "_" + std::get<1>(info.param).title;
                         });

using UnnamedRescueArea = FilesFixture;

// An area remembers which rescue its text came from, and a save deletes that file. Loading another
// document must break this tie: OTHER.TXT is saved here while the draft exists nowhere but in its
// rescue.
TEST_F(UnnamedRescueArea, AnotherDocumentInItsAreaKeepsTheRescueOnDisk) {
  dir.make_dir("STATE");
  const std::string state = host("STATE") + "/";
  ed->places.state_dir = state;
  dir.write("STATE/BOM-RESCUE-1.TXT", "draft\r\n\x1A");
  dir.write("OTHER.TXT", "other\r\n\x1A");
  keys({K_ENTER});
  offer_unnamed_rescue_files(ed->pc, ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                             ed->io_buffer);
  ASSERT_EQ(lines(), std::vector<std::string>{"draft"});
  // Its text given up for another document; that one saved.
  ed->text.doc.modified = 0;
  name_document("C:\\OTHER.TXT");
  ed->text.doc_files.load_from_pick = 1;
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  ed->text.doc.modified = 1;
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_TRUE(fs::exists(state + "BOM-RESCUE-1.TXT"));
}

// Accepted after the stem are an area number alone, with one more number, or with two more, as the
// rescue writes them. A letter or nothing at all in place of the area number is refused.
TEST_F(UnnamedRescueArea, OnlyTheRescuesNamesAreFound) {
  dir.make_dir("STATE");
  for (const char* name : {"BOM-RESCUE-1.TXT", "BOM-RESCUE-2-3.TXT", "BOM-RESCUE-3-4242-1767225600.TXT",
                           "BOM-RESCUE-X.TXT", "BOM-RESCUE-.TXT", "NOTES.TXT"})
    dir.write(std::string("STATE/") + name, "x\r\n\x1A");
  std::vector<std::string> names;
  for (const RescueFile& r : find_unnamed_rescue_files(*pc, host("STATE"))) names.push_back(r.path);
  // Sorted because the search orders by file time, which is not fixed for files written this
  // quickly.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"C:\\STATE\\BOM-RESCUE-1.TXT", "C:\\STATE\\BOM-RESCUE-2-3.TXT",
                                             "C:\\STATE\\BOM-RESCUE-3-4242-1767225600.TXT"}));
  // A directory no drive holds is not looked into.
  EXPECT_TRUE(find_unnamed_rescue_files(*pc, prog_dir.path()).empty());
}

}  // namespace
}  // namespace bom::test
