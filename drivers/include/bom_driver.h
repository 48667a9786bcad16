/* The screen driver ABI: what a driver file (installed as ruzodera.drv) exports
 * and what the editor writes into it.
 *
 * A driver is a shared object exporting one symbol, BOM_DRIVER_SYMBOL, a
 * BomDriver table. The editor checks it (bom_driver_fault), writes the
 * font pointers and the Hanja hook, calls open() with its host services, and
 * then only calls the entries below.
 *
 * Coordinates are cell columns 0..last_col and rows 0..last_row; rectangles
 * are inclusive. Cells are 8x16 pixels.
 *
 * Glyph and picture layout, shared by fonts, drivers and saved areas:
 *   - an 8x16 glyph is 16 bytes, one per pixel row from the top, bit 7 the
 *     leftmost pixel;
 *   - a 16x16 glyph is 32 bytes, two per pixel row (left half, right half);
 *   - a saved area (drv_save_area) is 16 bytes per cell, cells in row-major
 *     order from (x1, y1), each cell in the 8x16 glyph layout. A driver may
 *     keep more than pixels in those 16 bytes for areas it saved itself, but
 *     must show any picture in the plain layout (title picture, font previews).
 */
#ifndef BOM_DRIVER_H
#define BOM_DRIVER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BOM_DRIVER_MAGIC 0x56524442u /* "BDRV" */
#define BOM_DRIVER_ABI_VERSION 3u /* 2: the mouse (BomHost.push_mouse), copy_to_clipboard; 3: foreign_char_hook */
#define BOM_DRIVER_SYMBOL "bom_driver_table"

/* Sizes of the font buffers the editor hands to the driver. */
#define BOM_HANGUL_FONT_BYTES 31616u
#define BOM_SINGLE_FONT_BYTES 4096u
#define BOM_SYMBOL_FONT_BYTES 37696u

/* Bits of the BIOS shift flags word (0040:0017), as drivers report it. */
#define BOM_SHIFT_RIGHT 0x0001u
#define BOM_SHIFT_LEFT 0x0002u
#define BOM_SHIFT_CTRL 0x0004u
#define BOM_SHIFT_ALT 0x0008u
#define BOM_SHIFT_SCROLL_LOCK 0x0010u
#define BOM_SHIFT_NUM_LOCK 0x0020u
#define BOM_SHIFT_CAPS_LOCK 0x0040u
#define BOM_SHIFT_INSERT 0x0080u

/* Text that arrives as characters rather than keys (an input method's
 * committed text, a terminal's bracketed paste) travels through the same
 * keyboard buffer as key words whose scan code no PC key has:
 *   BOM_TEXT_SCAN_SINGLE   character = one byte of text: a printable ASCII
 *                          character, 13 a line end, 9 a tab;
 *   BOM_TEXT_SCAN_LEAD     character = the lead byte of a two-byte Johab
 *                          character, always followed by
 *   BOM_TEXT_SCAN_SECOND   character = its second byte;
 *   BOM_TEXT_SCAN_UNHELD   a character Johab has no form for (the editor
 *                          enters its stand-in and counts it; a command
 *                          reading text, such as the shell window, gets the
 *                          character itself): character = 1 when it is not
 *                          known (an ill-formed byte, a control character),
 *                          else BOM_TEXT_UNHELD_CODE_POINT | bits 16..20 of
 *                          its code point, followed by two BOM_TEXT_SCAN_SECOND
 *                          words with bits 8..15 and 0..7.
 * Such words are text, never commands: the keyboard layer turns them into
 * the key code KEY_TEXT, which the Hangul automaton does not compose and
 * which the type-ahead discard after a window redraw keeps. A driver pushes
 * the words of a character one after the other; when the buffer is full
 * after the first, it pushes the rest first at its next pump. Typed
 * ASCII keys stay ordinary key words. */
#define BOM_TEXT_SCAN_SINGLE 0xF0u
#define BOM_TEXT_SCAN_LEAD 0xF1u
#define BOM_TEXT_SCAN_SECOND 0xF2u
#define BOM_TEXT_SCAN_UNHELD 0xF3u
#define BOM_TEXT_UNHELD_CODE_POINT 0x80u

/* The mouse, in cells (columns 0..last_col, rows 0..last_row). A driver
 * reports a press and a release of each button, a move while a button is
 * held as a drag (moves without a button are not reported) and each step of
 * the wheel. The editor keeps these apart from the keyboard buffer: only the
 * places that act on the mouse read them, the others let them go. */
#define BOM_MOUSE_PRESS 1u
#define BOM_MOUSE_RELEASE 2u
#define BOM_MOUSE_DRAG 3u
#define BOM_MOUSE_WHEEL_UP 4u
#define BOM_MOUSE_WHEEL_DOWN 5u
#define BOM_MOUSE_LEFT 0u
#define BOM_MOUSE_MIDDLE 1u
#define BOM_MOUSE_RIGHT 2u
typedef struct BomMouseEvent {
  uint8_t action; /* BOM_MOUSE_PRESS .. BOM_MOUSE_WHEEL_DOWN */
  uint8_t button; /* BOM_MOUSE_LEFT, _MIDDLE, _RIGHT; 0 for the wheel */
  uint16_t x;
  uint16_t y;
} BomMouseEvent;

/* Services the editor offers the driver; given to open(). */
typedef struct BomHost {
  void *context;
  /* A key typed: the BIOS key word (scan code high, character low). Returns 0
   * when the keyboard buffer is full (the key is lost, as on a PC). */
  int (*push_key)(void *context, uint16_t key_word);
  /* The BIOS shift flags word (the BOM_SHIFT_* bits). */
  void (*set_shift_flags)(void *context, uint16_t flags);
  /* The user's terminal or window is gone, or the process was told to end
   * (hang-up, SIGTERM, window closed): the editor rescues its work and leaves. */
  void (*hang_up)(void *context);
  /* A mouse event. Returns 0 when the editor's mouse queue is full (the
   * event is lost). */
  int (*push_mouse)(void *context, const BomMouseEvent *event);
} BomHost;

/* Returns a 32-byte 16x16 glyph for a Hanja code (lead byte in the low 8
 * bits), or null when there is none. */
typedef const uint8_t *(*BomHanjaGlyphHook)(void *context, uint16_t code);

/* A document may hold characters the editor's codes do not (an emoji, an
 * accented letter, a byte of a UTF-8 file that is not UTF-8), each on a
 * two-byte code with a lead byte 0x80..0x83 that means that character in
 * that document only. For such a code (lead byte in the low 8 bits) the hook
 * returns its Unicode code point, or BOM_FOREIGN_BYTE | the byte for a byte
 * that is no character, or 0 when the code holds none (it is then drawn by
 * the glyph rule as any code). With glyph not null it also writes the
 * character's 16x16 glyph there, a stand-in when the fonts have none. */
#define BOM_FOREIGN_LEAD_FIRST 0x80u
#define BOM_FOREIGN_LEAD_LAST 0x83u
#define BOM_FOREIGN_BYTE 0x110000u
typedef uint32_t (*BomForeignCharHook)(void *context, uint16_t code, uint8_t *glyph);

typedef struct BomDriver {
  uint32_t magic;       /* BOM_DRIVER_MAGIC */
  uint32_t abi_version; /* BOM_DRIVER_ABI_VERSION */
  uint32_t size;        /* sizeof(BomDriver) */
  const char *name;     /* "sdl", "term", "mem" */

  /* Header words. */
  uint16_t last_col;      /* columns run 0..last_col */
  uint16_t last_row;      /* rows run 0..last_row */
  uint16_t reverse_video; /* written by the editor: 1 inverted drawing, 0 normal */

  /* Written by the editor before graphics_on(). */
  const uint8_t *hangul_font; /* BOM_HANGUL_FONT_BYTES */
  const uint8_t *single_font; /* BOM_SINGLE_FONT_BYTES */
  const uint8_t *symbol_font; /* BOM_SYMBOL_FONT_BYTES */
  BomHanjaGlyphHook hanja_glyph_hook; /* null when BOM.HAN cannot be opened */
  void *hanja_glyph_context;

  /* The 17 entry slots. Slots 0 and 9 are never called. */
  void (*slot0_unused)(void);
  void (*graphics_on)(void);                                          /* 1 */
  void (*graphics_off)(void);                                         /* 2 */
  void (*clear_screen)(void);                                         /* 3 */
  void (*put_char)(int x, int y, uint8_t code);                       /* 4 */
  void (*put_wide_char)(int x, int y, uint16_t code);                 /* 5: lead byte low */
  void (*cursor_latin)(int x, int y);                                 /* 6 */
  void (*cursor_hangul)(int x, int y);                                /* 7 */
  void (*scroll_up)(int x1, int y1, int x2, int y2);                  /* 8 */
  void (*slot9_unused)(void);
  void (*save_area)(int x1, int y1, int x2, int y2, uint8_t *buffer); /* 10 */
  void (*restore_area)(int x1, int y1, int x2, int y2, const uint8_t *buffer); /* 11 */
  void (*invert_area)(int x1, int y1, int x2, int y2);                /* 12 */
  void (*clear_area)(int x1, int y1, int x2, int y2);                 /* 13 */
  void (*shadow_right)(int x1, int y1, int x2, int y2);               /* 14 */
  void (*shadow_bottom)(int x1, int y1, int x2, int y2);              /* 15 */
  void (*shadow_corner)(int x1, int y1, int x2, int y2);              /* 16 */

  /* Console services for the virtual PC. */
  /* Called once after loading; 0 when the display cannot be opened. */
  int (*open)(const BomHost *host);
  void (*close)(void);
  /* Moves pending input into the keyboard buffer without waiting. */
  void (*pump_events)(void);
  /* Sleeps until input arrives or timeout_ms pass, then pumps. Never spins.
   * BOM_WAIT_FOREVER: until input arrives, however long (nothing else is due). */
  void (*wait_events)(uint32_t timeout_ms);
  /* Makes everything drawn so far visible (drivers may also flush on wait). */
  void (*present)(void);
  /* A PC-speaker tone; may return before it ends. */
  void (*tone)(uint16_t frequency_hz, uint16_t duration_ms);
  /* Milliseconds of a monotonic clock; the mem driver's clock is virtual. */
  uint64_t (*now_ms)(void);

  /* Optional (null when the driver has none): puts UTF-8 text on the
   * system clipboard, the window system's or, for a terminal, the one the
   * terminal keeps (OSC 52). Returns 1 when the text was handed over. Pasting
   * needs no entry: a driver delivers the clipboard's text as text key
   * words, as the user's paste key asks it (a terminal does so itself). */
  int (*copy_to_clipboard)(const char *utf8, uint32_t length);
  /* Set by a driver, at latest in open(), that blinks the cursor itself: the
   * editor then shows the cursor (cursor_latin, cursor_hangul) once, waits
   * with BOM_WAIT_FOREVER and removes it when a key comes, so that an idle
   * editor does not wake to blink. The driver blinks what is shown and
   * leaves it shown whenever it returns. 0: the editor blinks it by ticks. */
  uint16_t blinks_cursor;

  /* Written by the editor (null until it is): the characters of the shown
   * document that lie on foreign lead bytes. */
  BomForeignCharHook foreign_char_hook;
  void *foreign_char_context;
} BomDriver;

#define BOM_WAIT_FOREVER 0xFFFFFFFFu

/* The header of a table: what the loader checks, the screen's size, and
 * null in the fields the editor writes and in slot 0. */
#define BOM_DRIVER_HEADER(NAME, LAST_COL, LAST_ROW)                                          \
  .magic = BOM_DRIVER_MAGIC, .abi_version = BOM_DRIVER_ABI_VERSION, .size = sizeof(BomDriver),    \
  .name = (NAME), .last_col = (LAST_COL), .last_row = (LAST_ROW), .reverse_video = 0,              \
  .hangul_font = 0, .single_font = 0, .symbol_font = 0, .hanja_glyph_hook = 0,                    \
  .hanja_glyph_context = 0, .slot0_unused = 0
#define BOM_DRIVER_EXPORT __attribute__((visibility("default")))

/* What keeps a loader from using a table it found; checked in one place. */
typedef enum BomDriverFault {
  BOM_DRIVER_FIT = 0,
  BOM_DRIVER_NO_MAGIC,        /* no table, or not a BOM screen driver's */
  BOM_DRIVER_WRONG_VERSION,   /* another ABI version, or a table too short */
  BOM_DRIVER_ENTRY_MISSING,   /* a slot the editor calls or a console service is null */
} BomDriverFault;

static inline BomDriverFault bom_driver_fault(const BomDriver *t) {
  if (!t || t->magic != BOM_DRIVER_MAGIC) return BOM_DRIVER_NO_MAGIC;
  if (t->abi_version != BOM_DRIVER_ABI_VERSION || t->size < sizeof(BomDriver)) return BOM_DRIVER_WRONG_VERSION;
  if (!(t->graphics_on && t->graphics_off && t->clear_screen && t->put_char && t->put_wide_char &&
        t->cursor_latin && t->cursor_hangul && t->scroll_up && t->save_area && t->restore_area &&
        t->invert_area && t->clear_area && t->shadow_right && t->shadow_bottom && t->shadow_corner &&
        t->open && t->close && t->pump_events && t->wait_events && t->present && t->tone && t->now_ms))
    return BOM_DRIVER_ENTRY_MISSING;
  return BOM_DRIVER_FIT;
}

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
/* Every driver fills its table the same way: its entries are the functions
 * of one namespace named after their slots, and
 *
 *   BOM_DRIVER_EXPORT BomDriver bom_driver_table = BOM_DRIVER_TABLE("mem", 79, 24, bom);
 *
 * puts each in its slot, with null in slots 0 and 9 (a driver that blinks
 * the cursor itself sets blinks_cursor in open()) and in the foreign
 * character hook the editor writes. */
#define BOM_DRIVER_TABLE(NAME, LAST_COL, LAST_ROW, NS) \
  { \
      BOM_DRIVER_HEADER(NAME, LAST_COL, LAST_ROW), \
      .graphics_on = NS::graphics_on, \
      .graphics_off = NS::graphics_off, \
      .clear_screen = NS::clear_screen, \
      .put_char = NS::put_char, \
      .put_wide_char = NS::put_wide_char, \
      .cursor_latin = NS::cursor_latin, \
      .cursor_hangul = NS::cursor_hangul, \
      .scroll_up = NS::scroll_up, \
      .slot9_unused = nullptr, \
      .save_area = NS::save_area, \
      .restore_area = NS::restore_area, \
      .invert_area = NS::invert_area, \
      .clear_area = NS::clear_area, \
      .shadow_right = NS::shadow_right, \
      .shadow_bottom = NS::shadow_bottom, \
      .shadow_corner = NS::shadow_corner, \
      .open = NS::open, \
      .close = NS::close, \
      .pump_events = NS::pump_events, \
      .wait_events = NS::wait_events, \
      .present = NS::present, \
      .tone = NS::tone, \
      .now_ms = NS::now_ms, \
      .copy_to_clipboard = NS::copy_to_clipboard, \
      .blinks_cursor = 0, \
      .foreign_char_hook = nullptr, \
      .foreign_char_context = nullptr, \
  }
#endif

#ifdef __cplusplus
/* The shift flag bits as typed constants, for the editor and the drivers. */
namespace bom {
inline constexpr uint16_t SHIFT_RIGHT = BOM_SHIFT_RIGHT;
inline constexpr uint16_t SHIFT_LEFT = BOM_SHIFT_LEFT;
inline constexpr uint16_t SHIFT_CTRL = BOM_SHIFT_CTRL;
inline constexpr uint16_t SHIFT_ALT = BOM_SHIFT_ALT;
inline constexpr uint16_t SHIFT_SCROLL_LOCK = BOM_SHIFT_SCROLL_LOCK;
inline constexpr uint16_t SHIFT_NUM_LOCK = BOM_SHIFT_NUM_LOCK;
inline constexpr uint16_t SHIFT_CAPS_LOCK = BOM_SHIFT_CAPS_LOCK;
inline constexpr uint16_t SHIFT_INSERT = BOM_SHIFT_INSERT;
inline constexpr uint8_t TEXT_SCAN_SINGLE = BOM_TEXT_SCAN_SINGLE;
inline constexpr uint8_t TEXT_SCAN_LEAD = BOM_TEXT_SCAN_LEAD;
inline constexpr uint8_t TEXT_SCAN_SECOND = BOM_TEXT_SCAN_SECOND;
inline constexpr uint8_t TEXT_SCAN_UNHELD = BOM_TEXT_SCAN_UNHELD;
inline constexpr uint8_t MOUSE_PRESS = BOM_MOUSE_PRESS;
inline constexpr uint8_t MOUSE_RELEASE = BOM_MOUSE_RELEASE;
inline constexpr uint8_t MOUSE_DRAG = BOM_MOUSE_DRAG;
inline constexpr uint8_t MOUSE_WHEEL_UP = BOM_MOUSE_WHEEL_UP;
inline constexpr uint8_t MOUSE_WHEEL_DOWN = BOM_MOUSE_WHEEL_DOWN;
inline constexpr uint8_t MOUSE_LEFT = BOM_MOUSE_LEFT;
inline constexpr uint8_t MOUSE_MIDDLE = BOM_MOUSE_MIDDLE;
inline constexpr uint8_t MOUSE_RIGHT = BOM_MOUSE_RIGHT;
inline constexpr uint8_t TEXT_UNHELD_CODE_POINT = BOM_TEXT_UNHELD_CODE_POINT;
// 1 when a key word carries text rather than a key.
constexpr bool is_text_key_word(uint16_t key_word) {
  return (key_word >> 8) >= BOM_TEXT_SCAN_SINGLE && (key_word >> 8) <= BOM_TEXT_SCAN_UNHELD;
}
}  // namespace bom
#endif

#endif /* BOM_DRIVER_H */
