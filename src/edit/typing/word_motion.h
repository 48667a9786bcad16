#pragma once
// Word movement (^A, ^F). A column belongs to a word when it is part of a
// two-byte character or holds an ASCII letter or digit; every other single
// byte separates words. At a line's start or end the movement continues on
// the nearest non-empty line above or below.

namespace bom {

class Text;
struct ScreenGeometry;

void word_left(Text& text, const ScreenGeometry& geo);
void word_right(Text& text, const ScreenGeometry& geo);

}  // namespace bom
