// Opening a file to be read as text: what is not a plain file (a FIFO, a
// device, a directory) is refused at once without blocking, a link or
// another user's file where the rule wants the user's own, and the reads
// end at the length the file had when opened and once the editor is told
// to end.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "pc/pc.h"
#include "pc/termination_signal.h"
#include "temp_dir.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

class PlainFileOpen : public testing::Test {
 protected:
  PlainFileOpen() {
    PcSettings settings;
    settings.heap_bytes = 64 * 1024;
    settings.drives[2] = dir.path();
    settings.drives[4] = "/dev";  // E:
    settings.start_directory = dir.path();
    pc = std::make_unique<Pc>(settings);
  }

  // The bytes read through the handle to its end.
  std::string read_all(DosHandle handle) {
    std::string bytes;
    char buffer[64];
    for (;;) {
      auto got = pc->files().read(handle, buffer, sizeof buffer);
      if (!got.ok() || got.value == 0) break;
      bytes.append(buffer, got.value);
    }
    return bytes;
  }

  TempDir dir;
  std::unique_ptr<Pc> pc;
};

struct Case {
  const char* title;
  std::function<void(const TempDir&)> arrange;
  const char* path;
  PlainFileRule rule;
  PlainFileRefusal refused;  // kNone: opened, and the text is "text"
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.title; }

class PlainFileCases : public PlainFileOpen, public testing::WithParamInterface<Case> {};

TEST_P(PlainFileCases, OpensOnlyWhatMayBeRead) {
  const Case& c = GetParam();
  c.arrange(dir);
  if (IsSkipped()) return;
  PlainFileRefusal refused = PlainFileRefusal::kNone;
  auto opened = pc->files().open_plain_file(c.path, c.rule, refused);
  EXPECT_EQ(refused, c.refused);
  if (c.refused == PlainFileRefusal::kNone) {
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(read_all(opened.value), "text");
    pc->files().close(opened.value);
  } else {
    EXPECT_EQ(opened.error, DosError::kAccessDenied);
  }
  EXPECT_EQ(pc->files().open_count(), 0);
}

void plain(const TempDir& dir) { dir.write("PLAIN.TXT", "text"); }

void link_to_plain(const TempDir& dir) {
  plain(dir);
  fs::create_symlink(dir / "PLAIN.TXT", dir / "LINK.TXT");
}

void not_ours(const TempDir& dir) {
  plain(dir);
  // Another user's file; only the superuser can make one (the tests run as root in CI).
  if (::chown((dir / "PLAIN.TXT").c_str(), 2002, 2002) != 0) GTEST_SKIP() << "cannot give a file away";
}

INSTANTIATE_TEST_SUITE_P(
    Pc, PlainFileCases,
    testing::Values(
        Case{"plain_file", plain, "C:\\PLAIN.TXT", PlainFileRule::kOurOwn, PlainFileRefusal::kNone},
        // The open of a FIFO without a writer would wait for ever.
        Case{"fifo", [](const TempDir& d) { ::mkfifo((d / "PIPE.TXT").c_str(), 0600); }, "C:\\PIPE.TXT",
             PlainFileRule::kAny, PlainFileRefusal::kNotPlain},
        Case{"dev_zero", [](const TempDir&) {}, "E:\\ZERO", PlainFileRule::kAny, PlainFileRefusal::kNotPlain},
        Case{"dev_urandom", [](const TempDir&) {}, "E:\\URANDOM", PlainFileRule::kAny, PlainFileRefusal::kNotPlain},
        Case{"dev_null", [](const TempDir&) {}, "E:\\NULL", PlainFileRule::kAny, PlainFileRefusal::kNotPlain},
        Case{"directory", [](const TempDir& d) { d.make_dir("SUB"); }, "C:\\SUB", PlainFileRule::kAny,
             PlainFileRefusal::kNotPlain},
        Case{"link_followed", link_to_plain, "C:\\LINK.TXT", PlainFileRule::kAny, PlainFileRefusal::kNone},
        Case{"link_refused", link_to_plain, "C:\\LINK.TXT", PlainFileRule::kOurOwn, PlainFileRefusal::kLink},
        Case{"link_to_nothing",
             [](const TempDir& d) { fs::create_symlink(d / "GONE.TXT", d / "LINK.TXT"); }, "C:\\LINK.TXT",
             PlainFileRule::kOurOwn, PlainFileRefusal::kLink},
        Case{"link_to_a_fifo",
             [](const TempDir& d) {
               ::mkfifo((d / "PIPE").c_str(), 0600);
               fs::create_symlink(d / "PIPE", d / "LINK.TXT");
             },
             "C:\\LINK.TXT", PlainFileRule::kAny, PlainFileRefusal::kNotPlain},
        Case{"another_users_file_read_as_a_document", not_ours, "C:\\PLAIN.TXT", PlainFileRule::kAny,
             PlainFileRefusal::kNone},
        Case{"another_users_file_as_ours", not_ours, "C:\\PLAIN.TXT", PlainFileRule::kOurOwn,
             PlainFileRefusal::kNotOurs}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.title); });

TEST_F(PlainFileOpen, ReadsEndAtTheLengthTheFileHadWhenOpened) {
  dir.write("GROWS.TXT", "text");
  PlainFileRefusal refused;
  auto opened = pc->files().open_plain_file("C:\\GROWS.TXT", PlainFileRule::kAny, refused);
  ASSERT_TRUE(opened.ok());
  // Another program goes on writing it (as it would without end).
  std::ofstream(dir / "GROWS.TXT", std::ios::binary | std::ios::app) << "more and more";
  EXPECT_EQ(read_all(opened.value), "text");
  pc->files().close(opened.value);
}

TEST_F(PlainFileOpen, AReadEndsOnceTheEditorIsToldToEnd) {
  // The request stays noted for the whole process: the child takes it.
  std::string big(200000, 'x');
  dir.write("BIG.TXT", big);
  const pid_t child = ::fork();
  if (child == 0) {
    watch_termination_signals();
    PlainFileRefusal refused;
    auto opened = pc->files().open_plain_file("C:\\BIG.TXT", PlainFileRule::kAny, refused);
    if (!opened.ok()) ::_exit(2);
    int reads = 0;
    // SIGTERM comes during the read: after its first piece.
    pc->faults().set_checkpoint_hook([&](std::string_view step) {
      if (step == "read" && ++reads == 1) ::raise(SIGTERM);
    });
    char buffer[1000];
    auto first = pc->files().read(opened.value, buffer, sizeof buffer);
    if (!first.ok() || first.value != sizeof buffer) ::_exit(3);
    auto next = pc->files().read(opened.value, buffer, sizeof buffer);
    ::_exit(next.error == DosError::kReadFault && reads == 1 ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the signal was not caught";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace bom::test
