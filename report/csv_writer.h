// Writes CSV (RFC 4180) record by record, the one writer of every table the program writes:
// fields separated by commas, a field quoted when it holds a comma, a double quote or a line
// end (a double quote in it doubled), records ended by CR LF. Texts are written as they are
// given, in the stream's encoding; numbers in decimal.
#pragma once

#include <cstdint>
#include <cstdio>

namespace tarivo {

// Writes one field: as it is, or in double quotes (a double quote in it doubled) when it
// holds a comma, a double quote or a line end.
void printCsvField(std::FILE* out, const char* text);

// Writes records field by field.
class CsvWriter {
 public:
  explicit CsvWriter(std::FILE* out) : out_(out) {}

  void field(const char* text);
  void field(std::int64_t number);
  void endRecord();

 private:
  void separate();

  std::FILE* out_;
  bool first_ = true;
};

}  // namespace tarivo
