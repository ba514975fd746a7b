/*
 * Tests parseCommandLine over the whole option set, and the messages printRefusal writes. Besides
 * the encoding and CSV switches, it covers answers given as options (from, to, line, seconds,
 * region) in short, grouped, attached, "=" and abbreviated forms. It also covers the moment, the
 * rank count, the bill log, the current plan and the picture file. A refused run carries its
 * faults as variants in faults, in argument order and up to CommandLine::MostFaults. firstFault
 * picks out the first fault as one kind, and refusalOf captures what printRefusal writes for a
 * refused run.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "calendar/date.h"
#include "support/output_capture.h"
#include "support/printing.h"

namespace tarivo {
namespace {

using Action = CommandLine::Action;

// Puts the program name in front as argv[0]; arguments stays alive through the call, so the
// pointers passed stay valid.
CommandLine parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tarivo");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

constexpr EncodingChoice Locale = EncodingChoice::FromLocale;
constexpr EncodingChoice Utf8 = EncodingChoice::Utf8;
constexpr EncodingChoice ShiftJis = EncodingChoice::ShiftJis;

struct AcceptedCase {
  std::vector<const char*> arguments;
  Action action;
  EncodingChoice encoding;
  bool csv;
};

// "--cs" is used rather than "--c", since a bare "--c" begins both --csv and --current.
TEST(ParseCommandLine, TakesShortGroupedAndAbbreviatedOptions) {
  const AcceptedCase cases[] = {
      {{}, Action::Run, Locale, false},
      {{"-u"}, Action::Run, Utf8, false},
      {{"--utf-8", "--csv"}, Action::Run, Utf8, true},
      {{"-cu"}, Action::Run, Utf8, true},
      {{"--ut", "--cs"}, Action::Run, Utf8, true},
      {{"-u", "--"}, Action::Run, Utf8, false},
      {{"--shift-jis"}, Action::Run, ShiftJis, false},
      {{"-u", "--sh"}, Action::Run, ShiftJis, false},
      {{"--shift-jis", "-u"}, Action::Run, Utf8, false},
      {{"-h"}, Action::ShowHelp, Locale, false},
      {{"--version", "--help"}, Action::ShowHelp, Locale, false},
      {{"-V", "-u"}, Action::ShowVersion, Utf8, false},
      {{"--vers"}, Action::ShowVersion, Locale, false},
  };
  for (const AcceptedCase& c : cases) {
    const CommandLine commandLine = parse(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    EXPECT_EQ(commandLine.action, c.action);
    EXPECT_EQ(commandLine.encoding, c.encoding);
    EXPECT_EQ(commandLine.csv, c.csv);
  }
}

// The first fault of a command line, as the kind of fault it must be (a copy, which outlives
// the command line).
template <typename Kind>
std::optional<Kind> firstFault(const CommandLine& commandLine) {
  // Gives nullopt when there is no fault or the first fault is of another kind, so the caller's
  // ASSERT_TRUE fails instead of std::get throwing std::bad_variant_access.
  if (commandLine.faults.empty() || !std::holds_alternative<Kind>(commandLine.faults[0])) {
    return std::nullopt;
  }
  return std::get<Kind>(commandLine.faults[0]);
}

TEST(ParseCommandLine, RefusesUnknownOptionsValuesAndOperands) {
  using namespace command_line_faults;
  // Checks an UnknownOption: argument is the word as typed, and letter is the unknown letter of a
  // short group or 0 for a long option.
  const auto unknown = [](std::vector<const char*> arguments, const char* argument, char letter) {
    const std::optional<UnknownOption> fault =
        firstFault<UnknownOption>(parse(std::move(arguments)));
    ASSERT_TRUE(fault) << argument;
    EXPECT_STREQ(fault->argument, argument);
    EXPECT_EQ(fault->letter, letter);
  };
  unknown({"--bogus"}, "--bogus", 0);
  unknown({"-ux"}, "-ux", 'x');
  // "--s" begins more than one long option, so it is refused as ambiguous rather than taken as one
  // of them.
  EXPECT_STREQ(firstFault<AmbiguousOption>(parse({"--s", "5"}))->argument, "--s");
  EXPECT_STREQ(firstFault<ArgumentNotAllowed>(parse({"--utf-8=yes"}))->argument, "--utf-8=yes");
  // An option that takes no value refuses "=value", even when it is --help.
  EXPECT_STREQ(firstFault<ArgumentNotAllowed>(parse({"--help=me"}))->argument, "--help=me");
  const auto missing = [](std::vector<const char*> arguments, const char* argument, char letter) {
    const std::optional<ArgumentMissing> fault =
        firstFault<ArgumentMissing>(parse(std::move(arguments)));
    ASSERT_TRUE(fault) << argument;
    EXPECT_STREQ(fault->argument, argument);
    EXPECT_EQ(fault->letter, letter);
  };
  missing({"-f"}, "-f", 'f');
  // In "-cf", f ends the group with nothing after it; the fault keeps the whole word and the
  // letter f, while for the long "--fr" the letter is 0.
  missing({"-t", "tokyo", "-cf"}, "-cf", 'f');
  missing({"--fr"}, "--fr", 0);
  // An operand is refused whether it is a plain word, a lone dash or anything after "--"; in the
  // last case it precedes --bogus and is the first fault.
  for (const auto& [arguments, operand] :
       std::vector<std::pair<std::vector<const char*>, const char*>>{
           {{"report.txt"}, "report.txt"},
           {{"-"}, "-"},
           {{"--", "-h"}, "-h"},
           {{"-h", "extra", "--bogus"}, "extra"}}) {
    const CommandLine commandLine = parse(arguments);
    EXPECT_EQ(commandLine.action, Action::Refuse);
    ASSERT_TRUE(firstFault<Operand>(commandLine)) << operand;
    EXPECT_STREQ(firstFault<Operand>(commandLine)->argument, operand);
  }
}

TEST(ParseCommandLine, NamesEveryFaultOfTheRunAtOnce) {
  // Six faults come from one run, in argument order: bad values for --to, --line and --seconds,
  // the unknown --bogus, then --top=0, which gives both a bad count and TopWithoutRanking because
  // neither --at nor --bill is given.
  const CommandLine commandLine =
      parse({"-f", "osaka", "-t", "tokio", "-l", "kei", "-s", "75x", "--bogus", "--top=0"});
  ASSERT_EQ(commandLine.faults.size(), 6u);
  EXPECT_STREQ(std::get<command_line_faults::BadName>(commandLine.faults[0]).option, "to");
  EXPECT_STREQ(std::get<command_line_faults::BadName>(commandLine.faults[1]).option, "line");
  EXPECT_STREQ(std::get<command_line_faults::BadLength>(commandLine.faults[2]).option, "seconds");
  EXPECT_STREQ(std::get<command_line_faults::UnknownOption>(commandLine.faults[3]).argument,
               "--bogus");
  EXPECT_TRUE(std::holds_alternative<command_line_faults::BadCount>(commandLine.faults[4]));
  EXPECT_TRUE(
      std::holds_alternative<command_line_faults::TopWithoutRanking>(commandLine.faults[5]));
  // Twenty at most.
  std::vector<const char*> many(30, "--bogus");
  // Thirty faults are collected only up to the cap.
  EXPECT_EQ(parse(many).faults.size(), CommandLine::MostFaults);
}

TEST(ParseCommandLine, TakesTheAnswersWithTheirValuesInEveryForm) {
  // Every form must mean Osaka to Tokyo, mobile, 75 seconds: "1:15" and "1分15秒" both read as 75,
  // "-cfosaka" attaches osaka to f after c, and "-ut tokyo" takes t's value from the next
  // argument.
  const std::vector<std::vector<const char*>> forms = {
      {"-f", "osaka", "-t", "東京", "-l", "携帯", "-s", "75"},
      {"-fosaka", "-t東京", "-l2", "-s1:15", "-r7"},
      {"--from=Osaka", "--to", "東京都", "--line=mobile", "--seconds", "1分15秒"},
      {"--fr", "大阪", "--to=tokyo", "--li", "2", "--sec=75", "--reg", "関西"},
      {"-cfosaka", "-ut", "tokyo", "-l", "2", "-s", "75"},
      // The later of an option given twice counts.
      {"-f", "tokyo", "-f", "osaka", "-t", "tokyo", "-l", "1", "-l", "2", "-s", "75"},
  };
  for (const std::vector<const char*>& arguments : forms) {
    const CommandLine commandLine = parse(arguments);
    SCOPED_TRACE(arguments[0]);
    ASSERT_EQ(commandLine.action, Action::Run);
    const AnswerOptions& answers = commandLine.answers;
    ASSERT_TRUE(answers.complete());
    EXPECT_EQ(*answers.calling, Prefecture::Osaka);
    EXPECT_EQ(*answers.called, Prefecture::Tokyo);
    EXPECT_EQ(*answers.line, DestinationKind::Mobile);
    EXPECT_EQ(answers.duration, CallDuration(75, false));
    // Only two forms give a region (-r7 and --reg 関西), and both read as Kansai.
    if (answers.region) {
      EXPECT_EQ(*answers.region, Region::Kansai);
    }
  }
  EXPECT_TRUE(parse(forms[4]).csv);
  EXPECT_EQ(parse(forms[4]).encoding, Utf8);
  // With no arguments, no answer is set at all.
  EXPECT_FALSE(parse({}).answers.any());
}

TEST(ParseCommandLine, RefusesValuesThatCannotBeRead) {
  using namespace command_line_faults;
  // A number is not taken as a prefecture: "13" is refused with Cause::Number, and the printed
  // message shows that 13 names 山梨県 in the question list but 東京都 as a prefecture code.
  const CommandLine prefecture = parse({"-f", "13", "-t", "tokyo", "-l", "2", "-s", "75"});
  const std::optional<BadName> name = firstFault<BadName>(prefecture);
  ASSERT_TRUE(name);
  EXPECT_STREQ(name->option, "from");
  EXPECT_STREQ(name->value, "13");
  EXPECT_EQ(name->fault.cause, NameFault::Cause::Number);

  // A value may begin with '-': it is the option's all the same.
  const std::optional<BadLength> length = firstFault<BadLength>(parse({"-s", "-5"}));
  ASSERT_TRUE(length);
  EXPECT_STREQ(length->option, "seconds");
  // "-5" is read as a length and refused as not positive, not as an option.
  EXPECT_EQ(length->fault, LengthFault::NotPositive);

  // Every bad value is reported, in order, even with --help.
  const CommandLine both = parse({"--help", "--to=", "-f", "大坂"});
  // --help does not hide bad values: the run is refused, with "--to=" giving an empty name and 大坂
  // a bad name for --from, in argument order.
  EXPECT_EQ(both.action, Action::Refuse);
  ASSERT_EQ(both.faults.size(), 2u);
  EXPECT_STREQ(std::get<BadName>(both.faults[0]).option, "to");
  EXPECT_EQ(std::get<BadName>(both.faults[0]).fault.cause, NameFault::Cause::Empty);
  EXPECT_STREQ(std::get<BadName>(both.faults[1]).option, "from");
}

TEST(ParseCommandLine, TakesTheMomentTheRankAndTheLog) {
  // "-n3" attaches the count, and 21:30 is minute 21 × 60 + 30 = 1290 of the day.
  const CommandLine ranking = parse(
      {"-f", "osaka", "-t", "tokyo", "-l", "2", "-s", "75", "--at", "1999-12-23 21:30", "-n3"});
  ASSERT_EQ(ranking.action, Action::Run);
  ASSERT_TRUE(ranking.at);
  EXPECT_EQ(ranking.at->date(), Date::fromYearMonthDay(1999, 12, 23));
  EXPECT_EQ(ranking.at->minuteOfDay(), 21 * 60 + 30);
  EXPECT_EQ(ranking.top, 3);
  // With the dialogue, too.
  EXPECT_EQ(parse({"-a", "休日 21:30"}).action, Action::Run);

  // In bill mode "-r 関東" is read as KantoKoshin, and "-b -" keeps the dash as the bill name.
  const CommandLine bill = parse({"--bill=calls.csv", "-r", "関東", "--top", "5"});
  ASSERT_EQ(bill.action, Action::Run);
  EXPECT_STREQ(bill.bill, "calls.csv");
  EXPECT_EQ(bill.answers.region, Region::KantoKoshin);
  EXPECT_EQ(bill.top, 5);
  EXPECT_STREQ(parse({"-b", "-"}).bill, "-");
  // The current plan is kept as given: its region is known only once the log is read.
  EXPECT_STREQ(parse({"-b", "-", "-pドコモ 800MHz プランA"}).current, "ドコモ 800MHz プランA");
  // --current is kept with --at just as with --bill.
  EXPECT_STREQ(parse({"-a", "now", "--current", "プランA"}).current, "プランA");
}

TEST(ParseCommandLine, TakesTheFileOfThePictureAndWritesItOnTheOutputForADash) {
  // A file name sends the picture to a file and the run writes as usual. A lone "-" sends the
  // picture to the output and makes the writing Picture, while "-x" is only a file name.
  const CommandLine toFile = parse({"--svg=call.svg", "-b", "calls.csv"});
  ASSERT_EQ(toFile.action, Action::Run);
  EXPECT_STREQ(toFile.svg, "call.svg");
  EXPECT_FALSE(toFile.pictureOnOutput());
  EXPECT_EQ(writingOf(toFile), Writing::Run);

  const CommandLine toOutput = parse({"--sv", "-"});
  EXPECT_STREQ(toOutput.svg, "-");
  EXPECT_TRUE(toOutput.pictureOnOutput());
  EXPECT_EQ(writingOf(toOutput), Writing::Picture);
  EXPECT_FALSE(parse({"--svg=-x"}).pictureOnOutput());
  // Not for the usage text.
  EXPECT_EQ(writingOf(parse({"--svg=-", "-h"})), Writing::Message);
  // --s is still ambiguous, and the message names --svg among the options it may mean.
  EXPECT_TRUE(firstFault<command_line_faults::AmbiguousOption>(parse({"--s=1"})));
}

// In each case the fault's option is bill and other is the option it meets, even where --seconds
// comes first on the line.
TEST(ParseCommandLine, RefusesOptionsThatDoNotGoTogether) {
  const struct {
    std::vector<const char*> arguments;
    const char* option;
    const char* other;
  } conflicts[] = {
      {{"-b", "calls.csv", "-f", "osaka"}, "bill", "from"},
      {{"-s", "75", "-b", "calls.csv"}, "bill", "seconds"},
      {{"-b", "calls.csv", "--at", "now"}, "bill", "at"},
  };
  using namespace command_line_faults;
  for (const auto& c : conflicts) {
    const std::optional<ConflictingOptions> fault =
        firstFault<ConflictingOptions>(parse(c.arguments));
    ASSERT_TRUE(fault) << c.other;
    EXPECT_STREQ(fault->option, c.option);
    EXPECT_STREQ(fault->other, c.other);
  }
  // --top is refused without --at or --bill, whether given alone or with complete answers.
  EXPECT_TRUE(firstFault<TopWithoutRanking>(parse({"--top=3"})));
  EXPECT_TRUE(firstFault<TopWithoutRanking>(
      parse({"-f", "osaka", "-t", "tokyo", "-l", "2", "-s", "75", "-n", "3"})));
}

// Some answers without the others are refused with MissingAnswers, yet --help and -V are still
// obeyed over them.
TEST(ParseCommandLine, RefusesSomeAnswersWithoutTheOthersUnlessHelpIsAsked) {
  for (const std::vector<const char*>& arguments :
       std::vector<std::vector<const char*>>{{"-f", "osaka", "-t", "tokyo"},
                                             {"-r", "7"},
                                             {"-f", "osaka", "-t", "tokyo", "-l", "2"}}) {
    const CommandLine commandLine = parse(arguments);
    EXPECT_EQ(commandLine.action, Action::Refuse);
    EXPECT_TRUE(firstFault<command_line_faults::MissingAnswers>(commandLine));
  }
  EXPECT_EQ(parse({"-f", "osaka", "--help"}).action, Action::ShowHelp);
  EXPECT_EQ(parse({"-r", "7", "-V"}).action, Action::ShowVersion);
}

// Checks that the run is refused, then returns what printRefusal writes to the captured stream.
std::string refusalOf(std::vector<const char*> arguments) {
  const CommandLine commandLine = parse(std::move(arguments));
  EXPECT_EQ(commandLine.action, Action::Refuse);
  return support::captureOutput([&](std::FILE* out) { printRefusal(out, commandLine); });
}

// Every line starts with "tarivo: " and ends with the pointer to --help. The cases cover naming
// the letter rather than the group ("-cf" gives '-f'), a near name offered for tokio, a line end
// shown as '?', and the bounds of --top, where 2147483648 is just past 2^31 - 1.
TEST(PrintRefusal, SaysWhatIsWrongInOneLine) {
  const struct {
    std::vector<const char*> arguments;
    const char* line;
  } cases[] = {
      {{"-x"}, "tarivo: 不明なオプション '-x' です (使い方は tarivo --help)\n"},
      {{"--s"},
       "tarivo: オプション '--s' はどれを指すか分かりません (--seconds, --svg, --shift-jis) "
       "(使い方は tarivo --help)\n"},
      {{"-cf"}, "tarivo: オプション '-f' には値が必要です (使い方は tarivo --help)\n"},
      {{"-f", "osaka", "-t", "tokyo"},
       "tarivo: 答えをオプションで与えるには --line, --seconds も必要です "
       "(使い方は tarivo --help)\n"},
      {{"-f", "13"},
       "tarivo: --from: 都道府県は番号ではなく名前で指定してください: '13' は質問の一覧では"
       "山梨県、都道府県コードでは東京都です (使い方は tarivo --help)\n"},
      {{"--to=tokio"},
       "tarivo: --to: 都道府県名が分かりません: 'tokio' (tokyo?) (使い方は tarivo --help)\n"},
      {{"-s", "75x"},
       "tarivo: --seconds: 通話時間として読めません: '75x' (秒数 75、10.2 か、分と秒 1:15、"
       "1分15秒、時分秒 0:01:15、1時間2分3秒 で指定してください) (使い方は tarivo --help)\n"},
      // An argument in UTF-8 is shown in the message's encoding; a line end is not shown.
      {{reinterpret_cast<const char*>(u8"大阪")},
       "tarivo: 余分な引数 '大阪' があります (使い方は tarivo --help)\n"},
      {{"-r", "x\ny"}, "tarivo: --region: 地域名が分かりません: 'x?y' (使い方は tarivo --help)\n"},
      {{"--t=tokyo"},
       "tarivo: オプション '--t=tokyo' はどれを指すか分かりません (--to, --top) "
       "(使い方は tarivo --help)\n"},
      {{"--at", "25:00"},
       "tarivo: --at: 日時を読めません: '25:00' (時刻は 0:00 から 23:59 までの 時:分 です) "
       "(使い方は tarivo --help)\n"},
      {{"-a", "1999-02-29 10:00"},
       "tarivo: --at: 日時を読めません: '1999-02-29 10:00' (その日付は暦にありません) "
       "(使い方は tarivo --help)\n"},
      {{"-b", "-", "-n", "0"},
       "tarivo: --top: 1 以上の整数で指定してください: '0' (使い方は tarivo --help)\n"},
      {{"-b", "-", "--top=99999999999"},
       "tarivo: --top: 大きすぎます (2147483647 まで): '99999999999' (使い方は tarivo --help)\n"},
      {{"-b", "-", "--top=2147483648"},
       "tarivo: --top: 大きすぎます (2147483647 まで): '2147483648' (使い方は tarivo --help)\n"},
      {{"-b", "calls.csv", "-t", "tokyo"},
       "tarivo: --bill と --to は一緒に使えません (使い方は tarivo --help)\n"},
      {{"-n", "3"}, "tarivo: --top は --at か --bill と一緒に使います (使い方は tarivo --help)\n"},
      {{"-p", "プランA"},
       "tarivo: --current は --at か --bill と一緒に使います (使い方は tarivo --help)\n"},
      // An empty file name is refused before anything is written, even after another
      // fault's option, which keeps its own message.
      {{"--svg="}, "tarivo: --svg: ファイル名が空です (使い方は tarivo --help)\n"},
      {{"-n", "0", "--svg="},
       "tarivo: --top: 1 以上の整数で指定してください: '0' (使い方は tarivo --help)\n"},
  };
  // Each case's own fault is the first line (the options left out may follow).
  for (const auto& c : cases) {
    const std::string refusal = refusalOf(c.arguments);
    // Only the text through the first line end is compared; with no line end, find gives npos,
    // npos + 1 wraps to 0, and the empty prefix fails the check.
    EXPECT_EQ(refusal.substr(0, refusal.find('\n') + 1), c.line);
  }
  // Every fault of a run, one line each.
  EXPECT_EQ(refusalOf({"-f", "osaka", "-t", "tokio", "-l", "kei", "-s", "75x"}),
            "tarivo: --to: 都道府県名が分かりません: 'tokio' (tokyo?) (使い方は tarivo --help)\n"
            "tarivo: --line: 通話先の種類が分かりません: 'kei' (一般加入電話・固定電話・固定・"
            "fixed・landline、携帯電話・携帯・ケータイ・mobile・cell・cellphone、PHS または 1-3) "
            "(使い方は tarivo --help)\n"
            "tarivo: --seconds: 通話時間として読めません: '75x' (秒数 75、10.2 か、分と秒 1:15、"
            "1分15秒、時分秒 0:01:15、1時間2分3秒 で指定してください) (使い方は tarivo --help)\n");
}

TEST(ParseCommandLine, KeepsTheChosenEncodingForARefusal) {
  // With "foo --utf-8", the encoding is still taken from an option that comes after the refused
  // operand.
  EXPECT_EQ(parse({"foo", "--utf-8"}).encoding, Utf8);
  EXPECT_EQ(parse({"-ux"}).encoding, Utf8);
  EXPECT_EQ(parse({"--shift-jis", "--bogus"}).encoding, ShiftJis);
}

}  // namespace
}  // namespace tarivo
