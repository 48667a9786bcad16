// Files someone else put in the editor's way, and files that are no plain
// files: every read path meets a FIFO and devices without hanging and says
// why it did not read them, a read ends when the editor is told to end,
// another user's names in a shared sticky directory are neither read nor
// written through nor allowed to stop a save, files made beside a private
// document are private from their creation, and a change made behind the
// editor's back is seen before a save writes over it.
//
// The cases with two users run as root (as in CI), each user in a forked
// child with its own uid; they are skipped otherwise.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <list>

#include "files/block_files.h"
#include "files/disk_change.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/rescue.h"
#include "files/rescue_offer.h"
#include "files_fixture.h"
#include "pc/termination_signal.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t VICTIM = 2001;
constexpr uid_t ATTACKER = 2002;

const std::string DOC_TEXT = "the victim's document\r\n\x1A";
const std::string SECRET = "the victim's private text\r\n\x1A";

// Runs the function in a forked child as the user; its result is the
// child's exit status (0 for true).
bool as_user(uid_t uid, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (uid != 0 && (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)) ::_exit(90);
    ::umask(022);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class HostileFiles : public FilesFixture {
 public:
  // For the commands of the tables below.
  using FilesFixture::ed;
  using FilesFixture::keys;
  using FilesFixture::type;

 protected:
  // Answers the next dialog with the key, keeping what the screen said.
  // The captures are the fixture's: a dialog that never comes leaves its
  // call unrun in the driver's queue.
  struct Capture {
    HostileFiles* test;
    static int ready(void* user) {
      auto* self = static_cast<Capture*>(user);
      self->test->said.push_back(self->test->screen_text());
      return 1;
    }
  };
  void answer(std::uint16_t key) {
    captures_.push_back(Capture{this});
    mem->queue_call(&Capture::ready, &captures_.back());
    keys({key});
  }
  bool was_said(const std::string& utf8) const {
    for (const std::string& screen : said)
      if (screen.find(utf8) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> said;
  std::list<Capture> captures_;  // a list: their places never move
};

// ---------------------------------------------------------------------------
// Every read path, against what is no plain file.

struct ReadPath {
  const char* title;
  // Runs the command on the file C:\X.TXT (or a document whose save left
  // it); 0 when nothing was read.
  std::function<int(HostileFiles&)> run;
  // Queues what its prompt is answered with.
  std::function<void(HostileFiles&)> prompt = [](HostileFiles&) {};
};

void PrintTo(const ReadPath& p, std::ostream* out) { *out << p.title; }

int load_x(HostileFiles& t) {
  t.ed->text.doc_files.load_from_pick = 1;
  set_name_text(t.ed->text.doc.doc_name, "C:\\X.TXT");
  t.ed->text.doc.doc_named = 1;
  return load_document(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui, t.ed->files,
                       t.ed->io_buffer) == 1 &&
                 t.ed->text.store.line_count > 1
             ? 1
             : 0;
}

int load_x_at_start(HostileFiles& t) {
  set_name_text(t.ed->text.doc.doc_name, "C:\\X.TXT");
  t.ed->text.doc.doc_named = 1;
  return load_document_at_start(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                                t.ed->files, t.ed->io_buffer) == 1 &&
                 t.ed->text.store.line_count > 1
             ? 1
             : 0;
}

void name_x(HostileFiles& t) {
  t.type("C:\\X.TXT");
  t.keys({K_ENTER});
}

int read_x_as_block(HostileFiles& t) {
  const std::uint16_t before = t.ed->text.store.line_count;
  return read_file_lines(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui, t.ed->files,
                         t.ed->io_buffer) == 1 &&
                 t.ed->text.store.line_count > before
             ? 1
             : 0;
}

int append_to_x(HostileFiles& t) {
  BlockState& b = t.ed->text.block;
  b.block_kind = BLOCK_LINE;
  b.block_start_line = b.block_end_line = 1;
  b.block_shown = 1;
  return append_block_to_file(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                              t.ed->io_buffer);
}

// X.TXT as what a save of DOC.TXT left.
int recover_x(HostileFiles& t) {
  return recover_document_text(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui, t.ed->files,
                               t.ed->io_buffer, "C:\\X.TXT") == 1 &&
                 t.ed->text.store.line_count > 1
             ? 1
             : 0;
}

const ReadPath READ_PATHS[] = {
    {"load", load_x},
    {"command_line", load_x_at_start},
    {"block_read", read_x_as_block, name_x},
    {"block_append", append_to_x, name_x},
    {"leftover", recover_x},
};

struct NotPlain {
  const char* title;
  std::function<void(const TempDir&)> arrange;  // makes X.TXT
};

const NotPlain NOT_PLAIN[] = {
    {"fifo", [](const TempDir& d) { ::mkfifo((d / "X.TXT").c_str(), 0600); }},
    {"dev_zero", [](const TempDir& d) { fs::create_symlink("/dev/zero", d / "X.TXT"); }},
    {"dev_urandom", [](const TempDir& d) { fs::create_symlink("/dev/urandom", d / "X.TXT"); }},
};

class ReadPaths : public HostileFiles, public testing::WithParamInterface<ReadPath> {};

TEST_P(ReadPaths, RefuseAFifoOrADeviceAtOnceAndSayWhy) {
  for (const NotPlain& file : NOT_PLAIN) {
    said.clear();
    fs::remove(dir / "X.TXT");
    file.arrange(dir);
    set_lines({"the text"});
    name_document("C:\\DOC.TXT");
    GetParam().prompt(*this);
    // The refusal, then whatever follows it (a new document's notice).
    for (int i = 0; i < 3; ++i) answer(K_ENTER);
    // Hangs here when the file is opened or read as it is.
    EXPECT_EQ(GetParam().run(*this), 0) << file.title;
    EXPECT_TRUE(was_said("보통 화일이 아니라 읽지 않았습니다.")) << file.title;
    mem->reset();
  }
}

TEST_P(ReadPaths, ARequestToEndIsServedDuringTheRead) {
  std::string big;
  for (int i = 0; i < 400; ++i) big += "line " + std::to_string(i) + std::string(150, '.') + "\r\n";
  dir.write("X.TXT", big);
  dir.write("DOC.TXT", DOC_TEXT);
  const pid_t child = ::fork();
  if (child == 0) {
    // The request stays noted for the whole process, hence the child.
    watch_termination_signals();
    set_lines({"the text"});
    name_document("C:\\DOC.TXT");
    ed->text.doc.modified = 1;
    int reads = 0;
    pc->faults().set_checkpoint_hook([&](std::string_view step) {
      if (step == "read" && ++reads == 1) ::raise(SIGTERM);
    });
    GetParam().prompt(*this);
    const int result = GetParam().run(*this);
    // The next wait for a key serves the request.
    pc->idle_until_key_or_tick();
    // Nothing more was read after the signal; the file read in is not
    // half in the text.
    const bool whole_text_kept = lines() == std::vector<std::string>{"the text"} || lines().size() <= 1;
    ::_exit(result == 0 && reads == 1 && pc->hung_up() && whole_text_kept && dir.read("X.TXT") == big ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadPaths, testing::ValuesIn(READ_PATHS),
                         [](const testing::TestParamInfo<ReadPath>& info) { return std::string(info.param.title); });

// ---------------------------------------------------------------------------
// Another user in a shared sticky directory.

class SharedDirectory : public HostileFiles {
 protected:
  void SetUp() override {
    HostileFiles::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "two users need the superuser";
    // C: is the test's directory; SH in it is shared as /tmp is.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    dir.make_dir("SH");
    ASSERT_EQ(::chmod((dir / "SH").c_str(), 01777), 0);
    // The victim's private directory, with a private file.
    dir.make_dir("HOME");
    dir.write("HOME/SECRET.TXT", SECRET);
    ASSERT_EQ(::chown((dir / "HOME").c_str(), VICTIM, VICTIM), 0);
    ASSERT_EQ(::chmod((dir / "HOME").c_str(), 0700), 0);
    ASSERT_EQ(::chown((dir / "HOME/SECRET.TXT").c_str(), VICTIM, VICTIM), 0);
    ASSERT_EQ(::chmod((dir / "HOME/SECRET.TXT").c_str(), 0600), 0);
    ASSERT_TRUE(as_user(VICTIM, [&] {
      std::ofstream(dir / "SH/DOC.TXT", std::ios::binary) << DOC_TEXT;
      return ::chmod((dir / "SH/DOC.TXT").c_str(), 0644) == 0;
    }));
  }

  bool plant(const std::function<void()>& how) {
    return as_user(ATTACKER, [&] {
      how();
      return true;
    });
  }

  // The private text is nowhere but in its own file.
  void expect_secret_kept() {
    EXPECT_EQ(dir.read("HOME/SECRET.TXT"), SECRET);
    for (const auto& entry : fs::recursive_directory_iterator(dir / "SH")) {
      if (!entry.is_regular_file() || entry.is_symlink()) continue;
      if (fs::equivalent(entry.path(), dir / "HOME/SECRET.TXT")) continue;  // a second name of the file itself
      EXPECT_EQ(dir.read(fs::relative(entry.path(), dir.path()).string()).find("private"), std::string::npos)
          << entry.path();
    }
  }
};

struct Planted {
  const char* title;
  const char* name;  // in SH
  std::function<void(const TempDir&, const std::string&)> plant;
};

void PrintTo(const Planted& p, std::ostream* out) { *out << p.title; }

const Planted PLANTED_LEFTOVERS[] = {
    {"new_text_linked_to_a_private_file", "DOC.TXT.bom-new",
     [](const TempDir& d, const std::string& at) { fs::create_symlink(d / "HOME/SECRET.TXT", at); }},
    {"old_text_linked_to_a_private_file", "DOC.TXT.bom-old",
     [](const TempDir& d, const std::string& at) { fs::create_symlink(d / "HOME/SECRET.TXT", at); }},
    // The victim's own file under a second name (where the kernel lets
    // anyone link to others' files; fs.protected_hardlinks is not relied on).
    {"new_text_hard_linked_to_a_private_file", "DOC.TXT.bom-new",
     [](const TempDir& d, const std::string& at) { ::link((d / "HOME/SECRET.TXT").c_str(), at.c_str()); }},
    {"new_text_of_another_user", "DOC.TXT.bom-new",
     [](const TempDir&, const std::string& at) { std::ofstream(at) << "the attacker's text\r\n"; }},
    {"new_text_as_a_fifo", "DOC.TXT.bom-new",
     [](const TempDir&, const std::string& at) { ::mkfifo(at.c_str(), 0666); }},
    {"old_text_linked_to_dev_zero", "DOC.TXT.bom-old",
     [](const TempDir&, const std::string& at) { fs::create_symlink("/dev/zero", at); }},
};

class PlantedLeftover : public SharedDirectory, public testing::WithParamInterface<Planted> {};

TEST_P(PlantedLeftover, IsNamedButNeverRead) {
  const Planted& p = GetParam();
  const std::string planted = dir / (std::string("SH/") + p.name);
  ASSERT_TRUE(plant([&] { p.plant(dir, planted); }));
  // Where the kernel protects hard links the attacker cannot make that one;
  // made here, it stands for a machine that does not.
  if (!fs::exists(fs::symlink_status(planted))) p.plant(dir, planted);
  ASSERT_TRUE(fs::exists(fs::symlink_status(planted)));
  const bool victim_kept_the_document = as_user(VICTIM, [&] {
    name_document("C:\\SH\\DOC.TXT");
    ed->text.doc_files.load_from_pick = 1;
    // Yes to anything asked.
    for (int i = 0; i < 4; ++i) answer(K_Y);
    if (load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) != 1)
      return false;
    if (lines() != std::vector<std::string>{"the victim's document"}) return false;
    if (!was_said("보통 화일이 아니거나 남의 것이라 읽지 않습니다")) return false;
    // Saved, it is the victim's text still, and the planted name is left alone.
    ed->text.doc.modified = 1;
    mem->reset();
    return save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) ==
           1;
  });
  EXPECT_TRUE(victim_kept_the_document);
  EXPECT_EQ(dir.read("SH/DOC.TXT"), DOC_TEXT);
  EXPECT_TRUE(fs::exists(fs::symlink_status(dir / (std::string("SH/") + p.name))));
  expect_secret_kept();
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedLeftover, testing::ValuesIn(PLANTED_LEFTOVERS),
                         [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.title); });

// Rescue files: of the victim's document beside it in SH, and unnamed ones
// in SH taken as the rescue directory.
const Planted PLANTED_RESCUES[] = {
    {"rescue_linked_to_a_private_file", "DOC.TXT.rescue",
     [](const TempDir& d, const std::string& at) { fs::create_symlink(d / "HOME/SECRET.TXT", at); }},
    {"rescue_hard_linked_to_a_private_file", "DOC.TXT.rescue2",
     [](const TempDir& d, const std::string& at) { ::link((d / "HOME/SECRET.TXT").c_str(), at.c_str()); }},
    {"rescue_of_another_user", "DOC.TXT.rescue",
     [](const TempDir&, const std::string& at) { std::ofstream(at) << "the attacker's text\r\n"; }},
    {"rescue_linked_to_dev_zero", "DOC.TXT.rescue3",
     [](const TempDir&, const std::string& at) { fs::create_symlink("/dev/zero", at); }},
    {"unnamed_rescue_of_another_user", "BOM-RESCUE-1.TXT",
     [](const TempDir&, const std::string& at) { std::ofstream(at) << "the attacker's text\r\n"; }},
    {"unnamed_rescue_linked_to_a_private_file", "BOM-RESCUE-2.TXT",
     [](const TempDir& d, const std::string& at) { fs::create_symlink(d / "HOME/SECRET.TXT", at); }},
};

class PlantedRescue : public SharedDirectory, public testing::WithParamInterface<Planted> {};

TEST_P(PlantedRescue, IsNamedButNeverReadNorRemoved) {
  const Planted& p = GetParam();
  const std::string planted = dir / (std::string("SH/") + p.name);
  ASSERT_TRUE(plant([&] { p.plant(dir, planted); }));
  if (!fs::exists(fs::symlink_status(planted))) p.plant(dir, planted);
  ASSERT_TRUE(fs::exists(fs::symlink_status(planted)));
  const bool unnamed = std::string(p.name).starts_with("BOM-RESCUE-");
  const bool victim_kept_the_document = as_user(VICTIM, [&] {
    // The first choice (its text) or a key for anything asked.
    for (int i = 0; i < 4; ++i) answer(0x0231);
    if (unnamed) {
      ed->places.state_dir = dir / "SH/";
      offer_unnamed_rescue_files(ed->pc, ed->places, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                                 ed->io_buffer);
      if (lines() != std::vector<std::string>{""}) return false;
    } else {
      name_document("C:\\SH\\DOC.TXT");
      ed->text.doc_files.load_from_pick = 1;
      if (load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) != 1)
        return false;
      if (lines() != std::vector<std::string>{"the victim's document"}) return false;
    }
    if (ed->text.doc.modified) return false;
    if (!was_said("보통 화일이 아니거나 남의 것이라 읽지 않습니다")) return false;
    if (!unnamed) {
      ed->text.doc.modified = 1;
      mem->reset();
      return save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) ==
             1;
    }
    return true;
  });
  EXPECT_TRUE(victim_kept_the_document);
  EXPECT_EQ(dir.read("SH/DOC.TXT"), DOC_TEXT);
  EXPECT_TRUE(fs::exists(fs::symlink_status(planted)));
  expect_secret_kept();
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedRescue, testing::ValuesIn(PLANTED_RESCUES),
                         [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.title); });

const Planted PLANTED_BACKUPS[] = {
    {"link_to_a_private_file", "DOC.BAK",
     [](const TempDir& d, const std::string& at) { fs::create_symlink(d / "HOME/SECRET.TXT", at); }},
    {"link_to_nothing", "DOC.BAK",
     [](const TempDir& d, const std::string& at) { fs::create_symlink(d / "SH/GONE.TXT", at); }},
    {"file_of_another_user", "DOC.BAK",
     [](const TempDir&, const std::string& at) { std::ofstream(at) << "the attacker's file"; }},
};

// Another user's document that this user may read but not write: the save
// is refused with the system's reason, the document stays modified, and
// nothing is left beside it (a copy of its old text would stand there for
// everyone).
TEST_F(SharedDirectory, ADocumentThisUserCannotWriteIsRefusedLeavingNothing) {
  const bool refused = as_user(ATTACKER, [&] {
    set_lines({"not mine to change"});
    name_document("C:\\SH\\DOC.TXT");
    ed->text.doc.modified = 1;
    answer(K_ENTER);
    return save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) !=
               1 &&
           ed->text.doc.modified == 1;
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(dir.read("SH/DOC.TXT"), DOC_TEXT);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir / "SH")) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"DOC.TXT"});
}

class PlantedBackup : public SharedDirectory, public testing::WithParamInterface<Planted> {};

TEST_P(PlantedBackup, DoesNotStopTheSaveAndIsLeftAlone) {
  const Planted& p = GetParam();
  const std::string planted = dir / "SH/DOC.BAK";
  ASSERT_TRUE(plant([&] { p.plant(dir, planted); }));
  const auto before = fs::symlink_status(planted).type();
  const std::string target = fs::is_symlink(planted) ? fs::read_symlink(planted).string() : std::string();
  const std::string bytes = fs::is_symlink(planted) ? std::string() : dir.read("SH/DOC.BAK");
  for (bool in_place : {false, true}) {
    SCOPED_TRACE(in_place ? "written in place" : "replaced");
    const bool saved = as_user(VICTIM, [&] {
      if (in_place) fs::create_hard_link(dir / "SH/DOC.TXT", dir / "SH/OTHER.TXT");
      ed->settings().backup_on_save = 1;
      set_lines({"the new text"});
      name_document("C:\\SH\\DOC.TXT");
      ed->text.doc.modified = 1;
      answer(K_ENTER);
      return save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer) ==
                 1 &&
             was_said("백업 화일은 남기지 못했습니다") && keys_left() == 0;
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(dir.read("SH/DOC.TXT"), "the new text\r\n\x1A");
    EXPECT_EQ(fs::symlink_status(planted).type(), before);
    if (!target.empty()) EXPECT_EQ(fs::read_symlink(planted).string(), target);
    else EXPECT_EQ(dir.read("SH/DOC.BAK"), bytes);
    std::error_code ignored;
    fs::remove(dir / "SH/OTHER.TXT", ignored);
  }
  expect_secret_kept();
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedBackup, testing::ValuesIn(PLANTED_BACKUPS),
                         [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.title); });

// ---------------------------------------------------------------------------
// Files made beside a private document.

class PrivateDocument : public HostileFiles {
 protected:
  void SetUp() override {
    HostileFiles::SetUp();
    saved_mask = ::umask(022);
    std::vector<std::string> text;
    for (int i = 0; i < 300; ++i) text.push_back("private line " + std::to_string(i) + std::string(150, '.'));
    set_lines(text);
    dir.write("PRIV.TXT", "the old private text\r\n\x1A");
    ASSERT_EQ(::chmod((dir / "PRIV.TXT").c_str(), 0600), 0);
    name_document("C:\\PRIV.TXT");
    ed->text.doc.modified = 1;
  }
  void TearDown() override {
    ::umask(saved_mask);
    HostileFiles::TearDown();
  }
  // The names beside the document that others could read.
  std::string readable_by_others() const {
    std::string out;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      struct stat info;
      if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      if (entry.path().filename().string().rfind("PRIV.", 0) != 0) continue;
      if (info.st_mode & 077) out += " " + entry.path().filename().string();
    }
    return out;
  }
  mode_t saved_mask = 022;
};

TEST_F(PrivateDocument, NoFileBesideItIsReadableByOthersAtAnyStepOfASave) {
  for (bool in_place : {false, true}) {
    for (int backup : {0, 1}) {
      SCOPED_TRACE(std::string(in_place ? "in place" : "replaced") + (backup ? ", backup" : ""));
      if (in_place && !fs::exists(dir / "LINK.TXT")) {
        fs::create_hard_link(dir / "PRIV.TXT", dir / "LINK.TXT");
        remember_disk_state(ed->pc, ed->text, ed->files);  // the user's own doing, not another program's
      }
      ed->settings().backup_on_save = static_cast<std::uint16_t>(backup);
      int steps = 0;
      pc->faults().set_checkpoint_hook([&](std::string_view step) {
        ++steps;
        EXPECT_EQ(readable_by_others(), "") << "at " << step;
      });
      ed->text.doc.modified = 1;
      ASSERT_EQ(
          save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer), 1);
      pc->faults().set_checkpoint_hook(nullptr);
      EXPECT_GT(steps, 2);
      EXPECT_EQ(readable_by_others(), "");
    }
  }
}

TEST_F(PrivateDocument, AKilledSaveLeavesNothingReadableByOthers) {
  fs::create_hard_link(dir / "PRIV.TXT", dir / "LINK.TXT");  // written in place: the old text is kept beside it
  for (const char* step : {"write", "old text kept", "written in place"}) {
    const pid_t child = ::fork();
    if (child == 0) {
      pc->faults().set_checkpoint_hook([&](std::string_view at) {
        if (at == step) ::kill(::getpid(), SIGKILL);
      });
      save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer);
      ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << step;
    EXPECT_EQ(readable_by_others(), "") << step;
  }
}

TEST_F(PrivateDocument, ItsRescueFileIsTheUsersAlone) {
  const std::vector<RescueOutcome> outcomes = rescue_modified_areas(ed->pc, ed->places, ed->settings(), ed->text);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].path, dir / "PRIV.TXT.rescue");
  EXPECT_EQ(readable_by_others(), "");
}

// ---------------------------------------------------------------------------
// Changes behind the editor's back.

class ChangedBehindItsBack : public HostileFiles {
 protected:
  void SetUp() override {
    HostileFiles::SetUp();
    dir.write("DOC.TXT", "one\r\n\x1A");
    name_document("C:\\DOC.TXT");
    ed->text.doc_files.load_from_pick = 1;
    ASSERT_EQ(load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    set_lines({"mine"});
    ed->text.doc.modified = 1;
  }
};

TEST_F(ChangedBehindItsBack, AChangeOfTheSameSizeWithItsTimePutBackIsSeen) {
  struct stat before;
  ASSERT_EQ(::stat((dir / "DOC.TXT").c_str(), &before), 0);
  {
    std::fstream file(dir / "DOC.TXT", std::ios::binary | std::ios::in | std::ios::out);
    file << "two";
  }
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "DOC.TXT").c_str(), times, 0), 0);
  answer(K_ENTER);  // No is preselected
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_TRUE(was_said("다른 프로그램이 바꾼 화일입니다. 덮어 쓸까요?"));
  EXPECT_EQ(dir.read("DOC.TXT"), "two\r\n\x1A");
  EXPECT_EQ(ed->text.doc.modified, 1);
}

TEST_F(ChangedBehindItsBack, ARemovedFileIsMadeAgainOnlyWhenTheUserSaysSo) {
  fs::remove(dir / "DOC.TXT");
  answer(K_ENTER);  // No is preselected
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            0);
  EXPECT_TRUE(was_said("다른 프로그램이 지운 화일입니다. 다시 만들까요?"));
  EXPECT_FALSE(dir.exists("DOC.TXT"));
  EXPECT_EQ(ed->text.doc.modified, 1);

  answer(K_Y);
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("DOC.TXT"), "mine\r\n\x1A");
  // Saved, the file is the document's own again: no question next time.
  ed->text.doc.modified = 1;
  EXPECT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(keys_left(), 0u);
}

}  // namespace
}  // namespace bom::test
