#include "driver/command_line.h"

#include <cstring>

namespace tarivo {
namespace {

struct Option {
  char shortName;
  const char* longName;
};

constexpr Option Options[] = {
    {'h', "help"},
    {'V', "version"},
    {'u', "utf-8"},
    {'c', "csv"},
};

// Notes that the option was given.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the flags are named where they are set
void take(char option, CommandLine& commandLine, bool& help, bool& version) {
  switch (option) {
    case 'h':
      help = true;
      break;
    case 'V':
      version = true;
      break;
    case 'u':
      commandLine.utf8 = true;
      break;
    case 'c':
      commandLine.csv = true;
      break;
  }
}

// The short name of the long option that `name` names or abbreviates unambiguously, or 0.
char longOption(const char* name, std::size_t length) {
  char found = 0;
  for (const Option& option : Options) {
    if (std::strncmp(option.longName, name, length) != 0) {
      continue;
    }
    if (std::strlen(option.longName) == length) {
      return option.shortName;  // an exact name is never ambiguous
    }
    if (found != 0) {
      return 0;
    }
    found = option.shortName;
  }
  return found;
}

bool isShortOption(char name) {
  for (const Option& option : Options) {
    if (option.shortName == name) {
      return true;
    }
  }
  return false;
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
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (optionsEnded || argument[0] != '-' || argument[1] == '\0') {
      refuse(commandLine, CommandLine::Fault::Operand, argument);
    } else if (std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
    } else if (argument[1] == '-') {
      const char* name = argument + 2;
      const char* equals = std::strchr(name, '=');
      const std::size_t length =
          equals != nullptr ? static_cast<std::size_t>(equals - name) : std::strlen(name);
      const char option = longOption(name, length);
      if (option == 0) {
        refuse(commandLine, CommandLine::Fault::UnknownOption, argument);
      } else if (equals != nullptr) {
        refuse(commandLine, CommandLine::Fault::ArgumentNotAllowed, argument);
      } else {
        take(option, commandLine, help, version);
      }
    } else {
      for (const char* name = argument + 1; *name != '\0'; ++name) {
        if (isShortOption(*name)) {
          take(*name, commandLine, help, version);
        } else {
          refuse(commandLine, CommandLine::Fault::UnknownOption, argument, *name);
        }
      }
    }
  }
  if (commandLine.action == CommandLine::Action::Refuse) {
    return commandLine;
  }
  if (help) {
    commandLine.action = CommandLine::Action::ShowHelp;
  } else if (version) {
    commandLine.action = CommandLine::Action::ShowVersion;
  }
  return commandLine;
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
  const char* format = "tarivo: 不明なオプション '%s' です (使い方は tarivo --help)\n";
  switch (commandLine.fault) {
    case CommandLine::Fault::UnknownOption:
      if (commandLine.shortOption != 0) {
        std::fprintf(out, "tarivo: 不明なオプション '-%c' です (使い方は tarivo --help)\n",
                     commandLine.shortOption);
        return;
      }
      break;
    case CommandLine::Fault::ArgumentNotAllowed:
      format = "tarivo: オプション '%s' は値を取りません (使い方は tarivo --help)\n";
      break;
    case CommandLine::Fault::Operand:
      format = "tarivo: 余分な引数 '%s' があります (使い方は tarivo --help)\n";
      break;
  }
  std::fprintf(out, format, commandLine.argument);
}

}  // namespace tarivo
