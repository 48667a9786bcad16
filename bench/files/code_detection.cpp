// How often the load decides a file's code right, on real text: the Korean
// Debian FAQ cut into files of 1, 2, 5 and 50 lines, each written in the
// four codes by glibc iconv, and UTF-8 files of other languages cut from
// the system's message catalogues. Prints the share decided right for each
// length and code, under each of the four settings.
//
//   bench_code_detection [FAQ.txt.gz] [catalogue.mo ...]
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "config/file_codes.h"
#include "config/settings.h"
#include "files/document_code_scan.h"

namespace {

// Returns what the command wrote to its standard output. The exit status is not looked at: a
// command that fails or cannot start simply yields little or no text, which main notices for the
// Korean source by its empty line list.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, p)) > 0) out.append(chunk, got);
    pclose(p);
  }
  return out;
}

// Gives no value when iconv does not know the code or the text holds a character the code lacks,
// so the caller can leave that sample out.
std::optional<std::string> convert(const std::string& text, const char* to) {
  iconv_t cd = iconv_open(to, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // The four codes used here never need more than four bytes for one byte of UTF-8, so a single
  // iconv call has room for the whole result. The unused tail is cut off afterwards.
  std::string out(text.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(text.data());
  char* o = out.data();
  std::size_t in_left = text.size(), out_left = out.size();
  const bool ok = iconv(cd, &in, &in_left, &o, &out_left) != static_cast<std::size_t>(-1) && in_left == 0;
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

// Drops carriage returns and skips lines that are empty or only spaces. A line is taken when its
// newline arrives, so text after the last newline is not returned.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  return lines;
}

// Pure ASCII has the same bytes in UTF-8 and EUC-KR and says nothing about the code. Samples
// without a high byte are therefore passed over.
bool has_high_byte(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// Runs the editor's own decision on bytes in memory. The scan must have all the bytes and be
// finished before it is asked, and emptiness is told to it separately.
std::uint16_t decide(const std::string& bytes, std::uint16_t setting) {
  bom::CodeScan scan;
  scan.readings.feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  scan.readings.finish();
  scan.empty = bytes.empty();
  return bom::decide_document_code(scan, setting).code;
}

struct Tally {
  long right = 0, files = 0;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace bom;
  const std::string faq = argc > 1 ? argv[1] : "/usr/share/doc/debian/FAQ/debian-faq.ko.txt.gz";
  // The FAQ's no-break spaces have no Johab or KS X 1001 code: plain spaces.
  const std::vector<std::string> korean = text_lines(run("zcat '" + faq + "' | sed 's/\\xc2\\xa0/ /g'"));
  std::vector<std::string> foreign;
  // Catalogues named on the command line replace the system's. From msgunfmt's output only
  // single-line translations with a non-ASCII character are kept, and substr(7) removes the
  // leading "msgstr ".
  if (argc > 2) {
    for (int i = 2; i < argc; ++i)
      for (const std::string& l : text_lines(run("msgunfmt '" + std::string(argv[i]) + "' 2>/dev/null")))
        if (l.rfind("msgstr ", 0) == 0 && has_high_byte(l)) foreign.push_back(l.substr(7));
  } else {
    for (const char* lang : {"fr", "de", "es", "pt", "cs", "pl", "tr", "vi", "el", "ru"})
      for (const std::string& l : text_lines(run(std::string("for f in /usr/share/locale/") + lang +
                                                  "/LC_MESSAGES/*.mo; do msgunfmt \"$f\"; done 2>/dev/null")))
        if (l.rfind("msgstr ", 0) == 0 && has_high_byte(l)) foreign.push_back(l.substr(7));
  }
  if (korean.empty()) {
    std::fprintf(stderr, "no Korean text in %s (Debian package debian-faq-ko)\n", faq.c_str());
    return 1;
  }
  struct Code {
    const char* name;
    const char* iconv_name;
    std::uint16_t code;
  };
  // The order matters: the last call in main takes entry 3 as UTF-8.
  const Code codes[] = {{"Johab", "JOHAB", FILE_CODE_JOHAB},
                        {"EUC-KR", "EUC-KR", FILE_CODE_WANSUNG},
                        {"CP949", "CP949", FILE_CODE_CP949},
                        {"UTF-8", "UTF-8", FILE_CODE_UTF8}};
  std::printf("%zu Korean lines, %zu lines of other languages\n", korean.size(), foreign.size());
  std::printf("lines  code           files  under Johab  Wansung  UTF-8  CP949\n");
  for (std::size_t length : {1, 2, 5, 50}) {
    auto tally_files = [&](const std::vector<std::string>& source, const Code& code, const char* label) {
      // Indexed by the setting's own value, so the values in FILE_CODES must lie between 0 and 3.
      Tally per_setting[4];
      // Samples do not overlap, and a remainder shorter than the length is dropped: 103 lines at
      // length 50 give two files and leave 3 lines out.
      for (std::size_t start = 0; start + length <= source.size(); start += length) {
        std::string text;
        for (std::size_t k = 0; k < length; ++k) text += source[start + k] + "\r\n";
        if (!has_high_byte(text)) continue;
        const auto bytes = convert(text, code.iconv_name);
        if (!bytes) continue;  // a character the code lacks
        // Kept for the comparison below. Where the EUC-KR and CP949 bytes are equal, as for 가 (B0
        // A1 in both), either answer reads the same text and counts as right.
        const auto euc_kr = convert(text, "EUC-KR");
        for (std::uint16_t setting : FILE_CODES) {
          const std::uint16_t got = decide(*bytes, setting);
          // Bytes valid in Wansung are the same text in CP949.
          const bool same_text = (code.code == FILE_CODE_WANSUNG || code.code == FILE_CODE_CP949) &&
                                 (got == FILE_CODE_WANSUNG || got == FILE_CODE_CP949) && euc_kr && *bytes == *euc_kr;
          Tally& t = per_setting[setting];
          ++t.files;
          if (got == code.code || same_text) ++t.right;
          else if (std::getenv("BOM_SHOW_WRONG") && setting == 0)
            std::fprintf(stderr, "%s as %u: %s\n", label, got, text.c_str());
        }
      }
      // Every sample is tried under all four settings, so their file counts agree and the first
      // one serves for the row.
      std::printf("%5zu  %-13s %6ld", length, label, per_setting[0].files);
      for (const Tally& t : per_setting)
        std::printf("  %6.1f%%", t.files ? 100.0 * static_cast<double>(t.right) / static_cast<double>(t.files) : 0.0);
      std::printf("\n");
    };
    for (const Code& code : codes) tally_files(korean, code, code.name);
    // The other languages are tried as UTF-8 only, since the Korean codes lack many of their
    // letters.
    tally_files(foreign, codes[3], "UTF-8 other");
  }
  return 0;
}
