#include "chart/svg_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/picture_text.h"
#include "fuzz/output_checks.h"
#include "support/memory_stream.h"

namespace tarivo {
namespace {

TEST(SvgWriter, EscapesTheSpecialCharactersAndLeavesOutControlCharacters) {
  support::MemoryStream memory;
  writeXmlEscaped(memory.stream(), "a&b<c>d\"e'f\x01g\th\ni\x1f\x7f");
  EXPECT_EQ(memory.close(), "a&amp;b&lt;c&gt;d&quot;e&apos;fg\th\ni\x7f");
}

TEST(SvgWriter, LeavesTheSecondByteOfAShiftJisCharacterAsItIs) {
  // 表 and ソ end in 0x5C, a backslash, which is nothing special in XML; no special
  // character of XML is ever the second byte of a character.
  support::MemoryStream memory;
  writeXmlEscaped(memory.stream(), "表ソ<");
  EXPECT_EQ(memory.close(), std::string("表ソ") + "&lt;");
}

TEST(SvgWriter, WritesAWellFormedDocumentWhateverTheTextsHold) {
  const std::string picture = support::pictureText([](std::FILE* out) {
    SvgWriter svg(out);
    svg.beginDocument(100, 50);
    svg.start("title").text("</title><script>&\"'");
    svg.start("g").attribute("data-plan", "\"><x a='1'>&amp").enter();
    svg.start("text").beginText();
    svg.textPart("1 < 2 & ");
    svg.textPart("プランA");
    svg.endText();
    svg.start("path").beginAttribute("d").raw("M0 0H10");
    svg.endAttribute().empty();
    svg.start("g").enter();  // left open: the end of the document closes it
    svg.endDocument();
  });
  EXPECT_TRUE(fuzzing::isWellFormedXml(picture)) << picture;
  EXPECT_EQ(picture.rfind("</g>\n</svg>\n"), picture.size() - 12);
  EXPECT_NE(picture.find("data-plan=\"&quot;&gt;&lt;x a=&apos;1&apos;&gt;&amp;amp\""),
            std::string::npos);
}

TEST(WellFormedXml, RefusesWhatAnXmlParserRefuses) {
  EXPECT_TRUE(fuzzing::isWellFormedXml("<?xml version=\"1.0\"?>\n<a b=\"1\"><c/>x &amp; y</a>\n"));
  for (const char* broken :
       {"", "<a>", "<a></b>", "<a b=1/>", "<a b=\"1\" b=\"2\"/>", "<a>&nbsp;</a>", "<a>x < y</a>",
        "<a/><b/>", "text<a/>", "<a b=\"<\"/>", "<a></a>trailing", "<a\x01/>"}) {
    EXPECT_FALSE(fuzzing::isWellFormedXml(broken)) << broken;
  }
}

}  // namespace
}  // namespace tarivo
