#pragma once
// Reading back what an Excel export wrote, for comparison with small hand-written golden texts.
#include <QString>

namespace testsupport {

// The first sheet of an .xlsx workbook as CSV text, one line per row: text as it is, TRUE/FALSE,
// numbers as value{number format} and dates as yyyy-MM-dd{number format}.
QString sheetAsCsv(const QString& xlsx);
// A golden text of tests/data.
QString golden(const QString& name);

}  // namespace testsupport
