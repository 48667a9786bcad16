/* A driver file with a table that is wrong in one way, chosen at build time,
 * for the tests of the driver loader. */
#include "bom_driver.h"

#ifndef FAKE_MAGIC
/* Each of these three values can be set on the compiler's command line to spoil one field; left
   alone they agree with the header. */
#define FAKE_MAGIC BOM_DRIVER_MAGIC
#endif
#ifndef FAKE_VERSION
#define FAKE_VERSION BOM_DRIVER_ABI_VERSION
#endif
#ifndef FAKE_SIZE
#define FAKE_SIZE sizeof(BomDriver)
#endif

static void nothing(void) {}
static void nothing_xy(int x, int y) { (void)x; (void)y; }
static void nothing_rect(int x1, int y1, int x2, int y2) { (void)x1; (void)y1; (void)x2; (void)y2; }
/* With FAKE_NO_PUT_CHAR nothing refers to this function, and the attribute keeps the compiler from
   warning about it. */
__attribute__((unused)) static void nothing_char(int x, int y, uint8_t c) { (void)x; (void)y; (void)c; }
static void nothing_wide(int x, int y, uint16_t c) { (void)x; (void)y; (void)c; }
static void nothing_save(int x1, int y1, int x2, int y2, uint8_t *b) { (void)x1; (void)y1; (void)x2; (void)y2; (void)b; }
static void nothing_restore(int x1, int y1, int x2, int y2, const uint8_t *b) { (void)x1; (void)y1; (void)x2; (void)y2; (void)b; }
static int open_host(const BomHost *h) { (void)h; return 1; }
static void wait_ms(uint32_t t) { (void)t; }
static void tone(uint16_t f, uint16_t d) { (void)f; (void)d; }
static uint64_t now(void) { return 0; }

#ifdef FAKE_NO_PUT_CHAR
/* Leaves a null pointer in the table where the entry should be. */
#define PUT_CHAR 0
#else
#define PUT_CHAR nothing_char
#endif


/* The values are given by position, so their order must follow the fields of BomDriver; a field
   added in the middle of the struct needs a value at the same place here. */
BomDriver bom_driver_table = {
    FAKE_MAGIC, FAKE_VERSION, FAKE_SIZE, "fake", 79, 29, 0, 0, 0, 0, 0, 0,
    0, nothing, nothing, nothing, PUT_CHAR, nothing_wide, nothing_xy, nothing_xy, nothing_rect, 0,
    nothing_save, nothing_restore, nothing_rect, nothing_rect, nothing_rect, nothing_rect,
    nothing_rect, open_host, nothing, nothing, wait_ms, nothing, tone, now, 0, 0, 0, 0,
};
