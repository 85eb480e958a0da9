#pragma once
// The ERP automation objects: kernel, company, document (customer order or dispatch note) with
// its header and lines, query object and print job. They write the ERP's own tables (TBLSIPAMAS,
// TBLSIPATRA, TBLFATUIRS, TBLSTHAR, TBLFATUEK) over the connection that reaches the ERP database,
// so everything a saved document holds is what the closing, merging and stock pages read back.
//
// One action creates the kernel, opens the company, works and closes both. ErpOturumu
// (ErpOturumu.h) does that around an action and shows the user the failures; the objects below
// only raise NetOpenXHatasi with the ERP's own text.
//
//   IKernel kernel(conn);
//   auto sirket = kernel.yeniSirket(0, props.AktarimSirketi, "TEMELSET", "", user.TicarisetUser,
//                                   user.TicarisetPassword, sube);
//   auto belge = kernel.yeniBelge(*sirket, BelgeTipi::MusteriSiparisi);
//   belge->ust().belgeNo = belge->sonrakiNumara("A");
//   IFatKalem& k = belge->yeniKalem("ABC123");
//   k.miktar = 2;
//   belge->kaydet();               // belge->ust().belgeNo: the number the ERP kept
//   sirket->kapat(); kernel.kapat();
#include "core/db/Connection.h"
#include "core/db/Statement.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <array>
#include <memory>
#include <stdexcept>

namespace erp {

// A failing ERP call: `mesaj()` is the ERP's text, as the user is shown it.
class NetOpenXHatasi : public std::runtime_error {
 public:
  explicit NetOpenXHatasi(const QString& mesaj);
  const QString& mesaj() const { return m_mesaj; }

 private:
  QString m_mesaj;
};

// The document number is taken already: refused by the save's check, or by the ERP's key when
// another session saved the same number in the meantime. A caller that took the number from a
// series may take the next one and try again.
class BelgeNoKullanilmis : public NetOpenXHatasi {
 public:
  using NetOpenXHatasi::NetOpenXHatasi;
};

// Document kinds of the ERP (the numbers the print job and the next number are asked with).
enum class BelgeTipi { Irsaliye = 2, MusteriSiparisi = 7 };

// Documents are 15 characters long: the series followed by zero-padded digits.
inline constexpr int kBelgeNoUzunlugu = 15;

class IKernel;

// An open company: the ERP database reached over `baglanti()` for one user and branch. The kernel
// outlives its companies, and a company the documents, queries and print jobs made on it.
class ISirket {
 public:
  ~ISirket();
  ISirket(const ISirket&) = delete;
  ISirket& operator=(const ISirket&) = delete;

  bool acik() const { return m_acik; }
  int subeKodu() const { return m_sube; }
  // The warehouse a new line of the branch starts with, read once when the company opens.
  int depoKodu() const { return m_depo; }
  const QString& kullanici() const { return m_kullanici; }
  const QString& vtAdi() const { return m_vtAdi; }
  // The connection to the ERP database; throws NetOpenXHatasi when the company is not open.
  db::Connection& baglanti();
  // Closes the company (idempotent). Objects made on it fail from then on.
  void kapat();

 private:
  friend class IKernel;
  ISirket(IKernel& kernel, db::Connection& conn, QString vtAdi, QString kullanici, int sube);
  IKernel& m_kernel;
  db::Connection& m_conn;
  QString m_vtAdi, m_kullanici;
  int m_sube = 0;
  int m_depo = 0;
  bool m_acik = false;
};

// The header of a document. Members are the ERP's header fields; save writes them to TBLSIPAMAS
// (customer order) or TBLFATUIRS (dispatch note) and the extra descriptions to TBLFATUEK.
class IFatUst {
 public:
  QString belgeNo;      // FATIRS_NO; after save the number the ERP kept
  QString cariKod;      // CARI_KODU
  QDateTime tarih;      // TARIH, the document date
  // The four further dates of a document, in the order a customer order sets them, and one more
  // that only the dispatch note sets.
  QDateTime teslimTarihi;    // SIPARIS_TEST: delivery date
  QDateTime kayitTarihi;     // KAYITTARIHI: when the document was written
  QDateTime duzeltmeTarihi;  // DUZELTMETARIHI: last change
  QDateTime fiiliTarih;      // FIILI_TARIH: the actual (shipping) date
  QDateTime islemZamani;     // ONAYTARIHI: when the dispatch was made
  bool kdvDahil = false;     // KDV_DAHILMI: prices include VAT
  QString plasiyerKodu;      // PLA_KODU
  QString aciklama;          // ACIKLAMA (a customer order keeps the program's order number here)
  double nakliyeTutari = 0;  // NAKLIYE_TUTAR: transport amount
  QString projeKodu;         // PROJE_KODU
  QString kod1;              // KOD1: the one-letter free field
  QString kod2;              // KOD2
  // The order's general discounts in percent, applied one after the other to the net sum of the
  // lines; the document's total honours them (GEN_ISK1O..3O; amounts GEN_ISK1T..3T).
  std::array<double, 3> genelIskonto{0, 0, 0};

  // Extra descriptions ACIK1..ACIK14 (n from 1 to 14; others are ignored / read empty).
  void setAcik(int n, const QString& metin);
  QString acik(int n) const;

  // Totals as the last save computed them (also filled by IFatura::hesapla()).
  double brutTutar = 0;     // BRUTTUTAR: sum of quantity x gross price
  double satirIskonto = 0;  // SAT_ISKT: line discounts
  std::array<double, 3> genelIskontoTutari{0, 0, 0};  // GEN_ISK1T..3T
  double kdvTutari = 0;     // KDV
  double genelToplam = 0;   // GENELTOPLAM: net after every discount, plus VAT and transport

 private:
  std::array<QString, 14> m_acik;
};

// One line of a document; save writes it to TBLSIPATRA (customer order) or TBLSTHAR (dispatch
// note).
class IFatKalem {
 public:
  QString stokKodu;  // STOK_KODU
  double miktar = 0;  // STHAR_GCMIK
  int depoKodu = 0;   // DEPO_KODU
  // The price the line starts from: the product card's sale price (condition price on a
  // condition-priced line); used as gross price when brutFiyat stays 0.
  double fiyat = 0;       // STHAR_FIYAT
  double brutFiyat = 0;   // STHAR_BF: gross unit price
  double netFiyat = 0;    // STHAR_NF: net unit price; 0 = computed at save from gross and discounts
  double kdvOrani = 0;    // STHAR_KDV
  std::array<double, 6> iskonto{0, 0, 0, 0, 0, 0};  // STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3..6
  // Which price of the product card the line takes (1 the list price, 2 a condition price) and
  // the price type of the condition, both integers of the ERP line.
  int fiyatTipi = 1;       // STHAR_FIYATTIP
  int kosulFiyatTipi = 1;  // STHAR_KOSULFIYATTIP
  int odemeGunu = 0;       // STHAR_ODEGUN: payment days
  QDateTime vadeTarihi;    // VADE_TARIHI: due date
  QString aciklama;        // EKALAN1 (order) / EKALAN (dispatch): the line note
  QString projeKodu;       // PROJE_KODU
  // A dispatch line delivers an order line: the order's number and the line's counter.
  QString siparisNo;       // STHAR_SIPNUM
  int siparisSira = 0;     // STRA_SIPKONT

  // The net unit price the save writes: netFiyat, or the gross price (fiyat when brutFiyat is 0)
  // less the six discounts one after the other.
  double hesaplananNetFiyat() const;
};

// A document of the ERP: a customer order (kind 7) or a dispatch note (kind 2).
class IFatura {
 public:
  ~IFatura();
  IFatura(const IFatura&) = delete;
  IFatura& operator=(const IFatura&) = delete;

  BelgeTipi tip() const { return m_tip; }
  // The document's numeric setting (0 for a plain document); kept on the header as SIPARIS_TIPI.
  int sayisalAyar = 0;
  // The no-condition switch: lines keep the product card's prices; condition prices are not looked
  // up.
  bool kosulsuz = false;

  // The next free number of `seri` for this kind: the series followed by zero-padded digits, one
  // past the largest number of that series and kind (kBelgeNoUzunlugu characters). Throws
  // NetOpenXHatasi.
  QString sonrakiNumara(const QString& seri);

  IFatUst& ust() { return m_ust; }
  const IFatUst& ust() const { return m_ust; }

  // The two preparation calls of a condition-priced document: the first reads the customer's
  // condition code (TBLCASABIT.KOSUL_KODU), the second prices every line from the condition
  // prices (TBLKOSULFIYAT). Throws NetOpenXHatasi.
  void kosulHazirla();
  void kosulFiyatla();

  // A new line for `stokKodu`, filled from the product card (price, VAT, warehouse of the
  // branch). Throws NetOpenXHatasi for an unknown product.
  IFatKalem& yeniKalem(const QString& stokKodu);
  // The line at a 0-based index; throws NetOpenXHatasi outside the range.
  IFatKalem& kalem(int i);
  // The condition-priced line at index i: the same product and quantity priced by the customer's
  // condition (payment days and due date included); the card's price when no condition price
  // exists. Throws NetOpenXHatasi outside the range.
  const IFatKalem& kosulluKalem(int i);
  int kalemSayisi() const { return int(m_kalemler.size()); }

  // Computes the header's totals from the lines and the general discounts.
  void hesapla();
  // Saves the document in one ERP transaction (inside the connection's transaction when the
  // caller already opened one). A number already used for this kind is refused; an empty number
  // is given the next number of the empty series. The header then holds the final number.
  // Throws NetOpenXHatasi; nothing is written when it fails.
  void kaydet();
  bool kaydedildi() const { return m_kaydedildi; }

 private:
  friend class IKernel;
  IFatura(ISirket& sirket, BelgeTipi tip);
  void kaydetSiparis(db::Connection& c);
  void kaydetIrsaliye(db::Connection& c);
  void kaydetEkAciklama(db::Connection& c);
  IFatKalem kosulluFiyat(const IFatKalem& k);
  ISirket& m_sirket;
  BelgeTipi m_tip;
  IFatUst m_ust;
  std::vector<std::unique_ptr<IFatKalem>> m_kalemler;
  std::vector<std::unique_ptr<IFatKalem>> m_kosullu;
  QString m_kosulKodu;
  bool m_kosulHazir = false;
  bool m_kaydedildi = false;
};

// The query object: statements of the caller's catalogue run on the ERP database with bound
// values; rows are read with every field as text.
class ISorgu {
 public:
  ~ISorgu();
  ISorgu(const ISorgu&) = delete;
  ISorgu& operator=(const ISorgu&) = delete;

  // Runs a SELECT and keeps all its rows; the first row is current. Throws NetOpenXHatasi.
  void ac(const db::Statement& st, const QVariantMap& parametreler = {});
  // Runs a statement without rows; returns the rows affected. Throws NetOpenXHatasi.
  int calistir(const db::Statement& st, const QVariantMap& parametreler = {});

  int satirSayisi() const { return int(m_satirlar.size()); }
  bool bos() const { return m_satirlar.isEmpty(); }
  bool sonda() const { return m_satir >= m_satirlar.size(); }
  void ilk() { m_satir = 0; }
  void sonraki() { ++m_satir; }
  // A field of the current row as text (NULL as empty text); throws NetOpenXHatasi for a field
  // the row set lacks or when there is no current row.
  QString alan(const QString& ad) const;

 private:
  friend class IKernel;
  explicit ISorgu(ISirket& sirket);
  ISirket& m_sirket;
  QStringList m_alanlar;  // upper-case names
  QVector<QStringList> m_satirlar;
  int m_satir = 0;
};

// The print job: a saved document printed as the ERP's form, as a PDF file (always) and on the
// default printer (where one exists).
class IBasim {
 public:
  ~IBasim();
  IBasim(const IBasim&) = delete;
  IBasim& operator=(const IBasim&) = delete;

  // Where the PDF files go (default: the system's temporary folder, sub-folder "KavlenaBasim").
  void setKlasor(const QString& klasor) { m_klasor = klasor; }
  // Whether the default printer is used when one exists (default true).
  void setYaziciKullan(bool evet) { m_yazici = evet; }

  // Prints the document of `tip` with `belgeNo` for `cariKod`. Throws NetOpenXHatasi when no
  // such document exists or the output cannot be written.
  void yazdir(BelgeTipi tip, const QString& belgeNo, const QString& cariKod);
  // The PDF file the last print wrote.
  const QString& sonDosya() const { return m_sonDosya; }

 private:
  friend class IKernel;
  explicit IBasim(ISirket& sirket);
  ISirket& m_sirket;
  QString m_klasor;
  QString m_sonDosya;
  bool m_yazici = true;
};

// The kernel: created per action, makes the company and the objects that work on it.
class IKernel {
 public:
  // Creates the kernel over the connection that reaches the ERP database. Throws NetOpenXHatasi
  // when the connection is not open.
  explicit IKernel(db::Connection& conn);
  ~IKernel();  // closes, swallowing a failure (call kapat() to see it)
  IKernel(const IKernel&) = delete;
  IKernel& operator=(const IKernel&) = delete;

  // Opens the company: `tip` 0; the company's database name (it must be the database the
  // connection reaches and an ERP company); `temelSet` "TEMELSET"; `bos` empty; the ERP user and
  // password (checked against the ERP's users); the branch (it must have branch parameters).
  // Throws NetOpenXHatasi.
  std::unique_ptr<ISirket> yeniSirket(int tip, const QString& vtAdi, const QString& temelSet, const QString& bos,
                                      const QString& kullanici, const QString& sifre, int sube);
  std::unique_ptr<IFatura> yeniBelge(ISirket& sirket, BelgeTipi tip);
  std::unique_ptr<ISorgu> yeniSorgu(ISirket& sirket);
  std::unique_ptr<IBasim> yeniBasim(ISirket& sirket);
  // Closes the kernel (idempotent); throws NetOpenXHatasi when closing fails.
  void kapat();
  bool acik() const { return m_acik; }

 private:
  db::Connection& m_conn;
  bool m_acik = false;
};

}  // namespace erp
