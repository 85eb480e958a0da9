#pragma once
// What the closing windows and the dispatch-note window share: the boxes above the list of open
// ERP order lines ("Sipariş No", "Cari Kodu", the marks check box, "Şube Kodu"), their checks,
// "Stokları Getir" and the list with several rows selectable.
#include "orders/IrsaliyeOlustur.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
namespace db {
struct Statement;
}
namespace grid {
class Grid;
struct GridColumn;
}  // namespace grid

namespace bakiye {

struct PencereBaglami {
  db::Connection& conn;
  const TProperties& props;
  const TProgramUser& user;
  QString basimKlasoru;  // where ERP prints go (empty: the print job's default)
};

class TAcikSatirPenceresi : public QDialog {
  Q_OBJECT
 public:
  // ---- what the window holds ----
  QString siparisNo() const;
  QString cariKodu() const;
  void setCariKodu(const QString& kod);
  int sube() const;
  bool isaretler() const;
  void setIsaretler(bool evet);
  grid::Grid* grdSiparis() const { return m_grid; }
  // The selected rows, in the order they were selected.
  QVector<int> seciliSatirlar() const;
  QVector<AcikSatir> secililer() const;
  // Selects rows (tests and openers).
  void satirlariSec(const QVector<int>& satirlar);
  bool satirVar() const;

  // ---- handlers ----
  void edtSiparisNoExit();  // leaving a non-empty box: the order number check
  bool edtCariKoduExit();   // leaving a non-empty box: the customer check; false without a row
  virtual void btnStoklariGetirClick() = 0;

  QLineEdit* edtSiparisNoKutusu() const { return m_edtSiparisNo; }
  QLineEdit* edtCariKoduKutusu() const { return m_edtCariKodu; }
  QCheckBox* chkBakiyeIslemKutusu() const { return m_chkIsaret; }

 protected:
  // `isaretli`: with the marks check box; `siparisli`: with the order number box.
  TAcikSatirPenceresi(PencereBaglami baglam, const QString& baslik, const QVector<grid::GridColumn>& kolonlar,
                      bool siparisli, QWidget* parent);
  // Opens the list of `st` with the branch and the given values.
  void satirlariAc(const db::Statement& st, const QVariantMap& degerler);
  void satirlariKapat();
  virtual void secimDegisti() {}
  // The customer the order number check found (the dispatch window takes it into its box).
  virtual void siparisCarisiBulundu(const QString&) {}
  QHBoxLayout* ustSatir() const { return m_ust; }
  QVBoxLayout* govde() const { return m_govde; }
  QPushButton* stokGetirDugmesi() const { return m_btnGetir; }

  PencereBaglami m_b;
  QLineEdit* m_edtSiparisNo = nullptr;
  QLineEdit* m_edtCariKodu = nullptr;
  QCheckBox* m_chkIsaret = nullptr;
  QComboBox* m_cmbSube = nullptr;
  QPushButton* m_btnGetir = nullptr;
  grid::Grid* m_grid = nullptr;

 private:
  QHBoxLayout* m_ust;
  QVBoxLayout* m_govde;
  QVector<int> m_secimSirasi;
};

}  // namespace bakiye
