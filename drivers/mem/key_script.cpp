#include "mem/key_script.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/bios_keys.h"
#include "common/text_keys.h"

namespace bom {

void KeyScript::reset() {
  const auto callback = before_hang_up_;
  *this = KeyScript{};
  before_hang_up_ = callback;
}

void KeyScript::queue_key(std::uint16_t key_word, std::uint16_t shift_flags) {
  if (key_word != 0) entries_.push_back({key_word, shift_flags});
}

void KeyScript::queue_shift(std::uint16_t shift_flags) { entries_.push_back({0, shift_flags}); }

void KeyScript::queue_call(int (*ready)(void* user), void* user) {
  if (ready) entries_.push_back({0, 0, ready, user});
}

void KeyScript::queue_mouse(const BomMouseEvent& event) {
  Entry e{};
  e.is_mouse = true;
  e.mouse = event;
  entries_.push_back(e);
}

bool KeyScript::queue_text(std::string_view text) {
  std::vector<Entry> keys;
  for (char c : text) {
    Entry e{};
    if (!key_of_ascii(c, &e.key_word, &e.shift_flags)) return false;
    keys.push_back(e);
  }
  // Shift is let go after the text, as a typist would.
  if (!keys.empty() && keys.back().shift_flags != 0) keys.push_back({0, 0});
  entries_.insert(entries_.end(), keys.begin(), keys.end());
  return true;
}

void KeyScript::queue_paste(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    text += utf8[i] == '\n' ? '\r' : utf8[i];
  }
  for (std::uint16_t word : text_key_words_of_utf8(text)) entries_.push_back({word, 0});
}

void KeyScript::pump(const BomHost* host) {
  // A call waits for the editor to wait: a pump may come in the middle of a
  // redraw (a look for typed-ahead keys).
  if (entries_.empty() || !host || entries_.front().ready) return;
  const Entry e = entries_.front();
  if (e.is_mouse) {
    if (host->push_mouse && !host->push_mouse(host->context, &e.mouse)) return;
    entries_.pop_front();
    idle_ms_ = 0;
    return;
  }
  if (host->set_shift_flags) host->set_shift_flags(host->context, e.shift_flags);
  if (e.key_word != 0 && host->push_key && !host->push_key(host->context, e.key_word)) return;
  entries_.pop_front();
  idle_ms_ = 0;
}

void KeyScript::wait(const BomHost* host, std::uint32_t timeout_ms) {
  // A wait for input alone lets one tick of virtual time pass, as a wait
  // for the next tick did.
  const std::uint64_t step = timeout_ms == BOM_WAIT_FOREVER ? kUntimedWaitMs : std::max<std::uint32_t>(timeout_ms, 1);
  if (!entries_.empty() && entries_.front().ready) {
    const Entry call = entries_.front();
    // The call may queue more entries; they go behind it.
    if (!call.ready(call.user)) {
      idle(host, step);
      return;
    }
    entries_.pop_front();
    idle_ms_ = 0;
  }
  if (!entries_.empty()) {
    const std::size_t before = entries_.size();
    pump(host);
    // A full keyboard buffer refused the key: time passes as on a real wait.
    if (entries_.size() == before) clock_ms_ += step;
    return;
  }
  idle(host, step);
}

void KeyScript::idle(const BomHost* host, std::uint64_t step) {
  clock_ms_ += step;
  idle_ms_ += step;
  if (idle_ms_ >= idle_limit_ms_) {
    idle_ms_ = 0;
    ++hang_ups_;
    if (before_hang_up_) before_hang_up_();
    if (host && host->hang_up) host->hang_up(host->context);
  }
}

}  // namespace bom
