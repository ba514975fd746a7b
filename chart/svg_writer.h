// Writes an SVG 1.1 document element by element, escaping every text and attribute value it
// is given, so that whatever the texts hold the document stays well-formed XML. The texts
// are in the encoding of the program's texts, like everything else it writes; the stream it
// writes to turns them into the UTF-8 that the document declares. Every chart of the
// program is written through it.
//
// Elements nest up to MaxDepth deep; the writer closes them in order. Nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdio>

#include "base/fixed_list.h"

namespace tarivo {

class SvgWriter {
 public:
  explicit SvgWriter(std::FILE* out) : out_(out) {}

  // The XML declaration and the root element of a picture of the size given, with the
  // fonts (Japanese ones, then a generic family) of every text in it. Its <title> and
  // <desc>, for screen readers, come next, then background().
  void beginDocument(int width, int height);
  // A white ground under the whole picture.
  void background(int width, int height);
  // Closes the root element and any element still open.
  void endDocument();

  // Starts an element: its attributes follow, then either children (enter) or nothing
  // (empty), or a text (text).
  SvgWriter& start(const char* name);
  SvgWriter& attribute(const char* name, const char* value);
  SvgWriter& integer(const char* name, long long value);
  // A length or coordinate, to a tenth.
  SvgWriter& coordinate(const char* name, double value);
  // An attribute whose value the caller writes with `raw` (numbers and letters of path data,
  // nothing that needs escaping), ended by endAttribute.
  SvgWriter& beginAttribute(const char* name);
  void raw(const char* text);
  SvgWriter& endAttribute();

  // Ends the start tag; the children come next, then leave().
  void enter();
  // Ends the element without content.
  void empty();
  // Ends the start tag, writes the text and the end tag.
  void text(const char* content);
  // The same in parts: ends the start tag; then each part, escaped; then the end tag.
  void beginText();
  void textPart(const char* part);
  void endText();
  // Ends the innermost element entered.
  void leave();

  std::FILE* stream() const { return out_; }

 private:
  void escaped(const char* text);
  int depth() const { return static_cast<int>(entered_.size()); }

  std::FILE* out_;
  // The element whose start tag was written last, until its content or its end is.
  const char* started_ = "";
  // The elements entered and not yet left, outermost first. The charts nest a few elements
  // deep; a deeper chart is a fault of the chart code, which the list's bound check stops.
  FixedList<const char*, 16> entered_;
};

// Writes the text with XML's five special characters as references, and leaves out the
// control characters that XML 1.0 does not allow (all below 0x20 but tab and line end).
void writeXmlEscaped(std::FILE* out, const char* text);

}  // namespace tarivo
