/*
 * Turns characters into BIOS key words and hands them from a queue to the code under test, against
 * a tick counter that only the two wait calls advance. press and type fill the queue, key_status
 * looks at its front, and read_key takes the front key out; both put that key's shift flags in
 * force. A pending delay hides the queue until waiting has used it up. A script that runs dry ends
 * in an exception instead of a hang.
 */
#include "scripted_port.h"

#include <cstring>
#include <stdexcept>

#include "pc/bios_keyboard.h"

namespace bom::testing {

namespace {

// Scan codes of the US layout: the unshifted and shifted characters of each key.
struct ScanKey {
  std::uint8_t scan;
  char plain, shifted;
};
constexpr ScanKey US_KEYS[] = {
    {2, '1', '!'},   {3, '2', '@'},   {4, '3', '#'},   {5, '4', '$'},   {6, '5', '%'},
    {7, '6', '^'},   {8, '7', '&'},   {9, '8', '*'},   {10, '9', '('},  {11, '0', ')'},
    {12, '-', '_'},  {13, '=', '+'},  {16, 'q', 'Q'},  {17, 'w', 'W'},  {18, 'e', 'E'},
    {19, 'r', 'R'},  {20, 't', 'T'},  {21, 'y', 'Y'},  {22, 'u', 'U'},  {23, 'i', 'I'},
    {24, 'o', 'O'},  {25, 'p', 'P'},  {26, '[', '{'},  {27, ']', '}'},  {30, 'a', 'A'},
    {31, 's', 'S'},  {32, 'd', 'D'},  {33, 'f', 'F'},  {34, 'g', 'G'},  {35, 'h', 'H'},
    {36, 'j', 'J'},  {37, 'k', 'K'},  {38, 'l', 'L'},  {39, ';', ':'},  {40, '\'', '"'},
    {41, '`', '~'},  {43, '\\', '|'}, {44, 'z', 'Z'},  {45, 'x', 'X'},  {46, 'c', 'C'},
    {47, 'v', 'V'},  {48, 'b', 'B'},  {49, 'n', 'N'},  {50, 'm', 'M'},  {51, ',', '<'},
    {52, '.', '>'},  {53, '/', '?'},  {57, ' ', ' '},
};

}  // namespace

TypedKey typed_key(char c) {
  if (c == '\b') return {make_key_word(0x0E, 8), 0};
  if (c == '\r') return {make_key_word(0x1C, 13), 0};
  if (c == 27) return {make_key_word(0x01, 27), 0};
  if (c == '\t') return {make_key_word(0x0F, 9), 0};
  // The plain character is tested first, so space, which is the same in both columns, needs no
  // Shift. '!' matches the shifted column of scan code 2 and comes back with SHIFT_LEFT.
  for (const ScanKey& k : US_KEYS) {
    if (k.plain == c) return {make_key_word(k.scan, static_cast<std::uint8_t>(c)), 0};
    if (k.shifted == c) return {make_key_word(k.scan, static_cast<std::uint8_t>(c)), SHIFT_LEFT};
  }
  throw std::invalid_argument("no key types this character");
}

void ScriptedPort::press(std::uint16_t key_word, std::uint16_t shift_flags) {
  keys_.push_back({key_word, shift_flags});
}

void ScriptedPort::type(std::string_view text) {
  for (char c : text) {
    TypedKey k = typed_key(c);
    press(k.key_word, k.shift_flags);
  }
}

std::optional<std::uint16_t> ScriptedPort::key_status() {
  if (keys_.empty() || delay_ > 0) return std::nullopt;
  flags_ = keys_.front().flags;  // the user is holding the key's modifiers now
  return keys_.front().word;
}

std::uint16_t ScriptedPort::read_key() {
  while (delay_ > 0) wait_for_input();
  if (keys_.empty()) throw std::runtime_error("the key script ran out");
  Key k = keys_.front();
  keys_.pop_front();
  flags_ = k.flags;
  return k.word;
}

void ScriptedPort::wait_for_input() {
  ++ticks_;
  ++waits;
  if (delay_ > 0) --delay_;
  // waits counts over the whole life of the port and is not reset when keys arrive. The limit
  // applies only while the queue is empty.
  if (keys_.empty() && waits > 100000) throw std::runtime_error("waiting for a key that never comes");
}

void ScriptedPort::wait_for_input_untimed() {
  ++untimed_waits;
  if (keys_.empty()) throw std::runtime_error("waiting for a key that never comes");
  // Spends the whole remaining delay in one call: with a delay of 5, ticks_ grows by 5 and the key
  // shows at once.
  ticks_ += delay_;
  delay_ = 0;
}

void ScriptedPort::sound_tone(unsigned frequency_hz, unsigned duration_ms) {
  tones.push_back({static_cast<std::uint16_t>(frequency_hz), static_cast<std::uint16_t>(duration_ms)});
}

void RecordingCursor::cursor_latin(int x, int y) {
  calls.push_back({'L', x, y, clock_ ? clock_->ticks() : 0});
}

void RecordingCursor::cursor_hangul(int x, int y) {
  calls.push_back({'H', x, y, clock_ ? clock_->ticks() : 0});
}

}  // namespace bom::testing
