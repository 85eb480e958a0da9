/*
 * Reads open ERP order lines into AcikSatir, shares stock among them and builds the dispatch note
 * from them. olustur opens the ERP session, then a transaction unless one is running, reads each
 * selected line again with SatirDurumu, takes each line's quantity from stokPaylari, fills the
 * note's header and lines, removes scratch rows and closes marks, saves and commits, and prints
 * only after the commit. Any exception comes back as IrsaliyeSonucu::Hata with its text, except
 * ErpSessizSon, which comes back as SessizSon.
 */
#include "orders/IrsaliyeOlustur.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/RowSet.h"
#include "orders/BakiyeSql.h"
#include "orders/erp/ErpOturumu.h"

#include <QHash>
#include <QLocale>
#include <optional>

namespace bakiye {

namespace {

// A column the row set lacks gives an empty QVariant instead of failing, so satirOku also reads
// row sets that carry only some of these columns.
QVariant alan(const db::RowSet& rows, int row, const char* ad) {
  const int col = rows.columnIndex(QString::fromLatin1(ad));
  return col < 0 ? QVariant() : rows.value(row, col);
}
QString metin(const db::RowSet& r, int row, const char* ad) { return db::value::str(alan(r, row, ad)).trimmed(); }
double sayi(const db::RowSet& r, int row, const char* ad) { return db::value::real(alan(r, row, ad)); }

// The product code is upper-cased, so "ab12" and "AB12" in warehouse 3 share the key "AB12", 0x1f,
// "3"; the separator keeps the code and the warehouse number apart.
QString anahtar(const QString& stokKodu, int depo) { return stokKodu.toUpper() + QLatin1Char('\x1f') + QString::number(depo); }

// The most specific text is preferred: the NetOpenX error's message, then the database error's
// message, then what().
QString hataMetni(const std::exception& e) {
  if (const auto* n = dynamic_cast<const erp::NetOpenXHatasi*>(&e)) return n->mesaj();
  if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->message();
  return QString::fromUtf8(e.what());
}

// Up to ten significant digits with no trailing zeros: 3.0 gives "3", 2.5 gives "2.5".
QString miktarMetni(double m) { return QString::number(m, 'g', 10); }

}  // namespace

// The row is matched by the line's customer (s.cari), product and ERP order number; the line's
// counter s.sira is not bound.
void satirIsaretleriniKapat(db::Connection& conn, const QString& kapatan, const QString& islem, const AcikSatir& s) {
  db::Query m(conn, sql::bakiye::SatirIslemleriniKapat);
  m.bind(QStringLiteral("kapatan_kullanici"), kapatan)
      .bind(QStringLiteral("islem"), islem)
      .bind(QStringLiteral("cari_kod"), s.cari)
      .bind(QStringLiteral("stok_kodu"), s.stokKodu)
      .bind(QStringLiteral("siparis_no"), s.fisNo);
  m.exec();
}

// Text columns are trimmed, except EKALAN1, which is kept as it is.
AcikSatir satirOku(const db::RowSet& r, int row) {
  AcikSatir s;
  s.fisNo = metin(r, row, "FISNO");
  s.sira = db::value::integer(alan(r, row, "STRA_SIPKONT"));
  s.stokKodu = metin(r, row, "STOK_KODU");
  s.cari = metin(r, row, "STHAR_ACIKLAMA");
  s.teslimCari = metin(r, row, "STHAR_CARIKOD");
  s.kalan = sayi(r, row, "KALANMIK");
  s.bakiye = sayi(r, row, "BAKIYE");
  s.kesilecek = sayi(r, row, "KESILECEKMIK");
  s.brutFiyat = sayi(r, row, "STHAR_BF");
  s.netFiyat = sayi(r, row, "STHAR_NF");
  s.netTutar = sayi(r, row, "NETTUTAR");
  // The first two discounts come from STHAR_ columns, the other four from STRA_ columns.
  const char* isk[] = {"STHAR_SATISK1", "STHAR_SATISK2", "STRA_SATISK3", "STRA_SATISK4", "STRA_SATISK5", "STRA_SATISK6"};
  for (size_t i = 0; i < 6; ++i) s.iskonto[i] = sayi(r, row, isk[i]);
  s.depoKodu = db::value::integer(alan(r, row, "DEPO_KODU"));
  s.subeKodu = db::value::integer(alan(r, row, "SUBE_KODU"));
  s.incKeyNo = db::value::integer(alan(r, row, "INC_KEY_NO"));
  s.aciklama = metin(r, row, "ACIKLAMA");
  s.ekAlan = db::value::str(alan(r, row, "EKALAN1"));
  s.vade = db::value::dateTime(alan(r, row, "VADE_TARIHI"));
  s.odemeGunu = db::value::integer(alan(r, row, "STHAR_ODEGUN"));
  s.fatirsNo = metin(r, row, "FATIRS_NO");
  s.cariKodu = metin(r, row, "CARI_KODU");
  return s;
}

// Stock is taken once per product and warehouse, from the first line that has them, then used up
// in list order. Example: lines A (kalan 2) and B (kalan 4) of one product, bakiye 3: A takes
// min(2,3)=2 and leaves 1, and B takes min(4,1)=1; B's own bakiye is ignored.
QVector<double> stokPaylari(const QVector<AcikSatir>& satirlar) {
  QHash<QString, double> kalanStok;
  QVector<double> out;
  out.reserve(satirlar.size());
  for (const AcikSatir& s : satirlar) {
    const QString k = anahtar(s.stokKodu, s.depoKodu);
    if (!kalanStok.contains(k)) kalanStok.insert(k, std::max(0.0, s.bakiye));
    double& stok = kalanStok[k];
    const double pay = std::max(0.0, std::min(s.kalan, stok));
    stok -= pay;
    out << pay;
  }
  return out;
}

// Every line given is added, whatever its share of stock.
double secilenTutar(const QVector<AcikSatir>& satirlar) {
  double t = 0;
  for (const AcikSatir& s : satirlar) t += s.netTutar;
  return t;
}

// Uses the default locale: 1234.5 gives "1234.50" or "1234,50", with no group separator.
QString tutarYazisi(double tutar, char bicim, int basamak) {
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(tutar, bicim, basamak);
}

IrsaliyeOlusturucu::IrsaliyeOlusturucu(db::Connection& conn, const TProperties& props, const TProgramUser& user)
    : m_conn(conn), m_props(props), m_user(user) {}

IrsaliyeSonucu IrsaliyeOlusturucu::olustur(const QVector<AcikSatir>& secili, IrsaliyeGirdi& g) {
  IrsaliyeSonucu sonuc;
  std::optional<erp::ErpOturumu> oturum;
  std::optional<db::Transaction> tx;
  // The number the user typed, kept so that a failure can leave the input box as it was.
  const QString girilenNo = g.belgeNo;
  // An empty selection ends before any ERP session is opened.
  if (secili.isEmpty()) {
    sonuc.durum = IrsaliyeSonucu::StokYok;
    sonuc.mesaj = QString::fromUtf8(kStokYok);
    return sonuc;
  }
  try {
    // The ERP session first: what it tells the user is told before any row is held.
    oturum.emplace(m_conn, erp::ErpGiris::kullanicidan(m_props, m_user, g.sube));
    // A transaction is opened only when the caller has none; inside the caller's, the commit is
    // left to the caller.
    if (!m_conn.inTransaction()) tx.emplace(m_conn);

    // The lines as they are now, held until the commit.
    QVector<AcikSatir> simdi = secili;
    QStringList kapali;
    for (AcikSatir& s : simdi) {
      db::Query q(m_conn, sql::bakiye::SatirDurumu);
      q.bind(QStringLiteral("FISNO"), s.fisNo)
          .bind(QStringLiteral("STRA_SIPKONT"), s.sira)
          .bind(QStringLiteral("STOK_KODU"), s.stokKodu)
          .bind(QStringLiteral("SUBE_KODU"), g.sube);
      q.open();
      // A missing row, or one whose STHAR_HTUR is not "H", gets kalan 0, so stokPaylari gives it
      // nothing, and it is reported.
      if (!q.next() || q.str(QStringLiteral("STHAR_HTUR")).trimmed() != QLatin1String("H")) {
        s.kalan = 0;
        kapali << QStringLiteral("%1 / %2 (%3): sipariş satırı kapalı ya da bu şubenin değil")
                      .arg(s.fisNo).arg(s.sira).arg(s.stokKodu);
      } else {
        s.kalan = q.real(QStringLiteral("KALANMIK"));
        s.bakiye = q.real(QStringLiteral("BAKIYE"));
      }
    }
    const QVector<double> pay = stokPaylari(simdi);
    sonuc.degisenler = kapali;
    int teslim = 0;
    for (int i = 0; i < simdi.size(); ++i) {
      if (pay[i] > 0) ++teslim;
      const AcikSatir& s = simdi[i];
      // Reports a line that is still open but gets less than the KESILECEKMIK shown. The 1e-9
      // keeps rounding noise out of the report, and closed lines are skipped because they were
      // reported above.
      if (s.kalan > 0 && pay[i] + 1e-9 < secili[i].kesilecek)
        sonuc.degisenler << QStringLiteral("%1 / %2 (%3): %4 yerine %5")
                                .arg(s.fisNo).arg(s.sira).arg(s.stokKodu, miktarMetni(secili[i].kesilecek), miktarMetni(pay[i]));
    }
    // When no line gets stock, this returns before the commit.
    if (teslim == 0) {
      sonuc.durum = IrsaliyeSonucu::StokYok;
      sonuc.mesaj = QString::fromUtf8(kStokYok);
      return sonuc;
    }

    auto belge = oturum->yeniBelge(erp::BelgeTipi::Irsaliye);
    // A number is drawn from the series only when the box is empty and SeriOtomatik is on.
    if (g.belgeNo.isEmpty() && m_props.SeriOtomatik)
      g.belgeNo = oturum->sonrakiNumara(erp::BelgeTipi::Irsaliye, g.seri);
    bool kosul = false;
    QString plasiyer;
    {
      db::Query c(m_conn, sql::bakiye::CariSatiri);
      c.bind(QStringLiteral("CARI_KOD"), g.cariKod);
      c.open();
      if (c.next()) {
        kosul = c.boolean(QStringLiteral("ISKOSUL"));
        plasiyer = c.str(QStringLiteral("PLASIYER_KODU")).trimmed();
      }
    }
    // Condition pricing needs both the branch's setting and a condition code on the customer card
    // (ISKOSUL); otherwise the note has no conditions and takes the card's salesman.
    const bool kosullu = oturum->subeKosulluMu(g.sube) && kosul;

    belge->sayisalAyar = 0;
    erp::IFatUst& ust = belge->ust();
    ust.belgeNo = g.belgeNo;
    ust.cariKod = g.cariKod;
    const QDateTime tarih(g.tarih, QTime(0, 0));
    const QDateTime simdiZaman = QDateTime::currentDateTime();
    ust.tarih = ust.fiiliTarih = ust.teslimTarihi = tarih;
    ust.kayitTarihi = ust.duzeltmeTarihi = ust.islemZamani = simdiZaman;
    ust.kdvDahil = false;
    {
      // Extra descriptions come from the document the caller names, or else from the first
      // selected line's order; secili is not empty here, as checked above.
      const QString ekBelge = g.ekAciklamaBelgesi.isEmpty() ? secili.first().fatirsNo : g.ekAciklamaBelgesi;
      const QString ekCari = g.ekAciklamaBelgesi.isEmpty() ? secili.first().cariKodu : g.ekAciklamaCarisi;
      db::Query ek(m_conn, sql::bakiye::EkAciklamalar);
      ek.bind(QStringLiteral("FATIRSNO"), ekBelge).bind(QStringLiteral("CKOD"), ekCari);
      ek.open();
      if (ek.next())
        for (int n = 1; n <= 14; ++n) ust.setAcik(n, ek.str(QStringLiteral("ACIK%1").arg(n)));
    }
    if (kosullu) {
      belge->kosulHazirla();
      belge->kosulFiyatla();
    } else {
      belge->kosulsuz = true;
      ust.plasiyerKodu = plasiyer;
    }
    if (m_props.ProjeAktif) ust.projeKodu = m_props.ProjeKodu;

    for (int i = 0; i < simdi.size(); ++i) {
      // Lines with no share, closed ones included, are left off the note.
      if (pay[i] <= 0) continue;
      const AcikSatir& s = simdi[i];
      erp::IFatKalem& k = belge->yeniKalem(s.stokKodu);
      k.miktar = pay[i];
      k.brutFiyat = s.brutFiyat;
      k.siparisNo = s.fisNo;
      k.siparisSira = s.sira;
      // The scratch row of a product goes with it; a row that cannot be removed (an order number
      // that is not a number) does not stop the dispatch.
      bool sayiMi = false;
      // Only a numeric program order number identifies the scratch row; a DbError on its removal
      // is ignored.
      const int programNo = s.aciklama.toInt(&sayiMi);
      if (sayiMi) {
        try {
          db::Query t(m_conn, sql::bakiye::SiparisTempSil);
          t.bind(QStringLiteral("siparis_no"), programNo).bind(QStringLiteral("stok_kodu"), s.stokKodu);
          t.exec();
        } catch (const db::DbError&) {
        }
      }
      k.iskonto = s.iskonto;
      k.netFiyat = s.netFiyat;
      k.depoKodu = s.depoKodu;
      k.aciklama = s.ekAlan;
      k.vadeTarihi = s.vade;
      k.odemeGunu = s.odemeGunu;
      if (m_props.ProjeAktif) k.projeKodu = m_props.ProjeKodu;
      // Marks are closed in the name of the user's salesman code, inside the same transaction as
      // the note.
      if (g.isaretler) satirIsaretleriniKapat(m_conn, m_user.PlasiyerKodu, QStringLiteral("SEVK"), s);
      ++sonuc.kalemSayisi;
    }
    belge->kaydet();
    // The number is read back from the header after the save, where it holds the number the note
    // was saved under.
    sonuc.belgeNo = belge->ust().belgeNo;
    // Commits only the transaction opened here.
    if (tx) tx->commit();
    tx.reset();
    sonuc.durum = IrsaliyeSonucu::Olusturuldu;
  } catch (const erp::ErpSessizSon&) {
    sonuc.durum = IrsaliyeSonucu::SessizSon;
    return sonuc;
  } catch (const std::exception& e) {
    tx.reset();
    sonuc.durum = IrsaliyeSonucu::Hata;
    sonuc.mesaj = hataMetni(e);
    sonuc.belgeNo.clear();
    g.belgeNo = g.belgeNo.isEmpty() ? girilenNo : g.belgeNo;
    return sonuc;
  }
  // On success the input box gets the saved note's number.
  g.belgeNo = sonuc.belgeNo;
  // Printing is skipped when IrsaliyeOzelBasim is set; a failed print leaves basimDosyasi empty,
  // but the status stays Olusturuldu.
  if (g.yazdir && !m_props.IrsaliyeOzelBasim && oturum) {
    if (oturum->yazdir(erp::BelgeTipi::Irsaliye, sonuc.belgeNo, g.cariKod, m_basimKlasoru))
      sonuc.basimDosyasi = oturum->sonBasim();
  }
  return sonuc;
}

}  // namespace bakiye
