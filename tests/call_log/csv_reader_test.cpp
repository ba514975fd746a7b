/*
 * Tests that bytes read from a stream through LogBytes come out of CsvReader as the records they
 * were written as. The readAll helper opens a text as a stream, skips a leading byte order mark
 * and calls next until the first outcome that is not a record. It returns each outcome with its
 * record's line, field count and fault position. Utf8Check is fed each text both whole and one
 * byte at a time, so its state across calls is checked as well as its result. The last test gives
 * LogBytes both a check and a copy stream, then drains it.
 */
#include "call_log/csv_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tarivo {
namespace {

// A record as read: its line and its kept fields, or the outcome that ended the reading.
struct Read {
  CsvReader::Outcome outcome = CsvReader::Outcome::End;
  std::uint64_t line = 0;
  std::uint64_t fieldCount = 0;
  std::vector<std::string> fields;  // the first `kept` positions
  std::uint64_t faultPosition = 0;
};

// Reads every record of the text, keeping the first `kept` positions of each.
std::vector<Read> readAll(const std::string& text, std::size_t kept = 8) {
  // An empty text is read from an empty temporary file in place of the memory stream.
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  if (text.empty()) {
    in = std::tmpfile();
  }
  LogBytes bytes(in);
  CsvReader reader(bytes);
  reader.skipByteOrderMark();
  // Kept starts all false; only the first `kept` positions are asked for, so fields past them are
  // counted but not kept.
  CsvReader::Kept positions{};
  for (std::size_t position = 0; position < kept; ++position) {
    positions[position] = true;
  }
  CsvRecord record;
  std::vector<Read> all;
  for (;;) {
    Read read;
    // The same record is filled on every call, so what a Read needs is taken from it before the
    // next call.
    read.outcome = reader.next(record, positions);
    read.line = record.line();
    read.fieldCount = record.fieldCount();
    // Line and fault position are taken on every outcome, not just on a record, so a fault can be
    // checked against the line and field it names.
    read.faultPosition = reader.faultPosition();
    if (read.outcome == CsvReader::Outcome::Record) {
      // A record with fewer fields than `kept` yields just as many strings, so a blank line gives
      // one empty field.
      for (std::size_t position = 0; position < kept && position < record.fieldCount();
           ++position) {
        read.fields.emplace_back(record.field(position));
      }
    }
    all.push_back(read);
    // Reading stops at the first outcome that is not a record, so the last Read always holds End
    // or the fault.
    if (read.outcome != CsvReader::Outcome::Record) {
      break;
    }
  }
  std::fclose(in);
  return all;
}

using Fields = std::vector<std::string>;

TEST(CsvReader, ReadsQuotedFieldsWithCommasQuotesAndLineEnds) {
  // Quoted fields keep their commas and line ends, a doubled quote reads as one quote, and "" is
  // an empty field.
  const auto records = readAll("a,\"b,c\",\"say \"\"hi\"\"\",\"two\nlines\",\"\"\nnext,x\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].fields, (Fields{"a", "b,c", "say \"hi\"", "two\nlines", ""}));
  EXPECT_EQ(records[0].line, 1u);
  // The quoted line end moved the next record to line 3.
  EXPECT_EQ(records[1].fields, (Fields{"next", "x"}));
  EXPECT_EQ(records[1].line, 3u);
  // Two records are followed by End, giving three Reads.
  EXPECT_EQ(records[2].outcome, CsvReader::Outcome::End);
}

TEST(CsvReader, EndsRecordsAtCrLfLfOrALoneCrAndCountsTheirLines) {
  const auto records = readAll("a\r\nb\nc\rd\r\"e\r\nf\"\ng");
  ASSERT_EQ(records.size(), 7u);
  const std::vector<std::pair<std::string, std::uint64_t>> expected = {
      {"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e\r\nf", 5}, {"g", 7}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records[i].fields, Fields{expected[i].first}) << i;
    EXPECT_EQ(records[i].line, expected[i].second) << i;
  }
}

TEST(CsvReader, ReadsRecordsOfEveryShapeAcrossBlocksAsTheyWereWritten) {
  // Logs of several blocks, written here record by record: plain fields (read in place) and
  // quoted ones with commas, quotes and line ends (read by copying), fields longer than those
  // kept, and every kind of line end, so that records, fields and CR LF pairs straddle the
  // ends of blocks at many places.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int count) {
      return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    // None of these bytes is a comma, quote or line end, so an unquoted field written from them
    // reads back as it is.
    const std::string plainBytes = "abc 019-:.\x93\x8c\x8b\x9e\xe6\x9d\xb1";
    // Each of these bytes forces a field to be quoted: comma, quote, LF and CR.
    const std::string quotedBytes = "ab,\"\n\r";
    std::string text;
    std::vector<Read> expected;
    std::uint64_t line = 1;
    // The text grows to at least five blocks of 16384 bytes.
    while (text.size() < std::size_t{5} * 16384) {
      Read record;
      record.outcome = CsvReader::Outcome::Record;
      record.line = line;
      const int fieldCount = 1 + pick(6);
      for (int position = 0; position < fieldCount; ++position) {
        std::string field;
        const bool quoted = pick(4) == 0;
        // About one field in twenty is 250 to 269 bytes long; the others are up to 11 bytes, and
        // the first field has at least one byte.
        const int size = pick(20) == 0 ? 250 + pick(20) : (position == 0 ? 1 : 0) + pick(12);
        for (int at = 0; at < size; ++at) {
          field += quoted ? quotedBytes[pick(static_cast<int>(quotedBytes.size()))]
                          : plainBytes[pick(static_cast<int>(plainBytes.size()))];
        }
        if (position > 0) {
          text += ',';
        }
        if (quoted) {
          text += '"';
          for (std::size_t at = 0; at < field.size(); ++at) {
            text += field[at] == '"' ? "\"\"" : std::string(1, field[at]);
            // A line end inside a quoted field counts one line: LF always, and CR only when no LF
            // follows it. So "\r\n" adds 1, while "\r\r" adds 2.
            const bool lineEnds =
                field[at] == '\n' ||
                (field[at] == '\r' && (at + 1 == field.size() || field[at + 1] != '\n'));
            line += lineEnds ? 1 : 0;
          }
          text += '"';
        } else {
          text += field;
        }
        // The expected field is cut to FieldCapacity bytes, as the reader keeps no more of a
        // field.
        record.fields.push_back(field.substr(0, CsvRecord::FieldCapacity));
      }
      record.fieldCount = static_cast<std::uint64_t>(fieldCount);
      text += std::vector<std::string>{"\n", "\r\n", "\r"}[pick(3)];
      // The line end that closes the record adds its own line, whichever of the three kinds was
      // picked.
      ++line;
      expected.push_back(record);
    }
    const std::vector<Read> records = readAll(text);
    // Every written record plus the closing End.
    ASSERT_EQ(records.size(), expected.size() + 1) << seed;
    for (std::size_t at = 0; at < expected.size(); ++at) {
      ASSERT_EQ(records[at].outcome, CsvReader::Outcome::Record) << seed << " " << at;
      EXPECT_EQ(records[at].line, expected[at].line) << seed << " " << at;
      EXPECT_EQ(records[at].fieldCount, expected[at].fieldCount) << seed << " " << at;
      EXPECT_EQ(records[at].fields, expected[at].fields) << seed << " " << at;
    }
    EXPECT_EQ(records.back().outcome, CsvReader::Outcome::End);
  }
}

TEST(CsvReader, TakesACrLfAcrossTheEndOfABlockAsOneLineEnd) {
  // The first field is long enough that the CR LF after it, or the one after the second
  // record, falls on either side of the end of the first block (16384 bytes).
  for (std::size_t size = 16370; size < 16390; ++size) {
    // Records: the a's, b and c, then End; the lone CR at the very end closes c.
    const auto records = readAll(std::string(size, 'a') + "\r\nb\r\nc\r");
    ASSERT_EQ(records.size(), 4u) << size;
    EXPECT_EQ(records[1].fields, Fields{"b"}) << size;
    EXPECT_EQ(records[1].line, 2u) << size;
    EXPECT_EQ(records[2].fields, Fields{"c"}) << size;
    EXPECT_EQ(records[2].line, 3u) << size;
  }
}

TEST(CsvReader, GivesEmptyLinesAsBlankRecordsAndALastLineWithoutItsEnd) {
  const auto records = readAll("\n,,\na,b");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].fieldCount, 1u);
  EXPECT_EQ(records[1].fieldCount, 3u);
  EXPECT_EQ(records[2].fields, (Fields{"a", "b"}));
  EXPECT_EQ(records[2].line, 3u);
  EXPECT_EQ(records[3].outcome, CsvReader::Outcome::End);
}

TEST(CsvReader, KeepsOnlyTheFieldsAskedForAndCutsLongOnesShort) {
  std::FILE* in = std::tmpfile();
  const std::string longField(1000, 'x');
  std::fprintf(in, "%s,%s,short\n", longField.c_str(), longField.c_str());
  // The stream is rewound so the reader starts at the written text; no byte order mark is skipped
  // here.
  std::rewind(in);
  LogBytes bytes(in);
  CsvReader reader(bytes);
  CsvReader::Kept kept{};
  kept[1] = true;
  kept[2] = true;
  CsvRecord record;
  ASSERT_EQ(reader.next(record, kept), CsvReader::Outcome::Record);
  EXPECT_EQ(record.fieldCount(), 3u);
  // Field 0 is 1000 bytes but is not asked for, so it reads as empty and is not marked overlong.
  EXPECT_EQ(record.field(0), "");  // not kept
  EXPECT_FALSE(record.overlong(0));
  // Field 1 is cut to FieldCapacity and marked overlong, while field 2 fits and is not.
  EXPECT_EQ(record.field(1), std::string(CsvRecord::FieldCapacity, 'x'));
  EXPECT_TRUE(record.overlong(1));
  EXPECT_EQ(record.field(2), "short");
  EXPECT_FALSE(record.overlong(2));
  std::fclose(in);
}

TEST(CsvReader, CountsFieldsBeyondThoseItKeeps) {
  std::string line;
  for (int i = 0; i < 100; ++i) {
    line += "f,";
  }
  line += "last\n";
  // readAll keeps just 8 fields, but the count still takes in all 101: 100 from the "f," pairs,
  // plus "last".
  const auto records = readAll(line);
  EXPECT_EQ(records[0].fieldCount, 101u);
}

TEST(CsvReader, RefusesMisplacedQuotesWithTheLineAndFieldOfTheRecord) {
  struct Case {
    std::string text;
    CsvReader::Outcome outcome;
    std::uint64_t line;
    std::uint64_t position;
  };
  const Case cases[] = {
      {"a,b\nc,d\"e\n", CsvReader::Outcome::StrayQuote, 2, 1},
      {"a\n\"b\"c,d\n", CsvReader::Outcome::TextAfterQuote, 2, 0},
      {"a\nb,\"c\nd\ne", CsvReader::Outcome::UnclosedQuote, 2, 1},
  };
  for (const Case& c : cases) {
    const auto records = readAll(c.text);
    // readAll stops at the fault, so the last Read holds it.
    const Read& last = records.back();
    EXPECT_EQ(last.outcome, c.outcome) << c.text;
    EXPECT_EQ(last.line, c.line) << c.text;
    EXPECT_EQ(last.faultPosition, c.position) << c.text;
  }
}

TEST(CsvReader, SkipsAByteOrderMarkAtTheStartOnly) {
  EXPECT_EQ(readAll("\xef\xbb\xbf"
                    "a,b\n")[0]
                .fields,
            (Fields{"a", "b"}));
  // A partial mark is not skipped: its bytes become the start of the first field.
  EXPECT_EQ(readAll("\xef\xbb"
                    "a\n")[0]
                .fields,
            (Fields{"\xef\xbb"
                    "a"}));
  // A full mark after the first line is read as field bytes.
  EXPECT_EQ(readAll("a\n\xef\xbb\xbf"
                    "b\n")[1]
                .fields,
            (Fields{"\xef\xbb\xbf"
                    "b"}));
  // An empty text gives End at once, with no record.
  EXPECT_EQ(readAll("")[0].outcome, CsvReader::Outcome::End);
}

TEST(Utf8Check, FindsTheLineOfTheFirstIllFormedByteAcrossBlocks) {
  struct Case {
    std::string bytes;
    std::uint64_t badLine;  // 0: well-formed
  };
  const Case cases[] = {
      {"plain\nascii\n", 0},
      {"\xe6\x9d\xb1\xe4\xba\xac\n\xf0\x9f\x98\x80", 0},  // 東京, an emoji
      {"a\n\x93\x8c\x8b\x9e\n", 2},                       // 東京 in Shift-JIS
      {"a\nb\n\xc0\xaf", 3},                              // overlong
      {"\xed\xa0\x80", 1},                                // a surrogate
      {"\xf4\x90\x80\x80", 1},                            // beyond U+10FFFF
      {"ok\n\xe6\x9d", 2},                                // cut short at the end
      {"\xe6\n\x9d\xb1", 1},                              // a line end inside a character
      {"a\r\nb\rc\n\r\n\xff", 5},                         // lines as CSV counts them
  };
  // The split feed checks that a character, or a CR LF pair, cut between two feed calls is carried
  // over to the next call.
  for (const Case& c : cases) {
    // Fed whole, and byte by byte (as if each byte ended a block).
    Utf8Check whole;
    whole.feed(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
    // finish is called after the last byte so that a character cut short at the end, as in
    // "ok\n\xe6\x9d", is reported.
    whole.finish();
    Utf8Check split;
    for (const char byte : c.bytes) {
      split.feed(reinterpret_cast<const unsigned char*>(&byte), 1);
    }
    split.finish();
    EXPECT_EQ(whole.firstBadLine(), c.badLine) << c.bytes;
    EXPECT_EQ(split.firstBadLine(), c.badLine) << c.bytes;
    // A line number of 0 means well-formed, so valid() must agree with it.
    EXPECT_EQ(whole.valid(), c.badLine == 0);
  }
}

TEST(Utf8Check, NotesAByteOrderMarkAtTheStart) {
  for (const auto& [bytes, mark] : {std::pair<std::string, bool>{"\xef\xbb\xbf"
                                                                 "a",
                                                                 true},
                                    {"\xef\xbb\xbf", true},
                                    {"\xef\xbb", false},
                                    {"a\xef\xbb\xbf", false}}) {
    Utf8Check check;
    check.feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // No finish is called here: the mark is noted from the bytes fed alone, and only a full mark
    // at the very start counts, even with nothing after it.
    EXPECT_EQ(check.beganWithByteOrderMark(), mark) << bytes;
  }
}

TEST(LogBytes, CopiesAndChecksEveryByteItReads) {
  std::string text;
  // 5000 lines of 5 bytes make 25000 bytes, more than one block of 16384, so the check and the
  // copy must follow LogBytes past its first block.
  for (int i = 0; i < 5000; ++i) {
    text += "line\n";
  }
  text += "\x93\x8c";  // Shift-JIS at the end, past the first block
  std::FILE* in = fmemopen(text.data(), text.size(), "rb");
  std::FILE* copy = std::tmpfile();
  Utf8Check check;
  LogBytes bytes(in, &check, copy);
  // The first byte read is the start of "line".
  EXPECT_EQ(bytes.get(), std::optional<unsigned char>('l'));
  // drain reads what is left, so every byte passes through the check and into the copy.
  bytes.drain();
  EXPECT_FALSE(bytes.readFailed());
  EXPECT_EQ(bytes.copyError(), 0);
  EXPECT_EQ(check.firstBadLine(), 5001u);
  std::rewind(copy);
  // Room for one byte more than the text: a read of exactly text.size() bytes shows the copy holds
  // nothing extra.
  std::string copied(text.size() + 1, '\0');
  EXPECT_EQ(std::fread(copied.data(), 1, copied.size(), copy), text.size());
  copied.resize(text.size());
  EXPECT_EQ(copied, text);
  std::fclose(copy);
  std::fclose(in);
}

}  // namespace
}  // namespace tarivo
