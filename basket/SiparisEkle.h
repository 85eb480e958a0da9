#pragma once
// TfrmSiparisEkle (caption "Sipariş Ekle"): the modal dialog in which the user enters the
// quantity of one product for the current customer's basket, or changes the line already there.
// The rules are sepet::siparisDenetle's; the write is sepet::SepetSatiriYaz.
#include <QDialog>
#include <QPoint>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TProgramUser;
class TProperties;
class TStokBilgi;
namespace db {
class Connection;
}

// What the dialog mirrors of the search grid's column set (the edition profile and the user's
// column settings shape it).
struct AramaKolonGorunumu {
  bool listeFiat = true, netFiat = true, kdvliNetFiat = true;
  bool depo1 = true, depo2 = true;  // the second and third warehouse (state or balance column)
  bool fabrika = true;
  QString durumBaslik = QStringLiteral("Stok "), durum1Baslik = QStringLiteral("2"),
          durum2Baslik = QStringLiteral("3"), fabrikaBaslik = QStringLiteral("Fabrika Stok");
};

class TfrmSiparisEkle : public QDialog {
  Q_OBJECT
 public:
  TfrmSiparisEkle(db::Connection& conn, const TProgramUser& user, const TProperties& props, TStokBilgi& bilgi,
                  const AramaKolonGorunumu& gorunum, QWidget* parent = nullptr);

  int fKoliAdedi = 0;
  QString fBirim;

  // The shown handler: fills the boxes from TStokBilgi after its basket check.
  void FormShow();
  // "Sepete Ekle" / "Sepeti Güncelle": the checks, the case question, the write; closes on success.
  void btnSepeteEkleClick();
  void numCepIskExit();  // discount -> price
  void numFiyatExit();   // price -> discount

  QLabel* lblSepet;
  QLabel* lblStok;
  QLineEdit* edtStokKodu;
  QPlainTextEdit* edtStokAdi;
  QLineEdit *numListeFiat, *numNetFiat, *numKDVliNetFiyat, *numMinSiparis, *numKoli, *numPuan, *numPuanDegeri;
  QComboBox *cmbDurum, *cmbDurum1, *cmbDurum2, *cmbDurumFabrika;
  QDoubleSpinBox *numCepIsk, *numFiyat, *numOzelFiyat;
  QLineEdit* numMiktar;
  QLineEdit* edtNot;
  QPushButton *btnSepeteEkle, *btnIptal;
  QWidget *pnlKoli, *pnlResim;

 signals:
  void resimGoster(const QString& stokKodu, const QString& stokAdi);

 protected:
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QWidget* satir(const QString& ad, const QString& etiket, QWidget* kutu, QLabel** etiketOut = nullptr);
  void durumSec(QComboBox* cmb, const QString& kod);

  db::Connection& m_conn;
  const TProgramUser& m_user;
  const TProperties& m_props;
  TStokBilgi& m_bilgi;
  AramaKolonGorunumu m_gorunum;
  QPoint m_surukle;
  bool m_gosterildi = false;
  bool m_iskontoGorunur = true;
};

// SiparisEkle of the main window: the checks before the dialog, then the dialog. True when the
// basket was written.
bool SiparisEkle(db::Connection& conn, const TProgramUser& user, const TProperties& props, TStokBilgi& bilgi,
                 const AramaKolonGorunumu& gorunum, const QString& sStokkodu, const QString& sGonderimYeri,
                 QWidget* parent,
                 const std::function<void(const QString& stokKodu, const QString& stokAdi)>& resimGoster = {});
