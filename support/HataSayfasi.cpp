/*
 * Turns the report's values into HTML lines, encodes them as file bytes and writes them to disk.
 * HataSayfasi builds the page with every value escaped by h. HataSayfasiDosyasi converts each line
 * to CP1254 and ends it with CR LF. HataSayfasiKaydet writes those bytes through QSaveFile, so the
 * target file is replaced only when the whole write commits.
 */
#include "support/HataSayfasi.h"

#include "core/text/Cp1254.h"

#include <QSaveFile>

namespace {

// Markup characters of a value shown as text; the text's line breaks become CR LF like the
// page's own.
QString h(const QString& s) {
  // Escaping comes first, and CR LF is folded before lone CRs, so no break is doubled:
  // "a<b\r\nc\rd" becomes "a&lt;b\r\nc\r\nd".
  QString t = s.toHtmlEscaped();
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

}  // namespace

QStringList HataSayfasi(const HataSayfaBilgisi& b) {
  // Opening of the bold navy cell shared by the company, customer and version values.
  const QString td = QStringLiteral("<TD Style=\"Color: Navy;\"><b>");
  return {
      QStringLiteral("<html>"),
      QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
      QStringLiteral("<Body style=\"font-family: verdana;\">"),
      QStringLiteral("<Center>"),
      QStringLiteral("<H4>ZEMTA Yazılım"),
      QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
      QStringLiteral("<HR Style=\"Color: Red;\">"),
      QStringLiteral("<Table Width=\"100%\">"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD Width='17%'><b>Program Türü"),
      td + h(b.company) + QStringLiteral(" Kavlena<b>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
      td + h(b.cariKodu) + QStringLiteral(" - ") + h(b.cariIsim) + QStringLiteral("<b>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
      td + h(b.versiyon) + QStringLiteral("<b>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Tarih"),
      QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + h(b.zaman),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Başlık<TD>"),
      h(b.baslik),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Sınf Adı<TD>"),
      h(b.sinif),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
      h(b.gonderen),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Hata açıklaması<TD>"),
      h(b.hata),
      QStringLiteral("</Table>"),
      QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
      QStringLiteral("</Center>"),
      QStringLiteral("</Body>"),
      QStringLiteral("</html>"),
  };
}

QByteArray HataSayfasiDosyasi(const QStringList& satirlar) {
  QByteArray out;
  // The error text keeps its own CR LF breaks inside its element; every element then gets one more
  // CR LF.
  for (const QString& s : satirlar) out += text::toCp1254(s) + "\r\n";
  return out;
}

bool HataSayfasiKaydet(const QStringList& satirlar, const QString& dosya) {
  QSaveFile f(dosya);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(HataSayfasiDosyasi(satirlar));
  // QSaveFile writes to a temporary file, and commit() replaces the target only when everything
  // was written; its result is the function's result.
  return f.commit();
}
