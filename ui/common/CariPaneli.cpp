/*
 * Builds the salesman's customer panel. Buttons choose a list mode, CariListesiSorgusu assembles
 * the statement for that mode, and CariListesiYukle runs it into a grid shown as cards. The mode
 * is kept only in the "tag" properties of three buttons, so modAyarla must run before each load.
 * CariKartDelegate paints each row of the grid's model as a card and sizes it from the same widths
 * it paints with, letting the name wrap over up to four lines. A double-click on a card loads that
 * customer and then runs TCariSecimi's after-selection steps.
 */
#include "ui/common/CariPaneli.h"

#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/CariSecimi.h"
#include "ui/common/CommonSql.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <iterator>

namespace {

const char* const kTutarFormati = ",0.00;-,0.00";

// The rows of a card: caption and field; the name wraps.
struct KartSatiri {
  const char* baslik;
  const char* alan;
};
// Order matters: paint right-aligns every row from index 3 on, so the two amounts must stay last,
// and kIsimSatiri must keep pointing at the name.
const KartSatiri kKart[] = {{"Cari Kod", "CARI_KOD"},
                            {"Cari İsim", "CARI_ISIM"},
                            {"Koşul Kodu", "KOSUL_KODU"},
                            {"Bakiye", "BAKIYE"},
                            {"Vadesi Geçmiş", "GECIKME"}};
constexpr int kIsimSatiri = 1;
// kBosluk is the padding inside a card; kIsimSatirSiniri caps the wrapped name at four text lines.
constexpr int kBosluk = 4, kIsimSatirSiniri = 4;

// Paints one customer as a card of captioned rows, over the grid's model.
class CariKartDelegate : public QStyledItemDelegate {
 public:
  // The captions' column: as wide as the longest caption in bold.
  static int baslikGenisligi(const QFont& font) {
    QFont kalin = font;
    kalin.setBold(true);
    const QFontMetrics fm(kalin);
    int w = 0;
    for (const KartSatiri& s : kKart) w = qMax(w, fm.horizontalAdvance(QString::fromUtf8(s.baslik)));
    // Adds a 6-pixel gap between the caption column and the values.
    return w + 6;
  }

  explicit CariKartDelegate(QListView* view) : QStyledItemDelegate(view), m_view(view) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Values are read by column name through the grid's model; with any other model the card
    // paints nothing.
    const auto* model = qobject_cast<const grid::GridModel*>(index.model());
    if (!model) return;
    p->save();
    // The card is laid out for the same width as its size was worked out for.
    const QRect kart(option.rect.left() + 2, option.rect.top() + 2, kartGenisligi() - 4, option.rect.height() - 4);
    const bool secili = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    p->setPen(pal.color(QPalette::Mid));
    p->setBrush(secili ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    p->drawRoundedRect(kart, 3, 3);
    const QColor yazi = secili ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
    const QFontMetrics fm(option.font);
    const int baslik = baslikGenisligi(option.font);
    int y = kart.top() + kBosluk;
    const int degerSol = kart.left() + kBosluk + baslik;
    const int degerGenisligi = degerAlani(option.font);
    for (int i = 0; i < int(std::size(kKart)); ++i) {
      const QString deger = model->displayText(index.row(), model->columnIndex(QLatin1String(kKart[i].alan)));
      // Each row is as tall as sizeHint measured it, so the drawn rows fill exactly the height
      // reserved for the card.
      const int yukseklik = satirYuksekligi(fm, i, deger, degerGenisligi);
      QFont kalin = option.font;
      kalin.setBold(true);
      p->setFont(kalin);
      p->setPen(yazi);
      p->drawText(QRect(kart.left() + kBosluk, y, baslik - 2, fm.height()), Qt::AlignLeft | Qt::AlignTop,
                  QString::fromUtf8(kKart[i].baslik));
      p->setFont(option.font);
      int hizalama = int(i >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;  // amounts to the right
      // Only the name wraps; every other row gets one text line of height.
      if (i == kIsimSatiri) hizalama |= Qt::TextWordWrap;
      p->drawText(QRect(degerSol, y, degerGenisligi, yukseklik), hizalama, deger);
      y += yukseklik;
    }
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto* model = qobject_cast<const grid::GridModel*>(index.model());
    const QFontMetrics fm(option.font);
    // The height starts with the padding above and below plus the 4-pixel inset of the card.
    // Example: five one-line rows at a font height of 16 give 8 + 4 + 80 = 92.
    int yukseklik = 2 * kBosluk + 4;
    const int degerGenisligi = degerAlani(option.font);
    for (int i = 0; i < int(std::size(kKart)); ++i) {
      // Without a grid model every value is empty, and each row still takes one line, because the
      // name's height is bounded below by one line.
      const QString deger =
          model ? model->displayText(index.row(), model->columnIndex(QLatin1String(kKart[i].alan))) : QString();
      yukseklik += satirYuksekligi(fm, i, deger, degerGenisligi);
    }
    return {kartGenisligi(), yukseklik};
  }

 private:
  // This is the viewport width less the spacing on both sides and 2 more pixels, never under 120.
  // Example: a 200-pixel viewport with spacing 2 gives 200 - 4 - 2 = 194.
  int kartGenisligi() const { return qMax(120, m_view->viewport()->width() - 2 * m_view->spacing() - 2); }
  // Width of the values beside the captions.
  int degerAlani(const QFont& font) const { return kartGenisligi() - 4 - 2 * kBosluk - baslikGenisligi(font); }

  static int satirYuksekligi(const QFontMetrics& fm, int satir, const QString& deger, int genislik) {
    if (satir != kIsimSatiri) return fm.height();
    // The name is measured in a box the width of the value column (at least 10) and tall enough
    // not to limit it. The result is then held between one line and kIsimSatirSiniri lines.
    const QRect r = fm.boundingRect(QRect(0, 0, qMax(10, genislik), 1000), Qt::TextWordWrap, deger);
    return qBound(fm.height(), r.height(), kIsimSatirSiniri * fm.height());
  }

  QListView* m_view;
};

}  // namespace

DinamikSorgu CariListesiSorgusu(CariListeModu mod, const QString& araMetni, int vade, const QString& dbFilter,
                                const QString& kisit) {
  using namespace sql::common;
  QString metin, standin;
  auto ekle = [&](const db::Statement& parca) {
    metin += QString::fromUtf8(parca.sql);
    standin += QString::fromUtf8(parca.standin ? parca.standin : parca.sql);
  };
  QVariantMap parametreler{{QStringLiteral("VADE"), vade}};
  ekle(CariListesi);
  switch (mod) {
    case CariListeModu::Sepet: ekle(CariListesiSepet); break;
    case CariListeModu::Online:
      ekle(CariListesiOnline);
      parametreler.insert(QStringLiteral("DBFILTER"), dbFilter);
      break;
    case CariListeModu::Ara:
      ekle(CariListesiAra);
      // The typed text goes in as a pattern built by IcerirDeseni and bound as a parameter, not
      // spliced into the SQL.
      parametreler.insert(QStringLiteral("ARA"), IcerirDeseni(araMetni));
      break;
    // Tumu adds no condition, so the list holds every customer the restriction allows.
    case CariListeModu::Tumu: break;
  }
  // The restriction is raw SQL text, placed after the mode's condition and before the ordering.
  metin += kisit;
  standin += kisit;
  ekle(CariListesiSira);
  DinamikSorgu s(CariListesi.name, metin, standin);
  s.parametreler = parametreler;
  return s;
}

TCariPaneli::TCariPaneli(db::Connection& baglanti, TProgramUser& user, const TProperties& props, QWidget* parent)
    : QFrame(parent), m_baglanti(baglanti), m_user(user), m_props(props) {
  setObjectName(QStringLiteral("pnlCari"));
  setFixedWidth(210);
  setFrameShape(QFrame::StyledPanel);

  auto dugme = [this](const char* ad, const char* baslik) {
    auto* b = new QPushButton(QString::fromUtf8(baslik), this);
    b->setObjectName(QLatin1String(ad));
    // Every button starts at tag 0, which mod() reads as Tumu.
    b->setProperty("tag", 0);
    b->setAutoDefault(false);
    return b;
  };
  m_btnTumu = dugme("btnTumu", "Tümü");
  m_btnSepet = dugme("btnSepet", "Sepet");
  m_btnOnline = dugme("btnOnline", "Online");
  m_btnAra = dugme("btnAra", "Ara");
  m_edtAra = new QLineEdit(this);
  m_edtAra->setObjectName(QStringLiteral("edtAra"));
  m_edtAra->setAccessibleName(QStringLiteral("Cari Ara"));  // the box has no caption; its button says "Ara"

  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdCari"));
  m_grid->setColumns({
      {QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 80},
      {QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 160},
      {QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 60},
      grid::GridColumn{QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), 80, grid::ColumnKind::Money}.withFormat(
          QLatin1String(kTutarFormati)),
      grid::GridColumn{QStringLiteral("GECIKME"), QStringLiteral("Vadesi Geçmiş"), 80, grid::ColumnKind::Money}
          .withFormat(QLatin1String(kTutarFormati)),
  });
  m_grid->setGridStyle(AnaPencereGridStili(&props));
  // With no grid size and non-uniform item sizes, each card takes the height that the delegate's
  // sizeHint returns. Adjust lays the cards out again whenever the view resizes.
  m_grid->setCardView(true);
  QListView* kartlar = m_grid->cardView();
  kartlar->setViewMode(QListView::ListMode);
  kartlar->setGridSize(QSize());
  kartlar->setUniformItemSizes(false);
  kartlar->setSpacing(2);
  kartlar->setResizeMode(QListView::Adjust);
  kartlar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kartlar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // the cards' width never changes under them
  kartlar->setItemDelegate(new CariKartDelegate(kartlar));

  m_lblKayit = new QLabel(this);
  m_lblKayit->setObjectName(QStringLiteral("lblKayit"));
  m_lblKayit->setAlignment(Qt::AlignCenter);

  auto* ust = new QGridLayout;
  ust->setSpacing(2);
  ust->addWidget(m_btnTumu, 0, 0);
  ust->addWidget(m_btnSepet, 0, 1);
  ust->addWidget(m_btnOnline, 0, 2);
  auto* ara = new QHBoxLayout;
  ara->setSpacing(2);
  ara->addWidget(m_edtAra, 1);
  ara->addWidget(m_btnAra);
  ust->addLayout(ara, 1, 0, 1, 3);
  auto* lyt = new QVBoxLayout(this);
  lyt->setContentsMargins(3, 3, 3, 3);
  lyt->setSpacing(3);
  lyt->addLayout(ust);
  lyt->addWidget(m_grid, 1);
  lyt->addWidget(m_lblKayit);

  connect(m_btnTumu, &QPushButton::clicked, this, &TCariPaneli::btnTumuClick);
  connect(m_btnSepet, &QPushButton::clicked, this, &TCariPaneli::btnSepetClick);
  connect(m_btnOnline, &QPushButton::clicked, this, &TCariPaneli::btnOnlineClick);
  connect(m_btnAra, &QPushButton::clicked, this, &TCariPaneli::btnAraClick);
  // Enter in the box searches just as the button does, including the check for an empty box.
  connect(m_edtAra, &QLineEdit::returnPressed, this, &TCariPaneli::btnAraClick);
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, [this](int row, const QString&) { grdCariCellDblClick(row); });
  connect(m_grid, &grid::Grid::currentRowChanged, this, &TCariPaneli::kayitBilgisiGuncelle);
  // Before any load this shows "Kayıt 0 / 0".
  kayitBilgisiGuncelle();
}

CariListeModu TCariPaneli::mod() const {
  // modAyarla leaves at most one of these tags at 1; when none is set, the mode is Tumu.
  if (m_btnSepet->property("tag").toInt() == 1) return CariListeModu::Sepet;
  if (m_btnOnline->property("tag").toInt() == 1) return CariListeModu::Online;
  if (m_btnAra->property("tag").toInt() == 1) return CariListeModu::Ara;
  return CariListeModu::Tumu;
}

void TCariPaneli::modAyarla(QPushButton* secilen) {
  // A nullptr argument clears all three tags, which is the Tumu mode; the Tümü button's own tag is
  // never read.
  for (QPushButton* b : {m_btnSepet, m_btnOnline, m_btnAra}) b->setProperty("tag", b == secilen ? 1 : 0);
}

void TCariPaneli::CariListesiYukle() {
  // Without the option the call returns before touching the grid, so the rows already shown stay.
  if (!m_props.SepetRehber_HizliCari) return;
  const DinamikSorgu s =
      CariListesiSorgusu(mod(), m_edtAra->text(), m_props.Vade_GecmisGun, m_props.KDatabase, m_user.kisitText());
  db::Query q(m_baglanti, s.statement());
  s.parametreleriBagla(q);
  // The grid is cleared before the query opens, so if the open throws, the old list is no longer
  // shown.
  m_grid->clear();
  q.open();
  m_grid->setRowSet(q.rowSet());
  m_grid->model()->fetchAll();  // the navigator counts every customer of the list
  // Only a non-empty list gets a current row; an empty one leaves none, and the label then reads
  // "Kayıt 0 / N".
  if (m_grid->rowCount() > 0) m_grid->setCurrentCell(0, QStringLiteral("CARI_KOD"));
  kayitBilgisiGuncelle();
}

void TCariPaneli::btnTumuClick() {
  modAyarla(nullptr);
  CariListesiYukle();
}

void TCariPaneli::btnSepetClick() {
  modAyarla(m_btnSepet);
  CariListesiYukle();
}

void TCariPaneli::btnOnlineClick() {
  modAyarla(m_btnOnline);
  CariListesiYukle();
}

void TCariPaneli::btnAraClick() {
  // An empty box leaves both the mode and the list unchanged.
  if (m_edtAra->text().isEmpty()) return;
  modAyarla(m_btnAra);
  CariListesiYukle();
}

void TCariPaneli::grdCariCellDblClick(int row) {
  // Rows outside the grid are ignored.
  if (row < 0 || row >= m_grid->rowCount()) return;
  const QString kod = m_grid->model()->row(row).str(QStringLiteral("CARI_KOD"));
  // The customer is loaded into the user first, because SecimSonrasi reads the loaded Durumu to
  // choose the lock message.
  MusteriYukle(m_baglanti, m_user, kod);
  TCariSecimi::SecimSonrasi(m_user);
}

QString TCariPaneli::kayitBilgisi() const { return m_lblKayit->text(); }

void TCariPaneli::kayitBilgisiGuncelle() {
  const int n = m_grid->rowCount();
  const int r = m_grid->currentRow();
  // The row is shown 1-based, and 0 when there is no current row. Example: the third of 12 rows
  // reads "Kayıt 3 / 12".
  m_lblKayit->setText(QStringLiteral("Kayıt %1 / %2").arg(r < 0 ? 0 : r + 1).arg(n));
}
