#pragma once
// The lookup dialog (unit URehber): one modal dialog for every kind of record the program lets
// the user pick (customer, stock, open basket, order, brand, complement group). The kind's row of
// the kinds' table (RehberTurleri.h) decides caption, source, find boxes, order and the column
// whose value comes back.
//
//   QString kod;
//   TRehber::RehberCreate(rbCari, false, kod, {user.PlasiyerCariKisit});
//   if (!kod.isEmpty()) MusteriYukle(kod);
#include "ui/common/RehberTurleri.h"
#include "ui/common/grid/GridStyle.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QLineEdit;
class TProperties;
namespace Ui {
class TBaseRehberForm;
}
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

class TBaseRehberForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBaseRehberForm(db::Connection& baglanti, QWidget* parent = nullptr);
  ~TBaseRehberForm() override;

  // Caption, source, return column, find fields, order, focus field and width of a kind.
  void TuruUygula(TRehberListType tur);
  // A find box named `alan` under a grey caption, and the grid column of `alan`.
  void AddFindField(const QString& alan, const QString& baslik, int genislik,
                    grid::ColumnKind tur = grid::ColumnKind::Text);
  // Appends the caller's restriction lines (and the values of the parameters they name).
  void KisitEkle(const RehberKisiti& kisit);

  int fPos = 0;  // find boxes placed so far
  QString ReturnField;
  QString ReturnValue;  // empty until a row is chosen
  QString TableName;    // source and its base condition
  QString SortField;    // empty: no ORDER BY
  QString fKisit;       // restriction appended after the find conditions
  QVariantMap fKisitParametreleri;
  QString FocusControlName;

  // ---- handlers ----
  void btnBulClick();  // the search; database errors reach the application's handler
  void btnEvetClick();  // "Tamam", Enter in the grid, double-click: choose the focused row
  void btnHayirClick();
  void grdRehberEnter();
  void grdRehberExit();
  void mmRehperClick();  // "Excel'e Aktar"
  void FormShow();

  QLineEdit* bulKutusu(const QString& alan) const;
  const QList<QLineEdit*>& bulKutulari() const { return m_kutular; }
  grid::Grid* grdRehber() const;
  // The search ran and its result is shown.
  bool sorguAcik() const { return m_acik; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::TBaseRehberForm> ui;
  db::Connection& m_baglanti;
  QList<QLineEdit*> m_kutular;
  QVector<grid::GridColumn> m_kolonlar;
  bool m_acik = false;
};

class TRehber {
 public:
  // Shows the lookup of `xRehber` modally on the company connection and gives back in `result`
  // the return column of the chosen row, or an empty text when nothing was chosen. `bZorunlu`
  // only tells that the caller needs a value; the dialog behaves the same.
  static void RehberCreate(TRehberListType xRehber, bool bZorunlu, QString& result,
                           const QStringList& sListKisit = {});
  static void RehberCreate(TRehberListType xRehber, bool bZorunlu, QString& result, const RehberKisiti& kisit);

  // Replaces the dialog for tests (empty: the dialog again). Gets the kind, the mandatory flag
  // and the restriction; returns what the user would have chosen.
  using Secici = std::function<QString(TRehberListType, bool, const RehberKisiti&)>;
  static void setSecici(Secici secici);
};

// The grids' colours from the program options (the defaults without options).
grid::GridStyle AnaPencereGridStili(const TProperties* props);
