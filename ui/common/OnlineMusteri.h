#pragma once
// The salesman's page "Online Müşteri": the customers who are logged in now, with their address,
// terminal, version, statement count and how long they have been connected. "Yenile" asks again.
#include "core/db/RowSet.h"
#include "ui/common/ListPage.h"

#include <functional>

// The online customers of the salesman `cariPlasiyerKodu` (empty: of every salesman) of the firm
// `company` (FCompanyBr).
db::RowSetPtr OnlineMusteriler(db::Connection& baglanti, const QString& cariPlasiyerKodu, const QString& company);

// A list page of the same statement.
class TOnlineMusteriSayfasi : public ListPage {
  Q_OBJECT
 public:
  // `cariPlasiyerKodu` and `company` are read at every refresh.
  TOnlineMusteriSayfasi(db::Connection& baglanti, std::function<QString()> cariPlasiyerKodu,
                        std::function<QString()> company, QWidget* parent = nullptr);

  void btnYenileClick() { load(); }
  grid::Grid* grdOnline() const { return grid(); }
};
