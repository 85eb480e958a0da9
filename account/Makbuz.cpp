/*
 * Builds the printable card receipt from one payment row by filling report variables from its
 * columns. The card number is masked before it reaches the page.
 */
#include "account/Makbuz.h"

QString KartNoMaskele(const QString& kartNo) {
  QString out = kartNo.trimmed();
  QVector<int> yerler;  // the card positions: digits and masked digits
  for (int i = 0; i < out.size(); ++i)
    if (out[i].isDigit() || out[i] == QLatin1Char('*')) yerler << i;
  const int n = yerler.size();
  // With 16 positions, bas is 6 and k runs from 6 to 11, so '4111 1111 1111 1234' becomes '4111
  // 11** **** 1234'. With 8 positions, bas is 0 and only the last four stay. With fewer than five
  // positions, nothing is masked.
  const int bas = n >= 10 ? 6 : 0;
  for (int k = bas; k < n - 4; ++k) out[yerler[k]] = QLatin1Char('*');
  // Anything else (letters, signs) is no part of a card number and is not printed.
  QString temiz;
  for (QChar c : out)
    if (c.isDigit() || c == QLatin1Char('*') || c == QLatin1Char(' ') || c == QLatin1Char('-')) temiz += c;
  return temiz;
}

report::Report MakbuzRaporu(const grid::GridRow& satir) {
  report::Report r(QStringLiteral(":/reports/Makbuz.html"));
  r.pageLayout = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
  r.pageFooter.clear();
  // The date is parsed from the row and printed with seconds, while the six text fields below are
  // copied as they stand.
  r.setVariable(QStringLiteral("ISLEMTARIHI"), db::value::dateTime(satir.value(QStringLiteral("ISLEMTARIHI")))
                                                   .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
  for (const char* k : {"ISLEMNO", "ONAYKODU", "CARI_KOD", "CARI_ISIM", "KARTUZERINDEKIISIM", "IPADRES"})
    r.setVariable(QString::fromLatin1(k), satir.str(QString::fromLatin1(k)));
  r.setVariable(QStringLiteral("KARTNO"), KartNoMaskele(satir.str(QStringLiteral("KARTNO"))));
  r.setVariable(QStringLiteral("TUTAR"), satir.real(QStringLiteral("TUTAR")));
  r.setVariable(QStringLiteral("TAKSITSAYISI"), satir.integer(QStringLiteral("TAKSITSAYISI")));
  return r;
}
