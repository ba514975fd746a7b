#include "call_log/call_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "geography/menu_regions.h"
#include "support/printing.h"

namespace tarivo {
namespace {

std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

class Collected {
 public:
  void begin(Region region) {
    regions.push_back(region);
    calls.clear();
  }
  void add(const LoggedCall& call) { calls.push_back(call); }

  std::vector<Region> regions;
  std::vector<LoggedCall> calls;
};

// How the log reaches the reader.
enum class Source {
  File,          // a file named on the command line
  RedirectedIn,  // standard input redirected from a file (it can be rewound)
  Pipe,          // standard input from a pipe (it cannot)
};

struct Reading {
  LogReading log;
  Collected collected;
};

Reading readAs(const std::string& text, Source source, std::optional<Region> region = {}) {
  Reading reading;
  char path[] = "/tmp/tarivo-call-log-XXXXXX";
  const int descriptor = mkstemp(path);
  EXPECT_GE(descriptor, 0);
  EXPECT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(descriptor);
  switch (source) {
    case Source::File:
      reading.log = readCallLog(path, nullptr, region, CallReceiver(reading.collected));
      break;
    case Source::RedirectedIn: {
      std::FILE* in = std::fopen(path, "rb");
      reading.log = readCallLog("-", in, region, CallReceiver(reading.collected));
      std::fclose(in);
      break;
    }
    case Source::Pipe: {
      int ends[2];
      EXPECT_EQ(pipe(ends), 0);
      // Small logs fit the pipe's buffer: all of it is written before it is read.
      EXPECT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
      close(ends[1]);
      std::FILE* in = fdopen(ends[0], "rb");
      reading.log = readCallLog("-", in, region, CallReceiver(reading.collected));
      std::fclose(in);
      break;
    }
  }
  unlink(path);
  return reading;
}

constexpr Source Sources[] = {Source::File, Source::RedirectedIn, Source::Pipe};

const std::string Header = "start,calling_prefecture,called_prefecture,line,seconds\n";

TEST(ReadCallLog, DecidesTheEncodingOnTheWholeLogFromAFileOrAPipe) {
  const std::string utf8Log =
      Header +
      utf8(u8"1999-12-01 10:00,大阪,東京,携帯電話,60\n1999-12-02 10:00,京都,大阪,固定,60\n");
  // Compiled into Shift-JIS, as the program's texts are.
  const std::string shiftJisLog =
      Header + "1999-12-01 10:00,大阪,東京,携帯電話,60\n1999-12-02 10:00,京都,大阪,固定,60\n";
  struct Case {
    std::string log;
    LogEncoding encoding;
  };
  const Case cases[] = {
      {utf8Log, LogEncoding::Utf8},
      {"\xef\xbb\xbf" + utf8Log, LogEncoding::Utf8},
      {shiftJisLog, LogEncoding::ShiftJis},
  };
  for (const Case& c : cases) {
    for (const Source source : Sources) {
      const Reading reading = readAs(c.log, source);
      ASSERT_FALSE(reading.log.fault.any()) << static_cast<int>(source);
      EXPECT_EQ(reading.log.encoding, c.encoding);
      ASSERT_EQ(reading.collected.calls.size(), 2u);
      EXPECT_EQ(reading.collected.calls[0].call.calling, Prefecture::Osaka);
      EXPECT_EQ(reading.collected.calls[1].call.called, Prefecture::Osaka);
      EXPECT_EQ(reading.collected.regions, std::vector<Region>{Region::Kansai});
      EXPECT_TRUE(reading.log.regionInferred);
    }
  }
}

TEST(ReadCallLog, ReadsALogLongerThanItsBlocksFromAPipeToo) {
  std::string log = Header;
  for (int i = 0; i < 2000; ++i) {
    log += "1999-12-01 10:00,osaka,tokyo,mobile,60\n";
  }
  // Longer than a pipe's buffer: written by another process while it is read.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    close(ends[0]);
    const bool written = write(ends[1], log.data(), log.size()) == static_cast<ssize_t>(log.size());
    _exit(written ? 0 : 1);
  }
  close(ends[1]);
  std::FILE* in = fdopen(ends[0], "rb");
  Collected collected;
  const LogReading reading = readCallLog("-", in, Region::Kansai, CallReceiver(collected));
  std::fclose(in);
  EXPECT_FALSE(reading.fault.any());
  EXPECT_EQ(collected.calls.size(), 2000u);
  EXPECT_FALSE(reading.regionInferred);
}

TEST(ReadCallLog, ReadsTheCallsAgainWhenTheRestOfTheLogIsNotUtf8) {
  // A first block of ASCII alone looks like UTF-8; a Shift-JIS name after it makes the log
  // Shift-JIS.
  std::string log = Header;
  for (int i = 0; i < 600; ++i) {
    log += "1999-12-01 10:00,osaka,tokyo,mobile,60\n";
  }
  log += "1999-12-02 10:00,\x91\xe5\x8d\xe3,tokyo,mobile,60\n";  // 大阪
  for (const Source source : Sources) {
    for (const std::optional<Region> region : {std::optional<Region>(), {Region::Kansai}}) {
      const Reading reading = readAs(log, source, region);
      ASSERT_FALSE(reading.log.fault.any()) << static_cast<int>(source);
      EXPECT_EQ(reading.log.encoding, LogEncoding::ShiftJis);
      EXPECT_EQ(reading.log.region, Region::Kansai);
      ASSERT_EQ(reading.collected.calls.size(), 601u);
      EXPECT_EQ(reading.collected.calls.back().call.calling, Prefecture::Osaka);
      EXPECT_EQ(reading.collected.regions.back(), Region::Kansai);
    }
  }
  // A name in UTF-8 is no fault in a UTF-8 log, but it is in this one: found on reading the
  // log again in Shift-JIS.
  const std::string mixed = log + "1999-12-03 10:00," + utf8(u8"大阪") + ",tokyo,mobile,60\n";
  for (const Source source : Sources) {
    const Reading refused = readAs(mixed, source);
    EXPECT_EQ(refused.log.fault.kind, LogFault::Kind::WrongEncoding) << static_cast<int>(source);
    EXPECT_EQ(refused.log.fault.line, 603u);
  }
}

TEST(ReadCallLog, ReadsTheCallsAgainWhenMostAreMadeOutsideTheRegionOfTheFirst) {
  // The first hundred calls are made in 大阪府 (関西), the two hundred after them in 東京都.
  std::string log = Header;
  for (int i = 0; i < 100; ++i) {
    log += "1999-12-01 10:00,osaka,tokyo,mobile,60\n";
  }
  for (int i = 0; i < 200; ++i) {
    log += "1999-12-02 10:00,tokyo,osaka,fixed,60\n";
  }
  for (const Source source : Sources) {
    const Reading reading = readAs(log, source);
    ASSERT_FALSE(reading.log.fault.any()) << static_cast<int>(source);
    EXPECT_EQ(reading.log.region, Region::KantoKoshin);
    EXPECT_TRUE(reading.log.regionInferred);
    // Begun for the region of the first calls, then again for the right one, with every
    // call once.
    EXPECT_EQ(reading.collected.regions,
              (std::vector<Region>{Region::Kansai, Region::KantoKoshin}));
    ASSERT_EQ(reading.collected.calls.size(), 300u);
    EXPECT_EQ(reading.collected.calls.front().call.calling, Prefecture::Osaka);
    EXPECT_EQ(reading.collected.calls.back().call.calling, Prefecture::Tokyo);
  }
}

TEST(ReadCallLog, RefusesALogThatBeginsWithAByteOrderMarkButIsNotUtf8) {
  const std::string log = "\xef\xbb\xbf" + Header + "1999-12-01 10:00,osaka,tokyo,mobile,60\n" +
                          "1999-12-01 10:00,\x91\xe5\x8d\xe3,tokyo,mobile,60\n";
  for (const Source source : Sources) {
    const Reading reading = readAs(log, source);
    EXPECT_EQ(reading.log.fault.kind, LogFault::Kind::NotUtf8AfterMark);
    EXPECT_EQ(reading.log.fault.line, 3u);
    EXPECT_TRUE(reading.collected.calls.empty());
  }
}

TEST(ReadCallLog, NamesAFileThatCannotBeOpenedOrRead) {
  Collected collected;
  LogReading reading = readCallLog("/nonexistent/calls.csv", nullptr, {}, CallReceiver(collected));
  EXPECT_EQ(reading.fault.kind, LogFault::Kind::CannotOpen);
  EXPECT_NE(reading.fault.errorNumber, 0);
  reading = readCallLog("/", nullptr, {}, CallReceiver(collected));
  EXPECT_EQ(reading.fault.kind, LogFault::Kind::ReadFailed);
  EXPECT_TRUE(collected.regions.empty());
}

TEST(ReadCallLog, TakesTheRegionGivenOrTheOneOfMostCalls) {
  // 新潟県 is a region of its own; 山梨県 and 長野県 belong to 関東・甲信地域.
  const std::string log = Header + "1999-12-01 10:00,niigata,tokyo,mobile,60\n" +
                          "1999-12-01 10:00,yamanashi,tokyo,mobile,60\n" +
                          "1999-12-01 10:00,nagano,tokyo,mobile,60\n" +
                          "1999-12-01 10:00,niigata,tokyo,mobile,60\n";
  Reading reading = readAs(log, Source::File);
  EXPECT_EQ(reading.log.region, Region::Niigata);  // two calls each: the menu's first
  reading = readAs(log + "1999-12-01 10:00,tokyo,tokyo,mobile,60\n", Source::File);
  EXPECT_EQ(reading.log.region, Region::KantoKoshin);
  reading = readAs(log, Source::Pipe, Region::Okinawa);
  EXPECT_EQ(reading.log.region, Region::Okinawa);
  EXPECT_FALSE(reading.log.regionInferred);
}

TEST(RegionOfMostCalls, TakesTheRegionTheMenuListsFirstOfEqualCounts) {
  std::array<std::uint64_t, PrefectureCount> callsFrom{};
  EXPECT_EQ(regionOfMostCalls(callsFrom), Region::Hokkaido);
  callsFrom[index(Prefecture::Osaka)] = 2;
  callsFrom[index(Prefecture::Kyoto)] = 1;
  callsFrom[index(Prefecture::Tokyo)] = 3;
  EXPECT_EQ(regionOfMostCalls(callsFrom), Region::KantoKoshin);  // 3 calls in each
  callsFrom[index(Prefecture::Hyogo)] = 1;
  EXPECT_EQ(regionOfMostCalls(callsFrom), Region::Kansai);
}

TEST(ReadCallLog, GivesTheFaultOfTheFirstBadRecordAfterTheCallsBeforeIt) {
  const std::string log = Header + "1999-12-01 10:00,osaka,tokyo,mobile,60\n" +
                          "1999-12-01 10:00,osaka,tokyo,mobile,-1\n" +
                          "1999-12-01 10:00,nowhere,tokyo,mobile,60\n";
  for (const Source source : Sources) {
    const Reading reading = readAs(log, source);
    EXPECT_EQ(reading.log.fault.kind, LogFault::Kind::Length);
    EXPECT_EQ(reading.log.fault.line, 3u);
    EXPECT_EQ(reading.log.region, Region::Kansai);  // from the calls read before
    // Every faulty record is listed, the first of them first.
    ASSERT_EQ(reading.log.faults.count(), 2u);
    EXPECT_EQ(reading.log.faults.listed(0).line, 3u);
    EXPECT_EQ(reading.log.faults.listed(1).kind, LogFault::Kind::Name);
    EXPECT_EQ(reading.log.faults.listed(1).line, 4u);
  }
}

TEST(ReadCallLog, ListsTwentyFaultsAndCountsTheRest) {
  std::string log = Header;
  for (int i = 0; i < 30; ++i) {
    log += "1999-12-01 10:00,osaka,tokyo,mobile,60\n1999-12-01 10:00,osaka,tokyo,mobile,x\n";
  }
  for (const Source source : Sources) {
    const Reading reading = readAs(log, source);
    EXPECT_EQ(reading.log.faults.count(), 30u) << static_cast<int>(source);
    ASSERT_EQ(reading.log.faults.listedCount(), 20u);
    EXPECT_EQ(reading.log.faults.listed(19).line, 41u);
  }
}

TEST(ReadCallLog, CountsTheCallsAgainInTheLogsEncodingWithADateAndATimeColumn) {
  // As with a start: the first block looks like UTF-8, the log is Shift-JIS, and the calls
  // are counted again to find the region.
  std::string log = "date,time,calling_prefecture,called_prefecture,line,seconds\n";
  for (int i = 0; i < 300; ++i) {
    log += "1999/12/01,10:00,tokyo,osaka,mobile,60\n";
  }
  for (int i = 0; i < 400; ++i) {
    log += "1999/12/02,10:00,osaka,tokyo,mobile,60\n";
  }
  log += "1999/12/03,10:00,\x91\xe5\x8d\xe3,tokyo,mobile,60\n";  // 大阪
  for (const Source source : Sources) {
    const Reading reading = readAs(log, source);
    ASSERT_FALSE(reading.log.fault.any()) << static_cast<int>(source);
    EXPECT_EQ(reading.log.encoding, LogEncoding::ShiftJis);
    EXPECT_EQ(reading.log.region, Region::Kansai);
    EXPECT_EQ(reading.collected.calls.size(), 701u);
    EXPECT_FALSE(reading.log.regionTiedWith);
  }
}

TEST(RegionTiedWith, NamesAnotherRegionWithAsManyCalls) {
  std::array<std::uint64_t, PrefectureCount> callsFrom{};
  callsFrom[index(Prefecture::Osaka)] = 2;
  callsFrom[index(Prefecture::Tokyo)] = 1;
  EXPECT_EQ(regionTiedWith(callsFrom, Region::Kansai), std::nullopt);
  callsFrom[index(Prefecture::Chiba)] = 1;
  EXPECT_EQ(regionTiedWith(callsFrom, Region::KantoKoshin), Region::Kansai);
  EXPECT_EQ(regionTiedWith(callsFrom, Region::Kansai), Region::KantoKoshin);
}

}  // namespace
}  // namespace tarivo
