/* The test controls of the headless "mem" driver, exported beside the driver
 * table as BOM_MEM_CONTROL_SYMBOL. A test finds them with dlsym on the loaded
 * driver file.
 *
 * Keys come from a script: each pump of the driver (pump_events, or
 * wait_events) delivers at most one entry, first setting the BIOS shift flags
 * recorded with it, then pushing its key word. An entry whose key the full
 * keyboard buffer refuses is kept for the next pump, so a script loses no key.
 *
 * The clock is virtual: it moves only through advance_clock, or when the
 * editor waits with nothing left in the script, by the time it waits. After
 * idle_limit_ms of such waiting the driver reports a hang-up to the host, so
 * an editor left waiting in a test always ends.
 */
#ifndef BOM_MEM_CONTROL_H
#define BOM_MEM_CONTROL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BOM_MEM_CONTROL_SYMBOL "bom_mem_control"
#define BOM_MEM_CONTROL_MAGIC 0x4C54434Du /* "MCTL" */

/* What a cell holds. */
enum {
  BOM_MEM_CELL_BLANK = 0,      /* cleared */
  BOM_MEM_CELL_SINGLE = 1,     /* put_char: code 0..255 */
  BOM_MEM_CELL_WIDE_LEFT = 2,  /* put_wide_char: code with the lead byte low */
  BOM_MEM_CELL_WIDE_RIGHT = 3, /* the right half of the wide character left of it */
  BOM_MEM_CELL_PICTURE = 4     /* pixels restored from a picture, no code */
};

/* Attribute bits of a cell. */
enum {
  BOM_MEM_ATTR_REVERSE = 1,       /* drawn or cleared with reverse_video set */
  BOM_MEM_ATTR_INVERTED = 2,      /* invert_area an odd number of times */
  BOM_MEM_ATTR_SHADED = 4,        /* under a window shadow */
  BOM_MEM_ATTR_LATIN_CURSOR = 8,  /* the Latin cursor is shown */
  BOM_MEM_ATTR_HANGUL_CURSOR = 16 /* the Hangul cursor is shown */
};

typedef struct BomMemCell {
  uint16_t code;
  uint8_t kind;
  uint8_t attributes;
} BomMemCell;

typedef struct BomMemControl {
  uint32_t magic; /* BOM_MEM_CONTROL_MAGIC */
  uint32_t size;  /* sizeof(BomMemControl) */

  /* Forgets the script, tones and counters, clears the screen, sets the
   * clock to 0 and the idle limit to its default. */
  void (*reset)(void);

  /* Key script. */
  void (*queue_key)(uint16_t key_word, uint16_t shift_flags);
  void (*queue_shift)(uint16_t shift_flags); /* a change of shift state alone */
  /* Queues the keys that type an ASCII text on a US keyboard; returns 0
   * (queuing nothing) when a character has no key. */
  int (*queue_text)(const char *text);
  size_t (*pending_keys)(void);

  /* Virtual clock. */
  void (*advance_clock)(uint64_t ms);
  void (*set_idle_limit)(uint64_t ms);
  uint32_t (*hang_ups)(void); /* hang-ups reported so far */

  /* The screen. */
  int (*read_cell)(int x, int y, BomMemCell *out); /* 0 off the screen */
  /* The 80x30 cells' pixels, 16 bytes per cell in row-major cell order, in
   * the glyph layout of the driver header. */
  const uint8_t *(*pixels)(void);
  /* The screen as UTF-8 text, one line per row, trailing blanks dropped.
   * Writes at most capacity bytes including a final NUL; returns the length
   * the whole text needs (without the NUL). */
  size_t (*dump_text)(char *out, size_t capacity);
  int (*dump_png)(const char *path); /* 1 when written */
  int (*graphics_mode)(void);        /* 1 between graphics_on and graphics_off */
  uint32_t (*presents)(void);

  /* Tones asked for so far (the first 4096 are kept). */
  size_t (*tone_count)(void);
  int (*tone_at)(size_t index, uint16_t *frequency_hz, uint16_t *duration_ms);

  /* Queues UTF-8 text as a terminal paste or an input method would deliver
   * it: the driver ABI's text key words, LF or CR LF a line end. */
  void (*queue_paste)(const char *utf8);

  /* Queues a call, a point in the script where a test looks at the screen
   * or waits for something: once every entry before it has been handed over
   * and the editor waits for input (wait_events, never a pump: those come in
   * the middle of a redraw too), ready(user) is called, and again at each
   * wait until it returns nonzero; the entries after it wait meanwhile. The
   * clock runs as on an idle wait, so a call that never returns nonzero ends
   * in the idle hang-up. */
  void (*queue_call)(int (*ready)(void *user), void *user);

  /* Queues a mouse event (bom_driver.h's BomMouseEvent), handed to the
   * editor in its turn like a key. */
  void (*queue_mouse)(uint8_t action, uint8_t button, uint16_t x, uint16_t y);
  /* The text last put on the clipboard (copy_to_clipboard), as dump_text
   * writes: at most capacity bytes with a final NUL; returns its length. */
  size_t (*clipboard_text)(char *out, size_t capacity);
} BomMemControl;

#ifdef __cplusplus
}
#endif

#endif /* BOM_MEM_CONTROL_H */
