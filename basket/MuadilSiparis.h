#pragma once
// TfrmMuadilSiparis (caption "Muadil"): the products of one equivalence group with the current
// customer's prices and stock states; a quantity and an add button on every row put an equivalent
// straight into the basket, through the add dialog's checks.
#include "core/db/RowSet.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QLineEdit;
class QPushButton;
class TProgramUser;
class TProperties;
class TStokBilgi;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

namespace sepet {

// The products of the group `muadilKod` for the current customer, read to their end.
db::RowSetPtr muadilStoklari(db::Connection& conn, const TProgramUser& user, const QString& muadilKod);

class TfrmMuadilSiparis : public QDialog {
  Q_OBJECT
 public:
  TfrmMuadilSiparis(db::Connection& conn, const TProgramUser& user, const TProperties& props, TStokBilgi& bilgi,
                    QWidget* parent = nullptr);

  // Set by the opener before the window shows.
  QString fMuadilID;
  bool fStokDurumVisible = true, fStokDurum1Visible = false, fStokDurum2Visible = false, fstokDurumFVisible = false;
  bool fStokBakiyeVisible = false, fStokBakiye1Visible = false, fStokBakiye2Visible = false;
  bool fKoliVisible = true;
  QString fStokBakiyeCaption = QStringLiteral("Bakiye"), fStokBakiye1Caption = QStringLiteral("Bakiye 1"),
          fStokBakiye2Caption = QStringLiteral("Bakiye 2");
  bool fStokHareketVisible = false;

  void FormShow();
  // The add button of a row: true when the basket was written (the window then closes).
  bool ekleClick(int row);
  grid::Grid* grdMuadil() const { return m_grid; }
  QLineEdit* miktarKutusu(int row) const { return m_miktar.value(row); }

 signals:
  void resimGoster(const QString& stokKodu, const QString& stokAdi);
  void stokHareketGoster(const QString& stokKodu, const QString& stokAdi, bool cariBazda);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  db::Connection& m_conn;
  const TProgramUser& m_user;
  const TProperties& m_props;
  TStokBilgi& m_bilgi;
  grid::Grid* m_grid;
  QHash<int, QLineEdit*> m_miktar;
  bool m_gosterildi = false;
};

}  // namespace sepet
