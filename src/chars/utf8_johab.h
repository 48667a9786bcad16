#pragma once
// UTF-8 text to Johab and back, for documents kept in UTF-8 on the host.
// Hangul, the KS symbols and the KS Hanja go both ways through the editor's
// own tables; conjoining jamo are composed to a syllable when they form one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chars/foreign_chars.h"
#include "chars/unicode_johab.h"

namespace bom {

// What a character without a Johab form is held as (the same mark as for
// typed or pasted text).
inline constexpr char32_t UTF8_STAND_IN = UNHELD_STAND_IN_UNICODE;

// True when the n bytes are well-formed UTF-8 (no overlong forms, no
// surrogates); *multi_byte is set when one sequence or more is longer than
// a byte. A sequence cut by the end counts as malformed.
bool is_valid_utf8(const std::uint8_t* text, std::size_t n, bool* multi_byte);

// Checks UTF-8 a piece at a time (a whole file read in parts).
class Utf8Check {
 public:
  void feed(const std::uint8_t* text, std::size_t n);
  // The verdict once every byte was fed.
  bool valid() const { return valid_ && need_ == 0; }
  // A byte fed so far broke the rules.
  bool failed() const { return !valid_; }
  bool multi_byte() const { return multi_byte_; }

 private:
  bool valid_ = true;
  bool multi_byte_ = false;
  int need_ = 0;          // continuation bytes still due
  std::uint8_t low_ = 0x80, high_ = 0xBF;  // the range of the next one
};

// Counts, a piece at a time, the well-formed sequences longer than a byte
// and the bytes that belong to none, reading on after each such byte (as
// utf8_to_johab does): a file that is UTF-8 but for a few stray bytes.
class Utf8Tally {
 public:
  void feed(const std::uint8_t* text, std::size_t n);
  // Once every byte was fed: a sequence cut by the end counts as one stray byte.
  void finish();
  unsigned long sequences() const { return sequences_; }
  unsigned long stray_bytes() const { return stray_; }

 private:
  void start(std::uint8_t b);
  unsigned long sequences_ = 0;
  unsigned long stray_ = 0;
  int need_ = 0;
  std::uint8_t low_ = 0x80, high_ = 0xBF;
};

// The result of turning a UTF-8 line into Johab.
struct Utf8Converted {
  std::size_t length = 0;    // Johab bytes written
  std::size_t consumed = 0;  // input bytes used (less than n when a sequence is cut by the end)
  unsigned stand_ins = 0;    // characters held as UTF8_STAND_IN
};

// Converts up to n bytes of UTF-8 to Johab at out (room for 2 * n bytes).
// With `more` set, a sequence (or a run of jamo) that may go on past n is
// left unconsumed for the next call. Without a table of foreign characters,
// characters without a Johab form and malformed bytes become stand-ins.
// With one, nothing is lost: every character whose Johab code would not
// give back the very bytes it was read from (one without a code, a
// conjoining jamo that Johab holds as a letter, a malformed byte) is held
// as a foreign character, and only those the full table cannot take become
// stand-ins.
Utf8Converted utf8_to_johab(const std::uint8_t* text, std::size_t n, std::uint8_t* out, bool more,
                            ForeignChars* foreign = nullptr);

// Appends the UTF-8 form of a Johab text; a foreign character as the bytes
// it was read from (one the table does not hold as the stand-in).
void johab_to_utf8(std::string_view johab, std::string& out, const ForeignChars* foreign = nullptr);

}  // namespace bom
