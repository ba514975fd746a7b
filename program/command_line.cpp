/*
 * Turns argv into a CommandLine. Each argument is read as an operand, the "--" marker, a long
 * option or a group of short options, and each option found goes through take, which stores its
 * value or notes a fault through refuse. After the loop, help or version wins if nothing was
 * refused. When neither was asked for, checkTogether refuses options that do not go together.
 * Faults are gathered, up to MostFaults, rather than stopping at the first, and printRefusal
 * prints each one through FaultPrinter.
 */
#include "program/command_line.h"

#include <climits>
#include <cstring>
#include <utility>

#include "answer_text/outside_text.h"
#include "calendar/japan_time.h"
#include "tariff/types.h"
#include "text/characters.h"
#include "text/digits.h"
#include "text/encoded_text.h"
#include "text/fold.h"

namespace tarivo {
namespace {

// Each value indexes Requests::given through static_cast, so OptionCount must equal the number of
// values here.
enum class OptionId {
  Help,
  Version,
  Utf8,
  ShiftJis,
  Csv,
  Region,
  From,
  To,
  Line,
  Seconds,
  At,
  Top,
  Bill,
  Current,
  Svg,
};
// The size of Requests::given: one slot per OptionId value, 15 in all.
constexpr std::size_t OptionCount = 15;

struct Option {
  OptionId id;
  char shortName;  // 0: a long name only
  const char* longName;
  bool takesValue;
};

// The table that both lookups search. For long names, options sharing a prefix make that prefix
// ambiguous: "s" begins seconds, svg and shift-jis, while "se" picks seconds alone.
constexpr Option Options[] = {
    {OptionId::Region, 'r', "region", true},   {OptionId::From, 'f', "from", true},
    {OptionId::To, 't', "to", true},           {OptionId::Line, 'l', "line", true},
    {OptionId::Seconds, 's', "seconds", true}, {OptionId::At, 'a', "at", true},
    {OptionId::Top, 'n', "top", true},         {OptionId::Bill, 'b', "bill", true},
    {OptionId::Current, 'p', "current", true}, {OptionId::Csv, 'c', "csv", false},
    {OptionId::Svg, 0, "svg", true},  // long only: -s is --seconds
    {OptionId::Utf8, 'u', "utf-8", false},     {OptionId::ShiftJis, 0, "shift-jis", false},
    {OptionId::Help, 'h', "help", false},      {OptionId::Version, 'V', "version", false},
};

// What the arguments asked for beyond the command line itself.
struct Requests {
  bool help = false;
  bool version = false;
  // Set whenever an option appears, even when its value is then refused, so checkTogether judges
  // combinations by what was written.
  std::array<bool, OptionCount> given{};  // each option, by OptionId
};

namespace faults = command_line_faults;

// Notes something wrong with the command line; past the most that are listed, nothing more.
void refuse(CommandLine& commandLine, CommandLineFault fault) {
  // Any fault turns the action to Refuse even once the list is full, so a fault past MostFaults
  // still stops the run though it is not printed.
  commandLine.action = CommandLine::Action::Refuse;
  if (commandLine.faults.size() < CommandLine::MostFaults) {
    commandLine.faults.push_back(fault);
  }
}

// Keeps the name read, or refuses it with the reader's fault.
template <typename Value>
void keep(const NameReading<Value>& reading, std::optional<Value>& answer, const Option& option,
          const char* value, CommandLine& commandLine) {
  // A failed reading carries its own fault into BadName, with the option's long name and the raw
  // value, for printing.
  if (reading.read()) {
    answer = reading.value;
  } else {
    refuse(commandLine, faults::BadName{option.longName, value, reading.fault});
  }
}

// A count of ranks: a whole number of 1 or more, in decimal digits alone (full-width ones
// too), with blanks around it if wanted; or why not.
enum class CountFault { None, NotACount, TooLarge };
struct CountReading {
  std::optional<int> count;
  CountFault fault = CountFault::None;
};

CountReading readCount(const char* text) {
  // Folds in the encoding the text appears to be in before trimming, so full-width digits such as
  // "１２" read as 12.
  const FoldedText folded = widthFolded(text, encodingOf(text));
  const std::string_view digits = trimmed(folded.view());
  // A fold that does not fit is treated like any text that is not digits.
  if (!folded.fits() || !isAllDigits(digits)) {
    return {std::nullopt, CountFault::NotACount};
  }
  const std::optional<int> count = digitsValue<int>(digits);
  // Digits that do not fit an int are TooLarge, which the printer reports with INT_MAX as the
  // limit.
  if (!count) {
    return {std::nullopt, CountFault::TooLarge};
  }
  // Zero, as in "0" or "00", is all digits but not a count.
  if (*count < 1) {
    return {std::nullopt, CountFault::NotACount};
  }
  return {count};
}

// Notes that the option was given, with its value if it takes one (in `given`, whether or
// not the value could be read).
void take(const Option& option, const char* value, CommandLine& commandLine, Requests& requests) {
  // Recorded before the value is read, so a refused value still counts as given; an option given
  // twice keeps its later value.
  requests.given[static_cast<std::size_t>(option.id)] = true;
  AnswerOptions& answers = commandLine.answers;
  switch (option.id) {
    case OptionId::Help:
      requests.help = true;
      break;
    case OptionId::Version:
      requests.version = true;
      break;
    case OptionId::Utf8:
      commandLine.encoding = EncodingChoice::Utf8;
      break;
    case OptionId::ShiftJis:
      commandLine.encoding = EncodingChoice::ShiftJis;
      break;
    case OptionId::Csv:
      commandLine.csv = true;
      break;
    case OptionId::Region:
      keep(readRegion(value), answers.region, option, value, commandLine);
      break;
    case OptionId::From:
      keep(readPrefecture(value), answers.calling, option, value, commandLine);
      break;
    case OptionId::To:
      keep(readPrefecture(value), answers.called, option, value, commandLine);
      break;
    case OptionId::Line:
      keep(readLine(value), answers.line, option, value, commandLine);
      break;
    case OptionId::Seconds: {
      // A length longer than any call priced is refused here, like any value that cannot be
      // taken, rather than after the banner.
      const LengthReading reading = readCallLength(value);
      // A length read without fault must still be priced. One above the maximum gets its own
      // fault, so the message names the maximum rather than a reading fault.
      if (reading.fault == LengthFault::None && isPricedLength(reading.duration)) {
        answers.duration = reading.duration;
      } else if (reading.fault == LengthFault::None) {
        refuse(commandLine, faults::LengthAboveMaximum{option.longName, value});
      } else {
        refuse(commandLine, faults::BadLength{option.longName, value, reading.fault});
      }
      break;
    }
    case OptionId::At: {
      // The value is read against the current time as parsing happens, and atPresent keeps the
      // reading's present flag beside the moment.
      const MomentReading reading = readMoment(value, currentUnixTime());
      if (reading.moment) {
        commandLine.at = reading.moment;
        commandLine.atPresent = reading.present;
      } else {
        refuse(commandLine, faults::BadMoment{option.longName, value, reading.fault});
      }
      break;
    }
    case OptionId::Top: {
      const CountReading count = readCount(value);
      if (count.count) {
        commandLine.top = count.count;
      } else {
        // The flag chooses between the too-large message and the message asking for a count of 1
        // or more.
        refuse(commandLine,
               faults::BadCount{option.longName, value, count.fault == CountFault::TooLarge});
      }
      break;
    }
    case OptionId::Bill:
      // Kept as given, an empty string included; only --svg refuses an empty value.
      commandLine.bill = value;
      break;
    case OptionId::Current:
      commandLine.current = value;
      break;
    case OptionId::Svg:
      if (*value != '\0') {
        commandLine.svg = value;
      } else {
        refuse(commandLine, faults::EmptyFileName{option.longName});
      }
      break;
  }
}

// Refuses options that do not go together: the log of --bill holds the calls, their
// moments among them, so neither the call nor --at can be given with it; --top keeps ranks
// that only --at or --bill make. An option counts as given whether or not its value could be
// read (its value's own fault is told apart).
void checkTogether(CommandLine& commandLine, const Requests& requests) {
  const auto given = [&](OptionId id) { return requests.given[static_cast<std::size_t>(id)]; };
  // Only --at and --bill produce ranks, so --top and --current each need one of them.
  const bool ranking = given(OptionId::At) || given(OptionId::Bill);
  if (given(OptionId::Bill)) {
    // With --bill, each call option given is a ConflictingOptions fault of its own; --region may
    // go with it.
    for (const auto& [id, name] :
         {std::pair{OptionId::From, "from"}, std::pair{OptionId::To, "to"},
          std::pair{OptionId::Line, "line"}, std::pair{OptionId::Seconds, "seconds"},
          std::pair{OptionId::At, "at"}}) {
      if (given(id)) {
        refuse(commandLine, faults::ConflictingOptions{"bill", name});
      }
    }
  } else {
    // Without --bill, the four call options go all or none: once any of them or --region is given,
    // the missing ones are listed in one fault. Example: -f 大阪 -s 75 gives a MissingAnswers fault
    // for called and line, and -r alone names all four.
    const faults::MissingAnswers missing{!given(OptionId::From), !given(OptionId::To),
                                         !given(OptionId::Line), !given(OptionId::Seconds)};
    const bool any = given(OptionId::Region) || !missing.calling || !missing.called ||
                     !missing.line || !missing.duration;
    if (any && (missing.calling || missing.called || missing.line || missing.duration)) {
      refuse(commandLine, missing);
    }
  }
  if (given(OptionId::Top) && !ranking) {
    refuse(commandLine, faults::TopWithoutRanking{});
  }
  if (given(OptionId::Current) && !ranking) {
    refuse(commandLine, faults::CurrentWithoutRanking{});
  }
}

// The long option that `name` names, or abbreviates unambiguously; nullptr otherwise, with
// `ambiguous` telling whether more than one option begins so.
const Option* longOption(const char* name, std::size_t length, bool& ambiguous) {
  const Option* found = nullptr;
  ambiguous = false;
  for (const Option& option : Options) {
    // A prefix test over at most length bytes. A name longer than the option's stops matching at
    // the option's terminating '\0', and any "=value" lies beyond length.
    if (std::strncmp(option.longName, name, length) != 0) {
      continue;
    }
    if (std::strlen(option.longName) == length) {
      ambiguous = false;
      return &option;  // an exact name is never ambiguous
    }
    // A second prefix match marks ambiguity, but the loop goes on, since a later exact name would
    // still win and clear the flag.
    if (found != nullptr) {
      ambiguous = true;
    }
    found = &option;
  }
  return ambiguous ? nullptr : found;
}

const Option* shortOption(char name) {
  for (const Option& option : Options) {
    // Long-only options have shortName 0 and so never match.
    if (option.shortName != 0 && option.shortName == name) {
      return &option;
    }
  }
  return nullptr;
}

// The arguments one by one, and the one after an option that takes its value from there.
class Arguments {
 public:
  // Starts at 1, past the program name. One cursor serves both the main loop and options that take
  // the next argument, so an argument taken as a value is never read again as an option.
  Arguments(int argc, const char* const argv[]) : argc_(argc), argv_(argv) {}

  bool done() const { return next_ >= argc_; }
  // Callers check done first; take returns the current argument and moves past it.
  const char* take() { return argv_[next_++]; }

 private:
  int argc_;
  const char* const* argv_;
  int next_ = 1;
};

// Reads one long option (after its "--").
void readLongOption(const char* argument, Arguments& arguments, CommandLine& commandLine,
                    Requests& requests) {
  // Splits at the first '='. The name before it is looked up, and everything after it is the
  // value, which may hold further '=' signs or be empty. Example: for --seconds=75 the length is 7
  // and the value is "75".
  const char* name = argument + 2;
  const char* equals = std::strchr(name, '=');
  const std::size_t length =
      equals != nullptr ? static_cast<std::size_t>(equals - name) : std::strlen(name);
  bool ambiguous = false;
  const Option* option = longOption(name, length, ambiguous);
  if (option == nullptr) {
    if (ambiguous) {
      refuse(commandLine, faults::AmbiguousOption{argument});
    } else {
      // Letter 0 marks a long option, so the printer shows the whole argument.
      refuse(commandLine, faults::UnknownOption{argument, 0});
    }
  } else if (!option->takesValue) {
    if (equals != nullptr) {
      // Refused only when the value is joined with '='; the next argument is never taken by an
      // option that has no value.
      refuse(commandLine, faults::ArgumentNotAllowed{argument});
    } else {
      take(*option, nullptr, commandLine, requests);
    }
  } else if (equals != nullptr) {
    // An empty value after '=' is passed on as an empty string for the option to judge.
    take(*option, equals + 1, commandLine, requests);
  } else if (arguments.done()) {
    refuse(commandLine, faults::ArgumentMissing{argument, 0});
  } else {
    // The next argument is taken whatever it holds, even one beginning with '-': for --seconds -1,
    // "-1" goes to --seconds.
    take(*option, arguments.take(), commandLine, requests);
  }
}

// Reads a group of short options (after its "-"); the first that takes a value takes the
// rest of the group, or the next argument.
void readShortOptions(const char* argument, Arguments& arguments, CommandLine& commandLine,
                      Requests& requests) {
  // Example: -cs75 sets --csv and then gives "75" to --seconds, while -sc gives "c" to --seconds.
  // An unknown letter is refused, and reading moves on to the next letter of the group.
  for (const char* name = argument + 1; *name != '\0'; ++name) {
    const Option* option = shortOption(*name);
    if (option == nullptr) {
      refuse(commandLine, faults::UnknownOption{argument, *name});
    } else if (!option->takesValue) {
      take(*option, nullptr, commandLine, requests);
    } else if (name[1] != '\0') {
      take(*option, name + 1, commandLine, requests);
      // The rest of the group was the value, so no letters are left to read.
      return;
    } else if (arguments.done()) {
      // Only the group's last letter reaches here, since an earlier one would have taken the rest
      // of the group as its value.
      refuse(commandLine, faults::ArgumentMissing{argument, *name});
    } else {
      take(*option, arguments.take(), commandLine, requests);
    }
  }
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const argv[]) {
  CommandLine commandLine;
  Requests requests;
  Arguments arguments(argc, argv);
  bool optionsEnded = false;
  while (!arguments.done()) {
    const char* argument = arguments.take();
    // A lone "-" or any argument not starting with '-' is an operand and is refused; after "--",
    // every argument is one.
    if (optionsEnded || argument[0] != '-' || argument[1] == '\0') {
      refuse(commandLine, faults::Operand{argument});
    } else if (std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
    } else if (argument[1] == '-') {
      readLongOption(argument, arguments, commandLine, requests);
    } else {
      readShortOptions(argument, arguments, commandLine, requests);
    }
  }
  // Help beats version, and both give way to any refusal. If either was asked for but something
  // was refused, checkTogether is skipped, so only the faults met while reading are listed.
  if (commandLine.action != CommandLine::Action::Refuse && requests.help) {
    commandLine.action = CommandLine::Action::ShowHelp;
  } else if (commandLine.action != CommandLine::Action::Refuse && requests.version) {
    commandLine.action = CommandLine::Action::ShowVersion;
  } else if (!requests.help && !requests.version) {
    checkTogether(commandLine, requests);
  }
  return commandLine;
}

Writing writingOf(const CommandLine& commandLine) {
  // Help, version and a refusal all write a message; a run writes the picture when pictureOnOutput
  // holds and its usual output otherwise.
  if (commandLine.action != CommandLine::Action::Run) {
    return Writing::Message;
  }
  return commandLine.pictureOnOutput() ? Writing::Picture : Writing::Run;
}

void printUsage(std::FILE* out) {
  // Written with fputs, so no character of the text is taken as a format. Nothing ties its option
  // list to the Options table.
  std::fputs(
      "使い方: tarivo [オプション]\n"
      "携帯電話から1回電話をかけたときの料金を、1999年の料金表をもとに会社ごと、\n"
      "方式ごと、プランごとに比較して、料金表を標準出力に書きます。\n"
      "通話を -f, -t, -l, -s の4つのオプションで与えると何も尋ねません。与えなければ\n"
      "5つの質問 (地域、発信元と電話をかける先の都道府県、通話先、通話時間) を標準\n"
      "エラー出力に出し、答えを標準入力から1行ずつ読みます。質問に答える都道府県の\n"
      "番号は質問に出る一覧の番号 (13は山梨県、14は東京都) で、都道府県コードとは\n"
      "違います。\n"
      "\n"
      "オプション:\n"
      "  -r, --region=地域    比較する会社の地域: 関西、中国地方、関東、kansai、1-11\n"
      "                       など。省略すると、発信元の都道府県が入っている地域\n"
      "  -f, --from=都道府県  発信元の都道府県: 大阪府、大阪、osaka など (番号は不可)\n"
      "  -t, --to=都道府県    電話をかける先の都道府県\n"
      "  -l, --line=種類      通話先: 一般加入電話 (固定、fixed)、携帯電話 (携帯、\n"
      "                       mobile)、PHS、または 1-3\n"
      "  -s, --seconds=長さ   通話時間: 秒 (75、10.2)、分と秒 (1:15、1分15秒)、時分秒\n"
      "                       (0:01:15、1時間2分3秒)。0.5秒単位に切り上げます\n"
      "  -a, --at=日時        料金表の代わりに、その日時の通話料金が安い順にプランを\n"
      "                       並べる: 1999-12-23 21:30、1999/12/3 9:05、\n"
      "                       1999年12月23日 21:30、休日 21:30、土 21:30、now など\n"
      "  -b, --bill=ファイル  通話の記録 (CSV、- は標準入力) をすべてのプランで計算し、\n"
      "                       安い順に並べる。質問はしない\n"
      "  -n, --top=N          --at や --bill の N 位まで (同じ順位は含める)\n"
      "  -p, --current=プラン 今のプラン: 'ドコモ 800MHz プランA' のように、プラン名の\n"
      "                       前に会社や方式を付けてもよい。--at や --bill で、変えると\n"
      "                       いくら安くなるかを示す\n"
      "  -c, --csv            料金表の代わりに、同じ数値をCSVで書く\n"
      "      --svg=ファイル   料金と通話時間の関係 (--bill では月額料金の内訳) を図\n"
      "                       (SVG、UTF-8) にしてファイルに書く。- は標準出力で、\n"
      "                       料金表やCSVの代わりに書く\n"
      "  -u, --utf-8          すべてUTF-8で書く\n"
      "      --shift-jis      すべてShift-JISで書く\n"
      "  -h, --help           この説明を表示して終了する\n"
      "  -V, --version        版と料金データの日付を表示して終了する\n"
      "\n"
      "文字コード: -u も --shift-jis もなければ、端末にはロケールの文字コードが\n"
      "UTF-8ならUTF-8で、ファイルやパイプにはShift-JISで書きます。両方あれば後の\n"
      "ほうが有効です。環境変数 TARIVO_ENCODING を utf-8 か shift-jis にすると、\n"
      "-u か --shift-jis を毎回書くのと同じです (auto ならロケールで決めます。\n"
      "コマンドラインのほうが優先します)。\n"
      "\n"
      "終了ステータス:\n"
      "  0    料金表を書いた\n"
      "  1    質問に答えた通話時間が最長の31622400秒 (366日) を超えた、標準出力に\n"
      "       書けなかった、または --bill の通話の記録が読めなかった\n"
      "  2    コマンドラインが正しくない (--seconds が最長を超えるときも。何も尋ねない)、\n"
      "       または --current のプランがないか、1つに決まらない\n"
      "  255  答え終わる前に入力が終わった、または入力を読めなかった\n"
      "\n"
      "例: 大阪府から東京都の携帯電話への75秒の通話を、関西の会社で比べる\n"
      "  tarivo -f 大阪 -t 東京 -l 携帯 -s 75\n"
      "  printf '7\\n27\\n14\\n2\\n75\\n' | tarivo 2>/dev/null    (質問に答える番号で)\n"
      "  tarivo -f 大阪 -t 東京 -l 携帯 -s 75 -a '休日 21:30' -n 5    (安い順に5位まで)\n"
      "\n"
      "通話の記録の列 (英語名か日本語名、順不同。ほかの列は無視):\n"
      "  start 開始日時 (または date 日付 と time 時刻)、calling_prefecture 発信地、\n"
      "  called_prefecture 着信地、line 通話先の種類、seconds 通話時間、\n"
      "  省略可: distance 距離、called_group 相手の会社、phs_network PHSの網\n"
      "\n"
      "例: 通話の記録の通話が、どのプランでいくらになったかを比べる\n"
      "  tarivo --bill calls.csv\n"
      "  tarivo --bill calls.csv --current 'ドコモ 800MHz プランA'    (今のプランと比べる)\n"
      "  tarivo --bill calls.csv --svg=bill.svg    (月額料金の内訳を図に)\n"
      "\n"
      "--at と --bill の文は、端末ではその幅に、ファイルやパイプには80桁に収めます。\n",
      out);
}

namespace {

void printQuoted(std::FILE* out, const char* text) {
  // Arguments come from outside the program, so they are printed through printOutsideText between
  // the quotes.
  std::fputs("'", out);
  printOutsideText(out, text);
  std::fputs("'", out);
}

// The one line of a fault, without its pointer to --help; one function for each kind.
struct FaultPrinter {
  std::FILE* out;

  void operator()(const faults::UnknownOption& fault) const {
    // The letter is shown alone only when it is a printable ASCII character other than a space.
    // Letter 0, from a long option, or any other byte shows the whole argument instead.
    const auto letter = static_cast<unsigned char>(fault.letter);
    std::fputs("不明なオプション '", out);
    if (letter > 0x20 && letter < 0x7f) {
      std::fprintf(out, "-%c", letter);
    } else {
      printOutsideText(out, fault.argument);  // not a letter of its own: the whole argument
    }
    std::fputs("' です", out);
  }
  void operator()(const faults::AmbiguousOption& fault) const {
    std::fputs("オプション ", out);
    printQuoted(out, fault.argument);
    // Repeats longOption's prefix test to list the candidates in table order: --s=1 lists
    // --seconds, --svg, --shift-jis.
    std::fputs(" はどれを指すか分かりません (", out);
    const char* name = fault.argument + 2;
    const char* equals = std::strchr(name, '=');
    const std::size_t length =
        equals != nullptr ? static_cast<std::size_t>(equals - name) : std::strlen(name);
    const char* separator = "";
    for (const Option& option : Options) {
      if (std::strncmp(option.longName, name, length) == 0) {
        std::fprintf(out, "%s--%s", separator, option.longName);
        separator = ", ";
      }
    }
    std::fputs(")", out);
  }
  void operator()(const faults::ArgumentNotAllowed& fault) const {
    std::fputs("オプション ", out);
    printQuoted(out, fault.argument);
    std::fputs(" は値を取りません", out);
  }
  void operator()(const faults::ArgumentMissing& fault) const {
    std::fputs("オプション '", out);
    // Letter 0 means the option was long, so the whole argument is shown.
    if (fault.letter != 0) {
      std::fprintf(out, "-%c", fault.letter);
    } else {
      printOutsideText(out, fault.argument);
    }
    std::fputs("' には値が必要です", out);
  }
  void operator()(const faults::Operand& fault) const {
    std::fputs("余分な引数 ", out);
    printQuoted(out, fault.argument);
    std::fputs(" があります", out);
  }
  void operator()(const faults::BadName& fault) const {
    std::fprintf(out, "--%s: ", fault.option);
    printNameFault(out, fault.fault, fault.value);
  }
  void operator()(const faults::BadLength& fault) const {
    std::fprintf(out, "--%s: ", fault.option);
    printLengthFault(out, fault.fault, fault.value);
  }
  void operator()(const faults::LengthAboveMaximum& fault) const {
    std::fprintf(out, "--%s: 通話時間が最長の%d秒 (366日) を超えています: ", fault.option,
                 MaximumCallSeconds);
    printQuoted(out, fault.value);
  }
  void operator()(const faults::BadMoment& fault) const {
    std::fprintf(out, "--%s: 日時を読めません: ", fault.option);
    printQuoted(out, fault.value);
    std::fprintf(out, " (%s)", describeMomentFault(fault.fault));
  }
  void operator()(const faults::BadCount& fault) const {
    std::fprintf(out, "--%s: ", fault.option);
    if (fault.tooLarge) {
      // INT_MAX is the limit because readCount reads into an int.
      std::fprintf(out, "大きすぎます (%d まで): ", INT_MAX);
    } else {
      std::fputs("1 以上の整数で指定してください: ", out);
    }
    printQuoted(out, fault.value);
  }
  void operator()(const faults::MissingAnswers& fault) const {
    std::fputs("答えをオプションで与えるには", out);
    const char* separator = " ";
    // Lists only the missing options, joined by ", " after a leading space: missing --to and
    // --line prints " --to, --line".
    for (const auto& [missing, name] :
         {std::pair{fault.calling, "--from"}, std::pair{fault.called, "--to"},
          std::pair{fault.line, "--line"}, std::pair{fault.duration, "--seconds"}}) {
      if (missing) {
        std::fprintf(out, "%s%s", separator, name);
        separator = ", ";
      }
    }
    std::fputs(" も必要です", out);
  }
  void operator()(const faults::ConflictingOptions& fault) const {
    std::fprintf(out, "--%s と --%s は一緒に使えません", fault.option, fault.other);
  }
  void operator()(const faults::TopWithoutRanking&) const {
    std::fputs("--top は --at か --bill と一緒に使います", out);
  }
  void operator()(const faults::CurrentWithoutRanking&) const {
    std::fputs("--current は --at か --bill と一緒に使います", out);
  }
  void operator()(const faults::EmptyFileName& fault) const {
    std::fprintf(out, "--%s: ファイル名が空です", fault.option);
  }
};

}  // namespace

void printRefusal(std::FILE* out, const CommandLine& commandLine) {
  // Prints one line per fault kept, each starting with the program's name and ending with the
  // pointer to --help; an empty list prints nothing.
  for (const CommandLineFault& fault : commandLine.faults) {
    std::fputs("tarivo: ", out);
    std::visit(FaultPrinter{out}, fault);
    std::fputs(" (使い方は tarivo --help)\n", out);
  }
}

}  // namespace tarivo
