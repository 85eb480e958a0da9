// Demo rows of the banners and footer, the notification messages, the running text, the catalogue
// links and the salesmen's notices. Validity is placed around the day the file is made: most
// pictures run for months, one ended yesterday, one ends today and one starts tomorrow.
#include "core/db/DbError.h"
#include "server/DemoBannerJpeg.h"
#include "server/DemoData.h"
#include "server/DemoPictures.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace standin {
namespace {

// Renders a day and a time with milliseconds. A midnight time gives "… 00:00:00.000".
QString zaman(const QDate& gun, const QTime& saat) {
  return QDateTime(gun, saat).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// How long a demo picture is valid, relative to the day the file is made.
enum class Sure { Uzun, BugunBiter, DunBitti, YarinBaslar };

// One picture row. `ust` and `alt` are the two text lines drawn into the picture and joined with "
// - " for ACIKLAMA. `zemin` and `murekkep` are the two colour values handed to bannerJpeg.
struct Resim {
  const char* konum;  // 'L', 'R'; null for the footer
  const char* ust;
  const char* alt;
  const char* islink;
  const char* aramaText;
  const char* marka;
  const char* link;
  quint32 zemin, murekkep;
  Sure sure;
};

// There are fourteen banners, eight 'L' and six 'R'. Each side has one picture ending today and
// one that ended yesterday, and only the left side has one starting tomorrow. In the table, the
// 'W' rows are the ones carrying a link, with an empty brand.
const Resim kBannerlar[] = {
    {"L", "ATLASFREN", "FREN GRUBUNDA %15 EK İNDİRİM", "A", "", "ATLASFREN", "", 0x8B1A1A, 0xFFE08A, Sure::Uzun},
    {"L", "KORFEN", "BALATA KAMPANYASI", "A", "BALATA", "KORFEN", "", 0x1F3A68, 0xFFFFFF, Sure::Uzun},
    {"L", "MOTORİS", "YENİ ÜRÜN GRUBU STOKTA", "A", "", "MOTORİS", "", 0x2E4E2E, 0xF2F2C0, Sure::Uzun},
    {"L", "KAMPANYALAR", "TÜM KAMPANYALAR İÇİN TIKLAYIN", "W", "", "", "http://127.0.0.1:8080/kampanya", 0x5B2C6F,
     0xFFFFFF, Sure::Uzun},
    {"L", "FİLTREKS", "SADECE BUGÜN: FİLTRE SETİ", "A", "FILTRE", "FİLTREKS", "", 0x0B6E6E, 0xFFFFFF,
     Sure::BugunBiter},
    {"L", "DURAFİL", "KAMPANYA SONA ERDİ", "A", "", "DURAFİL", "", 0x444444, 0xCCCCCC, Sure::DunBitti},
    {"L", "NORDAKS", "İSVEÇ KALİTESİ", "A", "", "NORDAKS", "", 0x12355B, 0xFFD200, Sure::Uzun},
    {"L", "BORANPARTS", "YARIN BAŞLIYOR", "A", "", "BORANPARTS", "", 0x7A4A10, 0xFFFFFF, Sure::YarinBaslar},
    {"R", "ORVEL", "SOĞUTMA SİSTEMLERİ", "A", "", "ORVEL", "", 0x003B73, 0xFFFFFF, Sure::Uzun},
    {"R", "TEKNOVA", "AYDINLATMADA %10 İNDİRİM", "A", "", "TEKNOVA", "", 0x1B1B1B, 0x59D2FE, Sure::Uzun},
    {"R", "VELTRA", "BUGÜN SON GÜN", "A", "", "VELTRA", "", 0xA33B00, 0xFFFFFF, Sure::BugunBiter},
    {"R", "PETRALİN", "MOTOR YAĞI FIRSATI", "A", "MOTOR YAGI", "PETRALİN", "", 0x6B5B00, 0xFFF6B0, Sure::Uzun},
    {"R", "ZİRVEMAX", "SÜRESİ DOLDU", "A", "", "ZİRVEMAX", "", 0x555555, 0xBBBBBB, Sure::DunBitti},
    {"R", "DUYURULAR", "YENİ ÇALIŞMA SAATLERİ", "W", "", "", "http://127.0.0.1:8080/duyuru", 0x234E34, 0xFFFFFF,
     Sure::Uzun},
};

// The footer: more than one page of ten, one expired.
const Resim kFooterlar[] = {
    {nullptr, "AKSOLİNE", "EKONOMİK SERİ", "A", "", "AKSOLİNE", "", 0x263238, 0xFFC400, Sure::Uzun},
    {nullptr, "DELTAPART", "YENİ KATALOG", "A", "", "DELTAPART", "", 0x37474F, 0x80D8FF, Sure::Uzun},
    {nullptr, "ŞAHİNKAYIŞ", "TRİGER SETLERİ", "A", "TRIGER", "ŞAHİNKAYIŞ", "", 0x3E2723, 0xFFFFFF, Sure::Uzun},
    {nullptr, "ÖZDEM SOĞUTMA", "RADYATÖRLER", "A", "", "ÖZDEM SOĞUTMA", "", 0x0D47A1, 0xFFFFFF, Sure::Uzun},
    {nullptr, "KAYRA RULMAN", "TEKER RULMANI", "A", "RULMAN", "KAYRA RULMAN", "", 0x1B5E20, 0xFFFFFF, Sure::Uzun},
    {nullptr, "HAYAT EGZOZ", "SUSTURUCU", "A", "", "HAYAT EGZOZ", "", 0x4E342E, 0xFFE0B2, Sure::Uzun},
    {nullptr, "YILDIRIM AKÜ", "AKÜ KAMPANYASI", "A", "", "YILDIRIM AKÜ", "", 0xB71C1C, 0xFFFFFF, Sure::Uzun},
    {nullptr, "SÜRTEKS", "DEBRİYAJ SETLERİ", "A", "", "SÜRTEKS", "", 0x311B92, 0xFFFFFF, Sure::Uzun},
    {nullptr, "ROTAKS", "ROT BAŞLARI", "A", "", "ROTAKS", "", 0x004D40, 0xFFFFFF, Sure::BugunBiter},
    {nullptr, "GÜÇLÜ OTO", "CONTA TAKIMLARI", "A", "", "GÜÇLÜ OTO", "", 0x212121, 0xFFAB00, Sure::Uzun},
    {nullptr, "EKSENTEK", "AKS KÖRÜKLERİ", "A", "", "EKSENTEK", "", 0x880E4F, 0xFFFFFF, Sure::Uzun},
    {nullptr, "İPEKCONTA", "MOTOR CONTALARI", "A", "", "İPEKCONTA", "", 0x01579B, 0xFFFFFF, Sure::Uzun},
    {nullptr, "LUMİNEKS", "SÜRESİ DOLDU", "A", "", "LUMİNEKS", "", 0x616161, 0xE0E0E0, Sure::DunBitti},
    {nullptr, "KATALOG", "E-KATALOG İÇİN TIKLAYIN", "W", "", "", "http://127.0.0.1:8080/katalog", 0x263238,
     0xFFFFFF, Sure::Uzun},
};

// Writes banners as 345×152 pictures and footers as 1200×54 pictures. Both tables use the same
// validity windows, all set at midnight.
void resimler(QSqlDatabase& db, const QDate& bugun) {
  QSqlQuery b = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_BANNER (KONUM, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI, ACIKLAMA)"
      " VALUES (?,?,?,?,?,?,?,?,?)"));
  QSqlQuery f = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_FOOTER (RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI, ACIKLAMA)"
      " VALUES (?,?,?,?,?,?,?,?)"));
  // Maps a Sure value to its start and end times. BugunBiter runs from ten days back to today at
  // 00:00, so it ends at the start of today. DunBitti runs from 30 days back to yesterday at
  // 00:00, and YarinBaslar from tomorrow to 60 days ahead.
  auto sure = [&](Sure s) -> std::pair<QString, QString> {
    switch (s) {
      case Sure::BugunBiter: return {zaman(bugun.addDays(-10), QTime(0, 0)), zaman(bugun, QTime(0, 0))};
      case Sure::DunBitti: return {zaman(bugun.addDays(-30), QTime(0, 0)), zaman(bugun.addDays(-1), QTime(0, 0))};
      case Sure::YarinBaslar: return {zaman(bugun.addDays(1), QTime(0, 0)), zaman(bugun.addDays(60), QTime(0, 0))};
      // Uzun falls out of the switch to the default window below, from 20 days back to 90 days
      // ahead.
      case Sure::Uzun: break;
    }
    return {zaman(bugun.addDays(-20), QTime(0, 0)), zaman(bugun.addDays(90), QTime(0, 0))};
  };
  for (const Resim& r : kBannerlar) {
    const auto [bas, son] = sure(r.sure);
    const QString ust = QString::fromUtf8(r.ust), alt = QString::fromUtf8(r.alt);
    // Only banners bind KONUM; the footer insert has no such column, so the footers' null `konum`
    // is never used.
    runDemo(b, {r.konum, pictures::bannerJpeg(345, 152, ust, alt, r.zemin, r.murekkep), QString::fromUtf8(r.aramaText),
            QString::fromUtf8(r.marka), QString::fromUtf8(r.link), r.islink, bas, son, ust + " - " + alt},
        "TB_BANNER");
  }
  for (const Resim& r : kFooterlar) {
    const auto [bas, son] = sure(r.sure);
    const QString ust = QString::fromUtf8(r.ust), alt = QString::fromUtf8(r.alt);
    runDemo(f, {pictures::bannerJpeg(1200, 54, ust, alt, r.zemin, r.murekkep), QString::fromUtf8(r.aramaText),
            QString::fromUtf8(r.marka), QString::fromUtf8(r.link), r.islink, bas, son, ust + " - " + alt},
        "TB_FOOTER");
  }
}

// Writes the notification messages, running text, catalogue links and salesman notices, all dated
// relative to `bugun`.
void mesajlar(QSqlDatabase& db, const QDate& bugun) {
  QSqlQuery q = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_REKLAM (TIP, ACIKLAMA, RESIM, KANAL, YERI, HEDEF, HEDEF_KOD, TEKRAR_DK, BASLAMA_ZAMANI,"
      " BITIS_ZAMANI, AKTIF) VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
  // Messages not flagged as past share one window, from a week back to 60 days ahead.
  const QString bas = zaman(bugun.addDays(-7), QTime(0, 0)), son = zaman(bugun.addDays(60), QTime(0, 0));
  // `gecmis` marks a message whose window lies wholly in the past. `tekrarDk` is bound as
  // TEKRAR_DK.
  struct Mesaj {
    const char* tip;
    const char* metin;
    int kanal;
    const char* yeri;
    const char* hedef;
    int tekrarDk;
    bool gecmis;
  };
  const Mesaj mesajlar[] = {
      {"M", "Selvik Otomotiv B2B sistemine hoş geldiniz. Yılbaşı kampanyalarımız \"Kampanya ve Duyurular\" "
            "sayfasında sizi bekliyor.", 1, "A", "", 0, false},
      {"M", "Fren grubunda %15'e varan ek indirim bu hafta sonuna kadar geçerlidir.", 1, "P", "M", 0, false},
      {"R", "Yeni ürün grubu", 1, "P", "M", 0, false},
      {"M", "Aylık satış hedeflerinizi \"Plasiyer\" sayfasından izleyebilirsiniz.", 1, "P", "P", 0, false},
      {"M", "Saat 16:00'ya kadar verilen siparişler aynı gün kargoya teslim edilir.", 2, "", "", 120, false},
      {"M", "Sayım nedeniyle depomuz kapalıdır.", 1, "P", "", 0, true},
  };
  for (const Mesaj& m : mesajlar) {
    // Only type "R" messages get a picture, a 400×250 PNG; the others bind a null RESIM.
    const bool resim = QLatin1String(m.tip) == QLatin1String("R");
    // HEDEF_KOD is always an empty string and AKTIF always 1. The past message is set apart only
    // by its dates, from 40 to 10 days back.
    runDemo(q, {m.tip, QString::fromUtf8(m.metin),
            resim ? QVariant(pictures::png(400, 250, pictures::Shape::Disc, 0x1F3A68, 0xFFD200, 3)) : QVariant(),
            m.kanal, m.yeri, m.hedef, QString(), m.tekrarDk,
            m.gecmis ? zaman(bugun.addDays(-40), QTime(0, 0)) : bas,
            m.gecmis ? zaman(bugun.addDays(-10), QTime(0, 0)) : son, 1},
        "TB_REKLAM");
  }

  QSqlQuery y = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_YURUYENYAZI (YAZI, SURE, SIRA, HEDEF, HEDEF_KOD, AKTIF) VALUES (?,?,?,?,?,?)"));
  // SIRA follows the order of this table, counting 1 to 5.
  const struct { const char* yazi; int sure; const char* hedef; } yazilar[] = {
      {"Yılbaşına özel: tüm fren balatalarında %15 ek indirim!", 20, ""},
      {"Saat 16:00'ya kadar verilen siparişler aynı gün kargoda.", 15, ""},
      {"Yeni e-katalog yayında: \"Kataloglar\" düğmesinden ulaşabilirsiniz.", 15, ""},
      {"Cari hesap ekstrenizi \"Finans\" sayfasından yazdırabilirsiniz.", 15, "M"},
      {"Ziyaret ve tahsilat girişlerinizi gün sonunda tamamlayınız.", 15, "P"},
  };
  int sira = 0;
  for (const auto& t : yazilar) runDemo(y, {QString::fromUtf8(t.yazi), t.sure, ++sira, t.hedef, QString(), 1}, "TB_YURUYENYAZI");

  QSqlQuery k = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_KATALOG (KATALOG_ISIM, KATALOG_ADRES, SIRA) VALUES (?,?,?)"));
  const char* const kataloglar[][2] = {
      {"Fren Sistemleri Kataloğu 2026", "http://127.0.0.1:8080/katalog/fren-2026.pdf"},
      {"Filtre Uygulama Listesi", "http://127.0.0.1:8080/katalog/filtre.pdf"},
      {"Motor Parçaları Kataloğu", "http://127.0.0.1:8080/katalog/motor.pdf"},
      {"Aydınlatma ve Elektrik", "http://127.0.0.1:8080/katalog/elektrik.pdf"},
  };
  // The counter is reset so catalogue links are numbered from 1 again, separately from the running
  // text.
  sira = 0;
  for (const auto& c : kataloglar) runDemo(k, {QString::fromUtf8(c[0]), QString::fromUtf8(c[1]), ++sira}, "TB_KATALOG");

  QSqlQuery p = prepareDemo(db, QStringLiteral(
      "INSERT INTO TB_PLASIYERBILDIRIM (BASLIK, ACIKLAMA, PLASIYER_KODU, TARIH, AKTIF) VALUES (?,?,?,?,?)"));
  // `gun` is how many days back the notice is dated, at 09:00. An empty `pls` binds an empty
  // salesman code. Only the 40-day-old notice has AKTIF 0.
  const struct { const char* baslik; const char* aciklama; const char* pls; int gun; int aktif; } bildirimler[] = {
      {"Yıl sonu hedefleri", "Yıl sonu satış hedefleri bölge toplantısında paylaşılacaktır.", "", 1, 1},
      {"Yeni fiyat listesi", "Pazartesi gününden geçerli yeni fiyat listesi sisteme yüklenmiştir.", "", 3, 1},
      {"Tahsilat hatırlatması", "Vadesi geçen cari hesaplar için tahsilat planınızı iletiniz.", "PLS01", 5, 1},
      {"Ankara bölgesi", "Ankara bölgesi müşteri ziyaret planı güncellenmiştir.", "PLS03", 6, 1},
      {"Eski duyuru", "Bu bildirim yayından kaldırıldı.", "", 40, 0},
  };
  for (const auto& b : bildirimler)
    runDemo(p, {QString::fromUtf8(b.baslik), QString::fromUtf8(b.aciklama), b.pls, zaman(bugun.addDays(-b.gun), QTime(9, 0)),
            b.aktif},
        "TB_PLASIYERBILDIRIM");
}

}  // namespace

// Today's date is read once and passed to both steps, so every window is measured from the same
// day even if the run crosses midnight.
void createDemoMessaging(QSqlDatabase& db) {
  const QDate bugun = QDate::currentDate();
  resimler(db, bugun);
  mesajlar(db, bugun);
}

}  // namespace standin
