#pragma once
// The basket of the current customer without a window: writing a line from the add dialog, the
// basket view with the server's totals, ticks, deletes, the move to another customer, and the
// copies of an old order or an order balance back into the basket. Questions go through OnayAl;
// every operation that changes the basket leaves reloading to the caller.
#include "core/db/RowSet.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}
class TProgramUser;
class TProperties;
class TStokBilgi;

namespace sepet {

// What the add dialog stores for a line.
struct SepetSatiri {
  QString stokKodu;
  double miktar = 0;
  double cepIsk = 0;
  QString not_;
  double ozelFiyat = 0;
};

// Inserts the customer's line of the product (bilgi.Yeni) or changes it (bilgi.KayitNumarasi),
// in the name of the user. A line someone else wrote in the meantime is changed instead of
// doubled; a line deleted in the meantime is written anew. Returns the number of statements run.
int SepetSatiriYaz(db::Connection& conn, const TProgramUser& user, const TStokBilgi& bilgi, const SepetSatiri& s);

struct SepetToplamlari {
  double brut = 0, satirIsk = 0, toplamIsk = 0, kdv = 0;
  double araToplam() const { return brut - toplamIsk; }
  double genelToplam() const { return brut - toplamIsk + kdv; }
  // "Karşılanabilir Toplamlar" (option SepetKarsilanabilir)
  double karsToplam = 0, karsKdv = 0;
  double karsGenelToplam() const { return karsToplam + karsKdv; }
};

// Shipping places of the basket page: caption SUBE_ADI, value SUBE_KODU followed by DEPO_KODU,
// tag DEPO_KODU.
struct SevkiyatYeri {
  QString baslik;
  QString deger;
  int depo = 0;
};
QVector<SevkiyatYeri> sevkiyatYerleri(db::Connection& conn, bool cokluSube);

class TSepet {
 public:
  TSepet(db::Connection& conn, const TProgramUser& user, const TProperties& props);

  // The scope: "Tüm Sepet" (true, the default) or "Kullanıcı Sepeti".
  bool tumu = true;

  // Runs ap_Sepet (and, with the option, ap_SepetKarsilanabilirTutar); the lines are read to
  // the end. No line: every total is 0.
  db::RowSetPtr yukle();
  db::RowSetPtr satirlar() const { return m_satirlar; }
  const SepetToplamlari& toplamlar() const { return m_toplam; }
  bool bos() const { return !m_satirlar || m_satirlar->fetchedCount() == 0; }

  // Ticks or unticks one line (its INCKEYNO).
  void satirOnayla(int inckeyno, bool onay);
  // "Tümünü Seç" / "Tümünü Boşalt" in the scope; nothing for an empty basket.
  bool tumunuSec(bool onay);
  // "Tüm Sepeti Sil" after the question; true when the question was answered Yes.
  bool tumunuSil();
  // "Satır Sil" after the question.
  bool satirSil(int inckeyno);

  // The customer of a move, among those the user may serve; empty name when there is none.
  QString cariIsmi(const QString& cariKod) const;
  // "Değiştir" of TfrmSepetCariDegistirme: checks, asks and moves the ticked lines. True when
  // they were moved.
  bool cariDegistir(const QString& eskiCari, const QString& yeniCari);

  // "Sipariş içeriğini sepete ekle".
  bool siparisiSepeteEkle(int siparisNo);
  // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)": the action record and the basket line,
  // both or neither. `bugun` is the day of the record.
  bool bakiyeyiSepeteEkle(const QString& stokKodu, const QString& fisNo, double kalanMiktar,
                          const QDate& bugun = QDate::currentDate());

 private:
  db::Connection& m_conn;
  const TProgramUser& m_user;
  const TProperties& m_props;
  db::RowSetPtr m_satirlar;
  SepetToplamlari m_toplam;
};

}  // namespace sepet
