#pragma once
// The order detail window (TFrmSiparisDetay, "Sipariş Detay"): one waiting order with its header,
// the customer's balance, the profit grade, the lines and the totals; line change and delete,
// cancel, accounting approval, and the ERP panel the transfer reads. The rules are
// SiparisDetayIslem's; the window reads its boxes, calls it and shows the result.
#include "account/Yaslandirma.h"
#include "orders/SiparisDetayIslem.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TProgramUser;
class TProperties;
namespace grid {
class Grid;
}

namespace siparis {

struct SiparisDetayBaglami {
  db::Connection& conn;
  const TProgramUser& user;
  const TProperties& props;
  // The aging report's preview (empty: the report facility's preview window).
  RaporGosterici raporGoster;
};

class TFrmSiparisDetay : public QDialog {
  Q_OBJECT
 public:
  TFrmSiparisDetay(SiparisDetayBaglami baglam, int siparisNo, QWidget* parent = nullptr);
  ~TFrmSiparisDetay() override;

  int SiparisNo = 0;   // set by the opener
  int fSubeKodu = 0;   // the order's SUBE_KODU, set when the order loads

  // "Netsis'e Aktar": the transfer, set by whoever opens the window.
  std::function<void(TFrmSiparisDetay&)> netsiseAktar;

  // ---- handlers ----
  // The steps of showing: ERP panel defaults, the order, and with lines the balance, the grade
  // and the option-dependent buttons. Runs once, on the first show (tests call it directly).
  void FormShow();
  void btnYaslandirmaClick();  // "Borç Yaşlandırma Listesi"
  void grdDetayCellDblClick(int row, const QString& field);  // the line dialog
  void mnSatirSilClick();      // "Satir Sil"
  void btnSiparisSilClick();   // "Siparişi Sil"
  void btnMuhasebeOnayClick(); // "Muhasebe Onay"
  void btnNetsiseAktarClick(); // "Netsis'e Aktar"

  // ---- what the transfer reads and writes ----
  const SiparisBasligi& baslik() const { return m_baslik; }
  db::RowSetPtr kalemler() const { return m_kalemler; }
  QString netsisNo() const;  // the ERP document number box
  void setNetsisNo(const QString& no);
  QString seri() const;       // the one-letter series box
  QDate belgeTarihi() const;  // "Tarih"
  bool basim() const;         // "Basım"
  QString cevap() const;      // "Cevap"
  // The salesman chosen in the list; empty when the list is hidden or nothing is chosen.
  QString plasiyerKodu() const;
  QLineEdit* edtNetsisNo() const { return m_edtNetsisNo; }
  SiparisDetayIslem& islem() { return m_islem; }

  // ---- what the user sees (tests) ----
  grid::Grid* grdDetay() const { return m_grid; }
  QString alanMetni(const QString& baslik) const;  // a read-only box by its caption
  QString puan() const;
  QPushButton* btnSiparisSil() const { return m_btnSiparisSil; }
  QPushButton* btnMuhasebeOnay() const { return m_btnMuhasebeOnay; }
  QPushButton* btnNetsiseAktar() const { return m_btnNetsiseAktar; }
  QToolButton* btnYaslandirma() const { return m_btnYaslandirma; }
  QComboBox* cmbPlasiyer() const { return m_cmbPlasiyer; }
  QLabel* lblPlasiyer() const { return m_lblPlasiyer; }
  QCheckBox* chkBasim() const { return m_chkBasim; }
  QAction* mnSatirSil() const { return m_mnSatirSil; }
  // The dialog of a line change, before it is shown (tests fill and press it).
  std::function<void(class TfrmSepetStokGuncel&)> stokGuncelGosterici;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool siparisiYukle();
  void basligiOku();
  void basligiGoster();
  void bakiyeHesapla();
  void karPuaniHesapla();
  // Re-reads the lines, works the totals out again and recomputes the grade; `engelGosterildi`:
  // a refusal was already told, so a refused totals write is not told twice.
  void yenidenHesapla(bool engelGosterildi);
  void kurulum();
  QLineEdit* kutu(const QString& baslik, int genislik = 0);

  SiparisDetayBaglami m_b;
  SiparisDetayIslem m_islem;
  SiparisBasligi m_baslik;
  db::RowSetPtr m_kalemler;
  bool m_gosterildi = false;

  QHash<QString, QLineEdit*> m_kutular;
  QCheckBox* m_chkPlasiyermi = nullptr;
  QComboBox* m_cmbSevkTipi = nullptr;
  QLineEdit* m_edtPuan = nullptr;
  QToolButton* m_btnYaslandirma = nullptr;
  grid::Grid* m_grid = nullptr;
  QAction* m_mnSatirSil = nullptr;
  QPushButton *m_btnSiparisSil = nullptr, *m_btnMuhasebeOnay = nullptr, *m_btnNetsiseAktar = nullptr;
  QLineEdit *m_edtNetsisNo = nullptr, *m_edtSeri = nullptr;
  QDateEdit* m_dtTarih = nullptr;
  QCheckBox* m_chkBasim = nullptr;
  QLabel* m_lblPlasiyer = nullptr;
  QComboBox* m_cmbPlasiyer = nullptr;
  QPlainTextEdit* m_mmCevap = nullptr;
};

// Opens the window on order `siparisNo` modally and frees it ("Sipariş Aç" of the queue).
void SiparisDetayAc(const SiparisDetayBaglami& baglam, int siparisNo, QWidget* parent,
                    const std::function<void(TFrmSiparisDetay&)>& netsiseAktar = {});
// For tests: instead of the modal run, SiparisDetayAc hands the shown-and-loaded window to
// `gosterici` (empty: the modal run again).
void setSiparisDetayGosterici(std::function<void(TFrmSiparisDetay&)> gosterici);

}  // namespace siparis
