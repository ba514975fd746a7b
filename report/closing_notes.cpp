/*
 * Writes the fixed closing notes of a report: the caveats on tax and discounts, a blank line, then
 * the notes on accuracy, warranty and use.
 */
#include "report/closing_notes.h"

namespace tarivo {

void printClosingNotes(std::FILE* out) {
  std::fputs("  *料金には別途消費税がかかります。\n", out);
  std::fputs(
      "  *各社とも様々な割引サービスを用意しており、利用すると料金が安くなる場合も\n"
      "ありますが、それらを一切利用しない場合の料金を表示しています。\n",
      out);
  std::fputs("\n", out);
  std::fputs(
      "  *正確さを保つように努力していますが、間違いや不正確な部分が存在する可能性\n"
      "があります。その場合、指摘していただけると幸いです。\n",
      out);
  std::fputs("  *この情報は無保証です。\n", out);
  std::fputs("  *この情報の使用・引用・転載は自由ですが、自己責任において行ってください。\n", out);
}

}  // namespace tarivo
