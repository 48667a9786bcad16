/*
 * Turns SDL key presses into PC terms in two independent steps: a table search gives the scan code
 * and key block, and a bit-by-bit mapping gives the BIOS shift flags. key_word_of_scancode joins
 * both and hands them to bios_key_word, which makes the final word. Nothing is remembered between
 * calls, so the caller supplies the modifier state each time.
 */
#include "sdl/sdl_keys.h"

namespace bom {

namespace {

// One SDL key and what it is on the PC. The scan code alone does not identify a key: Enter and
// keypad Enter are both 0x1C and differ only in block.
struct ScancodeRow {
  SDL_Scancode scancode;
  std::uint8_t scan;
  KeyBlock block;
};

constexpr KeyBlock M = KeyBlock::kMain;
constexpr KeyBlock G = KeyBlock::kGrey;

// Searched from the top and the first match wins, so a second row for the same scancode would have
// no effect. Several scancodes may share a scan code: backslash and the non-US hash key both give
// 0x2B. No row uses scan code 0, which stands for a key not found. F11 and F12 have no row and so
// give no key word.
constexpr ScancodeRow kScancodes[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, M},       {SDL_SCANCODE_1, 0x02, M},
    {SDL_SCANCODE_2, 0x03, M},            {SDL_SCANCODE_3, 0x04, M},
    {SDL_SCANCODE_4, 0x05, M},            {SDL_SCANCODE_5, 0x06, M},
    {SDL_SCANCODE_6, 0x07, M},            {SDL_SCANCODE_7, 0x08, M},
    {SDL_SCANCODE_8, 0x09, M},            {SDL_SCANCODE_9, 0x0A, M},
    {SDL_SCANCODE_0, 0x0B, M},            {SDL_SCANCODE_MINUS, 0x0C, M},
    {SDL_SCANCODE_EQUALS, 0x0D, M},       {SDL_SCANCODE_BACKSPACE, 0x0E, M},
    {SDL_SCANCODE_TAB, 0x0F, M},          {SDL_SCANCODE_Q, 0x10, M},
    {SDL_SCANCODE_W, 0x11, M},            {SDL_SCANCODE_E, 0x12, M},
    {SDL_SCANCODE_R, 0x13, M},            {SDL_SCANCODE_T, 0x14, M},
    {SDL_SCANCODE_Y, 0x15, M},            {SDL_SCANCODE_U, 0x16, M},
    {SDL_SCANCODE_I, 0x17, M},            {SDL_SCANCODE_O, 0x18, M},
    {SDL_SCANCODE_P, 0x19, M},            {SDL_SCANCODE_LEFTBRACKET, 0x1A, M},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, M}, {SDL_SCANCODE_RETURN, 0x1C, M},
    {SDL_SCANCODE_LCTRL, 0x1D, M},        {SDL_SCANCODE_RCTRL, 0x1D, G},
    {SDL_SCANCODE_A, 0x1E, M},            {SDL_SCANCODE_S, 0x1F, M},
    {SDL_SCANCODE_D, 0x20, M},            {SDL_SCANCODE_F, 0x21, M},
    {SDL_SCANCODE_G, 0x22, M},            {SDL_SCANCODE_H, 0x23, M},
    {SDL_SCANCODE_J, 0x24, M},            {SDL_SCANCODE_K, 0x25, M},
    {SDL_SCANCODE_L, 0x26, M},            {SDL_SCANCODE_SEMICOLON, 0x27, M},
    {SDL_SCANCODE_APOSTROPHE, 0x28, M},   {SDL_SCANCODE_GRAVE, 0x29, M},
    {SDL_SCANCODE_LSHIFT, 0x2A, M},       {SDL_SCANCODE_BACKSLASH, 0x2B, M},
    {SDL_SCANCODE_NONUSHASH, 0x2B, M},    {SDL_SCANCODE_Z, 0x2C, M},
    {SDL_SCANCODE_X, 0x2D, M},            {SDL_SCANCODE_C, 0x2E, M},
    {SDL_SCANCODE_V, 0x2F, M},            {SDL_SCANCODE_B, 0x30, M},
    {SDL_SCANCODE_N, 0x31, M},            {SDL_SCANCODE_M, 0x32, M},
    {SDL_SCANCODE_COMMA, 0x33, M},        {SDL_SCANCODE_PERIOD, 0x34, M},
    {SDL_SCANCODE_SLASH, 0x35, M},        {SDL_SCANCODE_RSHIFT, 0x36, M},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, M},  {SDL_SCANCODE_LALT, 0x38, M},
    {SDL_SCANCODE_RALT, 0x38, G},         {SDL_SCANCODE_SPACE, 0x39, M},
    {SDL_SCANCODE_CAPSLOCK, 0x3A, M},     {SDL_SCANCODE_F1, 0x3B, M},
    {SDL_SCANCODE_F2, 0x3C, M},           {SDL_SCANCODE_F3, 0x3D, M},
    {SDL_SCANCODE_F4, 0x3E, M},           {SDL_SCANCODE_F5, 0x3F, M},
    {SDL_SCANCODE_F6, 0x40, M},           {SDL_SCANCODE_F7, 0x41, M},
    {SDL_SCANCODE_F8, 0x42, M},           {SDL_SCANCODE_F9, 0x43, M},
    {SDL_SCANCODE_F10, 0x44, M},          {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, M},
    {SDL_SCANCODE_SCROLLLOCK, 0x46, M},   {SDL_SCANCODE_KP_7, 0x47, M},
    {SDL_SCANCODE_KP_8, 0x48, M},         {SDL_SCANCODE_KP_9, 0x49, M},
    {SDL_SCANCODE_KP_MINUS, 0x4A, M},     {SDL_SCANCODE_KP_4, 0x4B, M},
    {SDL_SCANCODE_KP_5, 0x4C, M},         {SDL_SCANCODE_KP_6, 0x4D, M},
    {SDL_SCANCODE_KP_PLUS, 0x4E, M},      {SDL_SCANCODE_KP_1, 0x4F, M},
    {SDL_SCANCODE_KP_2, 0x50, M},         {SDL_SCANCODE_KP_3, 0x51, M},
    {SDL_SCANCODE_KP_0, 0x52, M},         {SDL_SCANCODE_KP_PERIOD, 0x53, M},
    // The grey keys of an enhanced keyboard.
    {SDL_SCANCODE_HOME, 0x47, G},         {SDL_SCANCODE_UP, 0x48, G},
    {SDL_SCANCODE_PAGEUP, 0x49, G},       {SDL_SCANCODE_LEFT, 0x4B, G},
    {SDL_SCANCODE_RIGHT, 0x4D, G},        {SDL_SCANCODE_END, 0x4F, G},
    {SDL_SCANCODE_DOWN, 0x50, G},         {SDL_SCANCODE_PAGEDOWN, 0x51, G},
    {SDL_SCANCODE_INSERT, 0x52, G},       {SDL_SCANCODE_DELETE, 0x53, G},
    {SDL_SCANCODE_KP_ENTER, 0x1C, G},     {SDL_SCANCODE_KP_DIVIDE, 0x35, G},
};

}  // namespace

PcKey pc_key_of_scancode(SDL_Scancode scancode) {
  for (const ScancodeRow& row : kScancodes)
    if (row.scancode == scancode) return {row.scan, row.block};
  // The default PcKey has scan 0, which key_word_of_scancode turns into no key word.
  return {};
}

// The two Shift keys have a flag each, while KMOD_CTRL and KMOD_ALT cover both sides: right Ctrl
// with Caps Lock on gives SHIFT_CTRL | SHIFT_CAPS_LOCK, the same as left Ctrl.
std::uint16_t shift_flags_of_modifiers(std::uint16_t m, bool insert) {
  std::uint16_t flags = 0;
  if (m & KMOD_RSHIFT) flags |= SHIFT_RIGHT;
  if (m & KMOD_LSHIFT) flags |= SHIFT_LEFT;
  if (m & KMOD_CTRL) flags |= SHIFT_CTRL;
  if (m & KMOD_ALT) flags |= SHIFT_ALT;
  if (m & KMOD_SCROLL) flags |= SHIFT_SCROLL_LOCK;
  if (m & KMOD_NUM) flags |= SHIFT_NUM_LOCK;
  if (m & KMOD_CAPS) flags |= SHIFT_CAPS_LOCK;
  if (insert) flags |= SHIFT_INSERT;
  return flags;
}

std::uint16_t key_word_of_scancode(SDL_Scancode scancode, std::uint16_t sdl_modifiers) {
  const PcKey key = pc_key_of_scancode(scancode);
  // Modifier and lock keys do have rows, so they pass this test and bios_key_word decides what
  // they give.
  if (key.scan == 0) return 0;
  // The Insert toggle is passed as off, so the word does not depend on it.
  return bios_key_word(key.scan, shift_flags_of_modifiers(sdl_modifiers, false), key.block);
}

}  // namespace bom
