#pragma once
// The text of a PDF file as pdftotext reads it (layout kept), for tests of printed reports.
#include <QProcess>
#include <QString>

namespace testsupport {

inline QString pdfText(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                        QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testsupport
