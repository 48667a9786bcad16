// Every write path of the editor meets a fault at each of its steps in turn:
// a clean run counts the file operations of each kind the path makes, then
// the k-th operation of each kind fails (a device fault answered Fail or
// Retry, a refusal), and the disk fills up at each write. After each fault
// the old files are as they were (or still absent), no half file stands
// under a real name, a failure was shown to the user, a failed save leaves
// the document modified, and the same command then works.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

#include "edit/blocks/block_file_commands.h"
#include "edit/editor/editor.h"
#include "files/document_save.h"
#include "files/rescue.h"
#include "files/work_area_switch.h"
#include "files_fixture.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

using Snapshot = std::map<std::string, std::string>;  // name below the directory -> bytes

Snapshot snapshot_of(const TempDir& where, const std::string& prefix) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(where.path())) {
    if (!entry.is_regular_file()) continue;
    files[prefix + fs::relative(entry.path(), where.path()).string()] = where.read(fs::relative(entry.path(), where.path()));
  }
  return files;
}

// The names whose bytes differ, or that only one side has.
std::string differences(const Snapshot& a, const Snapshot& b) {
  std::string out;
  for (const auto& [name, bytes] : a) {
    auto it = b.find(name);
    if (it == b.end()) out += " " + name + " (gone)";
    else if (it->second != bytes)
      out += " " + name + " (" + std::to_string(it->second.size()) + " bytes, was " + std::to_string(bytes.size()) + ")";
  }
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) out += " " + name + " (new, " + std::to_string(bytes.size()) + " bytes)";
  return out;
}

// Each file as it was before or as a clean run leaves it, and no other.
std::string mixed_differences(const Snapshot& before, const Snapshot& after, const Snapshot& now) {
  std::string out;
  for (const auto& [name, bytes] : now) {
    auto old_file = before.find(name);
    auto new_file = after.find(name);
    if ((old_file == before.end() || old_file->second != bytes) && (new_file == after.end() || new_file->second != bytes))
      out += " " + name;
  }
  for (const auto& [name, bytes] : before)
    if (!now.count(name) && after.count(name)) out += " " + name + " (gone)";
  return out;
}

// The bytes of the one file that is new, or a note of what else changed.
std::string one_new_file(const Snapshot& before, const Snapshot& now) {
  std::string bytes;
  int fresh = 0;
  for (const auto& [name, contents] : now) {
    auto old_file = before.find(name);
    if (old_file == before.end()) {
      ++fresh;
      bytes = contents;
    } else if (old_file->second != contents) {
      return "changed: " + name;
    }
  }
  return fresh == 1 ? bytes : std::to_string(fresh) + " new files";
}

bool is_leftover(const std::string& name) {
  return name.ends_with(".bom-old") || name.ends_with(".bom-new") || name.find(".bom-part-") != std::string::npos;
}

bool is_backup(const std::string& name) { return name.ends_with(".BAK"); }

void empty_directory(const TempDir& where) {
  for (const auto& entry : fs::directory_iterator(where.path())) fs::remove_all(entry.path());
}

constexpr std::uint16_t K_F = 0x2166;  // the critical error's Fail
constexpr std::uint16_t K_R = 0x1372;  // its Retry

enum class Kind { kDeviceFail, kDeviceRetry, kRefused, kDiskFull, kDiskFullMidWrite };

constexpr FaultOperation OPERATIONS[] = {FaultOperation::kOpen,  FaultOperation::kCreate, FaultOperation::kRead,
                                         FaultOperation::kWrite, FaultOperation::kSeek,   FaultOperation::kClose,
                                         FaultOperation::kDelete, FaultOperation::kRename, FaultOperation::kFind};

const char* operation_name(FaultOperation operation) {
  static const char* names[] = {"open", "create", "read", "write", "seek", "close", "delete", "rename", "find"};
  return names[static_cast<int>(operation)];
}

class WriteFaultSweep : public FilesFixture {
 public:
  // The paths' lambdas reach the fixture through a reference.
  using FilesFixture::dir;
  using FilesFixture::doc_name;
  using FilesFixture::ed;
  using FilesFixture::keys;
  using FilesFixture::name_document;
  using FilesFixture::pc;
  using FilesFixture::prog_dir;
  using FilesFixture::set_lines;
  using FilesFixture::type;

 protected:
  // One write path: what it finds on the disk and in the editor, the keys
  // its own prompts take, the command, and what must hold after a failure.
  struct Path {
    const char* title;
    std::function<void(WriteFaultSweep&)> arrange;
    std::function<void(WriteFaultSweep&)> prompt_keys;
    std::function<int(WriteFaultSweep&)> run;
    // Called after a failed run (result 0): the editor's own state.
    std::function<void(WriteFaultSweep&, const std::string& at)> after_failure;
    // Several files, each written whole or not at all (save all stops at
    // the first failure, the files before it saved).
    bool several_files = false;
    // A success may land in another place than a clean run's (a rescue).
    bool lands_anywhere = false;
  };

  Snapshot disk() const {
    Snapshot all = snapshot_of(dir, "C/");
    Snapshot program = snapshot_of(prog_dir, "P/");
    all.insert(program.begin(), program.end());
    return all;
  }

  struct Clean {
    Snapshot before, after;
    std::array<int, 9> counts{};
    std::vector<std::uint64_t> write_ends;  // bytes written by the end of each write
  };

  // A new editor on empty directories.
  void restart() {
    start(FilesOptions());
    empty_directory(dir);
    empty_directory(prog_dir);
  }

  Clean clean_run(const Path& path) {
    Clean clean;
    restart();
    path.arrange(*this);
    clean.before = disk();
    path.prompt_keys(*this);
    pc->faults().reset_counts();
    pc->faults().set_checkpoint_hook([&](std::string_view step) {
      if (step == "write") clean.write_ends.push_back(pc->faults().bytes_written());
    });
    EXPECT_EQ(path.run(*this), 1) << path.title << ": the clean run failed";
    pc->faults().set_checkpoint_hook(nullptr);
    EXPECT_EQ(keys_left(), 0u) << path.title << ": the clean run asked something unexpected";
    for (FaultOperation op : OPERATIONS) clean.counts[static_cast<int>(op)] = pc->faults().count(op);
    clean.after = disk();
    EXPECT_NE(clean.after, clean.before) << path.title << ": the clean run wrote nothing";
    return clean;
  }

  // One fault point; returns a description of what went wrong, empty when all held.
  void try_fault(const Path& path, const Clean& clean, const std::string& at,
                 const std::function<void(FaultInjector&)>& inject, bool retry, bool cleanup_fault = false) {
    restart();
    path.arrange(*this);
    ASSERT_EQ(differences(clean.before, disk()), "") << at;
    path.prompt_keys(*this);
    const std::size_t own_keys = keys_left();
    // Answers for whatever the failure shows: Retry once when asked to, then Fail.
    if (retry) keys({K_R});
    for (int i = 0; i < 6; ++i) keys({K_F});
    inject(pc->faults());
    const int result = path.run(*this);
    const std::size_t answered = own_keys + (retry ? 1 : 0) + 6 - keys_left();
    pc->faults().clear();
    ++tried;
    const Snapshot now = disk();
    if (result == 1) {
      // A success must be the whole success. A leftover that could not be
      // removed afterwards stays; the next load offers it.
      Snapshot left = now;
      if (cleanup_fault)
        std::erase_if(left, [&](const auto& file) { return !clean.after.count(file.first) && is_leftover(file.first); });
      if (!retry && answered > own_keys) {
        // A backup refused its name: the save went ahead and said that no
        // backup was kept. The older backup stays as it was.
        Snapshot expected = clean.after;
        for (auto it = expected.begin(); it != expected.end();) {
          if (!is_backup(it->first)) {
            ++it;
            continue;
          }
          auto old_backup = clean.before.find(it->first);
          if (old_backup == clean.before.end()) it = expected.erase(it);
          else (it++)->second = old_backup->second;
        }
        EXPECT_EQ(differences(expected, left), "") << at << ": saved without its backup, but the files differ";
        return;
      }
      if (path.lands_anywhere) {
        EXPECT_EQ(one_new_file(clean.before, left), one_new_file(clean.before, clean.after))
            << at << ": not one whole new file";
      } else {
        EXPECT_EQ(differences(clean.after, left), "") << at << ": reported written, but the files differ";
      }
    } else if (path.several_files) {
      EXPECT_EQ(mixed_differences(clean.before, clean.after, now), "") << at << ": a file is neither old nor new";
      EXPECT_GT(answered, own_keys) << at << ": the failure was not shown";
      if (path.after_failure) path.after_failure(*this, at);
    } else {
      EXPECT_EQ(differences(clean.before, now), "") << at << ": a failed write changed or left files";
      EXPECT_GT(answered, own_keys) << at << ": the failure was not shown";
      if (path.after_failure) path.after_failure(*this, at);
      // The editor goes on: the same command now works.
      mem->reset();
      path.prompt_keys(*this);
      EXPECT_EQ(path.run(*this), 1) << at << ": the command did not work after the fault";
      EXPECT_EQ(differences(clean.after, disk()), "") << at << ": the run after the fault wrote other files";
    }
  }

  void sweep(const Path& path) {
    tried = 0;
    const Clean clean = clean_run(path);
    if (HasFailure()) return;
    for (FaultOperation op : OPERATIONS) {
      const int n = clean.counts[static_cast<int>(op)];
      for (int k = 0; k < n; ++k) {
        const std::string at = std::string(path.title) + ": " + operation_name(op) + " " + std::to_string(k + 1) +
                               " of " + std::to_string(n);
        const bool cleanup = op == FaultOperation::kDelete;
        try_fault(path, clean, at + " (device fault, Fail)",
                  [&](FaultInjector& f) { f.fail_after(op, EIO, k); }, false, cleanup);
        try_fault(path, clean, at + " (device fault, Retry)",
                  [&](FaultInjector& f) { f.fail_after(op, EIO, k); }, true, cleanup);
        try_fault(path, clean, at + " (refused)", [&](FaultInjector& f) { f.fail_after(op, EACCES, k); }, false,
                  cleanup);
        if (HasFailure()) return;
      }
    }
    std::uint64_t start_of_write = 0;
    for (std::size_t w = 0; w < clean.write_ends.size(); ++w) {
      const std::uint64_t end = clean.write_ends[w];
      const std::string at = std::string(path.title) + ": disk full at write " + std::to_string(w + 1) + " of " +
                             std::to_string(clean.write_ends.size());
      try_fault(path, clean, at, [&](FaultInjector& f) { f.set_free_space('C', start_of_write); }, false);
      if (end - start_of_write > 1)
        try_fault(path, clean, at + " (mid-write)",
                  [&](FaultInjector& f) { f.set_free_space('C', start_of_write + (end - start_of_write) / 2); },
                  false);
      start_of_write = end;
      if (HasFailure()) return;
    }
    std::printf("%s: %d fault points\n", path.title, tried);
  }


 public:
  void mark_lines(int first, int last) {
    BlockState& b = ed->text.block;
    b.block_kind = BLOCK_LINE;
    b.block_start_line = static_cast<std::uint16_t>(first);
    b.block_start_col = 0;
    b.block_end_line = static_cast<std::uint16_t>(last);
    b.block_end_col = 0;
    b.block_shown = 1;
  }

  static std::vector<std::string> text(const std::string& tag) {
    std::vector<std::string> lines;
    // Past the I/O buffer, so that a save takes several writes.
    for (int i = 0; i < 450; ++i) lines.push_back(tag + " " + std::to_string(i) + std::string(120, '.'));
    return lines;
  }

  static void stays_modified(WriteFaultSweep& t, const std::string& at) {
    EXPECT_EQ(t.ed->text.doc.modified, 1) << at << ": a failed save cleared modified";
  }

  int tried = 0;
};

const std::string OLD = "the previous contents\r\n\x1A";

TEST_F(WriteFaultSweep, DocumentSave) {
  for (int backup : {0, 1}) {
    sweep({backup ? "save with backup" : "save",
           [backup](WriteFaultSweep& t) {
             t.ed->settings().backup_on_save = static_cast<std::uint16_t>(backup);
             t.dir.write("DOC.TXT", OLD);
             t.dir.write("DOC.BAK", "an older backup\r\n\x1A");
             t.set_lines(text("doc"));
             t.name_document("C:\\DOC.TXT");
             t.ed->text.doc.modified = 1;
           },
           [](WriteFaultSweep&) {},
           [](WriteFaultSweep& t) {
             return save_document(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                                  t.ed->files, t.ed->io_buffer);
           },
           stays_modified});
  }
}

TEST_F(WriteFaultSweep, DocumentSaveOverAHardLinkedFile) {
  sweep({"save in place",
         [](WriteFaultSweep& t) {
           t.ed->settings().backup_on_save = 0;
           t.dir.write("A.TXT", OLD);
           fs::create_hard_link(t.dir / "A.TXT", t.dir / "B.TXT");
           t.set_lines(text("linked"));
           t.name_document("C:\\A.TXT");
           t.ed->text.doc.modified = 1;
         },
         [](WriteFaultSweep&) {},
         [](WriteFaultSweep& t) {
           return save_document(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                                t.ed->files, t.ed->io_buffer);
         },
         stays_modified});
}

TEST_F(WriteFaultSweep, SaveAs) {
  sweep({"save as",
         [](WriteFaultSweep& t) {
           t.ed->settings().backup_on_save = 0;
           t.dir.write("DOC.TXT", OLD);
           t.set_lines(text("as"));
           t.name_document("C:\\DOC.TXT");
           t.ed->text.doc.modified = 1;
         },
         [](WriteFaultSweep& t) {
           t.type("other.txt");
           t.keys({K_ENTER});
         },
         [](WriteFaultSweep& t) {
           return save_document_as(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                                   t.ed->files, t.ed->io_buffer);
         },
         [](WriteFaultSweep& t, const std::string& at) {
           stays_modified(t, at);
           EXPECT_EQ(t.doc_name(), "C:\\DOC.TXT") << at << ": a failed save-as renamed the document";
         }});
}

TEST_F(WriteFaultSweep, SaveAll) {
  sweep({"save all",
         [](WriteFaultSweep& t) {
           t.ed->settings().backup_on_save = 0;
           t.dir.write("A.TXT", OLD);
           t.set_lines(text("first"));
           t.name_document("C:\\A.TXT");
           t.ed->text.doc.modified = 1;
           switch_area(t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, 1);
           t.set_lines(text("second"));
           t.name_document("C:\\B.TXT");
           t.ed->text.doc.modified = 1;
           switch_area(t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, 0);
         },
         [](WriteFaultSweep&) {},
         [](WriteFaultSweep& t) {
           return save_all_documents(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                                     t.ed->files, t.ed->io_buffer);
         },
         [](WriteFaultSweep& t, const std::string& at) {
           // The area whose file was not written is still modified; the one active stays active.
           EXPECT_EQ(t.ed->text.cur_area, 0) << at;
           const bool a_written = t.dir.read("A.TXT") != OLD;
           const bool b_written = t.dir.exists("B.TXT");
           switch_area(t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, 1);
           EXPECT_EQ(t.ed->text.doc.modified, b_written ? 0 : 1) << at;
           switch_area(t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, 0);
           EXPECT_EQ(t.ed->text.doc.modified, a_written ? 0 : 1) << at;
         },
         true});
}

TEST_F(WriteFaultSweep, BlockWrite) {
  for (bool exists : {true, false}) {
    sweep({exists ? "block write over a file" : "block write to a new file",
           [exists](WriteFaultSweep& t) {
             t.ed->settings().backup_on_save = 0;
             if (exists) t.dir.write("BLOCK.TXT", OLD);
             t.set_lines(text("block"));
             t.mark_lines(2, 440);
           },
           [exists](WriteFaultSweep& t) {
             t.type("block.txt");
             t.keys({K_ENTER});
             if (exists) t.keys({K_Y});  // write over it
           },
           [](WriteFaultSweep& t) {
             return write_block_file(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                                     t.ed->io_buffer);
           },
           nullptr});
  }
}

TEST_F(WriteFaultSweep, BlockAppend) {
  for (bool exists : {true, false}) {
    sweep({exists ? "block append" : "block append to a new file",
           [exists](WriteFaultSweep& t) {
             if (exists) t.dir.write("LOG.TXT", OLD);
             t.set_lines(text("appended"));
             t.mark_lines(1, 450);
           },
           [](WriteFaultSweep& t) {
             t.type("log.txt");
             t.keys({K_ENTER});
           },
           [](WriteFaultSweep& t) {
             return append_block_file(t.ed->pc, t.ed->settings(), t.ed->text, t.ed->screen, t.ed->input, t.ed->ui,
                                      t.ed->io_buffer);
           },
           nullptr});
  }
}

TEST_F(WriteFaultSweep, Rescue) {
  // A rescue that fails beside the document goes on to the program
  // directory: wherever it lands, one new file holds the whole text.
  sweep({"rescue",
         [](WriteFaultSweep& t) {
           t.dir.write("DOC.TXT", OLD);
           t.set_lines(text("rescued"));
           t.name_document("C:\\DOC.TXT");
           t.ed->text.doc.modified = 1;
         },
         [](WriteFaultSweep&) {},
         [](WriteFaultSweep& t) {
           const std::vector<RescueOutcome> rescued =
               rescue_modified_areas(t.ed->pc, t.ed->places, t.ed->settings(), t.ed->text);
           return rescued.size() == 1 && !rescued[0].path.empty() && fs::exists(rescued[0].path) ? 1 : 0;
         },
         nullptr, false, true});
}

}  // namespace
}  // namespace bom::test
