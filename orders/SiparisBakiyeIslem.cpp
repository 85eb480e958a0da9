/*
 * Turns balance rows into marking rows, adds up the open amount of the rows marked "SEVK", checks
 * a save and writes one mark per marked row in a single transaction. The dialog holds a copy of
 * those rows in `m_satirlar` and keeps it in step with the grid: the "İşlem" combo of a row writes
 * its `islem`, and an edited "Açıklama" cell writes its `aciklama`. Each combo change shows the
 * SEVK amount again. "Kaydet" first commits any note still being typed, then checks, asks for
 * confirmation, saves and closes with accept.
 */
#include "orders/SiparisBakiyeIslem.h"

#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "core/db/RowSet.h"
#include "orders/BakiyeSql.h"
#include "orders/IrsaliyeOlustur.h"
#include "ui/common/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace bakiye {

namespace {
// A column missing from the row set gives an empty QVariant instead of an index error, so the
// converters below get a null value for it.
QVariant alan(const db::RowSet& r, int row, const char* ad) {
  const int c = r.columnIndex(QString::fromLatin1(ad));
  return c < 0 ? QVariant() : r.value(row, c);
}
// The enum value is the grid column index, in the same order as the header labels in the
// constructor; reordering one without the other puts cells under the wrong heading.
enum Kolon { kTarih, kSiparis, kStok, kStokAdi, kUretici, kMarka, kDurum, kBakiye, kKalan, kIslem, kNetTutar, kAciklama };
// Notes are cut to this length twice: when a grid cell is edited and again when the mark is saved.
constexpr int kAciklamaUzunlugu = 200;
}  // namespace

// Makes one marking row per fetched row, in fetch order, with `islem` and `aciklama` empty so
// every row starts unmarked; the order and stock codes are trimmed because they are bound into the
// saved mark.
QVector<IsaretSatiri> isaretSatirlari(const db::RowSet& r) {
  QVector<IsaretSatiri> out;
  for (int i = 0; i < r.fetchedCount(); ++i) {
    IsaretSatiri s;
    s.tarih = db::value::dateTime(alan(r, i, "sthar_tarih"));
    s.fisNo = db::value::str(alan(r, i, "FISNO")).trimmed();
    s.stokKodu = db::value::str(alan(r, i, "stok_kodu")).trimmed();
    s.stokAdi = db::value::str(alan(r, i, "stok_Adi"));
    s.ureticiKodu = db::value::str(alan(r, i, "URETICI_KODU"));
    s.marka = db::value::str(alan(r, i, "MARKA"));
    s.stokDurum = db::value::str(alan(r, i, "STOK_DURUM"));
    s.bakiye = db::value::real(alan(r, i, "STOK_BAKIYE"));
    s.kalan = db::value::real(alan(r, i, "KALANMIK"));
    s.netTutar = db::value::real(alan(r, i, "NETTUTAR"));
    out << s;
  }
  return out;
}

// Only rows marked SEVK count; IPTAL and unmarked rows add nothing. Example: SEVK 100.50, IPTAL
// 40, SEVK 20 gives 120.50.
double sevkTutari(const QVector<IsaretSatiri>& satirlar) {
  double t = 0;
  for (const IsaretSatiri& s : satirlar)
    if (s.islem == QLatin1String("SEVK")) t += s.netTutar;
  return t;
}

// The loop ends at the first row that has an operation, and that row's note alone decides the
// result. A list with no marked row falls through to kIslemSecilmedi.
QString isaretSorunu(const QVector<IsaretSatiri>& satirlar) {
  for (const IsaretSatiri& s : satirlar) {
    if (s.islem.isEmpty()) continue;
    return s.aciklama.trimmed().isEmpty() ? QString::fromUtf8(kAciklamaYok) : QString();
  }
  return QString::fromUtf8(kIslemSecilmedi);
}

// The commit comes only after every marked row's insert has run, so the marks go in together. Each
// new mark gets durum "A" and the date `bugun`. The return value is the number of rows written;
// unmarked rows are skipped.
int isaretleriKaydet(db::Connection& conn, const TProgramUser& user, const QVector<IsaretSatiri>& satirlar,
                     const QDate& bugun) {
  db::Transaction tx(conn);
  int n = 0;
  for (const IsaretSatiri& s : satirlar) {
    if (s.islem.isEmpty()) continue;
    db::Query q(conn, sql::bakiye::IslemEkle);
    q.bind(QStringLiteral("cari_kod"), user.CariKodu)
        .bind(QStringLiteral("islem_tarih"), bugun)
        .bind(QStringLiteral("stok_kodu"), s.stokKodu)
        .bind(QStringLiteral("siparis_no"), s.fisNo)
        .bind(QStringLiteral("kalan_miktar"), s.kalan)
        .bind(QStringLiteral("islem"), s.islem)
        .bind(QStringLiteral("durum"), QStringLiteral("A"))
        .bind(QStringLiteral("ACIKLAMA"), s.aciklama.left(kAciklamaUzunlugu))
        .bind(QStringLiteral("KAYITID"), user.isSalesman() ? user.PlasiyerKodu : user.CariKodu)
        .bind(QStringLiteral("TERMINALNO"), user.TerninalNo);
    q.exec();
    ++n;
  }
  tx.commit();
  return n;
}

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(db::Connection& conn, const TProgramUser& user,
                                               const db::RowSet& bakiyeler, bool bakiyeGorunur, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_conn(conn), m_user(user), m_satirlar(isaretSatirlari(bakiyeler)) {
  setObjectName(QStringLiteral("TfrmSiparisBakiyeIslem"));
  setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
  resize(1100, 520);
  auto* l = new QVBoxLayout(this);
  m_lblTutar = new QLabel(this);
  m_lblTutar->setObjectName(QStringLiteral("lblTutar"));
  l->addWidget(m_lblTutar);
  m_grid = new QTableWidget(int(m_satirlar.size()), 12, this);
  m_grid->setObjectName(QStringLiteral("grdIslem"));
  m_grid->setHorizontalHeaderLabels({"Tarih", "Sipariş No", "Stok Kodu", "Stok Adı", "Üretici Kodu", "Marka", "Durumu",
                                     "Bakiye", "Kalan Miktar", "İşlem", "Net Tutar", "Açıklama"});
  m_grid->setColumnHidden(kNetTutar, true);
  m_grid->setColumnHidden(kBakiye, !bakiyeGorunur);
  // A default-constructed QLocale is the application's default locale. Balance and remaining
  // amounts are shown with no decimals, net amounts with two.
  const QLocale tr;
  for (int r = 0; r < m_satirlar.size(); ++r) {
    const IsaretSatiri& s = m_satirlar[r];
    auto salt = [&](int c, const QString& t) {
      auto* it = new QTableWidgetItem(t);
      it->setFlags(it->flags() & ~Qt::ItemIsEditable);
      m_grid->setItem(r, c, it);
    };
    salt(kTarih, s.tarih.date().toString(QStringLiteral("dd.MM.yyyy")));
    salt(kSiparis, s.fisNo);
    salt(kStok, s.stokKodu);
    salt(kStokAdi, s.stokAdi);
    salt(kUretici, s.ureticiKodu);
    salt(kMarka, s.marka);
    salt(kDurum, s.stokDurum);
    salt(kBakiye, tr.toString(s.bakiye, 'f', 0));
    salt(kKalan, tr.toString(s.kalan, 'f', 0));
    salt(kNetTutar, tr.toString(s.netTutar, 'f', 2));
    auto* islem = new QComboBox(m_grid);
    // The first entry has empty text and empty data and means "unmarked"; `satiriIsaretle` finds
    // it with an empty `islem`.
    islem->addItem(QString(), QString());
    islem->addItem(QStringLiteral("İptal Et"), QStringLiteral("IPTAL"));
    islem->addItem(QStringLiteral("Sevk Et"), QStringLiteral("SEVK"));
    // The lambda captures the row index `r`. This works because the grid rows stay in the same
    // order as `m_satirlar`.
    connect(islem, &QComboBox::currentIndexChanged, this, [this, r, islem] {
      m_satirlar[r].islem = islem->currentData().toString();
      tutariGoster();
    });
    m_grid->setCellWidget(r, kIslem, islem);
    // An empty item is created so note edits raise itemChanged, and so `satiriIsaretle` never
    // finds a null item.
    m_grid->setItem(r, kAciklama, new QTableWidgetItem(QString()));
  }
  connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
    if (it->column() != kAciklama) return;
    // Cutting the text here raises itemChanged once more. The second call finds at most 200
    // characters and stores the text without recursing again.
    if (it->text().size() > kAciklamaUzunlugu) it->setText(it->text().left(kAciklamaUzunlugu));
    m_satirlar[it->row()].aciklama = it->text();
  });
  m_grid->horizontalHeader()->setSectionResizeMode(kStokAdi, QHeaderView::Stretch);
  m_grid->setColumnWidth(kAciklama, 220);
  l->addWidget(m_grid, 1);
  auto* bb = new QDialogButtonBox(this);
  auto* kaydet = bb->addButton(QStringLiteral("Kaydet"), QDialogButtonBox::AcceptRole);
  kaydet->setObjectName(QStringLiteral("btnKaydet"));
  bb->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  // The accept signal is disconnected so the AcceptRole button does not close the dialog directly;
  // only btnKaydetClick accepts, after a successful save.
  disconnect(bb, &QDialogButtonBox::accepted, nullptr, nullptr);
  connect(kaydet, &QPushButton::clicked, this, [this] { btnKaydetClick(); });
  connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(bb);
  tutariGoster();
}

void TfrmSiparisBakiyeIslem::satiriIsaretle(int satir, const QString& islem, const QString& aciklama) {
  auto* c = qobject_cast<QComboBox*>(m_grid->cellWidget(satir, kIslem));
  // An unknown `islem` makes findData return -1. That empties the combo, whose invalid data
  // becomes an empty `islem`. Setting the note text goes through itemChanged, so it is stored and
  // cut like a typed note.
  c->setCurrentIndex(c->findData(islem));
  m_grid->item(satir, kAciklama)->setText(aciklama);
}

QVector<IsaretSatiri> TfrmSiparisBakiyeIslem::satirlar() const { return m_satirlar; }
QString TfrmSiparisBakiyeIslem::tutarMetni() const { return m_lblTutar->text(); }

void TfrmSiparisBakiyeIslem::tutariGoster() {
  m_lblTutar->setText(QString::fromUtf8(kSecilenTutar) + tutarYazisi(sevkTutari(m_satirlar), 'f', 2));
}

void TfrmSiparisBakiyeIslem::btnKaydetClick() {
  // A note reaches `m_satirlar` only through itemChanged, which fires when the open editor is
  // closed. Without this step a note still being typed would fail the check.
  m_grid->setCurrentIndex(QModelIndex());  // a note still being typed is taken
  const QString sorun = isaretSorunu(m_satirlar);
  if (!sorun.isEmpty()) {
    MesajGoster(sorun, mtDikkat);
    return;
  }
  if (!OnayAl(QString::fromUtf8(kIsaretOnay))) return;
  // The dialog is accepted only after the save call returns; the count of marks written is not
  // used.
  isaretleriKaydet(m_conn, m_user, m_satirlar);
  accept();
}

}  // namespace bakiye
