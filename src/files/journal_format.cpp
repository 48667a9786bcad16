/*
 * Encodes journal records as bytes and replays a journal's bytes into the document's lines. Each
 * record is framed by its body's length and CRC-32, and the body's first byte is its kind. Writer
 * builds and frames one body; Reader takes one apart with bounds checks. After the magic,
 * read_journal expects a header, then a snapshot, then replacements, each applied to the lines the
 * earlier ones left. It stops at the first record that is cut short, damaged or does not fit, and
 * keeps what came before.
 */
#include "files/journal_format.h"

#include <array>
#include <optional>

#include "config/file_codes.h"
#include "text/edit_line.h"

namespace bom {

namespace {

// These numbers are stored in the files, so changing one makes journals already on disk
// unreadable.
enum RecordKind : std::uint8_t { kHeader = 1, kSnapshot = 2, kReplace = 3 };

// The most lines a work area holds.
constexpr std::uint32_t LINE_LIMIT = 0xFFFF;

// Entry n is the CRC of the single byte n, worked out low bit first at compile time. For n = 128
// seven shifts bring the bit down to 1, and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

class Writer {
 public:
  explicit Writer(RecordKind kind) { bytes_.push_back(static_cast<char>(kind)); }
  void u8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void u16(std::uint16_t v) { little(v, 2); }
  void u32(std::uint32_t v) { little(v, 4); }
  void u64(std::uint64_t v) { little(v, 8); }
  void text16(std::string_view s) {
    u16(static_cast<std::uint16_t>(s.size()));
    bytes_.append(s.substr(0, 0xFFFF));
  }
  // A line is one length byte and its text. Text past LINE_COLUMNS is cut here, since Reader::line
  // fails a record with a longer one.
  void line(std::string_view s) {
    const std::string_view kept = s.substr(0, LINE_COLUMNS);
    u8(static_cast<std::uint8_t>(kept.size()));
    bytes_.append(kept);
  }
  // Writes no count: the caller puts it in front as a u32, which Reader::lines needs passed in.
  void lines(const std::vector<std::string>& all) {
    for (const std::string& s : all) line(s);
  }
  void cursor(const JournalCursor& c) {
    u32(c.line);
    u16(c.column);
  }
  // The body framed: its length and checksum first.
  std::string framed() const {
    std::string out;
    const auto* body = reinterpret_cast<const std::uint8_t*>(bytes_.data());
    append_little(out, bytes_.size(), 4);
    append_little(out, crc32_of(std::span(body, bytes_.size())), 4);
    out += bytes_;
    return out;
  }

 private:
  // Low byte first whatever the host's byte order: 0x0102 in two bytes is 02 01.
  static void append_little(std::string& out, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  void little(std::uint64_t v, int n) { append_little(bytes_, v, n); }
  std::string bytes_;
};

// Reads a body; every read past its end fails the whole record.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> body) : body_(body) {}
  bool ok() const { return ok_; }
  bool at_end() const { return at_ == body_.size(); }
  std::uint64_t little(int n) {
    if (!take(n)) return 0;
    std::uint64_t v = 0;
    // take has already moved at_ past the field, hence the - n. Each byte is widened before its
    // shift, as a shift of up to 56 bits would overflow an int.
    for (int i = 0; i < n; ++i) v |= std::uint64_t{body_[at_ - n + i]} << (8 * i);
    return v;
  }
  std::uint8_t u8() { return static_cast<std::uint8_t>(little(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
  std::uint64_t u64() { return little(8); }
  std::string text(std::size_t n) {
    if (!take(n)) return {};
    return std::string(reinterpret_cast<const char*>(body_.data() + at_ - n), n);
  }
  std::string text16() { return text(u16()); }
  std::string line() {
    const std::uint8_t n = u8();
    if (n > LINE_COLUMNS) ok_ = false;
    return ok_ ? text(n) : std::string();
  }
  JournalCursor cursor() {
    JournalCursor c;
    c.line = u32();
    c.column = u16();
    return c;
  }
  // count lines, each at least one byte: a count the body cannot hold fails
  // before anything is reserved for it.
  std::vector<std::string> lines(std::uint32_t count) {
    std::vector<std::string> out;
    if (count > body_.size() - at_) {
      ok_ = false;
      return out;
    }
    out.reserve(count);
    for (std::uint32_t i = 0; i < count && ok_; ++i) out.push_back(line());
    return out;
  }

 private:
  // Failure sticks: after one short read every later one yields zero or an empty string. Callers
  // can thus read all the fields and test ok() once, before using any.
  bool take(std::size_t n) {
    if (!ok_ || n > body_.size() - at_) {
      ok_ = false;
      return false;
    }
    at_ += n;
    return true;
  }
  std::span<const std::uint8_t> body_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::uint32_t little32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // The top byte is cast first, because a value of 128 or more shifted by 24 would not fit a
  // signed int.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The body has no field tags, so the order and widths here must match journal_header_record
// exactly. Bytes left over fail the record too.
bool read_header(Reader& in, JournalHeader& h) {
  h.pid = in.u32();
  h.process_start = in.u64();
  h.uid = in.u32();
  h.host = in.text16();
  h.started_ns = static_cast<std::int64_t>(in.u64());
  h.area = in.u8();
  h.host_path = in.text16();
  h.dos_path = in.text16();
  DocumentCode& c = h.code;
  for (std::uint16_t* field : {&c.code, &c.crlf, &c.bom, &c.final_eol, &c.end_marker, &c.decided, &c.sure})
    *field = in.u16();
  h.file.exists = in.u8() != 0;
  h.file.device = in.u64();
  h.file.inode = in.u64();
  h.file.size = in.u64();
  h.file.modified_ns = static_cast<std::int64_t>(in.u64());
  return in.ok() && in.at_end() && h.area < 3 && c.code <= FILE_CODE_CP949;
}

bool read_snapshot(Reader& in, JournalContents& out) {
  const std::uint32_t count = in.u32();
  if (count == 0 || count > LINE_LIMIT) return false;
  std::vector<std::string> lines = in.lines(count);
  const JournalCursor cursor = in.cursor();
  if (!in.ok() || !in.at_end()) return false;
  // The result is touched after the whole body has proved sound, so a bad snapshot leaves no
  // partial text.
  out.lines = std::move(lines);
  out.cursor = cursor;
  return true;
}

bool read_replace(Reader& in, JournalContents& out) {
  const std::uint32_t first = in.u32(), removed = in.u32(), added_count = in.u32();
  std::vector<std::string> added = in.lines(added_count);
  const JournalCursor cursor = in.cursor();
  if (!in.ok() || !in.at_end()) return false;
  std::vector<std::string>& lines = out.lines;
  // The run must lie in the lines as they stand, and leave one line at least.
  if (first < 1 || first - 1 > lines.size() || removed > lines.size() - (first - 1)) return false;
  const std::uint64_t after = lines.size() - removed + std::uint64_t{added_count};
  if (after == 0 || after > LINE_LIMIT) return false;
  const auto at = lines.begin() + (first - 1);
  lines.erase(at, at + removed);
  // The position is worked out anew, since erase invalidates the iterator at.
  lines.insert(lines.begin() + (first - 1), std::make_move_iterator(added.begin()),
               std::make_move_iterator(added.end()));
  out.cursor = cursor;
  return true;
}

}  // namespace

// The common CRC-32, as in zlib: "123456789" gives 0xCBF43926, and no bytes give 0.
std::uint32_t crc32_of(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = CRC_TABLE[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string journal_header_record(const JournalHeader& h) {
  Writer w(kHeader);
  w.u32(h.pid);
  w.u64(h.process_start);
  w.u32(h.uid);
  w.text16(h.host);
  w.u64(static_cast<std::uint64_t>(h.started_ns));
  w.u8(static_cast<std::uint8_t>(h.area));
  w.text16(h.host_path);
  w.text16(h.dos_path);
  const DocumentCode& c = h.code;
  for (std::uint16_t field : {c.code, c.crlf, c.bom, c.final_eol, c.end_marker, c.decided, c.sure}) w.u16(field);
  w.u8(h.file.exists ? 1 : 0);
  w.u64(h.file.device);
  w.u64(h.file.inode);
  w.u64(h.file.size);
  w.u64(static_cast<std::uint64_t>(h.file.modified_ns));
  return w.framed();
}

std::string journal_snapshot_record(const std::vector<std::string>& lines, const JournalCursor& cursor) {
  Writer w(kSnapshot);
  w.u32(static_cast<std::uint32_t>(lines.size()));
  w.lines(lines);
  w.cursor(cursor);
  return w.framed();
}

// Adding the one line "abc" makes a body of 1 + 12 + 4 + 6 = 23 bytes, 31 once framed.
std::string journal_replace_record(std::uint32_t first, std::uint32_t removed, const std::vector<std::string>& added,
                                   const JournalCursor& cursor) {
  Writer w(kReplace);
  w.u32(first);
  w.u32(removed);
  w.u32(static_cast<std::uint32_t>(added.size()));
  w.lines(added);
  w.cursor(cursor);
  return w.framed();
}

JournalContents read_journal(std::span<const std::uint8_t> bytes) {
  JournalContents out;
  const auto* magic = reinterpret_cast<const std::uint8_t*>(JOURNAL_MAGIC.data());
  if (bytes.size() < JOURNAL_MAGIC.size() ||
      !std::equal(magic, magic + JOURNAL_MAGIC.size(), bytes.begin())) {
    out.torn_bytes = bytes.size();
    return out;
  }
  std::size_t at = JOURNAL_MAGIC.size();
  for (;;) {
    if (bytes.size() - at < 8) break;
    const std::uint32_t length = little32(bytes, at);
    // A zero length is refused because body[0] is read below. The test above guarantees 8 bytes
    // left, so the last subtraction cannot wrap.
    if (length == 0 || length > JOURNAL_RECORD_LIMIT || length > bytes.size() - at - 8) break;
    const std::span<const std::uint8_t> body = bytes.subspan(at + 8, length);
    if (crc32_of(body) != little32(bytes, at + 4)) break;
    Reader in(body.subspan(1));
    const std::uint8_t kind = body[0];
    bool fits = false;
    // records counts those accepted so far, which pins the header to first place and the snapshot
    // to second; a later one of either kind ends the reading.
    if (kind == kHeader && out.records == 0) {
      JournalHeader header;
      fits = read_header(in, header);
      if (fits) {
        out.header = std::move(header);
        out.has_header = true;
      }
    } else if (kind == kSnapshot && out.records == 1) {
      fits = out.has_text = read_snapshot(in, out);
    } else if (kind == kReplace && out.has_text) {
      // (One that does not fit changes nothing: it is checked whole first.)
      fits = read_replace(in, out);
    }
    if (!fits) break;
    ++out.records;
    at += 8 + length;
  }
  // good_bytes covers the magic and every accepted record; the rest counts as torn, even if whole
  // records follow the bad one.
  out.good_bytes = at;
  out.torn_bytes = bytes.size() - at;
  return out;
}

}  // namespace bom
