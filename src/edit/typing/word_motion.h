#pragma once
// Word movement (^A, ^F). A column belongs to a word when it is part of a
// two-byte character or holds an ASCII letter or digit; every other single
// byte separates words. At a line's start or end the movement continues on
// the nearest non-empty line above or below.

namespace bom {

class Editor;

void word_left(Editor& ed);
void word_right(Editor& ed);

}  // namespace bom
