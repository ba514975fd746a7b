/*
 * Writes SVG markup straight to the stream as calls arrive. start writes the open tag and
 * remembers its name, the attribute calls append to that tag, and then one of enter, empty or text
 * closes it. Entered names go on a stack that sets the indent and lets leave and endDocument write
 * end tags innermost first. Text and attribute values pass through writeXmlEscaped; raw, integer
 * and coordinate output is written unescaped.
 */
#include "chart/svg_writer.h"

#include "chart/chart_style.h"

namespace tarivo {

void writeXmlEscaped(std::FILE* out, const char* text) {
  // The special characters are below 0x40, so none of them is the second byte of a
  // two-byte Shift-JIS character: the text can be escaped byte by byte in either encoding.
  for (const char* c = text; *c != '\0'; ++c) {
    switch (*c) {
      case '&':
        std::fputs("&amp;", out);
        break;
      case '<':
        std::fputs("&lt;", out);
        break;
      case '>':
        std::fputs("&gt;", out);
        break;
      case '"':
        std::fputs("&quot;", out);
        break;
      case '\'':
        std::fputs("&apos;", out);
        break;
      default:
        // The byte is cast first because bytes of 0x80 and above are negative where char is
        // signed, and Shift-JIS or UTF-8 bytes would otherwise be dropped as control characters.
        if (static_cast<unsigned char>(*c) >= 0x20 || *c == '\t' || *c == '\n') {
          std::fputc(*c, out);
        }
        break;
    }
  }
}

void SvgWriter::beginDocument(int width, int height) {
  std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", out_);
  start("svg")
      .attribute("xmlns", "http://www.w3.org/2000/svg")
      .attribute("version", "1.1")
      .integer("width", width)
      .integer("height", height);
  // This attribute holds four numbers in one value, which neither integer nor attribute can write.
  std::fprintf(out_, " viewBox=\"0 0 %d %d\"", width, height);
  attribute("font-family", ChartFonts)
      .integer("font-size", ChartFontSize)
      .attribute("role", "img")
      .attribute("aria-labelledby", "chart-title chart-desc");
  enter();
}

void SvgWriter::background(int width, int height) {
  start("rect")
      .integer("width", width)
      .integer("height", height)
      .attribute("fill", "#ffffff")
      .empty();
}

void SvgWriter::endDocument() {
  while (!entered_.empty()) {
    leave();
  }
}

SvgWriter& SvgWriter::start(const char* name) {
  // %*s with an empty string pads to depth() spaces, so an element two levels deep is indented by
  // two spaces.
  std::fprintf(out_, "%*s<%s", depth(), "", name);
  // Only the pointer is kept, so name must stay valid until the element's text or end tag is
  // written.
  started_ = name;
  return *this;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the name, then the value, as XML has them
SvgWriter& SvgWriter::attribute(const char* name, const char* value) {
  std::fprintf(out_, " %s=\"", name);
  escaped(value);
  std::fputc('"', out_);
  return *this;
}

SvgWriter& SvgWriter::integer(const char* name, long long value) {
  std::fprintf(out_, " %s=\"%lld\"", name, value);
  return *this;
}

SvgWriter& SvgWriter::coordinate(const char* name, double value) {
  std::fprintf(out_, " %s=\"%.1f\"", name, value);
  return *this;
}

SvgWriter& SvgWriter::beginAttribute(const char* name) {
  std::fprintf(out_, " %s=\"", name);
  return *this;
}

void SvgWriter::raw(const char* text) {
  std::fputs(text, out_);
}

SvgWriter& SvgWriter::endAttribute() {
  std::fputc('"', out_);
  return *this;
}

void SvgWriter::enter() {
  std::fputs(">\n", out_);
  entered_.push_back(started_);
}

void SvgWriter::empty() {
  std::fputs("/>\n", out_);
}

void SvgWriter::text(const char* content) {
  std::fputc('>', out_);
  escaped(content);
  // The end tag uses started_, so no other start call may come between start and text.
  std::fprintf(out_, "</%s>\n", started_);
}

void SvgWriter::beginText() {
  std::fputc('>', out_);
}

void SvgWriter::textPart(const char* part) {
  escaped(part);
}

void SvgWriter::endText() {
  std::fprintf(out_, "</%s>\n", started_);
}

void SvgWriter::leave() {
  if (entered_.empty()) {
    return;  // every element entered is already left
  }
  // The name is read before truncating, so depth() counts only the parents and the end tag lines
  // up with its start tag.
  const char* name = entered_[entered_.size() - 1];
  entered_.truncate(entered_.size() - 1);
  std::fprintf(out_, "%*s</%s>\n", depth(), "", name);
}

void SvgWriter::escaped(const char* text) {
  writeXmlEscaped(out_, text);
}

}  // namespace tarivo
