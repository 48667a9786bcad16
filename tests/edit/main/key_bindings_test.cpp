// The key tables against the command table and against the help text the
// user reads (bom.hlp as the build puts it into the program directory): each
// key the help names runs the command the help describes next to it, every
// bound key is in the help, and the help names no prefix key that is unbound.

#include "edit/main/key_bindings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chars/utf8_johab.h"

namespace bom {
namespace {

// Says which table a key is looked up in. The same key code can stand in several tables, so a key
// is identified by the pair of table and code.
enum class Table { kPlain, kCtrlK, kCtrlQ, kCtrlO };

// kPlain is handled by the default branch, so a new table without a case of its own would be
// searched as the single keys.
std::span<const KeyBinding> bindings_of(Table table) {
  switch (table) {
    case Table::kCtrlK: return ctrl_k_keys();
    case Table::kCtrlQ: return ctrl_q_keys();
    case Table::kCtrlO: return ctrl_o_keys();
    default: return plain_keys();
  }
}

// Used only in failure messages, written the way the help writes the prefixes.
const char* table_name(Table table) {
  switch (table) {
    case Table::kCtrlK: return "^K";
    case Table::kCtrlQ: return "^Q";
    case Table::kCtrlO: return "^O";
    default: return "single";
  }
}

using BoundKey = std::pair<Table, KeyCode>;

// The keys as the help writes them.
const std::map<std::string, KeyCode>& named_keys() {
  // Built once and shared by reference. The names are UTF-8 and must match the help's spelling to
  // the letter, capitals included, because parse_keys looks up whole tokens.
  static const std::map<std::string, KeyCode> keys = {
      {"←", KEY_LEFT}, {"→", KEY_RIGHT}, {"↑", KEY_UP}, {"↓", KEY_DOWN},
      {"Home", KEY_HOME}, {"End", KEY_END}, {"PgUp", KEY_PGUP}, {"PgDn", KEY_PGDN},
      {"Ins", KEY_INS}, {"Del", KEY_DEL}, {"Backspace", KEY_BACKSPACE}, {"Enter", KEY_ENTER},
      {"TAB", KEY_TAB}, {"Esc", KEY_ESC},
      {"Ctrl-←", KEY_CTRL_LEFT}, {"Ctrl-→", KEY_CTRL_RIGHT}, {"Ctrl-Home", KEY_CTRL_HOME},
      {"Ctrl-End", KEY_CTRL_END}, {"Ctrl-PgUp", KEY_CTRL_PGUP}, {"Ctrl-PgDn", KEY_CTRL_PGDN},
      {"Shift-F9", KEY_SHIFT_F9}, {"Ctrl-F9", KEY_CTRL_F9},
      {"F1", KEY_F1}, {"F2", KEY_F2}, {"F3", KEY_F3}, {"F4", KEY_F4}, {"F5", KEY_F5},
      {"F6", KEY_F6}, {"F7", KEY_F7}, {"F8", KEY_F8}, {"F9", KEY_F9}, {"F10", KEY_F10},
      {"Alt-A", KEY_ALT_A}, {"Alt-D", KEY_ALT_D}, {"Alt-G", KEY_ALT_G}, {"Alt-K", KEY_ALT_K},
      {"Alt-J", KEY_ALT_J}, {"Alt-L", KEY_ALT_L}, {"Alt-N", KEY_ALT_N}, {"Alt-R", KEY_ALT_R}, {"Alt-S", KEY_ALT_S},
      {"Alt-T", KEY_ALT_T}, {"Alt-U", KEY_ALT_U}, {"Alt-W", KEY_ALT_W}, {"Alt-X", KEY_ALT_X},
      {"Alt-Z", KEY_ALT_Z}, {"Alt-Q", KEY_ALT_Q},
      {"Alt-F3", KEY_ALT_F3}, {"Alt-1", KEY_ALT_1}, {"Alt-2", KEY_ALT_2}, {"Alt-3", KEY_ALT_3},
  };
  return keys;
}

// A prefix's second key as dispatch reads it: a letter as its control code.
KeyCode second_key(const std::string& token) {
  // Names and Korean words take more than one byte and give KEY_NONE, which the callers take as no
  // second key.
  if (token.size() != 1) return KEY_NONE;
  const char c = token[0];
  // C is 0x43 and becomes 3, the code of Ctrl-C. Digits are passed on as they are, so ^K 1 is
  // looked up under the character 1.
  if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(c & 0x1F);
  return static_cast<KeyCode>(c);
}

// Matches the whole token only, so "^KC" written without a space is no prefix.
std::optional<Table> prefix_table(const std::string& token) {
  if (token == "^K") return Table::kCtrlK;
  if (token == "^Q") return Table::kCtrlQ;
  if (token == "^O") return Table::kCtrlO;
  return std::nullopt;
}

// "^K C", "^S", "Ctrl-Home"... of a text of keys parted by spaces, in order;
// empty when one of them is no key.
std::vector<BoundKey> parse_keys(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> tokens{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
  std::vector<BoundKey> keys;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    // Prefixes come before the test for ^ and a letter; otherwise "^K C" would be read as a single
    // Ctrl-K followed by an unknown token.
    if (const std::optional<Table> table = prefix_table(token)) {
      // A prefix at the end, or one followed by a longer token, voids the whole text and not just
      // this key.
      if (i + 1 == tokens.size() || second_key(tokens[i + 1]) == KEY_NONE) return {};
      // The increment consumes the second key as well, so the loop goes on behind the pair.
      keys.emplace_back(*table, second_key(tokens[++i]));
    } else if (token.size() == 2 && token[0] == '^' && token[1] >= 'A' && token[1] <= 'Z') {
      // A single control key: S is 0x53 and gives 0x13.
      keys.emplace_back(Table::kPlain, static_cast<KeyCode>(token[1] & 0x1F));
    } else if (auto named = named_keys().find(token); named != named_keys().end()) {
      keys.emplace_back(Table::kPlain, named->second);
    } else {
      // One unknown token drops the keys already read too, so a misspelt entry shows up as an
      // empty list, not as a shorter one.
      return {};
    }
  }
  return keys;
}

// A line of the help: keys, then what they do.
struct HelpEntry {
  // The keys, parted by single spaces, are both parsed and searched for in the help, so they must
  // be written exactly as there.
  const char* keys;
  // Need not be the full description: the search asks only that these words follow the keys after
  // one space.
  const char* says;
  // With one command each key must run it, as both keys of "← ^S" run char_left. With several, the
  // i-th key runs the i-th command, as in "F6 F7 F8".
  std::vector<std::string> commands;  // one for every key, or the keys' commands in order
  bool areas = false;                 // the n-th key names work area n
};

const std::vector<HelpEntry>& help_entries() {
  // A new binding needs an entry here, or the test of bound keys fails; the same words must then
  // be in bom.hlp. "Alt-G F4" is two separate keys for one command, not a prefix with a second
  // key.
  static const std::vector<HelpEntry> entries = {
      {"← ^S", "한 글자 왼쪽", {"char_left"}},
      {"→ ^D", "한 글자 오른쪽", {"char_right"}},
      {"↑ ^E", "한 줄 위", {"line_up"}},
      {"↓ ^X", "한 줄 아래", {"line_down"}},
      {"^A Ctrl-←", "앞 단어로", {"word_left"}},
      {"^F Ctrl-→", "다음 단어로", {"word_right"}},
      {"Home ^Q S", "줄의 처음", {"line_start"}},
      {"End ^Q D", "줄의 끝", {"line_end"}},
      {"PgUp ^R", "앞 쪽", {"page_up"}},
      {"PgDn ^C", "다음 쪽", {"page_down"}},
      {"Ctrl-Home ^Q E", "화면의 첫 줄", {"window_top"}},
      {"Ctrl-End ^Q X", "화면의 끝 줄", {"window_bottom"}},
      {"Ctrl-PgUp ^Q R", "문서의 처음", {"doc_start"}},
      {"Ctrl-PgDn ^Q C", "문서의 끝", {"doc_end"}},
      {"^W", "글을 한 줄 내림", {"scroll_up"}},
      {"^Z", "글을 한 줄 올림", {"scroll_down"}},
      {"^Q P", "바로 앞에 있던 자리로 돌아가기", {"goto_prev_position"}},
      {"^Q B ^Q K", "블럭의 시작, 블럭의 끝으로", {"goto_block_start", "goto_block_end"}},

      {"Ins ^V", "삽입/겹쳐쓰기 전환", {"toggle_insert"}},
      {"Del ^G", "커서의 글자 지움", {"delete_char"}},
      {"Backspace", "커서 앞 글자 지움", {"delete_left"}},
      {"^T", "단어 지움", {"delete_word"}},
      {"^Q Y", "커서부터 줄 끝까지 지움", {"delete_to_eol"}},
      {"^Y", "줄 지움", {"delete_line"}},
      {"^U", "지운 줄 다시 살림", {"undelete_line"}},
      {"Alt-Z", "고친 것 되돌리기", {"undo_command"}},
      {"Alt-Q", "되돌린 것 다시 하기", {"redo_command"}},
      {"Enter", "줄 바꿈", {"new_line"}},
      {"^N", "커서 자리에서 줄 나눔", {"split_line_at_cursor"}},
      {"TAB", "윗줄의 띄어쓰기를 따라 커서 이동", {"follow_upper_line"}},
      {"^Q L", "커서가 줄을 떠나기 전이면 줄을 고치기 전으로 되돌림", {"restore_line"}},
      {"^B", "글쇠 다음 글쇠의 문자를 그대로 넣음", {"enter_literal"}},
      {"Alt-G F4", "그림 문자 넣기", {"insert_graphic_char"}},
      {"Alt-T", "TAB 문자를 알맞은 수의 공백으로 바꿈", {"expand_tabs"}},
      {"F6 F7 F8", "줄을 왼쪽, 가운데, 오른쪽으로 정렬", {"align_line_left", "align_line_center", "align_line_right"}},
      {"^Q I ^O I", "자동 들여쓰기 켬/끔", {"toggle_indent"}},
      {"^O K", "길이 제한 켬/끔", {"toggle_length_limit"}},
      {"^O L", "선 보호 켬/끔", {"toggle_line_protect"}},

      {"Alt-A", "일반(문자) 블럭 지정 시작", {"start_char_block"}},
      {"Alt-K", "컬럼 블럭 지정 시작", {"start_column_block"}},
      {"Alt-L", "라인 블럭 지정 시작", {"start_line_block"}},
      {"Esc", "지정 중인 블럭 취소", {"cancel_marking"}},
      {"^K B ^K K", "블럭의 시작, 블럭의 끝 표시", {"mark_block_begin", "mark_block_end"}},
      {"^K T", "현재 줄을 블럭으로", {"mark_current_line"}},
      {"^K H Alt-U", "블럭 표시 켬/끔", {"toggle_block_display"}},
      {"^K C", "블럭을 커서 자리에 복사", {"copy_block"}},
      {"^K V", "블럭을 커서 자리로 이동", {"move_block"}},
      {"^K Y", "블럭을 잘라 버림", {"cut_block"}},
      {"^K E", "블럭 안의 모든 문자를 지움", {"erase_block"}},
      {"^K X", "블럭 안의 선 문자가 아닌 문자만 지움", {"erase_text_chars"}},
      {"^K Z", "블럭 안의 선 문자만 지움", {"erase_line_chars"}},
      {"^K I ^K U", "블럭을 오른쪽, 왼쪽으로 한 칸 밀기", {"shift_block_right", "shift_block_left"}},
      {"^K L", "블럭 정렬", {"align_block_menu"}},
      {"^K D", "컬럼 블럭 둘레에 테두리 긋기", {"draw_block_border"}},
      {"^K R", "화일을 읽어 커서 줄 아래에 넣고 블럭으로 지정", {"read_block_file"}},
      {"^K W", "블럭을 화일로 저장", {"write_block_file"}},
      {"^K A", "블럭을 화일 뒤에 덧붙임", {"append_block_file"}},
      {"^K P", "블럭 인쇄", {"print_block"}},
      {"^K F", "블럭을 클립보드로 복사", {"copy_block_to_clipboard"}},

      {"^Q F", "문자열 찾기", {"find_text"}},
      {"^Q A", "문자열 찾아 바꾸기", {"replace_text"}},
      {"^L", "마지막 찾기나 바꾸기를 커서에서부터 다시 함", {"repeat_search"}},

      {"F3", "문서 읽기", {"load_document"}},
      {"Alt-F3", "예전 문서 목록에서 읽기", {"pick_recent_document"}},
      {"F2 ^K S", "문서 저장", {"save_document"}},
      {"Alt-W", "새 이름으로 저장", {"save_document_as"}},
      {"Alt-X", "작업 종료", {"quit_editor"}},
      {"Alt-J", "화일을 다른 한글 코드로 다시 읽기", {"read_document_again"}},

      {"Alt-1 Alt-2 Alt-3", "1, 2, 3번 마당으로 가기", {"switch_area"}, true},
      {"Alt-N", "다음 마당으로", {"next_area"}},
      {"Alt-S", "마당 상태", {"show_area_status"}},
      {"Alt-R", "마당 정리", {"compact_area"}},
      {"^K 1 ^K 2 ^K 3", "그 마당의 블럭을 커서 자리로 복사해 옴", {"get_block_from_area"}, true},
      {"^Q 1 ^Q 2 ^Q 3", "블럭을 그 마당의 문서 끝에 붙임", {"send_block_to_area"}, true},

      {"F9", "커서의 한글을 같은 음의 한자로 바꿈", {"convert_hanja_in_text"}},
      {"Shift-F9 Ctrl-F9", "커서의 한자", {"show_hanja_entry_at_cursor"}},
      {"Alt-D", "로 시작하고 Esc 로 끝냅니다", {"line_drawing_mode"}},
      {"^K Q", "메뉴 줄 열기", {"run_menu_bar"}},
      {"F1", "이 도움말 보기", {"show_help"}},
  };
  return entries;
}

// Runs of spaces become one, so that the help's columns do not matter.
std::string squeezed(const std::string& text) {
  // Drops a space at the start or behind another space, so "  F1   text" becomes "F1 text". One
  // space at the end may stay, and tabs are not touched.
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  return out;
}

// The help's lines of keys in UTF-8, from the first list of keys on (the
// lines before it are about the help window itself), spaces squeezed.
std::vector<std::string> help_key_lines() {
  // Opened as binary so that the Johab bytes arrive unaltered. The directory is joined to the name
  // as it is and so must end in a separator.
  std::ifstream in(std::string(BOM_PROG_DIR) + "bom.hlp", std::ios::binary);
  const std::string johab{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string utf8;
  // Converted as a whole before it is split, so that headings and keys can be compared with the
  // UTF-8 literals here.
  johab_to_utf8(johab, utf8);
  std::vector<std::string> lines;
  std::istringstream text(utf8);
  bool in_lists = false;
  for (std::string line; std::getline(text, line);) {
    // The flag is set before the line is stored, so the heading itself is part of the result.
    // Without that heading the result stays empty, which the first test asserts against.
    if (line.find("[커서 이동]") != std::string::npos) in_lists = true;
    if (in_lists) lines.push_back(squeezed(line));
  }
  return lines;
}

bool help_says(const std::vector<std::string>& lines, const std::string& words) {
  for (const std::string& line : lines) {
    // Looks at the first place in each line where the words occur. "Home ^Q S" inside "Ctrl-Home
    // ^Q S" would be refused, because a hyphen and not a space stands before it.
    const std::size_t at = line.find(words);
    // The keys start the line or follow a space, never the end of another key.
    if (at != std::string::npos && (at == 0 || line[at - 1] == ' ')) return true;
  }
  return false;
}

TEST(KeyBindings, EachKeyTheHelpNamesRunsTheCommandItDescribes) {
  const std::vector<std::string> lines = help_key_lines();
  // Ends the test here when the file or its heading is not found, instead of reporting each entry
  // as absent.
  ASSERT_FALSE(lines.empty()) << "bom.hlp has no [커서 이동] list";
  for (const HelpEntry& entry : help_entries()) {
    // Adds the entry's keys to the failures below, which otherwise give just the key's position.
    SCOPED_TRACE(entry.keys);
    EXPECT_TRUE(help_says(lines, std::string(entry.keys) + " " + entry.says)) << "the help does not say: " << entry.says;
    const std::vector<BoundKey> keys = parse_keys(entry.keys);
    ASSERT_FALSE(keys.empty());
    // Guards the indexing further down: with more than one command there must be exactly as many
    // as keys.
    ASSERT_TRUE(entry.commands.size() == 1 || entry.commands.size() == keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const KeyBinding* binding = find_binding(bindings_of(keys[i].first), keys[i].second);
      // Must stop the test, because the lines below read through the pointer.
      ASSERT_NE(binding, nullptr) << "key " << i + 1 << " is not bound";
      const std::string& expected = entry.commands.size() == 1 ? entry.commands[0] : entry.commands[i];
      EXPECT_EQ(command_info(binding->command).name, expected) << "key " << i + 1;
      if (entry.areas) {
        // Areas count from 0 in the argument and from 1 in the help: Alt-1 carries 0, and ^K 3
        // carries 2.
        EXPECT_EQ(binding->argument, static_cast<int>(i)) << "key " << i + 1;
      }
    }
  }
}

// The opposite direction to the test above: it starts from the tables, so a key bound without an
// entry in help_entries is found. The entries themselves are held against the help file by that
// first test.
TEST(KeyBindings, EveryBoundKeyIsInTheHelp) {
  std::set<BoundKey> in_help;
  for (const HelpEntry& entry : help_entries()) {
    // Pairs keep equal codes apart: ^C and ^K C both have code 3 but belong to different tables.
    for (const BoundKey& key : parse_keys(entry.keys)) in_help.insert(key);
  }
  // The tables are listed by hand, so a new one has to be added here to be checked.
  for (const Table table : {Table::kPlain, Table::kCtrlK, Table::kCtrlQ, Table::kCtrlO}) {
    for (const KeyBinding& binding : bindings_of(table)) {
      EXPECT_TRUE(in_help.count({table, binding.key}))
          << table_name(table) << " key " << binding.key << " ("
          << command_info(binding.command).name << ") is not in the help";
    }
  }
}

// A prefix and its second key anywhere in the lists ("^K N" in a sentence
// too) name a bound key.
TEST(KeyBindings, TheHelpNamesNoUnboundPrefixKey) {
  for (const std::string& line : help_key_lines()) {
    std::istringstream in(line);
    std::vector<std::string> tokens{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    // Written as i + 1 < size because size() - 1 would wrap around on a line without tokens.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
      const std::optional<Table> table = prefix_table(tokens[i]);
      // A prefix followed by a longer token, such as a Korean word, is just a mention in a
      // sentence and is passed over.
      if (!table || second_key(tokens[i + 1]) == KEY_NONE) continue;
      EXPECT_NE(find_binding(bindings_of(*table), second_key(tokens[i + 1])), nullptr)
          << tokens[i] << " " << tokens[i + 1] << " in: " << line;
    }
  }
}

TEST(CommandTable, EachCommandHasANameOfItsOwnAndAFunction) {
  std::set<std::string_view> names;
  // insert reports false for a name already in the set, which gives away two commands sharing one
  // name. The help test compares commands by name, so a shared name would let a wrong binding
  // pass.
  for (const CommandInfo& info : command_table()) {
    EXPECT_FALSE(info.name.empty());
    EXPECT_TRUE(names.insert(info.name).second) << info.name << " twice";
    EXPECT_TRUE(command_built(info.command)) << info.name;
  }
  // A command added to the enum without a row in the table makes the two counts differ.
  EXPECT_EQ(command_table().size(), static_cast<std::size_t>(Command::kCount));
}

}  // namespace
}  // namespace bom
