/*
 * Parses the arguments into a CommandLine and writes the help text and the refusal messages.
 * parseCommandLine walks every argument once, matching long names by prefix in longOption and
 * grouped letters in shortOption, and records each option through take; every fault goes through
 * refuse, which keeps only the first. Help and version requests wait in Requests and become an
 * action only when nothing was refused. printRefusal derives the long name from the kept argument
 * the same way the parser did, to list the candidates of an ambiguous abbreviation.
 */
#include "driver/command_line.h"

#include <cstring>

#include "driver/outside_text.h"

namespace tarivo {
namespace {

enum class OptionId { Help, Version, Utf8, ShiftJis, Csv };

struct Option {
  OptionId id;
  char shortName;  // 0: a long name only
  const char* longName;
};

// Both lookups and printRefusal's list of candidates read this table; each entry's id must have a
// case in take.
constexpr Option Options[] = {
    {OptionId::Help, 'h', "help"},  {OptionId::Version, 'V', "version"},
    {OptionId::Utf8, 'u', "utf-8"}, {OptionId::ShiftJis, 0, "shift-jis"},
    {OptionId::Csv, 'c', "csv"},
};

// What the arguments asked for beyond the command line itself.
struct Requests {
  // Kept apart from CommandLine so that they become an action only after every argument is read
  // and no fault was found.
  bool help = false;
  bool version = false;
};

// Notes that the option was given.
void take(const Option& option, CommandLine& commandLine, Requests& requests) {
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
  }
}

// The long option that `name` names, or abbreviates unambiguously; nullptr otherwise, with
// `ambiguous` telling whether more than one option begins so.
const Option* longOption(const char* name, std::size_t length, bool& ambiguous) {
  const Option* found = nullptr;
  ambiguous = false;
  for (const Option& option : Options) {
    // Comparing only `length` bytes makes this a prefix test: the name "ut" with length 2 matches
    // only "utf-8". A length of 0, as in "--=x", matches every option and so comes out ambiguous.
    if (std::strncmp(option.longName, name, length) != 0) {
      continue;
    }
    if (std::strlen(option.longName) == length) {
      ambiguous = false;
      return &option;  // an exact name is never ambiguous
    }
    // A second prefix match marks ambiguity, but the loop goes on, because a later exact name
    // still wins.
    if (found != nullptr) {
      ambiguous = true;
    }
    found = &option;
  }
  return ambiguous ? nullptr : found;
}

const Option* shortOption(char name) {
  for (const Option& option : Options) {
    if (option.shortName != 0 && option.shortName == name) {
      return &option;
    }
  }
  return nullptr;
}

// Notes the first thing wrong with the command line; later faults are not reported.
void refuse(CommandLine& commandLine, CommandLine::Fault fault, const char* argument,
            char shortOption = 0) {
  if (commandLine.action == CommandLine::Action::Refuse) {
    return;
  }
  commandLine.action = CommandLine::Action::Refuse;
  commandLine.fault = fault;
  commandLine.argument = argument;
  commandLine.shortOption = shortOption;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const argv[]) {
  CommandLine commandLine;
  Requests requests;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // A lone "-", any argument after "--", or one that does not start with '-' is an operand, and
    // no operand is taken.
    if (optionsEnded || argument[0] != '-' || argument[1] == '\0') {
      refuse(commandLine, CommandLine::Fault::Operand, argument);
    } else if (std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
    } else if (argument[1] == '-') {
      const char* name = argument + 2;
      // Only the part before '=' is matched, so "--csv=1" finds csv and is then refused for
      // carrying a value.
      const char* equals = std::strchr(name, '=');
      const std::size_t length =
          equals != nullptr ? static_cast<std::size_t>(equals - name) : std::strlen(name);
      bool ambiguous = false;
      const Option* option = longOption(name, length, ambiguous);
      if (option == nullptr) {
        refuse(commandLine,
               ambiguous ? CommandLine::Fault::AmbiguousOption : CommandLine::Fault::UnknownOption,
               argument);
      } else if (equals != nullptr) {
        refuse(commandLine, CommandLine::Fault::ArgumentNotAllowed, argument);
      } else {
        take(*option, commandLine, requests);
      }
    } else {
      // Each letter of a group is taken in turn, so "-uc" sets UTF-8 and CSV; an unknown letter is
      // refused by itself, and the letters after it are still read, though only the first refusal
      // is kept.
      for (const char* name = argument + 1; *name != '\0'; ++name) {
        if (const Option* option = shortOption(*name)) {
          take(*option, commandLine, requests);
        } else {
          refuse(commandLine, CommandLine::Fault::UnknownOption, argument, *name);
        }
      }
    }
  }
  if (commandLine.action == CommandLine::Action::Refuse) {
    return commandLine;
  }
  if (requests.help) {
    commandLine.action = CommandLine::Action::ShowHelp;
  } else if (requests.version) {
    commandLine.action = CommandLine::Action::ShowVersion;
  }
  return commandLine;
}

// Help, version and a refusal all count as a message; only Action::Run writes the run's own
// output.
Writing writingOf(const CommandLine& commandLine) {
  return commandLine.action == CommandLine::Action::Run ? Writing::Run : Writing::Message;
}

void printUsage(std::FILE* out) {
  std::fputs(
      "使い方: tarivo [オプション]\n"
      "携帯電話から1回電話をかけたときの料金を、1999年の料金表をもとに会社ごと、\n"
      "方式ごと、プランごとに比較します。標準入力から5つの質問に1行ずつ答えると、\n"
      "料金表を標準出力に書きます。質問は標準エラー出力に出ます。\n"
      "\n"
      "質問:\n"
      "  1. 地域 (1-11)                  比較する会社を決めます\n"
      "  2. 発信元の都道府県 (1-47)\n"
      "  3. 電話をかける先の都道府県 (1-47)\n"
      "  4. 通話先 (1.一般加入電話 2.携帯電話 3.PHS)\n"
      "  5. 通話時間の秒数               0.5秒単位に切り上げます\n"
      "\n"
      "オプション:\n"
      "  -u, --utf-8     Shift-JISではなくUTF-8で書く\n"
      "      --shift-jis すべてShift-JISで書く\n"
      "  -c, --csv       料金表の代わりに、同じ数値をCSVで書く\n"
      "  -h, --help      この説明を表示して終了する\n"
      "  -V, --version   版と料金データの日付を表示して終了する\n"
      "\n"
      "終了ステータス:\n"
      "  0    料金表を書いた\n"
      "  1    答えが範囲外だった、または出力を書けなかった\n"
      "  2    コマンドラインが正しくない\n"
      "  255  答え終わる前に入力が終わった、または入力を読めなかった\n"
      "\n"
      "例: 大阪府から東京都の携帯電話への75秒の通話を、関西の会社で比べる\n"
      "  printf '7\\n27\\n14\\n2\\n75\\n' | tarivo --utf-8 2>/dev/null\n",
      out);
}

void printRefusal(std::FILE* out, const CommandLine& commandLine) {
  const char* argument = commandLine.argument;
  std::fputs("tarivo: ", out);
  switch (commandLine.fault) {
    case CommandLine::Fault::UnknownOption: {
      // shortOption is 0 for a long option, so the test falls through to the whole argument; a
      // byte outside printable ASCII, space included, is not written on its own either.
      const unsigned char letter = static_cast<unsigned char>(commandLine.shortOption);
      std::fputs("不明なオプション '", out);
      if (letter > 0x20 && letter < 0x7f) {
        std::fprintf(out, "-%c", letter);
      } else {
        printOutsideText(out, argument);  // not a letter of its own: the whole argument
      }
      std::fputs("' です", out);
      break;
    }
    case CommandLine::Fault::AmbiguousOption: {
      std::fputs("オプション '", out);
      printOutsideText(out, argument);
      std::fputs("' はどれを指すか分かりません (", out);
      // The same name and length as in parseCommandLine, past the leading "--", so the listed
      // options are exactly those the abbreviation matched.
      const char* name = argument + 2;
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
      break;
    }
    case CommandLine::Fault::ArgumentNotAllowed:
      std::fputs("オプション '", out);
      printOutsideText(out, argument);
      std::fputs("' は値を取りません", out);
      break;
    case CommandLine::Fault::Operand:
      std::fputs("余分な引数 '", out);
      printOutsideText(out, argument);
      std::fputs("' があります", out);
      break;
  }
  std::fputs(" (使い方は tarivo --help)\n", out);
}

}  // namespace tarivo
