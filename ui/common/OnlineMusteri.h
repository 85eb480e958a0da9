#pragma once
// The salesman's page "Online Müşteri": the customers who are logged in now, with their address,
// terminal, version, statement count and how long they have been connected. "Yenile" asks again.
#include "core/db/RowSet.h"

#include <QWidget>
#include <functional>

class QPushButton;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

// The online customers of the salesman `cariPlasiyerKodu` (empty: of every salesman) of the firm
// `company` (FCompanyBr).
db::RowSetPtr OnlineMusteriler(db::Connection& baglanti, const QString& cariPlasiyerKodu, const QString& company);

class TOnlineMusteriSayfasi : public QWidget {
  Q_OBJECT
 public:
  // `cariPlasiyerKodu` and `company` are read at every refresh.
  TOnlineMusteriSayfasi(db::Connection& baglanti, std::function<QString()> cariPlasiyerKodu,
                        std::function<QString()> company, QWidget* parent = nullptr);

  void btnYenileClick();
  grid::Grid* grdOnline() const { return m_grid; }

 private:
  db::Connection& m_baglanti;
  std::function<QString()> m_plasiyer, m_company;
  QPushButton* m_btnYenile;
  grid::Grid* m_grid;
};
