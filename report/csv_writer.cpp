/*
 * Writes CSV field by field: separate puts a comma before each field but the first of a record,
 * and endRecord ends the record with CR LF and starts the next.
 */
#include "report/csv_writer.h"

#include <cinttypes>
#include <cstring>

namespace tarivo {

void printCsvField(std::FILE* out, const char* text) {
  if (std::strpbrk(text, ",\"\r\n") == nullptr) {
    std::fputs(text, out);
    return;
  }
  std::fputc('"', out);
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '"') {
      // A quote inside a quoted field is written twice: a"b becomes "a""b".
      std::fputc('"', out);
    }
    std::fputc(*c, out);
  }
  std::fputc('"', out);
}

void CsvWriter::field(const char* text) {
  separate();
  printCsvField(out_, text);
}

void CsvWriter::field(std::int64_t number) {
  separate();
  std::fprintf(out_, "%" PRId64, number);
}

void CsvWriter::endRecord() {
  std::fputs("\r\n", out_);
  first_ = true;
}

void CsvWriter::separate() {
  if (!first_) {
    std::fputc(',', out_);
  }
  first_ = false;
}

}  // namespace tarivo
