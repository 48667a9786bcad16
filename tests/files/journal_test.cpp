// The edit journal on disk: where it is and what it is called, when it is
// written and synced (driven by the virtual clock, never by sleeping), when it
// goes, which files are refused; and what a later run offers from it: the
// recovery in every document code, the file as it is, the journal deleted,
// and the notice that another editor has the document open.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "config/program_places.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/journal.h"
#include "files/journal_file.h"
#include "files/journal_offer.h"
#include "files_fixture.h"
#include "pc/dos_file_stamp.h"
#include "text/change_recording.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t K_1 = 0x0231, K_2 = 0x0332, K_3 = 0x0433;

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A process number no process has now: a child that has ended.
std::uint32_t ended_process() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return static_cast<std::uint32_t>(child);
}

TEST(JournalNames, APathIsEscapedIntoOneName) {
  EXPECT_EQ(journal_key("/home/u/a b.txt"), "%2Fhome%2Fu%2Fa%20b.txt");
  EXPECT_EQ(journal_key("/x/%2F"), "%2Fx%2F%252F");
  EXPECT_EQ(unnamed_journal_key(0), "unnamed-1");
  // A path too long for one name keeps its end and a hash of the whole.
  const std::string deep = "/" + std::string(300, 'd') + "/note.txt";
  const std::string other = "/" + std::string(299, 'd') + "e/note.txt";
  EXPECT_LE(journal_key(deep).size(), 200u);
  EXPECT_NE(journal_key(deep), journal_key(other));
  EXPECT_TRUE(journal_key(deep).ends_with("note.txt"));
}

class Journal : public FilesFixture {
 public:
  using FilesFixture::screen_text;

 protected:
  void SetUp() override {
    FilesFixture::SetUp();
    follow_the_log();
  }
  // As the main loop starts: the journals listen to the change log, which
  // starts from every area's lines.
  void follow_the_log() {
    start_journals(ed->text, ed->files);
    for (int i = 0; i < WORK_AREAS; ++i) restart_change_log(ed->text, i);
  }
  // A new run of the editor.
  void restart_editor() {
    start(FilesOptions());
    follow_the_log();
  }
  std::string journal_dir() const { return journal_directory(ed->places); }
  std::vector<std::string> journal_names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(journal_dir(), ec)) names.push_back(entry.path().filename());
    return names;
  }
  // The one journal there, read.
  JournalContents only_journal() const {
    const std::vector<std::string> names = journal_names();
    EXPECT_EQ(names.size(), 1u);
    if (names.size() != 1) return {};
    return read_journal(read_bytes(journal_dir() + names[0]));
  }
  void advance(std::uint64_t ms) { mem->advance_clock(ms); }
  // A modified document of these lines in area 1, the main loop's step after a key.
  void typed(const std::vector<std::string>& text) {
    begin_command(ed->text);
    set_lines(text);
    ed->text.doc.modified = 1;
    record_changes(ed->text, CommandKind::kCommand);
    journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  }
  std::string document_host_path(const std::string& dos_path) const {
    return file_stamp(pc->paths(), dos_path).host_path;
  }
  // Opens C:\DOC.TXT as the recent list does.
  int load_doc() {
    name_document("C:\\DOC.TXT");
    ed->text.doc_files.load_from_pick = 1;
    return load_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files,
                         ed->io_buffer);
  }
  // A journal another run of the editor (process pid) left for the document.
  std::string foreign_journal(std::uint32_t pid, const std::string& dos_path, std::uint16_t code,
                              const std::vector<std::string>& text, JournalCursor cursor = {1, 1},
                              std::uint64_t start_shift = 0) {
    std::string why;
    EXPECT_TRUE(make_private_directory(journal_dir(), why)) << why;
    JournalHeader h;
    h.pid = pid;
    h.process_start = process_start_of(pid) + start_shift;
    h.uid = static_cast<std::uint32_t>(geteuid());
    h.host = this_host_name();
    h.host_path = dos_path.empty() ? std::string() : document_host_path(dos_path);
    h.dos_path = dos_path;
    h.code = new_document_code(code);
    h.code.decided = 1;
    const std::string key = dos_path.empty() ? unnamed_journal_key(0) : journal_key(h.host_path);
    const std::string path = journal_dir() + key + "." + std::to_string(pid) + JOURNAL_SUFFIX;
    const std::string bytes =
        std::string(JOURNAL_MAGIC) + journal_header_record(h) + journal_snapshot_record(text, cursor);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    return path;
  }
};

TEST_F(Journal, IsWrittenASecondAfterTheFirstChangeAndSyncedOncePerSecond) {
  typed({"first"});
  EXPECT_TRUE(journal_names().empty());
  advance(999);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_TRUE(journal_names().empty());
  advance(1);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  JournalContents c = only_journal();
  ASSERT_TRUE(c.has_text);
  EXPECT_EQ(c.lines, std::vector<std::string>{"first"});
  EXPECT_EQ(c.header.pid, static_cast<std::uint32_t>(getpid()));
  EXPECT_EQ(c.header.area, 0);
  // The next change waits for its own second, then one record holds it.
  typed({"first", "second"});
  advance(500);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_EQ(only_journal().lines, std::vector<std::string>{"first"});
  advance(500);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  c = only_journal();
  EXPECT_EQ(c.lines, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(c.records, 3u);
  // Text that stands still writes nothing, however long the wait.
  const std::uint64_t flushes = ed->files.journals.flushes;
  advance(5000);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  advance(5000);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_EQ(ed->files.journals.flushes, flushes);
  EXPECT_EQ(only_journal().records, 3u);
}

TEST_F(Journal, HoldsTheTypingOfTheLineUnderTheCursor) {
  typed({"stored", "other"});
  const std::string typing = "typed, not yet stored";
  begin_command(ed->text);
  std::copy(typing.begin(), typing.end(), ed->text.store.edit_line.text.begin() + 1);
  record_changes(ed->text, CommandKind::kTyping);
  journal_flush(ed->pc, ed->text, ed->files);
  EXPECT_EQ(only_journal().lines, (std::vector<std::string>{typing, "other"}));
}

TEST_F(Journal, TheWaitForAKeyEndsWhenTheFlushIsDue) {
  ed->pc.set_idle_due({[this] { return journal_due_in_ms(ed->pc, ed->files); },
                       [this] { journal_flush(ed->pc, ed->text, ed->files); }});
  ed->files.journals.main_loop_waiting = true;
  typed({"waiting"});
  const std::uint64_t start = pc->clock().elapsed_ms();
  // No key comes: the mem driver lets the time the wait asked for pass, so
  // the first wait ends when the flush is due, the next one serves it.
  pc->idle_until_key();
  EXPECT_EQ(pc->clock().elapsed_ms() - start, JOURNAL_FLUSH_DELAY_MS);
  EXPECT_TRUE(journal_names().empty());
  pc->idle_until_key();
  EXPECT_EQ(only_journal().lines, std::vector<std::string>{"waiting"});
  // Nothing is due any more: the wait is untimed again.
  EXPECT_FALSE(journal_due_in_ms(ed->pc, ed->files).has_value());
  // A dialog's wait serves no flush.
  ed->files.journals.main_loop_waiting = false;
  typed({"waiting", "in a dialog"});
  EXPECT_FALSE(journal_due_in_ms(ed->pc, ed->files).has_value());
  ed->pc.set_idle_due({});
}

TEST_F(Journal, GoesWhenTheDocumentIsSavedOrTheRunEnds) {
  name_document("C:\\DOC.TXT");
  typed({"to be saved"});
  journal_flush(ed->pc, ed->text, ed->files);
  ASSERT_EQ(journal_names().size(), 1u);
  EXPECT_EQ(only_journal().header.host_path, document_host_path("C:\\DOC.TXT"));
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_TRUE(journal_names().empty());
  typed({"again"});
  journal_flush(ed->pc, ed->text, ed->files);
  ASSERT_EQ(journal_names().size(), 1u);
  remove_journals(ed->files);
  EXPECT_TRUE(journal_names().empty());
}

TEST_F(Journal, FileAndDirectoryAreTheUsersAlone) {
  typed({"private"});
  journal_flush(ed->pc, ed->text, ed->files);
  ASSERT_EQ(journal_names().size(), 1u);
  struct stat st {};
  ASSERT_EQ(stat(journal_dir().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat((journal_dir() + journal_names()[0]).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Journal, ADirectoryOthersCanWriteIsNotUsed) {
  fs::create_directories(journal_dir());
  chmod(journal_dir().c_str(), 0777);
  typed({"not here"});
  journal_flush(ed->pc, ed->text, ed->files);
  EXPECT_TRUE(journal_names().empty());
  EXPECT_TRUE(ed->files.journals.failed);
  EXPECT_NE(ed->files.journals.failure.find("other users can write"), std::string::npos) << ed->files.journals.failure;
  // Told once, at the next key.
  std::string screen;
  struct Look {
    Journal* self;
    std::string* screen;
  } look{this, &screen};
  mem->queue_call([](void* user) {
    auto* l = static_cast<Look*>(user);
    *l->screen = l->self->screen_text();
    return 1;
  }, &look);
  keys({K_ENTER});
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_NE(screen.find("편집 기록을 남길 수 없습니다"), std::string::npos) << "[" << screen << "]";
  typed({"not here", "either"});
  journal_flush(ed->pc, ed->text, ed->files);
  EXPECT_TRUE(journal_names().empty());
}

TEST_F(Journal, OnlyTheUsersOwnPlainPrivateFileOfOneNameIsRead) {
  const std::string path = foreign_journal(ended_process(), "C:\\DOC.TXT", FILE_CODE_JOHAB, {"x"});
  EXPECT_EQ(read_journal_file(path).refused, JournalRefusal::kNone);
  struct Case {
    const char* title;
    std::function<std::string()> make;  // the path to read
    JournalRefusal refused;
  };
  const std::string dir_path = journal_dir();
  const Case cases[] = {
      {"open_to_others", [&] { chmod(path.c_str(), 0644); return path; }, JournalRefusal::kOpenToOthers},
      {"second_name", [&] { chmod(path.c_str(), 0600); link(path.c_str(), (dir_path + "hard").c_str()); return path; },
       JournalRefusal::kNotOurs},
      {"symbolic_link", [&] { unlink((dir_path + "hard").c_str()); symlink(path.c_str(), (dir_path + "soft").c_str());
         return dir_path + "soft"; }, JournalRefusal::kNotPlain},
      {"fifo", [&] { mkfifo((dir_path + "fifo").c_str(), 0600); return dir_path + "fifo"; }, JournalRefusal::kNotPlain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(read_journal_file(c.make()).refused, c.refused);
  }
}

struct Code {
  const char* title;
  std::uint16_t code;
};

void PrintTo(const Code& c, std::ostream* out) { *out << c.title; }

const Code CODES[] = {
    {"johab", FILE_CODE_JOHAB}, {"wansung", FILE_CODE_WANSUNG}, {"utf8", FILE_CODE_UTF8}, {"cp949", FILE_CODE_CP949}};

class JournalOffer : public Journal, public testing::WithParamInterface<Code> {
 protected:
  // The document saved in the code, the journal of later typing a killed run
  // left, and the bytes a save of that typing gives.
  void killed_run(std::uint16_t code) {
    ed->settings().file_code = code;
    set_lines(typed_text);
    name_document("C:\\TYPED.TXT");
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    typed_bytes = dir.read("TYPED.TXT");
    set_lines(saved_text);
    name_document("C:\\DOC.TXT");
    ed->text.doc.modified = 1;
    ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
              1);
    restart_editor();
    ed->settings().file_code = code;
    journal_path = foreign_journal(ended_process(), "C:\\DOC.TXT", code, typed_text, {2, 3});
    // The kill came after the save.
    fs::last_write_time(journal_path, fs::last_write_time(host("DOC.TXT")) + std::chrono::seconds(2));
  }
  const std::vector<std::string> saved_text{std::string("저장한 글"_j.view()), "saved"};
  const std::vector<std::string> typed_text{std::string("새로 친 한글"_j.view()), "typed", ""};
  std::string typed_bytes, journal_path;
};

TEST_P(JournalOffer, EnterRecoversTheTextMarkedModifiedInItsCode) {
  killed_run(GetParam().code);
  keys({K_ENTER});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_EQ(keys_left(), 0u);
  EXPECT_EQ(lines(), typed_text);
  EXPECT_EQ(ed->text.doc.modified, 1);
  EXPECT_EQ(ed->text.store.cur_line, 2);
  // This run's journal holds the text now; the old one is gone.
  EXPECT_FALSE(fs::exists(journal_path));
  EXPECT_EQ(only_journal().lines, typed_text);
  ASSERT_EQ(save_document(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, ed->io_buffer),
            1);
  EXPECT_EQ(dir.read("DOC.TXT"), typed_bytes);
  journal_after_key(ed->pc, ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_TRUE(journal_names().empty());
}

TEST_P(JournalOffer, TheFileAsItIsKeepsTheJournal) {
  killed_run(GetParam().code);
  keys({K_2});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_EQ(lines(), saved_text);
  EXPECT_EQ(ed->text.doc.modified, 0);
  EXPECT_TRUE(fs::exists(journal_path));
}

TEST_P(JournalOffer, DeletingTakesTheJournalAway) {
  killed_run(GetParam().code);
  keys({K_3});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_EQ(lines(), saved_text);
  EXPECT_FALSE(fs::exists(journal_path));
}

INSTANTIATE_TEST_SUITE_P(Files, JournalOffer, testing::ValuesIn(CODES),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(Journal, AJournalOlderThanTheFileOffersTheFileFirst) {
  dir.write("DOC.TXT", "newer file\r\n\x1A");
  const std::string path = foreign_journal(ended_process(), "C:\\DOC.TXT", FILE_CODE_JOHAB, {"older journal"});
  fs::last_write_time(path, fs::last_write_time(host("DOC.TXT")) - std::chrono::hours(1));
  keys({K_ENTER});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"newer file"});
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(Journal, AnotherLiveEditorIsNamedBeforeTheDocumentOpens) {
  dir.write("DOC.TXT", "shared\r\n\x1A");
  // The parent process (the test's runner) stands for the other editor.
  const std::uint32_t other = static_cast<std::uint32_t>(getppid());
  const std::string path = foreign_journal(other, "C:\\DOC.TXT", FILE_CODE_JOHAB, {"its typing"});
  std::string screen;
  struct Look {
    Journal* self;
    std::string* screen;
  } look{this, &screen};
  mem->queue_call([](void* user) {
    auto* l = static_cast<Look*>(user);
    *l->screen = l->self->screen_text();
    return 1;
  }, &look);
  keys({K_2});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_NE(screen.find("다른 편집기가 이 문서를 열고 있습니다. 프로세스 번호 " + std::to_string(other)),
            std::string::npos)
      << screen;
  // Not opened: the area is empty and unnamed, the other's journal untouched.
  EXPECT_EQ(lines(), std::vector<std::string>{""});
  EXPECT_EQ(ed->text.doc.doc_named, 0);
  EXPECT_TRUE(fs::exists(path));
  // Opened anyway, it is the file's text.
  keys({K_1});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"shared"});
  EXPECT_EQ(ed->text.doc.modified, 0);
}

TEST_F(Journal, AScratchFileAKillLeftIsRemovedWhenItsDocumentIsOpened) {
  dir.write("DOC.TXT", "on disk\r\n\x1a");
  std::string why;
  ASSERT_TRUE(make_private_directory(journal_dir(), why)) << why;
  const std::string key = journal_key(document_host_path("C:\\DOC.TXT"));
  const std::string gone = journal_dir() + key + "." + std::to_string(ended_process()) + ".new";
  const std::string live = journal_dir() + key + "." + std::to_string(getppid()) + ".new";
  const std::string other = journal_dir() + "unnamed-1." + std::to_string(ended_process()) + ".new";
  for (const std::string& path : {gone, live, other}) std::ofstream(path) << "BOMJRNL";
  ASSERT_EQ(load_doc(), 1);
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(fs::exists(live));   // its editor may be writing it
  EXPECT_TRUE(fs::exists(other));  // another document's
}

TEST_F(Journal, AProcessNumberUsedAgainIsNoLiveEditor) {
  dir.write("DOC.TXT", "on disk\r\n\x1a");
  // The number is a live process's, but that one started later than the editor that wrote it.
  const std::string path =
      foreign_journal(static_cast<std::uint32_t>(getppid()), "C:\\DOC.TXT", FILE_CODE_JOHAB, {"its typing"}, {1, 1}, 1);
  fs::last_write_time(path, fs::last_write_time(host("DOC.TXT")) + std::chrono::seconds(2));
  keys({K_ENTER});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"its typing"});
  EXPECT_EQ(ed->text.doc.modified, 1);
}

// An editor killed with its parent stays a zombie until someone waits for
// it: it is no live editor, and its journal is offered.
TEST_F(Journal, AnEndedEditorNotYetWaitedForIsNoLiveEditor) {
  dir.write("DOC.TXT", "on disk\r\n\x1a");
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Waited for until it has ended, but left a zombie (WNOWAIT).
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
  const auto pid = static_cast<std::uint32_t>(child);
  EXPECT_FALSE(process_running(pid));
  const std::string path = foreign_journal(pid, "C:\\DOC.TXT", FILE_CODE_JOHAB, {"its typing"});
  fs::last_write_time(path, fs::last_write_time(host("DOC.TXT")) + std::chrono::seconds(2));
  keys({K_ENTER});
  ASSERT_EQ(load_doc(), 1);
  EXPECT_EQ(lines(), std::vector<std::string>{"its typing"});
  waitpid(child, nullptr, 0);
}

TEST_F(Journal, AnUnnamedDocumentsJournalIsOfferedAtStart) {
  const std::string path = foreign_journal(ended_process(), "", FILE_CODE_UTF8, {"unnamed", "text"});
  keys({K_ENTER});
  offer_unnamed_journals(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files);
  EXPECT_EQ(lines(), (std::vector<std::string>{"unnamed", "text"}));
  EXPECT_EQ(ed->text.doc.modified, 1);
  EXPECT_EQ(ed->text.doc.doc_named, 0);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(only_journal().header.pid, static_cast<std::uint32_t>(getpid()));
}

}  // namespace
}  // namespace bom::test
