#include "print/page_pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include "chars/utf8.h"

namespace bom {

namespace {

// A cell of text is a tenth of an inch wide and 16 glyph rows stretched to
// 24 rows of 1/180 inch high; the font is set to fill it across (a Hangul
// syllable exactly two cells wide, so that a reader sees the characters of
// a line side by side, not as words), its baseline at four fifths down.
constexpr double CELL_WIDTH_PT = 72.0 / 10.0;
constexpr double CELL_HEIGHT_PT = 24.0 * 72.0 / 180.0;
constexpr double BASELINE_PT = CELL_HEIGHT_PT * 0.8;
// A little less than the cell, so that the lines do not touch.
constexpr double FONT_HEIGHT_PT = CELL_HEIGHT_PT * 0.85;
// A monospaced Korean family first (two Latin cells to a Hangul one, as
// the printed columns are), then any font fontconfig has for Korean.
constexpr const char* FONT_PATTERNS[] = {"NanumGothicCoding:lang=ko", "monospace:lang=ko", "sans-serif:lang=ko"};

cairo_status_t write_to_fd(void* closure, const unsigned char* data, unsigned int length) {
  const int fd = *static_cast<int*>(closure);
  while (length > 0) {
    const ssize_t put = ::write(fd, data, length);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return CAIRO_STATUS_WRITE_ERROR;
    data += put;
    length -= static_cast<unsigned int>(put);
  }
  return CAIRO_STATUS_SUCCESS;
}

// The matched pattern of the first font that has Hangul, or null.
FcPattern* korean_font_pattern() {
  for (const char* name : FONT_PATTERNS) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) continue;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcCharSet* chars = nullptr;
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, U'한'))
      return match;
    if (match) FcPatternDestroy(match);
  }
  return nullptr;
}


// The fonts text is drawn with: the Korean font first, then, for a
// character it lacks (Hanja, symbols), the first of fontconfig's list for
// Korean that has it.
class FontSet {
 public:
  ~FontSet() {
    for (auto& font : fonts_) {
      cairo_scaled_font_destroy(font.unit);
      cairo_font_face_destroy(font.face);
      FcPatternDestroy(font.pattern);
    }
    if (fallbacks_) FcFontSetDestroy(fallbacks_);
    if (request_) FcPatternDestroy(request_);
  }
  bool open() {
    FcPattern* first = korean_font_pattern();
    if (!first) return false;
    add(first);
    request_ = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ko"));
    FcConfigSubstitute(nullptr, request_, FcMatchPattern);
    FcDefaultSubstitute(request_);
    FcResult result = FcResultNoMatch;
    fallbacks_ = FcFontSort(nullptr, request_, FcFalse, nullptr, &result);
    return true;
  }
  // The font for c (0 when none has it) and its advance at size 1.
  std::size_t font_for(char32_t c) {
    if (has(0, c)) return 0;
    for (std::size_t i = 1; i < fonts_.size(); ++i)
      if (has(i, c)) return i;
    for (int i = 0; fallbacks_ && i < fallbacks_->nfont; ++i) {
      FcCharSet* chars = nullptr;
      if (FcPatternGetCharSet(fallbacks_->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch ||
          !FcCharSetHasChar(chars, c))
        continue;
      add(FcFontRenderPrepare(nullptr, request_, fallbacks_->fonts[i]));
      return fonts_.size() - 1;
    }
    return 0;
  }
  cairo_font_face_t* face(std::size_t i) const { return fonts_[i].face; }
  double unit_advance(std::size_t i, const std::string& utf8) const {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    double advance = 0;
    if (cairo_scaled_font_text_to_glyphs(fonts_[i].unit, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs,
                                         &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(fonts_[i].unit, glyphs, count, &extents);
      advance = extents.x_advance;
      cairo_glyph_free(glyphs);
    }
    return advance;
  }

 private:
  struct Font {
    cairo_font_face_t* face;
    cairo_scaled_font_t* unit;  // at size 1, to measure with
    FcPattern* pattern;
  };
  void add(FcPattern* pattern) {
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    cairo_matrix_t unit, identity;
    cairo_matrix_init_identity(&unit);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Advances as the font has them, not rounded to whole units of size 1.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    fonts_.push_back({face, cairo_scaled_font_create(face, &unit, &identity, options), pattern});
    cairo_font_options_destroy(options);
  }
  bool has(std::size_t i, char32_t c) const {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(fonts_[i].pattern, FC_CHARSET, 0, &chars) == FcResultMatch &&
           FcCharSetHasChar(chars, c);
  }

  std::vector<Font> fonts_;
  FcPattern* request_ = nullptr;
  FcFontSet* fallbacks_ = nullptr;
};

}  // namespace

struct PdfDocument::State {
  int fd = -1;
  cairo_surface_t* surface = nullptr;
  std::unique_ptr<FontSet> fonts;
  bool started = false;
};

PdfDocument::PdfDocument(int fd, const std::string& title) : state_(std::make_unique<State>()) {
  state_->fd = fd;
  state_->surface = cairo_pdf_surface_create_for_stream(write_to_fd, &state_->fd, 612, 792);
  if (cairo_surface_status(state_->surface) != CAIRO_STATUS_SUCCESS) {
    error_ = cairo_status_to_string(cairo_surface_status(state_->surface));
    return;
  }
  cairo_pdf_surface_set_metadata(state_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(state_->surface, CAIRO_PDF_METADATA_CREATOR, "BOM");
}

PdfDocument::~PdfDocument() {
  if (state_->surface) cairo_surface_destroy(state_->surface);
}

namespace {

// The ink of a page as a 1-bit mask, a set bit where ink is.
cairo_surface_t* ink_mask(const PreviewPage& page) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, page.width, page.height);
  if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) return mask;
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < page.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < page.width; ++x)
      if (page.inked(x, y)) {
        // A1 pixels are bits of native 32-bit words, the first pixel in the
        // lowest bit on a little-endian machine.
        const int bit = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? x % 32 : 31 - x % 32;
        row[x / 32] |= 1u << bit;
      }
  }
  cairo_surface_mark_dirty(mask);
  return mask;
}

// Each line of text as runs of glyphs, every glyph at its own cell and as
// wide as its cell, with the characters it stands for.
void draw_text(cairo_t* cr, const PreviewPage& page, double scale, FontSet& fonts) {
  std::map<int, std::vector<const PrintedChar*>> lines;
  for (const PrintedChar& c : page.text) lines[c.y].push_back(&c);
  for (auto& [y, chars] : lines) {
    std::stable_sort(chars.begin(), chars.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::string utf8;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::size_t run_font = 0;
    double run_width = 0;
    auto flush = [&] {
      if (glyphs.empty()) return;
      cairo_set_font_face(cr, fonts.face(run_font));
      cairo_matrix_t size;
      cairo_matrix_init_scale(&size, run_width, FONT_HEIGHT_PT);
      cairo_set_font_matrix(cr, &size);
      cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                             static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                             cairo_text_cluster_flags_t{});
      utf8.clear();
      glyphs.clear();
      clusters.clear();
    };
    for (const PrintedChar* c : chars) {
      std::string one;
      append_utf8(one, c->character);
      const std::size_t font = fonts.font_for(c->character);
      const double advance = fonts.unit_advance(font, one);
      // The font size across that makes the glyph fill its cells.
      const double width = advance > 0 ? CELL_WIDTH_PT * c->columns / advance : 2 * CELL_WIDTH_PT;
      if (font != run_font || std::abs(width - run_width) > 1e-6) {
        flush();
        run_font = font;
        run_width = width;
        cairo_set_font_face(cr, fonts.face(font));
        cairo_matrix_t size;
        cairo_matrix_init_scale(&size, width, FONT_HEIGHT_PT);
        cairo_set_font_matrix(cr, &size);
      }
      cairo_glyph_t* got = nullptr;
      int count = 0;
      const double x = c->x * scale;
      const double baseline = c->y * scale + BASELINE_PT;
      if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), x, baseline, one.data(),
                                           static_cast<int>(one.size()), &got, &count, nullptr, nullptr,
                                           nullptr) != CAIRO_STATUS_SUCCESS)
        continue;
      for (int i = 0; i < count; ++i) glyphs.push_back({got[i].index, x, baseline});
      cairo_glyph_free(got);
      clusters.push_back({static_cast<int>(one.size()), count});
      utf8 += one;
    }
    flush();
  }
}

bool has_ink(const PreviewPage& page) {
  return std::find(page.ink.begin(), page.ink.end(), 1) != page.ink.end();
}

}  // namespace

bool PdfDocument::add_page(const PreviewPage& page) {
  if (!error_.empty()) return false;
  const double scale = 72.0 / page.dpi;
  cairo_pdf_surface_set_size(state_->surface, page.width * scale, page.height * scale);
  cairo_t* cr = cairo_create(state_->surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (has_ink(page)) {
    cairo_surface_t* mask = ink_mask(page);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
    // Pixels stay square, never smoothed: the image is the sheet as printed.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_mask(cr, pattern);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(mask);
  }
  if (!page.text.empty()) {
    if (!state_->fonts) {
      state_->fonts = std::make_unique<FontSet>();
      if (!state_->fonts->open()) {
        error_ = "no font with Hangul found through fontconfig (install fonts-nanum)";
        cairo_destroy(cr);
        return false;
      }
    }
    draw_text(cr, page, scale, *state_->fonts);
  }
  cairo_show_page(cr);
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) error_ = cairo_status_to_string(status);
  state_->started = true;
  return error_.empty();
}

bool PdfDocument::finish() {
  if (!state_->surface) return false;
  // A job with no sheet still gives a readable document of one blank page.
  if (!state_->started && error_.empty()) {
    cairo_t* cr = cairo_create(state_->surface);
    cairo_show_page(cr);
    cairo_destroy(cr);
  }
  cairo_surface_finish(state_->surface);
  const cairo_status_t status = cairo_surface_status(state_->surface);
  if (status != CAIRO_STATUS_SUCCESS && error_.empty()) error_ = cairo_status_to_string(status);
  return error_.empty();
}

}  // namespace bom
