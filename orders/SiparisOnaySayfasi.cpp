/*
 * Builds the approval queue's page: buttons and check boxes above a footer-summed grid whose
 * context menu gets three extra actions. yenile compares the server's signature and the filter it
 * was read with against the last ones, and reads the queue only on a difference or when forced.
 * The selected and focused orders are carried across a read by order number. uyariKontrol then
 * asks uyariGerekir whether to ring and emits kuyrukAcildi after a read. The row actions first
 * check that a focused row exists; opening an order and locking re-read the queue afterwards.
 */
#include "orders/SiparisOnaySayfasi.h"

#include "core/ProgramUser.h"
#include "orders/HataAciklama.h"
#include "orders/SiparisDurumu.h"
#include "orders/SiparisKilidi.h"
#include "orders/SiparisKilit.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace siparis {

namespace {

// The column the order number is read from throughout the page.
const QString kNo = QStringLiteral("siparis_no");

// KILIT_SEBEP stays hidden and only feeds the lock column's hover text.
QVector<grid::GridColumn> kuyrukKolonlari() {
  using grid::ColumnKind;
  using grid::GridColumn;
  const QString kilitAlani = QStringLiteral("kilitli");
  return {
      GridColumn{QStringLiteral("KILIT_SEBEP"), QStringLiteral("Sebep"), 120}.hidden(),
      GridColumn{kNo, QStringLiteral("Sipariş No"), 70, ColumnKind::Integer}.sumBy(grid::SumKind::Count),
      {QStringLiteral("SUBEADI"), QStringLiteral("Sevkiyat Yeri"), 100},
      GridColumn{QStringLiteral("tarih"), QStringLiteral("Sipariş Tarihi"), 140, ColumnKind::DateTime},
      {QStringLiteral("SEVKTIPI"), QStringLiteral("Bakiye Takip"), 85},
      {QStringLiteral("SEVKFIRMA"), QStringLiteral("Sevk Firma"), 130},
      // Every lock value other than "H" counts as locked and shows the picture.
      GridColumn{kilitAlani, QStringLiteral("Kilit"), 40, ColumnKind::IconByCode}
          .withIcons({{QStringLiteral("E"), {TSiparisOnaySayfasi::kilitResmi(), {}}}})
          .computedBy([kilitAlani](const grid::GridRow& r) {
            // The raw value is reduced to "E" or "H" through kilitli(), so one icon entry covers
            // every locked value.
            return QVariant(kilitli(r.str(kilitAlani)) ? QStringLiteral("E") : QStringLiteral("H"));
          })
          .withHint([kilitAlani](const grid::GridRow& r) {
            // The reason appears as hover text only on locked rows.
            return kilitli(r.str(kilitAlani)) ? r.str(QStringLiteral("KILIT_SEBEP")) : QString();
          }),
      {QStringLiteral("cari_kodu"), QStringLiteral("Cari Kodu"), 90},
      {QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 80},
      GridColumn{QStringLiteral("KALEMADEDI"), QStringLiteral("Kalem Adedi"), 80, ColumnKind::Integer},
      {QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 90},
      {QStringLiteral("muhasebe_onay"), QStringLiteral("Muhasebe Onay"), 100, ColumnKind::Flag},
      {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220},
      {QStringLiteral("ILCE"), QStringLiteral("İlçe"), 80},
      {QStringLiteral("IL"), QStringLiteral("İl"), 80},
      GridColumn{QStringLiteral("genel_toplam"), QStringLiteral("Tutar"), 90, ColumnKind::Money}
          .withFormat(QStringLiteral(",0.00;-,0.00"))
          .sumBy(grid::SumKind::Sum),
      {QStringLiteral("siparis_not"), QStringLiteral("Siparis Not"), 150},
      {QStringLiteral("IS_NOT"), QStringLiteral("Not ?"), 40, ColumnKind::Flag},
      GridColumn{QStringLiteral("ONAYLANMIS"), QStringLiteral("İşlem Durumu"), 110}.computedBy(
          [](const grid::GridRow& r) { return QVariant(durumBasligi(r.str(QStringLiteral("ONAYLANMIS")))); }),
      {QStringLiteral("YETKILI"), QStringLiteral("Bilgi"), 120},
  };
}

// Check boxes start checked, so sound, message and the locked-orders filter are on until the user
// clears them.
QCheckBox* isaretli(const char* ad, const char* baslik) {
  auto* c = new QCheckBox(QString::fromUtf8(baslik));
  c->setObjectName(QLatin1String(ad));
  c->setChecked(true);
  return c;
}

QPushButton* dugme(const char* ad, const char* baslik) {
  auto* b = new QPushButton(QString::fromUtf8(baslik));
  b->setObjectName(QLatin1String(ad));
  return b;
}

}  // namespace

QIcon TSiparisOnaySayfasi::kilitResmi() {
  // A padlock drawn once: body, shackle and keyhole.
  static const QIcon resim = [] {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 2));
    // Angles are in sixteenths of a degree: 0 to 180*16 is the upper half arc, which forms the
    // shackle.
    g.drawArc(QRectF(4, 1.5, 8, 9), 0, 180 * 16);
    g.drawLine(QPointF(4, 6), QPointF(4, 8));
    g.drawLine(QPointF(12, 6), QPointF(12, 8));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 150, 30));
    // The body is drawn after the shackle, so it covers the lower ends of the shackle's legs.
    g.drawRoundedRect(QRectF(2, 7, 12, 8), 1.5, 1.5);
    g.setBrush(QColor(60, 40, 10));
    g.drawEllipse(QRectF(7, 9.5, 2, 2));
    g.drawRect(QRectF(7.5, 11, 1, 2.5));
    return QIcon(p);
  }();
  return resim;
}

TSiparisOnaySayfasi::TSiparisOnaySayfasi(db::Connection& conn, const TProgramUser& user, TPropertyStore* store,
                                         QWidget* parent)
    : QWidget(parent), m_conn(conn), m_user(user) {
  setObjectName(QStringLiteral("pnlSiparisOnay"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(2, 2, 2, 2);
  auto* ust = new QHBoxLayout;
  m_btnSiparisAc = dugme("btnSiparisAc", "Sipariş Aç");
  m_btnYenile = dugme("btnYenile", "Yenile");
  m_btnKilitle = dugme("btnKilitle", "Kilitle / Aç");
  m_chkSes = isaretli("chkSes", "Ses");
  m_chkMesaj = isaretli("chkMesaj", "Mesaj");
  m_chkKilitliGelmesin = isaretli("chkKilitliGelmesin", "Kilitliler Gelmesin");
  for (QWidget* w : {static_cast<QWidget*>(m_btnSiparisAc), static_cast<QWidget*>(m_btnYenile),
                     static_cast<QWidget*>(m_btnKilitle), static_cast<QWidget*>(m_chkSes),
                     static_cast<QWidget*>(m_chkMesaj), static_cast<QWidget*>(m_chkKilitliGelmesin)})
    ust->addWidget(w);
  ust->addStretch(1);
  l->addLayout(ust);

  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdSiparisOnay"));
  m_grid->setColumns(kuyrukKolonlari());
  m_grid->setFooterVisible(true);
  // The column layout is stored in `store` under the grid's name.
  m_grid->rememberLayout(QStringLiteral("grdSiparisOnay"), store);
  // Extended row selection lets the list transfer work on several orders at once.
  m_grid->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_grid->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->addWidget(m_grid, 1);

  QMenu* menu = m_grid->contextMenu();
  // This is the grid's own first action, or null on an empty menu. With null, insertActions
  // appends, and the separator is added only when there is an action to separate from.
  QAction* ilk = menu->actions().value(0);
  m_mnHataGoster = new QAction(QStringLiteral("Hata  Göster"), this);
  m_mnHataGoster->setObjectName(QStringLiteral("mnHataGoster"));
  m_mnNetsiseAktar = new QAction(QStringLiteral("Netsis'e Aktar ve Yazdır"), this);
  m_mnNetsiseAktar->setObjectName(QStringLiteral("mnNetsiseAktar"));
  m_mnCariKopyala = new QAction(QStringLiteral("Cari Kodu kopyala"), this);
  m_mnCariKopyala->setObjectName(QStringLiteral("mnCariKoduKopyala"));
  menu->insertActions(ilk, {m_mnHataGoster, m_mnNetsiseAktar, m_mnCariKopyala});
  if (ilk) menu->insertSeparator(ilk);

  connect(m_btnSiparisAc, &QPushButton::clicked, this, &TSiparisOnaySayfasi::btnSiparisAcClick);
  connect(m_btnYenile, &QPushButton::clicked, this, &TSiparisOnaySayfasi::kuyruguAc);
  connect(m_btnKilitle, &QPushButton::clicked, this, &TSiparisOnaySayfasi::btnKilitleClick);
  // Double-clicking any cell acts like "Sipariş Aç".
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int, const QString&) { btnSiparisAcClick(); });
  connect(m_mnHataGoster, &QAction::triggered, this, &TSiparisOnaySayfasi::mnHataGosterClick);
  // When the transfer hook is unset, the action does nothing.
  connect(m_mnNetsiseAktar, &QAction::triggered, this, [this] {
    if (listeAktar) listeAktar();
  });
  connect(m_mnCariKopyala, &QAction::triggered, this, &TSiparisOnaySayfasi::mnCariKoduKopyalaClick);
}

// No row set yet, before the first reading, counts as empty.
bool TSiparisOnaySayfasi::satirVar() const { return m_grid->rowSet() && m_grid->rowCount() > 0; }

int TSiparisOnaySayfasi::odakSiparisNo() const {
  const int r = m_grid->currentRow();
  return r < 0 ? 0 : m_grid->model()->row(r).integer(kNo);
}

QList<TSiparisOnaySayfasi::SeciliSatir> TSiparisOnaySayfasi::seciliSatirlar() const {
  QList<SeciliSatir> l;
  if (!satirVar()) return l;
  // Each selected row contributes its number and raw lock value unprocessed, for the transfer to
  // judge.
  for (const QModelIndex& i : m_grid->view()->selectionModel()->selectedRows()) {
    const grid::GridRow r = m_grid->model()->row(i.row());
    l.append({r.integer(kNo), r.str(QStringLiteral("kilitli"))});
  }
  return l;
}

QList<int> TSiparisOnaySayfasi::seciliSiparisNolari() const {
  QList<int> l;
  for (const SeciliSatir& s : seciliSatirlar()) l << s.siparisNo;
  // Sorting makes the result independent of the order in which rows were selected.
  std::sort(l.begin(), l.end());
  return l;
}

void TSiparisOnaySayfasi::siparisleriSec(const QList<int>& siparisNolari, int odakSiparisNo) {
  QItemSelectionModel* sm = m_grid->view()->selectionModel();
  // The old selection is cleared first, so orders that left the queue end up unselected; on an
  // empty grid nothing is selected.
  sm->clearSelection();
  if (!satirVar()) return;
  // A set lookup keeps the pass over the rows linear.
  const QSet<int> secilecek(siparisNolari.begin(), siparisNolari.end());
  int odak = -1;
  QItemSelection secim;
  for (int r = 0; r < m_grid->rowCount(); ++r) {
    const int no = m_grid->model()->row(r).integer(kNo);
    if (no == odakSiparisNo) odak = r;
    // Only column 0 of each matching row goes into the selection; the Rows flag used below widens
    // it to the full row.
    if (secilecek.contains(no)) secim.select(m_grid->model()->index(r, 0), m_grid->model()->index(r, 0));
  }
  // NoUpdate moves the focus without touching the selection, which is applied next. Example:
  // focused order 1042, now at row 3, makes row 3 current even if it is not selected.
  if (odak >= 0) sm->setCurrentIndex(m_grid->model()->index(odak, m_grid->columnIndex(kNo)), QItemSelectionModel::NoUpdate);
  sm->select(secim, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool TSiparisOnaySayfasi::yenile(bool zorla) {
  // The filter is read at refresh time. Nothing here reacts to toggling the box; the next refresh
  // picks up the change.
  const bool kilitsiz = m_chkKilitliGelmesin->isChecked();
  // Without the signature (a server without its procedure) every refresh reads the queue.
  std::optional<KuyrukImzasi> imza;
  // Once the signature call has returned nothing, it is never asked again for this page's
  // lifetime.
  if (!m_imzaYok) {
    imza = kuyrukImzasi(m_conn, kilitsiz);
    m_imzaYok = !imza;
  }
  // The read is skipped only when it is not forced, both signatures exist, they are equal, and the
  // filter is unchanged. Example: 12 rows, last order 5031 and the same change count under the
  // same filter gives no read and returns false. Toggling the filter forces a read even with equal
  // numbers.
  if (!zorla && imza && m_imza && *m_imza == *imza && m_imzaKilitsiz == kilitsiz) return false;
  // Selection and focus are captured before setRowSet replaces the rows and loses them.
  const QList<int> secili = seciliSiparisNolari();
  const int odak = odakSiparisNo();
  db::RowSetPtr satirlar = kuyrukOku(m_conn, kilitsiz);
  m_grid->setRowSet(satirlar);
  siparisleriSec(secili, odak);
  // The signature is stored only after a successful read. If kuyrukOku throws, the old signature
  // stays, so the next tick sees a difference and reads again.
  m_imza = imza;
  m_imzaKilitsiz = kilitsiz;
  return true;
}

void TSiparisOnaySayfasi::uyariKontrol(bool degisti) {
  UyariDurumu d;
  // Unset hooks count as false. Then the program counts as inactive and the queue as hidden, so a
  // changed, non-empty queue rings.
  d.programAktif = programAktif && programAktif();
  d.kuyrukGorunur = kuyrukGorunur && kuyrukGorunur();
  d.satirSayisi = satirVar() ? m_grid->rowCount() : 0;
  d.degisti = degisti;
  const bool uyar = uyariGerekir(d);
  if (uyar) {
    if (m_chkSes->isChecked() && sesCal) sesCal();
    // Sound and message are each gated by their check box and hook, but uyar ignores both. So
    // kuyrukAcildi can report true while neither played.
    if (m_chkMesaj->isChecked() && uyariGoster) uyariGoster(uyariMetni(*m_grid->rowSet()), d.satirSayisi);
  }
  // Emitted only after an actual read; a tick that found the signature unchanged emits nothing.
  if (degisti) emit kuyrukAcildi(d.satirSayisi, uyar);
}

void TSiparisOnaySayfasi::tmrSiparisOnayTimer() {
  try {
    // yenile(false) reads only on a changed signature, and its result tells uyariKontrol whether
    // ringing is considered at all.
    uyariKontrol(yenile(false));
  } catch (const std::exception&) {
    // The next tick tries again; the queue keeps what it showed.
  }
}

void TSiparisOnaySayfasi::kuyruguAc() {
  // A forced read passes degisti as true, so even an unchanged queue can ring if rows wait and the
  // user is elsewhere.
  uyariKontrol(yenile(true));
}

void TSiparisOnaySayfasi::btnSiparisAcClick() {
  if (!satirVar() || m_grid->currentRow() < 0) return;
  const int no = odakSiparisNo();
  // The row may be a minute old: the lock is read again from the order itself.
  if (acmaEngeli(m_conn, no, m_user.KullaniciKodu).engel) {
    MesajGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), mtDikkat);
    return;
  }
  if (siparisAc) siparisAc(no);
  // The queue is re-read after the detail hook returns, since the order may have changed there.
  kuyruguAc();
}

void TSiparisOnaySayfasi::btnKilitleClick() {
  if (!satirVar() || m_grid->currentRow() < 0) return;
  const grid::GridRow r = m_grid->currentRowData();
  // The lock form gets the row's current lock value, number and lock explanation; after it closes
  // the queue is re-read by force.
  TfrmSiparisKilit frm(m_conn, m_user.KullaniciKodu, r.str(QStringLiteral("kilitli")), r.integer(kNo),
                       r.str(QStringLiteral("KILIT_ACIKLAMA")), this);
  execModal(frm);
  kuyruguAc();
}

void TSiparisOnaySayfasi::mnHataGosterClick() {
  if (!satirVar() || m_grid->currentRow() < 0) return;
  const grid::GridRow r = m_grid->currentRowData();
  // Only rows in state "X", a failed transfer, have an error to show; any other row does nothing.
  if (r.str(QStringLiteral("ONAYLANMIS")).trimmed().toUpper() != QLatin1String("X")) return;
  TfrmHataAciklama frm(m_conn, r.integer(kNo), r.str(QStringLiteral("HATAACK")), this);
  execModal(frm);
}

void TSiparisOnaySayfasi::mnCariKoduKopyalaClick() {
  if (!satirVar() || m_grid->currentRow() < 0) return;
  // Copies the customer code of the focused row, not of the whole selection.
  QApplication::clipboard()->setText(m_grid->currentRowData().str(QStringLiteral("cari_kodu")));
}

}  // namespace siparis
