// Compares the automaton with libhangul's 2-set and 3-set (390) keyboards on
// many generated key sequences. Where the two disagree our layout tables
// hold; every disagreement must fall into one of the known classes below,
// named by the transition after which the texts first differ.

#include <gtest/gtest.h>
#include <hangul.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "input/hangul_tables.h"
#include "typing_harness.h"

namespace bom::testing {
namespace {

// Splits Unicode text into the characters a Backspace removes: a run of
// conjoining jamo (initial or filler, medial, final) is one character.
std::vector<std::u32string> split_characters(std::u32string_view text) {
  auto is_initial = [](char32_t c) { return (c >= 0x1100 && c <= 0x115F); };
  auto is_medial = [](char32_t c) { return c >= 0x1160 && c <= 0x11A7; };
  auto is_final = [](char32_t c) { return c >= 0x11A8 && c <= 0x11FF; };
  std::vector<std::u32string> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::u32string ch(1, text[i]);
    if (is_initial(text[i])) {
      if (i + 1 < text.size() && is_medial(text[i + 1])) ch += text[++i];
      if (i + 1 < text.size() && is_final(text[i + 1])) ch += text[++i];
    }
    out.push_back(ch);
  }
  return out;
}

// A line typed through libhangul, with the same editing of ordinary keys.
class PeerLine {
 public:
  explicit PeerLine(const char* keyboard) : hic_(hangul_ic_new(keyboard)) {
    // Our layouts double ㄱ ㄷ ㅂ ㅅ ㅈ typed twice as an initial.
    hangul_ic_set_option(hic_, HANGUL_IC_OPTION_COMBI_ON_DOUBLE_STROKE, true);
  }
  ~PeerLine() { hangul_ic_delete(hic_); }
  PeerLine(const PeerLine&) = delete;
  PeerLine& operator=(const PeerLine&) = delete;

  void type(char key) {
    if (key == '\b') {
      if (!hangul_ic_backspace(hic_) && !line_.empty()) line_.pop_back();
      return;
    }
    bool used = hangul_ic_process(hic_, static_cast<unsigned char>(key));
    append(hangul_ic_get_commit_string(hic_));
    if (!used) line_.push_back(std::u32string(1, static_cast<char32_t>(key)));
  }

  std::u32string text() const {
    std::u32string out;
    for (const auto& c : line_) out += c;
    for (const ucschar* p = hangul_ic_get_preedit_string(hic_); *p; ++p) out += static_cast<char32_t>(*p);
    return out;
  }

 private:
  void append(const ucschar* s) {
    std::u32string text;
    for (; *s; ++s) text += static_cast<char32_t>(*s);
    for (auto& c : split_characters(text)) line_.push_back(c);
  }

  HangulInputContext* hic_;
  std::vector<std::u32string> line_;
};

// A key as one of our layouts sees it.
struct KeyMeaning {
  std::string kind;
  std::uint8_t code = 0;
};

KeyMeaning key_meaning(int layout, char key) {
  if (key == '\b') return {"Backspace"};
  TypedKey typed = typed_key(key);
  std::uint8_t c = static_cast<std::uint8_t>(key);
  std::uint8_t upper = c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 32) : c;
  bool shifted = typed.shift_flags != 0;
  LayoutEntry e;
  if (layout == 2) {
    e = two_set_entry(upper, shifted);
  } else {
    e = upper >= 'A' && upper <= 'Z' ? three_set_letter(upper, shifted)
                                      : three_set_symbol(c, static_cast<std::uint8_t>(typed.key_word >> 8));
  }
  switch (e.kind) {
    case JamoKind::kConsonant: return {"consonant", e.code};
    case JamoKind::kInitial: return {"initial", e.code};
    case JamoKind::kVowel: return {"vowel", e.code};
    case JamoKind::kCombiningVowel: return {"combining vowel", e.code};
    case JamoKind::kFinal: return {"final", e.code};
    case JamoKind::kCharacter: return {"character key", e.code};
    default: return {"ordinary key"};
  }
}

// Names the transition a key takes from our registers: the state, the kind
// of key, and the detail that decides between our layout and libhangul's.
std::string transition_name(int layout, const HangulRegisters& r, bool in_progress, char key) {
  int state = in_progress ? r.state : 1;
  KeyMeaning k = key_meaning(layout, key);
  std::string name = "state " + std::to_string(state) + " + " + k.kind;
  bool consonant = k.kind == "consonant" || k.kind == "initial";
  if (consonant && (state == 2 || state == 3))
    name += k.code == r.initial && doubled_initial(k.code) != 0 ? ", the same again" : ", another";
  if ((state == 4 || state == 5) && r.initial == initial_jamo::FILL && k.kind == "consonant")
    name += ", no initial";
  if (layout == 2 && state == 6 && k.kind == "consonant" && r.final == k.code) name += ", the final again";
  return name;
}

struct Difference {
  std::string keys;
  std::u32string ours, theirs;
};

// Types keys on both sides; when the final texts differ, names the class by
// our state and the key at the first key after which the texts differ.
std::optional<std::string> compare(int layout, const char* peer_keyboard, const std::string& keys,
                                   Difference& example) {
  HangulRig rig(layout);
  LineTyper ours(rig);
  PeerLine theirs(peer_keyboard);
  std::optional<std::string> first_split;
  for (char key : keys) {
    HangulRegisters before = rig.hangul.registers(layout);
    bool in_progress = rig.hangul.input_state == 0 || rig.hangul.input_state == 1;
    ours.type(key);
    theirs.type(key);
    if (!first_split && ours.text() != theirs.text())
      first_split = transition_name(layout, before, in_progress, key);
  }
  if (ours.text() == theirs.text()) return std::nullopt;
  example = {keys, ours.text(), theirs.text()};
  return first_split ? *first_split : "texts equal at every key but the last";
}

std::string printable(const std::string& keys) {
  std::string out;
  for (char c : keys) out += c == '\b' ? std::string("<BS>") : std::string(1, c);
  return out;
}

struct PeerRun {
  std::map<std::string, std::pair<int, Difference>> classes;
  int sequences = 0;
  int differing = 0;
};

void run_sequences(int layout, const char* peer, const std::string& alphabet, int max_full_length,
                   int random_count, PeerRun& run) {
  auto check = [&](const std::string& keys) {
    ++run.sequences;
    Difference d;
    if (auto cls = compare(layout, peer, keys, d)) {
      ++run.differing;
      auto& entry = run.classes[*cls];
      if (entry.first++ == 0 || keys.size() < entry.second.keys.size()) entry.second = d;
    }
  };
  std::vector<std::string> level{""};
  for (int length = 1; length <= max_full_length; ++length) {
    std::vector<std::string> next;
    for (const std::string& prefix : level)
      for (char c : alphabet) next.push_back(prefix + c);
    for (const std::string& keys : next) check(keys);
    level = std::move(next);
  }
  std::mt19937 random(20261220);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(4, 14);
  for (int i = 0; i < random_count; ++i) {
    std::string keys;
    for (int n = length(random); n > 0; --n) keys += alphabet[pick(random)];
    check(keys);
  }
}

void report(const char* title, const PeerRun& run) {
  if (!std::getenv("BOM_PEER_VERBOSE")) return;
  std::cout << title << ": " << run.sequences << " sequences, " << run.differing << " differ\n";
  for (const auto& [cls, entry] : run.classes)
    std::cout << "  " << cls << " (" << entry.first << "): " << printable(entry.second.keys) << " ours \""
              << to_utf8(entry.second.ours) << "\" libhangul \"" << to_utf8(entry.second.theirs) << "\"\n";
}

// The classes seen that are not known, each with its shortest example.
std::set<std::string> unexpected(const PeerRun& run, const std::map<std::string, std::string>& known) {
  std::set<std::string> out;
  for (const auto& [cls, entry] : run.classes)
    if (!known.count(cls))
      out.insert(cls + " (e.g. " + printable(entry.second.keys) + " ours \"" + to_utf8(entry.second.ours) +
                 "\" libhangul \"" + to_utf8(entry.second.theirs) + "\")");
  return out;
}

const std::string TWO_SET_KEYS = "qwertyuiopasdfghjklzxcvbnmQWERTOP\b .";
const std::string THREE_SET_KEYS =
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890!/;'<>\b .";
// A few keys of every kind, for all sequences of three.
const std::string THREE_SET_SAMPLE_KEYS = "kyunjfgtrvb9/8xqsaFSXT1!\b ";

// The ways our 2-set layout differs from libhangul's "2" (with doubling
// on a double stroke), by the transition after which the texts first differ.
const std::map<std::string, std::string> TWO_SET_KNOWN = {
    {"state 2 + consonant, another", "consonants without a vowel stay apart; libhangul joins ㄱㅅ into ㄳ"},
    {"state 3 + consonant, another", "the same, after a doubled or carried initial"},
    {"state 3 + consonant, the same again", "an initial carried in state 3 does not double; libhangul doubles"},
    {"state 3 + Backspace", "Backspace removes a doubled initial whole; libhangul leaves its first half"},
    {"state 4 + consonant, no initial", "a syllable begun by a vowel takes a final; libhangul starts a new one"},
    {"state 5 + consonant, no initial", "the same, after a vowel that takes no second vowel"},
    {"state 5 + vowel", "after Backspace removed a final, ㅗ ㅜ ㅡ take no second vowel"},
    {"state 6 + consonant, the final again", "a final ㄱ or ㅅ typed twice does not become ㄲ or ㅆ"},
};

// The ways our 3-set layout differs from libhangul's "39" (390).
const std::map<std::string, std::string> THREE_SET_KNOWN = {
    {"state 2 + initial, another", "two different initials stay apart; libhangul makes one odd cluster"},
    {"state 3 + initial, another", "the same, after Backspace left a lone initial"},
    {"state 3 + initial, the same again", "after Backspace left a lone initial, it does not double"},
    {"state 3 + Backspace", "Backspace removes a doubled initial whole; libhangul leaves its first half"},
    {"state 5 + vowel", "the ㅡ key takes no second vowel (ㅢ has its own key); libhangul joins ㅡ+ㅣ"},
};

// One short example of each known class.
TEST(LibhangulPeer, ExampleOfEachClass) {
  struct Case {
    int layout;
    const char* keys;
    const char* cls;
    const char* ours;
    const char* theirs;
  };
  const Case cases[] = {
      {2, "rt", "state 2 + consonant, another", "ㄱㅅ", "ㄳ"},
      {2, "kEfr", "state 3 + consonant, another", "ㅏㄸㄹㄱ", "ㅏㄸㄺ"},
      {2, "rrrr", "state 3 + consonant, the same again", "ㄲㄱㄱ", "ㄲㄲ"},
      {2, "rr\b", "state 3 + Backspace", "", "ㄱ"},
      {2, "hq", "state 4 + consonant, no initial", "\u115F\u1169\u11B8", "ㅗㅂ"},
      {2, "yq", "state 5 + consonant, no initial", "\u115F\u116D\u11B8", "ㅛㅂ"},
      {2, "rhs\bk", "state 5 + vowel", "고ㅏ", "과"},
      {2, "rktt", "state 6 + consonant, the final again", "갓ㅅ", "갔"},
      {3, "yi", "state 2 + initial, another", "ㄹㅁ", "\u1105\u1160\u11B1"},
      {3, "yE\bm", "state 3 + initial, another", "ㄹㅎ", "\u1105\u1160\u11B6"},
      {3, "kf\bk", "state 3 + initial, the same again", "ㄱㄱ", "ㄲ"},
      {3, "kk\b", "state 3 + Backspace", "", "ㄱ"},
      {3, "gd", "state 5 + vowel", "ㅡㅣ", "ㅢ"},
  };
  std::set<std::string> shown[2], known[2];
  for (const auto& [cls, why] : TWO_SET_KNOWN) known[0].insert(cls);
  for (const auto& [cls, why] : THREE_SET_KNOWN) known[1].insert(cls);
  for (const Case& c : cases) {
    shown[c.layout - 2].insert(c.cls);
    Difference d;
    std::optional<std::string> cls = compare(c.layout, c.layout == 2 ? "2" : "39", c.keys, d);
    EXPECT_EQ(cls.value_or("no difference"), c.cls) << printable(c.keys);
    EXPECT_EQ(to_utf8(d.ours), c.ours) << printable(c.keys);
    EXPECT_EQ(to_utf8(d.theirs), c.theirs) << printable(c.keys);
  }
  EXPECT_EQ(shown[0], known[0]);
  EXPECT_EQ(shown[1], known[1]);
}

TEST(LibhangulPeer, ThreeSetLayoutIsClosestTo390) {
  std::map<std::string, int> differing;
  for (const char* peer : {"39", "3f", "3s", "32"}) {
    PeerRun run;
    run_sequences(3, peer, THREE_SET_KEYS, 2, 0, run);
    report(peer, run);
    differing[peer] = run.differing;
  }
  for (const char* other : {"3f", "3s", "32"}) EXPECT_LT(differing["39"] * 20, differing[other]) << other;
}

// Every difference falls into a known class (each of which has its example
// above), so a new kind of difference on either side shows here.
TEST(LibhangulPeer, TwoSetDiffersOnlyInKnownWays) {
  PeerRun run;
  run_sequences(2, "2", TWO_SET_KEYS, 3, 20000, run);
  report("2-set vs libhangul \"2\"", run);
  EXPECT_EQ(unexpected(run, TWO_SET_KNOWN), std::set<std::string>{});
}

TEST(LibhangulPeer, ThreeSetDiffersOnlyInKnownWays) {
  PeerRun run;
  run_sequences(3, "39", THREE_SET_KEYS, 2, 20000, run);
  run_sequences(3, "39", THREE_SET_SAMPLE_KEYS, 3, 0, run);
  report("3-set vs libhangul \"39\"", run);
  EXPECT_EQ(unexpected(run, THREE_SET_KNOWN), std::set<std::string>{});
}

}  // namespace
}  // namespace bom::testing
