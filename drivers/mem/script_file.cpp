/*
 * Turns key-script text into events queued on a KeyScript and takes its idle limit from the
 * environment. load_script_from_environment reads the whole script file and passes it to
 * queue_script_text, which takes each line's first word as the command and parses the rest with
 * the small helpers. Events collect in a local KeyScript first, so a bad line leaves the caller's
 * script as it was. Errors come back as text, which the loader prints.
 */
#include "mem/script_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bom {

namespace {

// Base 0 gives C notation: "0x1E61" reads as 7777 and "010" as 8. The whole token must be used up,
// so "12x" fails, and out is written only on success.
bool parse_number(const std::string& token, unsigned long max, unsigned long* out) {
  // On an empty token strtoul would leave *end at '\0', and a missing argument would pass as 0.
  if (token.empty()) return false;
  char* end = nullptr;
  const unsigned long value = std::strtoul(token.c_str(), &end, 0);
  if (*end != '\0' || value > max) return false;
  *out = value;
  return true;
}

// "press", "release", "drag", "wheel-up", "wheel-down"; 0 for none.
std::uint8_t mouse_action(const std::string& name) {
  if (name == "press") return BOM_MOUSE_PRESS;
  if (name == "release") return BOM_MOUSE_RELEASE;
  if (name == "drag") return BOM_MOUSE_DRAG;
  if (name == "wheel-up") return BOM_MOUSE_WHEEL_UP;
  if (name == "wheel-down") return BOM_MOUSE_WHEEL_DOWN;
  return 0;
}

bool mouse_button(const std::string& name, std::uint8_t* out) {
  if (name.empty() || name == "left") *out = BOM_MOUSE_LEFT;
  else if (name == "middle") *out = BOM_MOUSE_MIDDLE;
  else if (name == "right") *out = BOM_MOUSE_RIGHT;
  else return false;
  return true;
}

}  // namespace

std::string queue_script_text(const std::string& script, KeyScript& keys) {
  KeyScript parsed;  // queued into keys only when every line reads
  std::istringstream lines(script);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // The loader reads in binary mode, so a CRLF line still ends in '\r', which would otherwise be
    // typed or pasted.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string command, a, b, extra;
    words >> command;
    if (command.empty() || command[0] == '#') continue;
    bool ok = false;
    unsigned long word = 0, flags = 0;
    if (command == "key") {
      words >> a >> b >> extra;
      ok = parse_number(a, 0xFFFF, &word) && word != 0 && (b.empty() || parse_number(b, 0xFFFF, &flags)) &&
           extra.empty();
      if (ok) parsed.queue_key(static_cast<std::uint16_t>(word), static_cast<std::uint16_t>(flags));
    } else if (command == "shift") {
      words >> a >> extra;
      ok = parse_number(a, 0xFFFF, &flags) && extra.empty();
      if (ok) parsed.queue_shift(static_cast<std::uint16_t>(flags));
    } else if (command == "paste") {
      // UTF-8 text pasted; \n is a line end, \t a tab, \\ a backslash.
      const std::size_t start = line.find("paste") + 6;
      // One separator after the command is skipped and further blanks are kept. A bare "paste" has
      // size 5 and start 6, where substr would throw, so it gives empty text.
      const std::string raw = start < line.size() ? line.substr(start) : std::string();
      std::string text;
      ok = true;
      for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
          text += raw[i];
          continue;
        }
        // Taking the second character here makes \\n a backslash and a plain n. A backslash ending
        // the line yields '\0' and fails the line.
        const char next = i + 1 < raw.size() ? raw[++i] : '\0';
        if (next == 'n') text += '\n';
        else if (next == 't') text += '\t';
        else if (next == '\\') text += '\\';
        else ok = false;
      }
      if (ok) parsed.queue_paste(text);
    } else if (command == "mouse") {
      std::string x, y, button;
      words >> a >> x >> y >> button >> extra;
      BomMouseEvent event{};
      unsigned long column = 0, row = 0;
      event.action = mouse_action(a);
      ok = event.action != 0 && parse_number(x, 0xFFFF, &column) && parse_number(y, 0xFFFF, &row) &&
           mouse_button(button, &event.button) && extra.empty();
      event.x = static_cast<std::uint16_t>(column);
      event.y = static_cast<std::uint16_t>(row);
      // A wheel line without a button has just been given the default left, which is cleared here.
      if (event.action == BOM_MOUSE_WHEEL_UP || event.action == BOM_MOUSE_WHEEL_DOWN) event.button = 0;
      if (ok) parsed.queue_mouse(event);
    } else if (command == "text") {
      const std::size_t start = line.find("text") + 5;
      ok = parsed.queue_text(start < line.size() ? line.substr(start) : std::string());
    }
    // An unknown command also ends here, since ok is still false.
    if (!ok) return "key script line " + std::to_string(number) + " cannot be read: " + line;
  }
  keys.append(parsed);
  return {};
}

void load_script_from_environment(KeyScript& keys) {
  if (const char* idle = std::getenv("BOM_MEM_IDLE_MS")) {
    unsigned long ms = 0;
    if (parse_number(idle, ~0UL, &ms)) keys.set_idle_limit(ms);
    else std::fprintf(stderr, "mem driver: BOM_MEM_IDLE_MS is not a number: %s\n", idle);
  }
  const char* path = std::getenv("BOM_MEM_SCRIPT");
  if (!path || !*path) return;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "mem driver: key script %s cannot be read\n", path);
    return;
  }
  std::ostringstream text;
  text << file.rdbuf();
  const std::string error = queue_script_text(text.str(), keys);
  if (!error.empty()) std::fprintf(stderr, "mem driver: %s: %s\n", path, error.c_str());
}

}  // namespace bom
