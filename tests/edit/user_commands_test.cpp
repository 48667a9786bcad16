// The Run menu's placeholders: what each expands to, and hostile file names
// that reach the command as one argument each and run nothing.
#include "edit/user_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "../pc/temp_dir.h"
#include "chars/korean_literal.h"

namespace bom {
namespace {

// One table row: the command and path parts that go in, the line and flag that must come out. The
// flag is compared in every row, so rows without %T also prove that it stays false.
struct ExpandCase {
  const char* command;
  DocumentPathParts parts;
  const char* expanded;
  bool text_mode;
};

// The directory part keeps its final slash and the extension its dot, so the three parts put end
// to end give the path: /docs/LETTER.TXT.
const DocumentPathParts kLetter{"/docs/", "LETTER", ".TXT"};
const DocumentPathParts kAtRoot{"/", "LETTER", ".TXT"};
const DocumentPathParts kNone{};

TEST(ExpandUserCommand, Table) {
  // Each part is quoted by itself, and the shell joins quoted strings that touch: '/docs/''LETTER'
  // is one word. %P loses its final slash when it stands alone but keeps it in front of %N; the
  // root stays '/'. In "100%%N" the first percent sign is plain text and the second begins %N, so
  // %% is no escape. Empty parts leave nothing behind, not even a pair of quotes.
  const ExpandCase cases[] = {
      {"%P", kLetter, "'/docs'", false},
      {"%P%N", kLetter, "'/docs/''LETTER'", false},
      {"%N%E", kLetter, "'LETTER''.TXT'", false},
      {"%p%n%e", kLetter, "'/docs/''LETTER''.TXT'", false},
      {"%P", kAtRoot, "'/'", false},
      {"cc %P%N%E -o %N", kLetter, "cc '/docs/''LETTER''.TXT' -o 'LETTER'", false},
      {"ls %T", kLetter, "ls ", true},
      {"%t%N", kLetter, "'LETTER'", true},
      {"echo %X", kLetter, "echo %X", false},
      {"echo 100%%N", kLetter, "echo 100%'LETTER'", false},
      {"echo %", kLetter, "echo %", false},
      {"wc -l %P%N%E", kNone, "wc -l ", false},
      {"no placeholders", kLetter, "no placeholders", false},
  };
  for (const ExpandCase& c : cases) {
    const ExpandedCommand out = expand_user_command(c.command, c.parts);
    EXPECT_EQ(out.line, c.expanded) << c.command;
    EXPECT_EQ(out.text_mode, c.text_mode) << c.command;
  }
}

// A command line holds Johab, as every text the editor keeps (a pasted
// word, a Hangul title); the shell gets UTF-8, the names' own bytes kept.
TEST(HostCommand, TheLineGoesInUtf8) {
  const ExpandedCommand out = host_command("grep 한글 %N%E %T"_j, {"/d/", "새 문서", ".txt"});
  // The space before %T stays after the flag has been taken out, hence the blank at the end.
  EXPECT_EQ(out.line, "grep 한글 '새 문서''.txt' ");
  EXPECT_TRUE(out.text_mode);
  EXPECT_EQ(host_command("echo %X", kLetter).line, "echo %X");
}

TEST(ShellQuoted, EmbeddedQuotes) {
  // A quote inside the text closes the string, adds an escaped quote and opens the string again.
  // Empty text still gives a pair of quotes, which the shell counts as an argument.
  EXPECT_EQ(shell_quoted("it's"), "'it'\\''s'");
  EXPECT_EQ(shell_quoted(""), "''");
}

// What the shell passes to the command: every argument in brackets.
std::string run_shell(const std::string& line) {
  std::string out;
  // popen already passes its text to a shell, so the line is quoted once more to reach the inner
  // sh as a single -c argument.
  FILE* pipe = popen(("/bin/sh -c " + shell_quoted(line)).c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::size_t entries(const std::string& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(ExpandUserCommand, HostileNamesReachTheCommandAsOneArgumentAndRunNothing) {
  const char* names[] = {"a b.txt", "it's.txt", "x;rm -rf y.txt", "$(touch pwned).txt", "`touch pwned2`.txt",
                         "q\"uo'te's.txt", "new\nline.txt"};
  for (const char* file : names) {
    test::TempDir dir;
    // This file would disappear if the rm in the third name ever ran.
    dir.write("y.txt", "keep");
    dir.write(file, "doc");
    const std::string path = dir.path() + "/" + file;
    const std::size_t dot = std::string(file).rfind('.');
    // The split is at the last dot: "it's.txt" has it at index 4, giving "it's" and ".txt".
    const DocumentPathParts parts{dir.path() + "/", std::string(file, dot), std::string(file + dot)};
    const std::size_t before = entries(dir.path());
    // printf repeats its format for each argument, so a name split in two would show an extra pair
    // of brackets. The cd makes any file created by a name land in the directory whose entries are
    // counted.
    const ExpandedCommand command = expand_user_command("cd %P && printf '[%s]' %P%N%E %N", parts);
    EXPECT_EQ(run_shell(command.line), "[" + path + "][" + std::string(file, dot) + "]") << file;
    EXPECT_EQ(entries(dir.path()), before) << file;
    EXPECT_EQ(dir.read("y.txt"), "keep") << file;
    EXPECT_FALSE(std::filesystem::exists("pwned")) << file;
  }
}

}  // namespace
}  // namespace bom
