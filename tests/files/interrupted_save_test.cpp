// A save killed between any two of its steps (SIGKILL from a checkpoint of
// the virtual PC, in a child process) leaves the document whole, old or new,
// with its links as they were; where the document must be written in place
// (a hard link) a torn document has its complete old text beside it, and
// the next load of the document offers what the save left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "files/document_load.h"
#include "files/document_save.h"
#include "files/interrupted_save.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

const std::string OLD = "the previous contents\r\n\x1A";

enum class Kind { kPlain, kSymlink, kHardLink };

struct Kill {
  const char* title;
  Kind kind;
  bool backup;
  const char* step;  // the checkpoint at which the save dies
  int nth;           // its nth occurrence
};

void PrintTo(const Kill& k, std::ostream* out) { *out << k.title; }

class InterruptedSave : public FilesFixture, public testing::WithParamInterface<Kill> {
 protected:
  void SetUp() override {
    FilesFixture::SetUp();
    // Several writes' worth of text, so that a write in place can be cut.
    for (int i = 0; i < 400; ++i) text.push_back("line " + std::to_string(i) + std::string(150, '.'));
    set_lines(text);
    for (const std::string& line : text) expected_new += line + "\r\n";
    expected_new += '\x1A';
    ed->doc.modified = 1;
  }

  // The document as the user names it, arranged as the case asks; returns
  // the host name of the file that holds its text.
  std::string arrange(Kind kind) {
    switch (kind) {
      case Kind::kPlain:
        dir.write("DOC.TXT", OLD);
        return "DOC.TXT";
      case Kind::kSymlink:
        dir.make_dir("real");
        dir.write("real/target.txt", OLD);
        fs::create_symlink(dir / "real/target.txt", dir / "DOC.TXT");
        return "real/target.txt";
      case Kind::kHardLink:
        dir.write("DOC.TXT", OLD);
        fs::create_hard_link(dir / "DOC.TXT", dir / "OTHER.TXT");
        return "DOC.TXT";
    }
    return {};
  }

  // Saves in a child that kills itself at the checkpoint; true when it died there.
  bool save_killed_at(const char* step, int nth) {
    const pid_t child = ::fork();
    if (child == 0) {
      int seen = 0;
      pc->faults().set_checkpoint_hook([&](std::string_view at) {
        if (at == step && ++seen == nth) ::kill(::getpid(), SIGKILL);
      });
      save_document(*ed);
      ::_exit(3);  // the step never came
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  std::vector<std::string> text;
  std::string expected_new;
};

TEST_P(InterruptedSave, LeavesTheDocumentWholeOrItsOldTextBesideIt) {
  const Kill& k = GetParam();
  ed->settings().backup_on_save = k.backup ? 1 : 0;
  const std::string holder = arrange(k.kind);
  name_document("C:\\DOC.TXT");
  ASSERT_TRUE(save_killed_at(k.step, k.nth)) << "the save did not reach " << k.step;

  // The name never stands empty, and links are as they were.
  ASSERT_TRUE(fs::exists(dir / "DOC.TXT"));
  if (k.kind == Kind::kSymlink) EXPECT_TRUE(fs::is_symlink(dir / "DOC.TXT"));
  if (k.kind == Kind::kHardLink) EXPECT_TRUE(fs::equivalent(dir / "DOC.TXT", dir / "OTHER.TXT"));
  const std::string now = dir.read(holder);
  const bool whole = now == OLD || now == expected_new;
  std::vector<LeftoverFile> leftovers = find_save_leftovers(*pc, "C:\\DOC.TXT");
  if (k.kind == Kind::kHardLink) {
    // Written in place: torn or not, the old text is kept beside it until
    // the new one is flushed.
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].kind, SaveLeftover::kOldText);
    EXPECT_EQ(dir.read("DOC.TXT.bom-old"), OLD);
  } else {
    EXPECT_TRUE(whole) << "torn: " << now.size() << " bytes";
  }
  if (k.kind == Kind::kHardLink && std::string_view(k.step) == "write") EXPECT_FALSE(whole) << "not cut";
  if (std::string_view(k.step) == "backup made") EXPECT_EQ(dir.read("DOC.BAK"), OLD);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InterruptedSave,
    testing::Values(
        Kill{"plain_new_text_half_written", Kind::kPlain, true, "write", 1},
        Kill{"plain_new_text_written", Kind::kPlain, true, "new text written", 1},
        // The moment between the backup and the replacement: with the backup
        // a second name of the old file, the document still exists.
        Kill{"plain_backup_made_before_the_rename", Kind::kPlain, true, "backup made", 1},
        Kill{"plain_no_backup_new_text_written", Kind::kPlain, false, "new text written", 1},
        Kill{"symlink_new_text_half_written", Kind::kSymlink, true, "write", 1},
        Kill{"symlink_backup_made", Kind::kSymlink, true, "backup made", 1},
        Kill{"symlink_no_backup_new_text_written", Kind::kSymlink, false, "new text written", 1},
        // The copy is written first (one write), then the text in place.
        Kill{"hard_link_old_text_kept", Kind::kHardLink, true, "old text kept", 1},
        Kill{"hard_link_torn_in_place", Kind::kHardLink, false, "write", 3},
        Kill{"hard_link_torn_in_place_with_backup", Kind::kHardLink, true, "write", 3},
        Kill{"hard_link_written_not_yet_tidied", Kind::kHardLink, false, "written in place", 1}),
    [](const testing::TestParamInfo<Kill>& info) { return std::string(info.param.title); });

TEST_F(InterruptedSave, TheDelayedRenameWindowLeavesTheOldDocumentAndTheNewTextNamedAfterIt) {
  ed->settings().backup_on_save = 1;
  dir.write("DOC.TXT", OLD);
  name_document("C:\\DOC.TXT");
  ASSERT_TRUE(save_killed_at("backup made", 1));
  EXPECT_EQ(dir.read("DOC.TXT"), OLD);
  EXPECT_EQ(dir.read("DOC.BAK"), OLD);
  EXPECT_EQ(dir.read("DOC.TXT.bom-new"), expected_new);
  std::vector<LeftoverFile> leftovers = find_save_leftovers(*pc, "C:\\DOC.TXT");
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_EQ(leftovers[0].kind, SaveLeftover::kNewText);

  // The next save is not confused by the backup still sharing the file:
  // it replaces the document, and the next name is used for its new text.
  ASSERT_EQ(save_document(*ed), 1);
  EXPECT_EQ(dir.read("DOC.TXT"), expected_new);
  EXPECT_EQ(dir.read("DOC.BAK"), OLD);
  EXPECT_EQ(fs::hard_link_count(dir / "DOC.TXT"), 1u);
  EXPECT_TRUE(dir.exists("DOC.TXT.bom-new"));  // nobody said what to do with it
}

struct Answer {
  const char* title;
  std::vector<std::uint16_t> keys;  // after the message naming the file
  bool recovered;
  bool file_kept;
};

void PrintTo(const Answer& a, std::ostream* out) { *out << a.title; }

class LeftoverAtLoad : public FilesFixture, public testing::WithParamInterface<Answer> {};

TEST_P(LeftoverAtLoad, TheNextLoadOffersTheTextTheSaveLeft) {
  const Answer& a = GetParam();
  dir.write("DOC.TXT", "torn conte");
  dir.write("DOC.TXT.bom-old", "complete old\r\ntext\r\n\x1A");
  name_document("C:\\DOC.TXT");
  ed->doc_files.load_from_pick = 1;
  // The file's name, then its size and time beside the document's.
  std::vector<std::uint16_t> all{K_ENTER, K_ENTER};
  all.insert(all.end(), a.keys.begin(), a.keys.end());
  for (std::uint16_t k : all) mem->queue_key(k, 0);
  ASSERT_EQ(load_document(*ed), 1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(doc_name(), "C:\\DOC.TXT");
  if (a.recovered) {
    EXPECT_EQ(lines(), (std::vector<std::string>{"complete old", "text"}));
    EXPECT_EQ(ed->doc.modified, 1);
  } else {
    EXPECT_EQ(lines(), std::vector<std::string>{"torn conte"});
  }
  EXPECT_EQ(dir.exists("DOC.TXT.bom-old"), a.file_kept);
  if (a.recovered) {
    // Saved, the document holds the recovered text and the copy goes.
    ASSERT_EQ(save_document(*ed), 1);
    EXPECT_EQ(dir.read("DOC.TXT"), "complete old\r\ntext\r\n\x1A");
    EXPECT_FALSE(dir.exists("DOC.TXT.bom-old"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LeftoverAtLoad,
                         testing::Values(Answer{"recover", {K_Y}, true, true},
                                         // No is preselected: Enter keeps the document and the file.
                                         Answer{"enter_keeps_both", {K_ENTER, K_ENTER}, false, true},
                                         Answer{"remove", {K_N, K_Y}, false, false},
                                         Answer{"keep", {K_N, K_N}, false, true},
                                         Answer{"escape_keeps_it", {K_ESC}, false, true}),
                         [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace bom::test
