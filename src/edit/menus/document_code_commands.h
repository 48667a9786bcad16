#pragma once
// Choosing a document's code by hand: reading its file again in another
// code (File menu R, Alt+J), as when the code the load decided is not the
// one the file was written in, and the code the document is saved in
// (File menu K).

namespace bom {

class Editor;

// Asks for one of the four codes (the document's own highlighted) and reads
// the document's file again in it, asking first (No preselected) when the
// document is modified. A document not read from a file says so.
void read_document_again(Editor& ed);

// Asks for one of the four codes (the document's own highlighted); every
// save of the document writes it from then on. Says so once; a save in a
// code that cannot hold some character asks first, as ever.
void choose_document_code(Editor& ed);

}  // namespace bom
