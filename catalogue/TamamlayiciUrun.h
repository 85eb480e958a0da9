#pragma once
// TfrmTamamlayiciUrun: the complement groups of a product; a double-click on a group that holds
// products chooses it, and the opener searches for the group's products.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace db {
class Connection;
}
namespace grid {
class Grid;
}

namespace katalog {

class TfrmTamamlayiciUrun : public QDialog {
  Q_OBJECT
 public:
  TfrmTamamlayiciUrun(db::Connection& conn, const QString& stokKodu, QWidget* parent = nullptr);

  void FormShow();
  // The double-click on a group: true (and the window closes) when the group holds products.
  bool grupSec(int row);
  int secilenGrup() const { return m_secilen; }  // 0: none
  grid::Grid* grdTamamlayici() const { return m_grid; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  db::Connection& m_conn;
  QString m_stokKodu;
  grid::Grid* m_grid;
  int m_secilen = 0;
  bool m_gosterildi = false;
};

// The OEM numbers of the focused product of the stock list ("OEM Numaraları"): its code and name
// above, the numbers in a memo and in a one-column grid.
class TOemSekmesi : public QWidget {
  Q_OBJECT
 public:
  TOemSekmesi(db::Connection& conn, QWidget* parent = nullptr);
  // Empty code: the headers are cleared and nothing is asked.
  void goster(const QString& stokKodu, const QString& stokAdi);

 private:
  db::Connection& m_conn;
  QLabel *m_kod, *m_ad;
  QPlainTextEdit* m_memo;
  grid::Grid* m_grid;
};

}  // namespace katalog
