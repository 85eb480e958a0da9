#pragma once
// The "Cari Hareket" tab of the finance page: the statement of the current customer with its
// totals and balance box, the monthly debt, the printed statement of this year and the previous
// one, the aging report, and the jumps from a row to its invoice, e-document or cargo page.
#include "account/Yaslandirma.h"

#include <QDate>
#include <QUrl>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QFrame;
class TProgramUser;
class TProperties;
class TPropertyStore;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

// What the invoice detail window is opened with.
struct FaturaAcma {
  QString belgeNo, cariKod;
  QDate tarih;
  QString cariAdi;
};

class TCariHareketSayfasi : public QWidget {
  Q_OBJECT
 public:
  // `btnYaslandirmaHesapla`: the tab's own "Yaşlandırma Hesapla" button (its visibility is a
  // permission the main window applies); it joins this page's button row.
  TCariHareketSayfasi(db::Connection& conn, TProgramUser& user, const TProperties& props,
                      QPushButton* btnYaslandirmaHesapla, QWidget* parent = nullptr);

  // The grid's layout is remembered in `store` (the session's remembered control properties).
  void duzeniHatirla(TPropertyStore* store);

  // ---- hooks (set by the main window; tests replace them) ----
  std::function<void(const FaturaAcma&)> faturaDetayAc;  // the invoice detail window
  std::function<void(const QUrl&)> adresAc;              // the default browser
  RaporGosterici raporGoster;                            // the report preview
  std::function<void(bool)> bekle;                       // the wait window on / off

  // ---- handlers ----
  void btnCariHesapClick();
  void btnCariPrintClick();
  void CariHesapYazdir(const QString& cariKod);
  void btnOncekiSeneClick();
  void btnYaslandirmaHesaplaClick();
  void CariHesapTemizle();
  void grdCarihareketViewCellDblClick(int row, const QString& field);

  grid::Grid* grdCarihareket() const { return m_grid; }
  grid::Grid* grdAylik() const { return m_aylik; }
  QFrame* pnlAylikCari() const { return m_pnlAylik; }
  QString borcToplami() const;
  QString alacakToplami() const;
  QString bakiye() const;
  QString bakiyeBasligi() const;

 private:
  void kutulariYaz(double borc, double alacak, double bakiye);

  db::Connection& m_conn;
  TProgramUser& m_user;
  const TProperties& m_props;
  grid::Grid* m_grid;
  grid::Grid* m_aylik;
  QFrame* m_pnlAylik;
  QLineEdit *m_borc, *m_alacak, *m_bakiye;
  QGroupBox* m_grpBakiye;
};
