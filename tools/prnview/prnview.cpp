// prnview: the pages a printer would give for a captured print file, as
// PNG pictures, so a print job can be checked without paper.
//
//   prnview [--out DIR | --pdf FILE [--title TEXT] [--replace]] [--paper letter|a4]
//           [--code johab|wansung] [--prog DIR] [JOB]
//
// JOB is what a printer sink received (standard input when it is left
// out, as the preview and PDF sinks run it). --pdf writes one PDF document
// instead of PNG pages: text as text, ink as images; an existing FILE is
// kept unless --replace. Text is drawn with the fonts of the
// program directory (the configured Hangul and English fonts, the line and
// symbol fonts and BOM.HAN; installed, those of the data directory and the
// user's settings), bit images and raster rows as they came.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "pc/planted_links.h"
#include "print/page_pdf.h"
#include "print/page_png.h"
#include "print/print_preview.h"
#include "print_fonts.h"

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig 2.14 keeps pieces of its configuration file's parse that nothing
// frees (libfontconfig's own, not ours): a sanitizer build would end every
// PDF with a leak report and a failing status.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

std::string page_name(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%03d.png", number);
  return name;
}

// The directory the pages go to, made when missing and opened; a link in it
// that another user planted is refused. -1 with the reason in why.
int open_output_directory(const std::string& path, std::string& why) {
  const bom::LinkCheck check = bom::check_planted_links(path);
  if (check.error != 0) {
    why = "a link another user made in a shared directory; not followed";
    return -1;
  }
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
      why = error.message();
      return -1;
    }
  }
  const int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (check.final_is_link ? 0 : O_NOFOLLOW));
  if (dir < 0) why = errno == ELOOP ? "a link made since it was looked at" : std::strerror(errno);
  return dir;
}

// One past the highest page-NNN.png in the directory.
int next_page_number(int dir) {
  int highest = 0;
  const int copy = ::dup(dir);
  DIR* entries = copy >= 0 ? fdopendir(copy) : nullptr;
  if (!entries) return 1;
  while (const dirent* entry = readdir(entries)) {
    int number = 0;
    int length = 0;
    if (std::sscanf(entry->d_name, "page-%d.png%n", &number, &length) == 1 &&
        length == static_cast<int>(std::strlen(entry->d_name)))
      highest = std::max(highest, number);
  }
  closedir(entries);
  return highest + 1;
}

// The next page file, made new: a name taken in the meantime (or planted as
// a link) is passed over. number is left at the page's number.
int create_page_file(int dir, int& number) {
  for (;;) {
    ++number;
    const int fd = ::openat(dir, page_name(number).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

int usage() {
  std::cerr << "usage: prnview [--out DIR | --pdf FILE [--title TEXT] [--replace]] [--paper letter|a4]\n"
               "               [--code johab|wansung] [--prog DIR] [JOB]\n";
  return 2;
}

// The job as one PDF document at path, made beside it under a name of its
// own and put in place only when whole; an existing document is replaced
// only when replace says so. Returns the exit status.
int write_pdf(const std::string& path, const std::string& title, bool replace, std::span<const std::uint8_t> stream,
              const bom::PrintGlyphs& glyphs, bom::PreviewOptions options, bool quiet) {
  auto fail = [&](const std::string& why) {
    std::cerr << "prnview: " << path << ": " << why << "\n";
    return 1;
  };
  if (bom::check_planted_links(path).error != 0) return fail("a link another user made in a shared directory; not followed");
  if (!replace && ::access(path.c_str(), F_OK) == 0) return fail("exists; not overwritten");
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(std::strerror(errno));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  options.text_as_ink = false;
  bom::PdfDocument pdf(fd, title);
  std::size_t pages = 0;
  const bom::PrintSummary summary = bom::render_print_stream(stream, glyphs, options, [&](bom::PreviewPage&& page) {
    if (pdf.add_page(page)) ++pages;
  });
  bool whole = pdf.finish() && ::fsync(fd) == 0;
  whole = ::close(fd) == 0 && whole;
  std::string why = pdf.error().empty() ? std::strerror(errno) : pdf.error();
  if (whole && summary.cut_short) {
    whole = false;
    why = "stopped after " + std::to_string(pages) + " pages; the rest of the job is not drawn";
  }
  // link() never replaces a name: a document made meanwhile is kept.
  if (whole && (replace ? ::rename(temp.c_str(), path.c_str()) : ::link(temp.c_str(), path.c_str())) != 0) {
    whole = false;
    why = errno == EEXIST ? "exists; not overwritten" : std::strerror(errno);
  }
  ::unlink(temp.c_str());
  if (!whole) return fail(why);
  if (!quiet) std::cout << pages << (pages == 1 ? " page" : " pages") << " written to " << path << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir = ".";
  bom::ProgramPlaces places = bom::places_of_this_program(argv[0]);
  std::string file;
  std::string pdf_file;
  std::string title;
  bool replace = false;
  bom::PreviewOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--replace") {
      replace = true;
    } else if (arg == "--paper" && i + 1 < argc) {
      const std::string value = argv[++i];
      if (value == "a4") {
        options.page_width_inches = 210 / 25.4;
        options.page_height_inches = 297 / 25.4;
      } else if (value != "letter") {
        return usage();
      }
    } else if ((arg == "--pdf" || arg == "--title") && i + 1 < argc) {
      (arg == "--pdf" ? pdf_file : title) = argv[++i];
    } else if ((arg == "--out" || arg == "--code" || arg == "--prog") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--out") out_dir = value;
      else if (arg == "--prog") places = bom::portable_places(value);
      else if (value == "johab") options.code = bom::PreviewCode::kJohab;
      else if (value == "wansung") options.code = bom::PreviewCode::kWansung;
      else return usage();
    } else if (arg.empty() || arg[0] != '-' || arg == "-") {
      if (!file.empty()) return usage();
      file = arg;
    } else {
      return usage();
    }
  }
  // As a printer sink nobody reads what it says; as a command it reports.
  const bool quiet = file.empty() || file == "-";

  std::vector<std::uint8_t> stream;
  if (quiet) {
    stream.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << "prnview: cannot read " << file << ": " << std::strerror(errno) << "\n";
      return 1;
    }
    stream.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  const prnview::PrintFonts fonts(places);
  if (!fonts.ok() && !quiet)
    std::cerr << "prnview: fonts missing in " << places.data_dir << "; some text is drawn blank\n";

  if (!pdf_file.empty()) return write_pdf(pdf_file, title, replace, stream, fonts.glyphs(), options, quiet);

  std::string why;
  const int dir = open_output_directory(out_dir, why);
  if (dir < 0) {
    std::cerr << "prnview: " << out_dir << ": " << why << "\n";
    return 1;
  }
  // A job's pages follow those already there, so no job overwrites another's.
  const int first = next_page_number(dir);
  int number = first - 1;
  std::size_t pages = 0;
  bool written = true;
  const bom::PrintSummary summary =
      bom::render_print_stream(stream, fonts.glyphs(), options, [&](bom::PreviewPage&& page) {
        if (!written) return;
        const int fd = create_page_file(dir, number);
        if (fd < 0 || !bom::write_page_png(page, fd)) {
          std::cerr << "prnview: cannot write " << out_dir << "/" << page_name(number) << ": " << std::strerror(errno)
                    << "\n";
          written = false;
          return;
        }
        ++pages;
      });
  ::close(dir);
  if (!written) return 1;
  if (summary.cut_short) {
    std::cerr << "prnview: stopped after " << pages << " pages; the rest of the job is not drawn\n";
    return 1;
  }
  if (!quiet) {
    std::cout << pages << (pages == 1 ? " page" : " pages") << " written to " << out_dir;
    if (pages > 0 && first > 1) std::cout << " (" << page_name(first) << " to " << page_name(number) << ")";
    std::cout << "\n";
  }
  return 0;
}
