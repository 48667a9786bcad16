// Converts a generated Korean text of several megabytes between Johab and
// Wansung with our converters and with glibc iconv, checks that the results
// agree, and prints the rates.

#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "chars/ks_conversion.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A document in Johab: lines of Hangul words with Latin words, digits,
// punctuation, symbols and Hanja, each line ending in CR LF. Only codes that
// glibc's JOHAB converter also knows, so that iconv can convert it all.
Bytes make_document(std::size_t target_size) {
  std::mt19937 random(20261220);
  auto pick = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  auto put_pair = [](Bytes& out, std::uint16_t code) {
    out.push_back(static_cast<std::uint8_t>(code >> 8));
    out.push_back(static_cast<std::uint8_t>(code));
  };
  Bytes out;
  out.reserve(target_size + 256);
  while (out.size() < target_size) {
    unsigned line_length = 20 + pick(60);
    std::size_t line_start = out.size();
    while (out.size() - line_start < line_length) {
      unsigned what = pick(100);
      if (what < 65) {  // a Hangul word of one to four syllables
        for (unsigned n = 1 + pick(4); n > 0; --n) put_pair(out, bom::SyllableTable[pick(bom::SYLLABLE_COUNT)]);
      } else if (what < 85) {  // a Latin word or a number
        for (unsigned n = 1 + pick(8); n > 0; --n) out.push_back(static_cast<std::uint8_t>(what < 80 ? 'a' + pick(26) : '0' + pick(10)));
      } else if (what < 92) {  // punctuation
        out.push_back(static_cast<std::uint8_t>(",.;:()!?"[pick(8)]));
      } else if (what < 96) {  // a symbol of the first KS row, in Johab
        std::uint8_t ks[2] = {0xA1, static_cast<std::uint8_t>(0xA1 + pick(94))};
        bom::wansung_to_johab(ks);
        out.insert(out.end(), ks, ks + 2);
      } else {  // one or two Hanja
        for (unsigned n = 1 + pick(2); n > 0; --n) {
          std::uint8_t ks[2] = {static_cast<std::uint8_t>(0xCA + pick(52)), static_cast<std::uint8_t>(0xA1 + pick(94))};
          bom::wansung_to_johab(ks);
          out.insert(out.end(), ks, ks + 2);
        }
      }
      out.push_back(' ');
    }
    out.push_back('\r');
    out.push_back('\n');
  }
  return out;
}

// The best of several runs, in seconds.
double best_time(int runs, const std::function<void()>& work) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count());
  }
  return best;
}

bool iconv_convert(iconv_t cd, const Bytes& in, Bytes& out) {
  char* in_pointer = reinterpret_cast<char*>(const_cast<std::uint8_t*>(in.data()));
  char* out_pointer = reinterpret_cast<char*>(out.data());
  std::size_t in_left = in.size(), out_left = out.size();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in_pointer, &in_left, &out_pointer, &out_left) == static_cast<std::size_t>(-1)) return false;
  out.resize(out.size() - out_left);
  return in_left == 0;
}

// Johab to Wansung with a plain bisection of the syllable table, to show
// what the lookup saves (syllables only; the text's other codes are rare).
void bisection_to_wansung(std::uint8_t* buffer, std::size_t length) {
  for (std::size_t i = 0; i < length;) {
    if (buffer[i] < 0x80) {
      ++i;
      continue;
    }
    unsigned a = buffer[i];
    if (a >= 0xD4) {
      bom::johab_to_wansung(buffer + i);
    } else {
      unsigned value = a << 8 | buffer[i + 1];
      int low = 0, high = bom::SYLLABLE_COUNT - 1, found = -1;
      while (low <= high) {
        int middle = (low + high) / 2;
        if (bom::SyllableTable[middle] == value) {
          found = middle;
          break;
        }
        if (bom::SyllableTable[middle] < value)
          low = middle + 1;
        else
          high = middle - 1;
      }
      buffer[i] = found < 0 ? 0xA1 : static_cast<std::uint8_t>(0xB0 + found / 94);
      buffer[i + 1] = found < 0 ? 0xA1 : static_cast<std::uint8_t>(0xA1 + found % 94);
    }
    i += 2;
  }
}

}  // namespace

int main() {
  const Bytes johab = make_document(8 << 20);
  const double megabytes = johab.size() / 1e6;
  const int runs = 15;

  iconv_t to_euc_kr = iconv_open("EUC-KR", "JOHAB"), to_johab = iconv_open("JOHAB", "EUC-KR");
  if (to_euc_kr == reinterpret_cast<iconv_t>(-1) || to_johab == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "glibc iconv lacks EUC-KR or JOHAB\n");
    return 1;
  }

  // Correctness first: ours and iconv give the same bytes both ways.
  Bytes ours = johab;
  bom::text_to_wansung(ours.data(), ours.size());
  Bytes theirs(johab.size());
  if (!iconv_convert(to_euc_kr, johab, theirs) || theirs != ours) {
    std::fprintf(stderr, "Johab to Wansung: ours and iconv differ\n");
    return 1;
  }
  Bytes bisected = johab;
  bisection_to_wansung(bisected.data(), bisected.size());
  if (bisected != ours) {
    std::fprintf(stderr, "Johab to Wansung: the lookup and the bisection differ\n");
    return 1;
  }
  const Bytes wansung = ours;
  bom::text_to_johab(ours.data(), ours.size());
  Bytes back(wansung.size());
  if (!iconv_convert(to_johab, wansung, back) || back != johab || ours != johab) {
    std::fprintf(stderr, "Wansung to Johab: ours, iconv and the original differ\n");
    return 1;
  }

  // In place, back and forth on one buffer: each run leaves it as it found it.
  Bytes buffer = johab;
  double ours_to_wansung = 1e9, ours_to_johab = 1e9, bisection = 1e9;
  for (int run = 0; run < runs; ++run) {
    ours_to_wansung = std::min(ours_to_wansung, best_time(1, [&] { bom::text_to_wansung(buffer.data(), buffer.size()); }));
    ours_to_johab = std::min(ours_to_johab, best_time(1, [&] { bom::text_to_johab(buffer.data(), buffer.size()); }));
    bisection = std::min(bisection, best_time(1, [&] { bisection_to_wansung(buffer.data(), buffer.size()); }));
    bom::text_to_johab(buffer.data(), buffer.size());
  }
  if (buffer != johab) {
    std::fprintf(stderr, "back and forth did not give the text back\n");
    return 1;
  }
  Bytes out(johab.size());
  double iconv_to_wansung = best_time(runs, [&] {
    out.resize(johab.size());
    iconv_convert(to_euc_kr, johab, out);
  });
  double iconv_to_johab = best_time(runs, [&] {
    out.resize(wansung.size());
    iconv_convert(to_johab, wansung, out);
  });
  iconv_close(to_euc_kr);
  iconv_close(to_johab);

  auto rate = [&](double seconds) { return megabytes / seconds; };
  double a = rate(ours_to_wansung), b = rate(iconv_to_wansung);
  double c = rate(ours_to_johab), d = rate(iconv_to_johab);
  std::printf("text: %.1f MB (Hangul, Latin, digits, punctuation, symbols, Hanja, CR LF); best of %d runs\n",
              megabytes, runs);
  std::printf("Johab to Wansung: text_to_wansung %8.1f MB/s   iconv %7.1f MB/s   ratio %5.1f\n", a, b, a / b);
  std::printf("Wansung to Johab: text_to_johab   %8.1f MB/s   iconv %7.1f MB/s   ratio %5.1f\n", c, d, c / d);
  std::printf("Johab to Wansung by plain bisection: %.1f MB/s (%.1f x iconv)\n", rate(bisection),
              rate(bisection) / b);
  std::printf("results identical: ours = iconv = bisection, both directions\n");
  return 0;
}
