// A save killed between any two of its steps (SIGKILL from a checkpoint of
// the virtual PC, in a child process) leaves the document whole, old or new,
// with its links as they were; where the document must be written in place
// (a hard link) a torn document has its complete old text beside it, and
// the next load of the document offers what the save left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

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
    ed->text.doc.modified = 1;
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
      save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer);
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
  if (k.kind == Kind::kSymlink) {
    EXPECT_TRUE(fs::is_symlink(dir / "DOC.TXT"));
  }
  if (k.kind == Kind::kHardLink) {
    EXPECT_TRUE(fs::equivalent(dir / "DOC.TXT", dir / "OTHER.TXT"));
  }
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
  if (k.kind == Kind::kHardLink && std::string_view(k.step) == "write") {
    EXPECT_FALSE(whole) << "not cut";
  }
  if (std::string_view(k.step) == "backup made") {
    EXPECT_EQ(dir.read("DOC.BAK"), OLD);
  }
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
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("DOC.TXT"), expected_new);
  EXPECT_EQ(dir.read("DOC.BAK"), OLD);
  EXPECT_EQ(fs::hard_link_count(dir / "DOC.TXT"), 1u);
  EXPECT_TRUE(dir.exists("DOC.TXT.bom-new"));  // nobody said what to do with it
}

// The kill trial: a save of a large document killed at every moment it
// reaches (each write, each step of the careful save), then at random
// moments of saves in a row. Whatever it left, a name the next load offers
// holds a whole text, and accepting the offer never gives a shorter one.
class KillTrial : public InterruptedSave {
 protected:
  // The texts a file may hold: the old one and those the saves wrote.
  bool is_whole(const std::string& bytes) const { return wholes.count(bytes) > 0; }

  // Every leftover is the user's own whole text, and so is the document
  // after its text is loaded; the description of what was not, else empty.
  std::string check_leftovers(const std::string& holder) {
    std::string wrong;
    const std::vector<LeftoverFile> leftovers = find_save_leftovers(*pc, "C:\\DOC.TXT");
    // A document written in place may be torn, with its old text beside it.
    const bool old_text_kept = std::any_of(leftovers.begin(), leftovers.end(), [&](const LeftoverFile& l) {
      return l.kind == SaveLeftover::kOldText && is_whole(dir.read(l.path.substr(3)));
    });
    if (!is_whole(dir.read(holder)) && !old_text_kept) wrong += " the document is torn;";
    for (const LeftoverFile& leftover : leftovers) {
      const std::string name = leftover.path.substr(3);
      // A save's scratch file: incomplete, offered for removal only.
      if (leftover.kind == SaveLeftover::kPartial) {
        ++scratch_files;
        continue;
      }
      if (!leftover.ours) wrong += " " + name + " not ours;";
      if (!is_whole(dir.read(name))) wrong += " " + name + " partial (" + std::to_string(dir.read(name).size()) + ");";
      name_document("C:\\DOC.TXT");
      if (recover_document_text(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                ed->io_buffer, leftover.path) != 1 ||
          !whole_lines.count(lines()))
        wrong += " " + name + " loads as " + std::to_string(lines().size()) + " lines;";
    }
    return wrong;
  }

  void clear_directory() {
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
  }

  void expect_wholes(const std::vector<std::vector<std::string>>& texts) {
    wholes = {OLD};
    whole_lines = {{"the previous contents"}};
    for (const auto& text : texts) {
      std::string bytes;
      for (const std::string& line : text) bytes += line + "\r\n";
      wholes.insert(bytes + '\x1A');
      whole_lines.insert(text);
    }
  }

  std::set<std::string> wholes;
  std::set<std::vector<std::string>> whole_lines;
  int scratch_files = 0;
};

TEST_F(KillTrial, AtEveryMomentOfASaveTheLeftoversAreWholeTexts) {
  expect_wholes({text});
  for (Kind kind : {Kind::kPlain, Kind::kHardLink}) {
    for (int backup : {0, 1}) {
      ed->settings().backup_on_save = static_cast<std::uint16_t>(backup);
      // How many moments a clean save has.
      clear_directory();
      arrange(kind);
      name_document("C:\\DOC.TXT");
      int moments = 0;
      pc->faults().set_checkpoint_hook([&](std::string_view) { ++moments; });
      ASSERT_EQ(
          save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
      pc->faults().set_checkpoint_hook(nullptr);
      ed->text.doc.modified = 1;
      for (int moment = 1; moment <= moments; ++moment) {
        clear_directory();
        const std::string holder = arrange(kind);
        name_document("C:\\DOC.TXT");
        const pid_t child = ::fork();
        if (child == 0) {
          int seen = 0;
          pc->faults().set_checkpoint_hook([&](std::string_view) {
            if (++seen == moment) ::kill(::getpid(), SIGKILL);
          });
          save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer);
          ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(check_leftovers(holder), "")
            << (kind == Kind::kPlain ? "plain" : "hard link") << (backup ? ", backup" : "") << ", moment " << moment
            << " of " << moments;
        set_lines(text);
        ed->text.doc.modified = 1;
      }
    }
  }
}

TEST_F(KillTrial, AtRandomMomentsOfSavesInARowTheLeftoversAreWholeTexts) {
  // BOM_KILL_TRIALS=500 BOM_KILL_LINES=60000 for a long run by hand on a
  // document of about 2 MB.
  const char* asked = std::getenv("BOM_KILL_TRIALS");
  const int trials = asked ? std::atoi(asked) : 6;
  if (const char* lines_asked = std::getenv("BOM_KILL_LINES")) {
    const int count = std::atoi(lines_asked);
    FilesOptions options;
    options.max_lines = static_cast<std::uint16_t>(std::min(count + 1, 65000));
    options.heap_bytes = 64u << 20;
    start(options);
    text.clear();
    for (int i = 0; i < count; ++i) text.push_back("line " + std::to_string(i) + " of the long document");
    set_lines(text);
  }
  std::vector<std::string> shorter(text.begin(), text.begin() + 250);
  expect_wholes({text, shorter});
  std::mt19937 random(std::random_device{}());
  int with_leftover = 0;
  for (int trial = 0; trial < trials; ++trial) {
    ed->settings().backup_on_save = static_cast<std::uint16_t>(trial % 2);
    clear_directory();
    const Kind kind = trial % 4 < 2 ? Kind::kPlain : Kind::kHardLink;
    const std::string holder = arrange(kind);
    name_document("C:\\DOC.TXT");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      for (int round = 0;; ++round) {
        set_lines(round % 2 ? shorter : text);
        ed->text.doc.modified = 1;
        if (save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) !=
            1)
          ::_exit(4);
        if (round == 0 && ::write(ready[1], "x", 1) != 1) ::_exit(5);
      }
    }
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the saves did not start";
    ::close(ready[0]);
    // Somewhere in the next two saves, by how long the first one took (no
    // bound on anything: only where the kill falls).
    const auto first_save = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ::usleep(std::uniform_int_distribution<unsigned>(0, static_cast<unsigned>(2 * first_save.count()))(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saves stopped: " << WEXITSTATUS(status);
    const std::vector<LeftoverFile> found = find_save_leftovers(*pc, "C:\\DOC.TXT");
    with_leftover += std::any_of(found.begin(), found.end(),
                                 [](const LeftoverFile& l) { return l.kind != SaveLeftover::kPartial; });
    EXPECT_EQ(check_leftovers(holder), "") << "trial " << trial;
  }
  std::printf("%d trials, %d left a text to offer, %d left a scratch file\n", trials, with_leftover,
              scratch_files);
}

struct Answer {
  const char* title;
  std::vector<std::uint16_t> keys;  // after the message naming the file
  bool recovered;
  bool file_kept;
};

void PrintTo(const Answer& a, std::ostream* out) { *out << a.title; }

class LeftoverAtLoad : public FilesFixture, public testing::WithParamInterface<Answer> {};
using LeftoverAtLoadOfAScratchFile = FilesFixture;

TEST_P(LeftoverAtLoad, TheNextLoadOffersTheTextTheSaveLeft) {
  const Answer& a = GetParam();
  dir.write("DOC.TXT", "torn conte");
  dir.write("DOC.TXT.bom-old", "complete old\r\ntext\r\n\x1A");
  name_document("C:\\DOC.TXT");
  ed->text.doc_files.load_from_pick = 1;
  // The file's name, then its size and time beside the document's.
  std::vector<std::uint16_t> all{K_ENTER, K_ENTER};
  all.insert(all.end(), a.keys.begin(), a.keys.end());
  for (std::uint16_t k : all) mem->queue_key(k, 0);
  ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(doc_name(), "C:\\DOC.TXT");
  if (a.recovered) {
    EXPECT_EQ(lines(), (std::vector<std::string>{"complete old", "text"}));
    EXPECT_EQ(ed->text.doc.modified, 1);
  } else {
    EXPECT_EQ(lines(), std::vector<std::string>{"torn conte"});
  }
  EXPECT_EQ(dir.exists("DOC.TXT.bom-old"), a.file_kept);
  if (a.recovered) {
    // Saved, the document holds the recovered text and the copy goes.
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(dir.read("DOC.TXT"), "complete old\r\ntext\r\n\x1A");
    EXPECT_FALSE(dir.exists("DOC.TXT.bom-old"));
  }
}

TEST_F(LeftoverAtLoadOfAScratchFile, IsOfferedForRemovalNeverAsText) {
  dir.write("DOC.TXT", "the document\r\n\x1A");
  dir.write("DOC.TXT.bom-part-a1b2c3", "the half of a ");
  for (bool remove : {false, true}) {
    name_document("C:\\DOC.TXT");
    ed->text.doc_files.load_from_pick = 1;
    // Its name, then the question (No preselected).
    keys({K_ENTER, remove ? K_Y : K_ENTER});
    ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    EXPECT_EQ(keys_left(), 0u);
    EXPECT_EQ(lines(), std::vector<std::string>{"the document"});
    EXPECT_EQ(dir.exists("DOC.TXT.bom-part-a1b2c3"), !remove);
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
