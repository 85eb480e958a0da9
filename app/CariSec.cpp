/*
 * Lets the user pick one customer code from a modal list. musteriler reads the rows: either the
 * accounts of one linked-account group, or the customers the salesman's restriction lines allow.
 * CariSec fills a four-column read-only table with them and filters it on every keystroke by code
 * or name. When the dialog is accepted, it returns the code of the selected row if that row is
 * visible.
 */
#include "app/CariSec.h"

#include "app/AppSql.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct Satir {
  QString kod, isim, il, ilce;
};

QList<Satir> musteriler(db::Connection& conn, const CariSecimKisiti& kisit) {
  QList<Satir> liste;
  auto oku = [&](db::Query& q) {
    q.open();
    while (q.next())
      liste.append({q.str(QStringLiteral("cari_kod")), q.str(QStringLiteral("cari_isim")), q.str(QStringLiteral("il")),
                    q.str(QStringLiteral("ilce"))});
  };
  // A linked-account key takes precedence, and the restriction lines are then ignored entirely.
  if (!kisit.ayniCari.isEmpty()) {
    db::Query q(conn, sql::app::AyniCariListesi);
    q.bind(QStringLiteral("AYNIKOD"), kisit.ayniCari);
    oku(q);
    return liste;
  }
  // The restriction lines are conditions the server hands out with the salesman's login; they
  // are never typed by a user.
  QByteArray metin = sql::app::CariSecimListesi.sql;
  // Blank lines are skipped. Every other line is trimmed and appended after a space, and the order
  // clause goes last so that all conditions come before it.
  for (const QString& satir : kisit.satirlar)
    if (!satir.trimmed().isEmpty()) metin += ' ' + satir.trimmed().toUtf8();
  metin += sql::app::CariSecimSirasi;
  const db::Statement st{sql::app::CariSecimListesi.name, metin.constData()};
  db::Query q(conn, st);
  oku(q);
  return liste;
}

}  // namespace

QString CariSec(QWidget* parent, db::Connection& conn, const CariSecimKisiti& kisit) {
  const QList<Satir> liste = musteriler(conn, kisit);

  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("frmCariSec"));
  dlg.setWindowTitle(QStringLiteral("Cari Rehber"));
  dlg.resize(620, 460);
  auto* layout = new QVBoxLayout(&dlg);
  auto* filtre = new QLineEdit;
  filtre->setPlaceholderText(QStringLiteral("Cari kod veya isim"));
  layout->addWidget(filtre);
  // The grid is still read after execModal returns. It is alive then because dlg owns it through
  // the layout and lives until the function ends.
  auto* grid = new QTableWidget(liste.size(), 4);
  grid->setHorizontalHeaderLabels({QStringLiteral("Cari Kod"), QStringLiteral("Cari İsim"), QStringLiteral("İl"),
                                   QStringLiteral("İlçe")});
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  for (int r = 0; r < liste.size(); ++r) {
    const Satir& s = liste[r];
    int c = 0;
    for (const QString& v : {s.kod, s.isim, s.il, s.ilce}) grid->setItem(r, c++, new QTableWidgetItem(v));
  }
  // The first row starts selected, so pressing Seç without clicking returns it; an empty list
  // selects nothing.
  if (!liste.isEmpty()) grid->selectRow(0);
  layout->addWidget(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Seç"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  // A double-click accepts the dialog with the row that click selected.
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, &dlg, &QDialog::accept);
  QObject::connect(filtre, &QLineEdit::textChanged, grid, [grid](const QString& text) {
    const QString t = text.trimmed();
    for (int r = 0; r < grid->rowCount(); ++r) {
      // The typed text may appear anywhere in the code or name, ignoring case; an empty filter
      // shows every row. Example: "ank" keeps a row named "ANKARA Market".
      const bool uyar = t.isEmpty() || grid->item(r, 0)->text().contains(t, Qt::CaseInsensitive) ||
                        grid->item(r, 1)->text().contains(t, Qt::CaseInsensitive);
      grid->setRowHidden(r, !uyar);
    }
    // The chosen row is always one the user can see.
    const auto secili = grid->selectionModel()->selectedRows();
    // When the selection was hidden, the first visible row takes it; when no row is visible,
    // nothing stays selected.
    if (secili.isEmpty() || grid->isRowHidden(secili.first().row())) {
      grid->clearSelection();
      for (int r = 0; r < grid->rowCount(); ++r)
        if (!grid->isRowHidden(r)) {
          grid->selectRow(r);
          break;
        }
    }
  });

  // Vazgeç or closing the window returns an empty code.
  if (execModal(dlg) != QDialog::Accepted) return {};
  const auto secili = grid->selectionModel()->selectedRows();
  // An accepted dialog with no visible selection, such as Seç after a filter that hid every row,
  // also returns empty.
  if (secili.isEmpty() || grid->isRowHidden(secili.first().row())) return {};
  return grid->item(secili.first().row(), 0)->text();
}
