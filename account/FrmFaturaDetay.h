#pragma once
// "Fatura Detay": one invoice or dispatch note of the ERP, read-only — header, lines with their
// six discounts, extra texts and totals — with its print on the firm's form, its electronic
// document, the carrier's tracking page (where the edition shows it), copying a cell and the
// lines' Excel export. Created by its caller with the document's key, shown modally, freed.
#include "account/Adresler.h"
#include "account/FaturaDetay.h"
#include "account/Yaslandirma.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QLabel;
class QLineEdit;
class QCheckBox;
class QPushButton;
class QTabWidget;
class TProperties;
namespace grid {
class Grid;
}

class TFrmFaturaDetay : public QDialog {
  Q_OBJECT
 public:
  TFrmFaturaDetay(db::Connection& conn, const TProperties& props, QWidget* parent = nullptr);

  // ---- input, set by the caller before showing ----
  QString FaturaNo;
  QString CariKodu;
  QDate fTarih;
  void setCariIsim(const QString& isim);  // the "Cari İsim" box (not bound to the document)

  // ---- hooks (tests replace them) ----
  RaporGosterici raporGoster;                     // the print preview
  std::function<void(const QUrl&)> adresAc;       // the default browser
  std::function<void(const QString&)> kargoAc;    // TfrmKargoNerede with the shipment number

  // ---- handlers ----
  void FormShow();
  void btnBasimClick();
  void btnEBelgeClick();
  void btnKargoNeredeClick();
  void mmBABSClick();  // "Kopyala"

  // ---- what the user sees ----
  const FaturaDetayi& fatura() const { return m_fatura; }
  QString kutu(const QString& ad) const;  // the text of a box by its object name
  grid::Grid* grdFaturaSatir() const { return m_grid; }
  QPushButton* btnEBelge() const { return m_btnEBelge; }
  QPushButton* btnKargoNerede() const { return m_btnKargo; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLineEdit* yeniKutu(const QString& ad);
  void doldur();

  db::Connection& m_conn;
  const TProperties& m_props;
  BelgeAyarlari m_ayar;
  FaturaDetayi m_fatura;
  QHash<QString, QLineEdit*> m_kutular;
  QCheckBox* m_kdvDahil;
  grid::Grid* m_grid;
  QPushButton *m_btnEBelge, *m_btnKargo;
  bool m_gosterildi = false;
};

// "Kargom Nerede": the carrier's tracking page of one shipment in a small browser window.
class TfrmKargoNerede : public QDialog {
  Q_OBJECT
 public:
  TfrmKargoNerede(const QUrl& adres, QWidget* parent = nullptr);
};

// Opens the invoice detail window modally for a document (the statement's, the lists' callers).
void FaturaDetayGoster(db::Connection& conn, const TProperties& props, const FaturaAnahtari& anahtar,
                       const QString& cariIsim, QWidget* parent);
