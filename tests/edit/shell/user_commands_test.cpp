// The Run menu's placeholders: what each expands to, and hostile file names
// that reach the command as one argument each and run nothing.
#include "edit/shell/user_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "../pc/temp_dir.h"
#include "chars/korean_literal.h"

namespace bom {
namespace {

// The part of a text the shell reads as one word standing for the text
// itself: in single quotes, an embedded quote as '\''. Only the tests build
// command lines of their own; the editor passes names in the environment.
std::string shell_quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  quoted += '\'';
  return quoted;
}

struct ExpandCase {
  const char* command;
  DocumentPathParts parts;
  const char* line;   // for the shell
  const char* shown;  // for the user
  bool text_mode;
};

const DocumentPathParts kLetter{"/docs/", "LETTER", ".TXT"};
const DocumentPathParts kAtRoot{"/", "LETTER", ".TXT"};
const DocumentPathParts kNone{};

TEST(ExpandUserCommand, Table) {
  const ExpandCase cases[] = {
      {"%P", kLetter, R"("${BOM_PATH}")", "/docs", false},
      {"%P%N", kLetter, R"("${BOM_PATH}"/"${BOM_NAME}")", "/docs/LETTER", false},
      {"%N%E", kLetter, R"("${BOM_NAME}""${BOM_EXT}")", "LETTER.TXT", false},
      {"%p%n%e", kLetter, R"("${BOM_PATH}"/"${BOM_NAME}""${BOM_EXT}")", "/docs/LETTER.TXT", false},
      {"%P", kAtRoot, R"("${BOM_PATH}")", "/", false},
      {"%P%N", kAtRoot, R"("${BOM_PATH}""${BOM_NAME}")", "/LETTER", false},
      {"cc %P%N%E -o %N", kLetter, R"(cc "${BOM_PATH}"/"${BOM_NAME}""${BOM_EXT}" -o "${BOM_NAME}")",
       "cc /docs/LETTER.TXT -o LETTER", false},
      {R"(echo "%N" '%N' "a%E")", kLetter, R"(echo "${BOM_NAME}" ''"${BOM_NAME}"'' "a${BOM_EXT}")",
       R"(echo "LETTER" 'LETTER' "a.TXT")", false},
      {"ls %T", kLetter, "ls ", "ls ", true},
      {"%t%N", kLetter, R"("${BOM_NAME}")", "LETTER", true},
      {"echo %X", kLetter, "echo %X", "echo %X", false},
      {"echo 100%%N", kLetter, R"(echo 100%"${BOM_NAME}")", "echo 100%LETTER", false},
      {"echo %", kLetter, "echo %", "echo %", false},
      {"wc -l %P%N%E", kNone, "wc -l ", "wc -l ", false},
      {"no placeholders", kLetter, "no placeholders", "no placeholders", false},
  };
  for (const ExpandCase& c : cases) {
    const ExpandedCommand out = expand_user_command(c.command, c.parts);
    EXPECT_EQ(out.line, c.line) << c.command;
    EXPECT_EQ(out.shown, c.shown) << c.command;
    EXPECT_EQ(out.text_mode, c.text_mode) << c.command;
  }
  const CommandEnvironment letter{{"BOM_PATH", "/docs"}, {"BOM_NAME", "LETTER"}, {"BOM_EXT", ".TXT"}};
  EXPECT_EQ(expand_user_command("x", kLetter).environment, letter);
  EXPECT_EQ(expand_user_command("x", kAtRoot).environment[0].second, "/");
}

// A command line holds Johab, as every text the editor keeps (a pasted
// word, a Hangul title); the shell gets UTF-8, the names' own bytes kept.
TEST(HostCommand, TheLineGoesInUtf8) {
  const ExpandedCommand out = host_command("grep 한글 %N%E %T"_j, {"/d/", "새 문서", ".txt"});
  EXPECT_EQ(out.line, R"(grep 한글 "${BOM_NAME}""${BOM_EXT}" )");
  EXPECT_EQ(out.shown, "grep 한글 새 문서.txt ");
  EXPECT_TRUE(out.text_mode);
  EXPECT_EQ(host_command("echo %X", kLetter).line, "echo %X");
}

TEST(ShellQuoted, EmbeddedQuotes) {
  EXPECT_EQ(shell_quoted("it's"), "'it'\\''s'");
  EXPECT_EQ(shell_quoted(""), "''");
}

// What /bin/sh passes to the command run in dir with the command's
// environment: every argument in brackets.
std::string run_shell(const std::string& dir, const ExpandedCommand& command) {
  for (const auto& [name, value] : command.environment) setenv(name.c_str(), value.c_str(), 1);
  std::string out;
  FILE* pipe = popen(("cd " + shell_quoted(dir) + " && /bin/sh -c " + shell_quoted(command.line)).c_str(), "r");
  for (const auto& [name, value] : command.environment) unsetenv(name.c_str());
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

// Each place a placeholder can stand in, for the shell: the command line
// and what the command must get, where NAME is the document's file name,
// PATH its full path and "./" is put before a name that begins with '-'
// when it starts the word.
struct QuotingCase {
  const char* context;
  const char* command;
  const char* printed;
};

std::string with_parts(std::string text, const std::string& name, const std::string& path, bool dash) {
  if (!dash) {
    if (const std::size_t at = text.find("./"); at != std::string::npos) text.erase(at, 2);
  }
  for (std::size_t at; (at = text.find("NAME")) != std::string::npos;) text.replace(at, 4, name);
  for (std::size_t at; (at = text.find("PATH")) != std::string::npos;) text.replace(at, 4, path);
  return text;
}

TEST(ExpandUserCommand, HostileNamesArriveAsTheirBytesInEveryQuotingAndRunNothing) {
  const char* names[] = {"a b.txt",        "it's.txt",         "a'b.txt",          "x;rm -rf y.txt",
                         "$(touch PWN).txt", "`touch PWN`.txt", "q\"uo'te's.txt",   "new\nline.txt",
                         "-rf.txt",        "*.txt",            "$HOME.txt",        "back\\slash.txt",
                         "${IFS}x.txt",    "\\$(touch PWN).txt", "!x&y|z.txt",     "한글 문서.txt",
                         "\xE9t\xE9.txt"};
  const QuotingCase contexts[] = {
      {"outside quotes", "printf '[%s]' %N%E", "[./NAME]"},
      {"in double quotes", "printf '[%s]' \"%N%E\"", "[./NAME]"},
      {"in single quotes", "printf '[%s]' '%N%E'", "[./NAME]"},
      {"after text in double quotes", "printf '[%s]' \"x%N%E\"", "[xNAME]"},
      {"after text in single quotes", "printf '[%s]' 'x%N%E'", "[xNAME]"},
      {"between quoted words", "printf '[%s]' 'a'%N\"%E\"'b'", "[aNAMEb]"},
      {"the whole path", "printf '[%s]' %P%N%E \"%P%N%E\" '%P%N%E'", "[PATH][PATH][PATH]"},
      {"after cd", "cd %P && printf '[%s]' %N%E", "[./NAME]"},
      {"in a command substitution in double quotes", "printf '[%s]' \"$(printf '%s' \"%N%E\")\"", "[./NAME]"},
      {"in back quotes", "printf '[%s]' \"`printf '(%s)' '%N%E'`\"", "[(./NAME)]"},
      {"after a backslash", "printf '[%s]' \\%N%E", "[./NAME]"},
      {"after a backslash in double quotes", "printf '[%s]' \"\\%N%E\"", "[\\NAME]"},
      {"after an escaped quote", "printf '[%s]' \\\"%N%E\\\"", "[\"NAME\"]"},
  };
  test::TempDir dir;
  dir.write("y.txt", "keep");
  for (const char* file : names) {
    const std::string name(file);
    const std::size_t dot = name.rfind('.');
    const DocumentPathParts parts{dir.path() + "/", name.substr(0, dot), name.substr(dot)};
    for (const QuotingCase& c : contexts) {
      SCOPED_TRACE(std::string(c.context) + ": " + name);
      const std::size_t before = entries(dir.path());
      const ExpandedCommand command = expand_user_command(c.command, parts);
      EXPECT_EQ(command.line.find(parts.name), std::string::npos) << command.line;
      EXPECT_EQ(run_shell(dir.path(), command), with_parts(c.printed, name, dir.path() + "/" + name, name[0] == '-'))
          << command.line;
      EXPECT_EQ(entries(dir.path()), before);
      EXPECT_EQ(dir.read("y.txt"), "keep");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/PWN"));
}

}  // namespace
}  // namespace bom
