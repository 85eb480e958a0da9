/*
 * Edits complement groups and their member products in one dialog: the left grid lists the groups,
 * and the right grid lists the members of the left grid's current row. Each grid's row handler
 * copies its row into the box beneath and remembers that row's key (m_duzenlenenGrup,
 * m_duzenlenenUye) as the record a later Kaydet updates; the Yeni buttons clear that key so Kaydet
 * inserts. Every reload swaps the row set with the grid's signals blocked and then calls the row
 * handler once itself, so the boxes and the member grid follow a single selection.
 */
#include "basket/Tamamlayici.h"

#include "basket/BasketSql.h"
#include "basket/UrunTanim.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using grid::ColumnKind;
using grid::GridColumn;

namespace {
// The question both Sil buttons ask; it is held as UTF-8 bytes and decoded with QString::fromUtf8
// where it is used.
const char* const kSilOnay = "Kayıt silinecek eminmisiniz....";
}

TfrmTamamlayici::TfrmTamamlayici(db::Connection& conn, QWidget* parent) : QDialog(parent), m_conn(conn) {
  setObjectName(QStringLiteral("frmTamamlayici"));
  setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
  resize(1000, 600);

  // These buttons are not auto-default, so QDialog does not make one the default button when it
  // takes focus, and Enter in an edit box does not press it.
  auto dugme = [](const char* ad, const char* metin) {
    auto* b = new QPushButton(QString::fromUtf8(metin));
    b->setObjectName(QLatin1String(ad));
    b->setAutoDefault(false);
    return b;
  };
  auto ucNokta = [](const char* ad) {
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(ad));
    b->setText(QStringLiteral("..."));
    return b;
  };

  // Left: the groups.
  grdTamamlayici = new grid::Grid;
  grdTamamlayici->setObjectName(QStringLiteral("grdTamamlayici"));
  grdTamamlayici->setColumns({GridColumn{QStringLiteral("tamamlayici_id"), QStringLiteral("ID"), 50, ColumnKind::Integer},
                              {QStringLiteral("aciklama"), QStringLiteral("Tamamlayıcı Ürün Grubu"), 330}});
  edtAciklama = new QLineEdit;
  edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
  btnGrupRehber = ucNokta("btnGrupRehber");
  btnGrupYeni = dugme("btnGrupYeni", "Yeni Grup");
  btnGrupKaydet = dugme("btnGrupKaydet", "Kaydet");
  btnGrupSil = dugme("btnGrupSil", "Sil");
  auto* sol = new QGroupBox(QStringLiteral("Tamamlayıcı Ürün Grubu"));
  auto* sl = new QGridLayout(sol);
  sl->addWidget(grdTamamlayici, 0, 0, 1, 5);
  sl->addWidget(edtAciklama, 1, 0, 1, 4);
  sl->addWidget(btnGrupRehber, 1, 4);
  sl->addWidget(btnGrupYeni, 2, 1);
  sl->addWidget(btnGrupKaydet, 2, 2);
  sl->addWidget(btnGrupSil, 2, 3);
  sl->setColumnStretch(0, 1);

  // Right: the members of the current group.
  grdTamamlayiciDetay = new grid::Grid;
  grdTamamlayiciDetay->setObjectName(QStringLiteral("grdTamamlayiciDetay"));
  grdTamamlayiciDetay->setColumns({{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 140},
                                   {QStringLiteral("Stok_adi"), QStringLiteral("Stok Adi"), 300}});
  edtStokKodu = new QLineEdit;
  edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
  btnStokRehber = ucNokta("btnStokRehber");
  btnUrunYeni = dugme("btnUrunYeni", "Yeni Stok");
  btnUrunKaydet = dugme("btnUrunKaydet", "Kaydet");
  btnUrunSil = dugme("btnUrunSil", "Sil");
  auto* sag = new QGroupBox(QStringLiteral("Gruptaki Stoklar"));
  auto* rl = new QGridLayout(sag);
  rl->addWidget(grdTamamlayiciDetay, 0, 0, 1, 5);
  rl->addWidget(new QLabel(QStringLiteral("Stok Kodu")), 1, 0);
  rl->addWidget(edtStokKodu, 1, 1, 1, 3);
  rl->addWidget(btnStokRehber, 1, 4);
  rl->addWidget(btnUrunYeni, 2, 1);
  rl->addWidget(btnUrunKaydet, 2, 2);
  rl->addWidget(btnUrunSil, 2, 3);
  rl->setColumnStretch(1, 1);

  auto* l = new QHBoxLayout(this);
  l->addWidget(sol, 1);
  l->addWidget(sag, 1);

  connect(grdTamamlayici, &grid::Grid::currentRowChanged, this, &TfrmTamamlayici::grdTamamlayiciRowChanged);
  connect(grdTamamlayiciDetay, &grid::Grid::currentRowChanged, this, &TfrmTamamlayici::grdDetayRowChanged);
  connect(btnGrupRehber, &QToolButton::clicked, this, &TfrmTamamlayici::btnGrupRehberClick);
  connect(btnGrupYeni, &QPushButton::clicked, this, &TfrmTamamlayici::btnGrupYeniClick);
  connect(btnGrupKaydet, &QPushButton::clicked, this, &TfrmTamamlayici::btnGrupKaydetClick);
  connect(btnGrupSil, &QPushButton::clicked, this, &TfrmTamamlayici::btnGrupSilClick);
  connect(btnStokRehber, &QToolButton::clicked, this, &TfrmTamamlayici::btnStokRehberClick);
  connect(btnUrunYeni, &QPushButton::clicked, this, &TfrmTamamlayici::btnUrunYeniClick);
  connect(btnUrunKaydet, &QPushButton::clicked, this, &TfrmTamamlayici::btnUrunKaydetClick);
  connect(btnUrunSil, &QPushButton::clicked, this, &TfrmTamamlayici::btnUrunSilClick);
}

void TfrmTamamlayici::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!m_gosterildi) FormShow();
}

// Guards itself as well, so a call before the dialog is shown loads once and the later showEvent
// does nothing.
void TfrmTamamlayici::FormShow() {
  if (m_gosterildi) return;
  m_gosterildi = true;
  gruplariYukle(0);
}

// 0 when the grid has no current row; the member Yeni and Kaydet buttons then warn, and both Sil
// buttons do nothing.
qint64 TfrmTamamlayici::seciliGrup() const {
  const int r = grdTamamlayici->currentRow();
  return r < 0 ? 0 : grdTamamlayici->model()->row(r).value(QStringLiteral("tamamlayici_id")).toLongLong();
}

// Fetches the rest of the rows and then searches only what the grid holds; the server is not asked
// again. The row is set with signals blocked and the handler is called once by hand, so the
// members reload even when `id` was already current. When no row matches, the selection and the
// boxes stay as they were.
bool TfrmTamamlayici::grubaGit(qint64 id) {
  grdTamamlayici->model()->fetchAll();
  for (int r = 0; r < grdTamamlayici->rowCount(); ++r)
    if (grdTamamlayici->model()->row(r).value(QStringLiteral("tamamlayici_id")).toLongLong() == id) {
      {
        const QSignalBlocker b(grdTamamlayici);
        grdTamamlayici->setCurrentCell(r, QStringLiteral("aciklama"));
      }
      grdTamamlayiciRowChanged();
      return true;
    }
  return false;
}

// Re-runs the group query. A `secilecek` of 0, or a key no longer listed, falls back to the first
// row; with no rows at all the handler still runs and empties the box, the key and the member
// grid.
void TfrmTamamlayici::gruplariYukle(qint64 secilecek) {
  db::Query q(m_conn, sql::basket::TamamlayiciGruplari);
  q.open();
  q.rowSet()->fetchAll();
  {
    // Blocked so that swapping the row set does not fire the row handler against a half-loaded
    // grid; the handler runs below once the selection is final.
    const QSignalBlocker b(grdTamamlayici);
    grdTamamlayici->setRowSet(q.rowSet());
    grdTamamlayici->model()->fetchAll();
  }
  if (secilecek == 0 || !grubaGit(secilecek)) {
    if (grdTamamlayici->rowCount() > 0) {
      const QSignalBlocker b(grdTamamlayici);
      grdTamamlayici->setCurrentCell(0, QStringLiteral("aciklama"));
    }
    grdTamamlayiciRowChanged();
  }
}

void TfrmTamamlayici::grdTamamlayiciRowChanged() {
  const int r = grdTamamlayici->currentRow();
  m_duzenlenenGrup = seciliGrup();
  edtAciklama->setText(r < 0 ? QString() : grdTamamlayici->model()->row(r).str(QStringLiteral("aciklama")));
  uyeleriYukle();
}

// Lists the members of the grid's current group, with key 0 when there is none. The current row
// becomes the last member whose trimmed code equals `secilecek`, ignoring case, or else the first
// row; for example, after saving "ab12", a listed "AB12 " is selected. The blocker covers the
// whole body, so the detail handler runs once, at the end.
void TfrmTamamlayici::uyeleriYukle(const QString& secilecek) {
  const qint64 id = seciliGrup();
  db::Query q(m_conn, sql::basket::TamamlayiciUyeleri);
  q.bind("tamamlayici_id", id);
  q.open();
  q.rowSet()->fetchAll();
  const QSignalBlocker b(grdTamamlayiciDetay);
  grdTamamlayiciDetay->setRowSet(q.rowSet());
  grdTamamlayiciDetay->model()->fetchAll();
  int sec = grdTamamlayiciDetay->rowCount() > 0 ? 0 : -1;
  for (int r = 0; r < grdTamamlayiciDetay->rowCount(); ++r)
    if (grdTamamlayiciDetay->model()->row(r).str(QStringLiteral("stok_kodu")).trimmed().compare(secilecek, Qt::CaseInsensitive) == 0)
      sec = r;
  if (sec >= 0) grdTamamlayiciDetay->setCurrentCell(sec, QStringLiteral("stok_kodu"));
  grdDetayRowChanged();
}

// The lookup's choice is read as a group number and looked for only among the listed groups; an
// empty choice changes nothing.
void TfrmTamamlayici::btnGrupRehberClick() {
  QString secilen;
  TRehber::RehberCreate(rbTamamlayici, false, secilen);
  if (!secilen.isEmpty()) grubaGit(secilen.toLongLong());
}

// Only the box's key is cleared: the grid's row stays, and with it the member grid and the group
// the member buttons work on.
void TfrmTamamlayici::btnGrupYeniClick() {
  m_duzenlenenGrup = 0;
  edtAciklama->clear();
  edtAciklama->setFocus();
}

void TfrmTamamlayici::btnGrupKaydetClick() {
  // A group without a description is refused without a word; the box keeps what was typed.
  if (edtAciklama->text().trimmed().isEmpty()) {
    edtAciklama->setFocus();
    return;
  }
  // A `m_duzenlenenGrup` of 0 inserts and any other value renames that group; the answer's id is
  // the saved group's key either way.
  const urun::Kayit k = urun::TamamlayiciGrupKaydet(m_conn, m_duzenlenenGrup, edtAciklama->text());
  if (k.sonuc != urun::KayitSonucu::Kaydedildi) {
    // Only Yok and Tekrar carry a text, so Reddedildi stays silent. Yok means the group went
    // meanwhile, so the list reloads from its first row.
    if (const QString m = urun::KayitMesaji(k.sonuc, false); !m.isEmpty()) MesajGoster(m, mtDikkat);
    if (k.sonuc == urun::KayitSonucu::Yok) gruplariYukle(0);
    return;
  }
  gruplariYukle(k.id);
}

void TfrmTamamlayici::btnGrupSilClick() {
  const qint64 id = seciliGrup();
  if (id == 0 || !OnayAl(QString::fromUtf8(kSilOnay))) return;
  // The count of deleted groups is not checked: a group that is already gone reloads the list just
  // the same.
  urun::TamamlayiciGrupSil(m_conn, id);
  gruplariYukle(0);
}

// The selected member's trimmed code becomes the one Kaydet replaces; with no row it is empty, and
// Kaydet then adds.
void TfrmTamamlayici::grdDetayRowChanged() {
  const int r = grdTamamlayiciDetay->currentRow();
  m_duzenlenenUye = r < 0 ? QString() : grdTamamlayiciDetay->model()->row(r).str(QStringLiteral("stok_kodu")).trimmed();
  edtStokKodu->setText(m_duzenlenenUye);
}

// Only the box changes, not m_duzenlenenUye, so saving afterwards replaces the member being edited
// with the looked-up code, or adds it when a new one was started.
void TfrmTamamlayici::btnStokRehberClick() {
  QString secilen;
  TRehber::RehberCreate(rbStok, false, secilen);
  if (!secilen.isEmpty()) edtStokKodu->setText(secilen);
}

void TfrmTamamlayici::btnUrunYeniClick() {
  if (seciliGrup() == 0) {
    MesajGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), mtDikkat);
    return;
  }
  m_duzenlenenUye.clear();
  edtStokKodu->clear();
  edtStokKodu->setFocus();
}

void TfrmTamamlayici::btnUrunKaydetClick() {
  const qint64 id = seciliGrup();
  if (id == 0) {
    MesajGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), mtDikkat);
    return;
  }
  const QString kod = edtStokKodu->text().trimmed();
  // The group is the left grid's current row, not m_duzenlenenGrup, so after Yeni Grup a member
  // still goes into the selected group.
  const urun::Kayit k = urun::TamamlayiciUrunKaydet(m_conn, id, m_duzenlenenUye, kod);
  if (k.sonuc != urun::KayitSonucu::Kaydedildi) {
    // An empty code or one not in the catalogue is refused without a word; the box keeps it.
    if (const QString m = urun::KayitMesaji(k.sonuc, false); !m.isEmpty()) MesajGoster(m, mtDikkat);
    // Yok means the record was deleted meanwhile, so the whole dialog reloads from the first
    // group; other refusals keep the typed code in the box for correcting.
    if (k.sonuc == urun::KayitSonucu::Yok) gruplariYukle(0);
    else edtStokKodu->setFocus();
    return;
  }
  uyeleriYukle(kod);
}

void TfrmTamamlayici::btnUrunSilClick() {
  const qint64 id = seciliGrup();
  if (id == 0 || grdTamamlayiciDetay->currentRow() < 0 || m_duzenlenenUye.isEmpty()) return;
  if (!OnayAl(QString::fromUtf8(kSilOnay))) return;
  urun::TamamlayiciUrunSil(m_conn, id, m_duzenlenenUye);
  uyeleriYukle();
}
