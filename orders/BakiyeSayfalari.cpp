/*
 * Builds the order-balance pages into the tabs and tab widgets given in BakiyeYerleri. These are
 * the order balance tab with a date range; the sales support tabs (three window buttons, balance
 * operations, ready to ship, not shippable); and the salesman tabs. TBakiyeDenetcisi creates the
 * list pages, handles their double clicks and menu actions, and reaches the rest of the window
 * only through the callbacks in BakiyeYerleri. Each part is built only when its place is given.
 * Lists reload through yenile, which shows an exception as a message. irsaliyeAcici and
 * kapatmaAcici are replaceable openers used by the operations list.
 */
#include "orders/BakiyeSayfalari.h"

#include "core/AppContext.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "orders/SiparisBakiyeIslem.h"
#include "orders/SiparisBirlestirme.h"
#include "orders/SiparisKapatma.h"
#include "ui/common/Formats.h"
#include "ui/common/ListPage.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bakiye {

namespace {
using K = grid::ColumnKind;
using grid::GridColumn;
using grid::SumKind;

// A 105-wide quantity column; with topla it is formatted as a whole number with thousands grouping
// and summed.
GridColumn miktar(const char* alan, const char* baslik, bool topla = false) {
  GridColumn c{alan, baslik, 105, K::Quantity};
  if (topla) c.withFormat(QStringLiteral("###,##0")).sumBy(SumKind::Sum);
  return c;
}
// The money version of miktar(): the same width, two decimals when summed.
GridColumn tutar(const char* alan, const char* baslik, bool topla = false) {
  GridColumn c{alan, baslik, 105, K::Money};
  if (topla) c.withFormat(QStringLiteral("###,##0.00")).sumBy(SumKind::Sum);
  return c;
}

void sekmeyeKoy(QWidget* tab, QWidget* w) {
  // Reuses the tab's layout if it has one, otherwise gives the tab a vertical layout; margins are
  // zeroed either way.
  auto* l = tab->layout() ? tab->layout() : new QVBoxLayout(tab);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(w);
}

// Blank or whitespace text becomes a null QVariant, anything else its trimmed form, so an empty
// salesman code is not bound as text.
QVariant yoksaBos(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed()); }

// The columns the two staff shipping lists share up to "Kod 3".
QVector<GridColumn> sevkKolonlari() {
  return {{"kod1", "Bölge", 80}, {"PLASIYER_KODU", "Plasiyer Kodu", 90}, {"CARI_KOD", "Cari Kod", 90},
          {"CARI_ISIM", "Cari İsim", 180}, {"fisno", "Siparis No", 130}, {"TARIH", "Tarih", 80, K::Date},
          {"STOK_KODU", "Stok Kodu", 110}, {"STOK_ADI", "Stok Adı", 180}, {"URETICI_KODU", "Üretici Kodu", 90},
          {"MARKA", "Marka", 80}, {"GRUP_KODU", "Grup Kodu", 70}, {"KOD_1", "Kod 1", 50}, {"KOD_2", "Kod 2", 50},
          {"KOD_3", "Kod 3", 50}};
}

// A pop-up window of one list with "Tamam".
void listePenceresi(db::Connection& conn, const QString& baslik, ListPageSpec spec, QWidget* parent) {
  QDialog d(parent);
  d.setWindowTitle(baslik);
  d.resize(900, 480);
  auto* l = new QVBoxLayout(&d);
  // The window's list has no button caption and reads all its rows; it loads once before exec, and
  // everything goes with the stack dialog.
  spec.buttonCaption.clear();
  spec.readAll = true;
  auto* p = new ListPage(conn, std::move(spec), &d);
  l->addWidget(p);
  auto* bb = new QDialogButtonBox(&d);
  bb->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
  QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  l->addWidget(bb);
  p->load();
  d.exec();
}
}  // namespace

TBakiyeDenetcisi::TBakiyeDenetcisi(PencereBaglami baglam, const BakiyeYerleri& yerler, QWidget* pencere)
    : QObject(pencere), m_b(std::move(baglam)), m_yer(yerler), m_pencere(pencere) {
  // Default openers; they are plain public members, so the operations list uses whatever has been
  // assigned to them.
  irsaliyeAcici = [this](const QString& cari, bool isaret) { siparisBirlestirmeAc(m_b, cari, isaret, m_pencere); };
  kapatmaAcici = [this](const QString& cari, bool isaret) {
    TfrmSiparisKapatma frm(m_b, m_pencere);
    frm.cariIleAc(cari, isaret);
    frm.exec();
  };
  // A null place skips that part; the pointers of skipped parts stay as initialised in the header.
  if (m_yer.siparisBakiyeSekmesi) siparisSekmesiKur();
  if (m_yer.satisDestek) destekSekmeleriKur();
  if (m_yer.plasiyer) plasiyerSekmeleriKur();
}

void TBakiyeDenetcisi::yenile(ListPage* p) {
  // Only std::exception is caught; the page keeps whatever it showed before.
  try {
    p->load();
  } catch (const std::exception& e) {
    MesajGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), mtDikkat);
  }
}

void TBakiyeDenetcisi::siparisSekmesiKur() {
  // The default range runs from 1 January of the previous year to 31 December of this year.
  const int yil = QDate::currentDate().year();
  m_ilk = new QDateEdit(QDate(yil - 1, 1, 1));
  m_son = new QDateEdit(QDate(yil, 12, 31));
  for (QDateEdit* d : {m_ilk, m_son}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  }
  // The parameters are lambdas read at each load, so date changes apply on the next load; the
  // start is 00:00 and the end 23:59:59, so the whole last day is included.
  ListPageSpec spec{
      QStringLiteral("grdSiparisBakiye"), sql::bakiye::MSiparisBak,
      {{QStringLiteral("CARKODS"), [this] { return QVariant(m_b.user.CariKodu); }},
       {QStringLiteral("ILKTARIH"), [this] { return QVariant(QDateTime(m_ilk->date(), QTime(0, 0))); }},
       {QStringLiteral("SONTARIH"), [this] { return QVariant(QDateTime(m_son->date(), QTime(23, 59, 59))); }}},
      {{"FISNO", "Sipariş No", 150}, {"sthar_tarih", "Tarihi", 80, K::Date}, {"stok_kodu", "Stok Kodu", 110},
       {"stok_Adi", "Stok Adı", 220}, {"URETICI_KODU", "Üretici Kodu", 100}, {"MARKA", "Marka", 90},
       {"muadil", "Muadil", 50}, {"STOK_DURUM", "Stok Durumu", 85}, miktar("STOK_BAKIYE", "Bakiye").hidden(),
       miktar("STHAR_GCMIK", "Sipariş Miktarı"), miktar("TESLIMMIK", "Gönderilen Miktar"),
       miktar("KALANMIK", "Kalan Miktar")}};
  // The list does not load before a successful login.
  spec.canLoad = [] { return App().GirisBasarili; };
  spec.readAll = true;
  m_bakiyeler = new ListPage(m_b.conn, std::move(spec));
  QHBoxLayout* t = m_bakiyeler->toolbar();
  t->insertWidget(0, new QLabel(QStringLiteral("Başlangıç Tarihi")));
  t->insertWidget(1, m_ilk);
  t->insertWidget(2, new QLabel(QStringLiteral("Bitiş Tarihi")));
  t->insertWidget(3, m_son);
  m_btnIslemler = new QPushButton(QStringLiteral("Sipariş İşlemleri"));
  m_btnIslemler->setObjectName(QStringLiteral("btnSiparisIslemleri"));
  // Hidden until the first load, then shown only for salesman users.
  m_btnIslemler->setVisible(false);
  t->addWidget(m_btnIslemler);
  connect(m_btnIslemler, &QPushButton::clicked, this, &TBakiyeDenetcisi::btnSiparisIslemleriClick);
  connect(m_bakiyeler, &ListPage::loaded, this, [this] { m_btnIslemler->setVisible(m_b.user.isSalesman()); });
  grid::Grid* g = m_bakiyeler->grid();
  auto* takip = new QAction(QStringLiteral("Takip Listesine Ekle"), g);
  takip->setObjectName(QStringLiteral("mnTakip"));
  // The menu item stays hidden when no follow-up callback was given.
  takip->setVisible(bool(m_yer.takipListesineEkle));  // shown once the follow-up list is there
  connect(takip, &QAction::triggered, this, [this, g] {
    if (g->rowCount() == 0 || g->currentRow() < 0 || !m_yer.takipListesineEkle) return;
    m_yer.takipListesineEkle(g->currentRowData().str(QStringLiteral("stok_kodu")),
                             g->currentRowData().str(QStringLiteral("stok_Adi")));
  });
  auto* sepet = new QAction(QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"), g);
  sepet->setObjectName(QStringLiteral("mnSepeteEkle"));
  connect(sepet, &QAction::triggered, this, &TBakiyeDenetcisi::mnSepeteEkleClick);
  // Placed before the context menu's first existing action, so the two new items come first.
  g->contextMenu()->insertActions(g->contextMenu()->actions().value(0), {takip, sepet});
  // The equivalents column opens the group's window; any other cell copies the line to the basket.
  connect(g, &grid::Grid::cellDoubleClicked, this, [this, g](int row, const QString& field) {
    const grid::GridRow r = g->model()->row(row);
    // The field name is compared without case. If there is no muadilGoster callback, a double
    // click on the equivalents column falls through to the basket instead.
    if (field.compare(QLatin1String("muadil"), Qt::CaseInsensitive) == 0 && m_yer.muadilGoster) {
      // A count of 0 equivalents does nothing, not even the basket.
      if (r.integer(QStringLiteral("muadil")) > 0) m_yer.muadilGoster(r.str(QStringLiteral("muadil_kod")));
      return;
    }
    mnSepeteEkleClick();
  });
  sekmeyeKoy(m_yer.siparisBakiyeSekmesi, m_bakiyeler);
  if (m_yer.siparis)
    connect(m_yer.siparis, &QTabWidget::currentChanged, this, [this] {
      // Reloads each time the balance tab becomes the current tab.
      if (m_yer.siparis->currentWidget() == m_yer.siparisBakiyeSekmesi) yenile(m_bakiyeler);
    });
}

bool TBakiyeDenetcisi::siparisBakiyeleriGetir() {
  if (!m_bakiyeler) return false;
  yenile(m_bakiyeler);
  // False when the tab was not built or the reload left no rows.
  return m_bakiyeler->grid()->rowCount() > 0;
}

void TBakiyeDenetcisi::mnSepeteEkleClick() {
  grid::Grid* g = m_bakiyeler->grid();
  // Without a current row or a basket callback nothing happens; the remaining quantity KALANMIK is
  // what goes to the basket.
  if (g->rowCount() == 0 || g->currentRow() < 0 || !m_yer.sepeteEkle) return;
  const grid::GridRow r = g->currentRowData();
  m_yer.sepeteEkle(r.str(QStringLiteral("stok_kodu")).trimmed(), r.str(QStringLiteral("FISNO")).trimmed(),
                   r.real(QStringLiteral("KALANMIK")));
}

void TBakiyeDenetcisi::btnSiparisIslemleriClick() {
  const db::RowSetPtr rows = m_bakiyeler->grid()->rowSet();
  if (!rows || m_bakiyeler->grid()->rowCount() == 0) return;
  // Every row is fetched before the window gets the row set; the list reloads only when the window
  // is accepted.
  rows->fetchAll();
  TfrmSiparisBakiyeIslem frm(m_b.conn, m_b.user, *rows, m_bakiyeler->grid()->isColumnVisible(QStringLiteral("STOK_BAKIYE")),
                             m_pencere);
  if (frm.exec() == QDialog::Accepted) yenile(m_bakiyeler);
}

void TBakiyeDenetcisi::destekSekmeleriKur() {
  // Each call adds a new named page to the sales support tab widget.
  auto sekme = [&](const QString& baslik, const char* ad) {
    auto* w = new QWidget;
    w->setObjectName(QLatin1String(ad));
    m_yer.satisDestek->addTab(w, baslik);
    return w;
  };
  // "İşlemler": the three windows.
  QWidget* islemler = sekme(QStringLiteral("İşlemler"), "tabIslemler");
  auto* il = new QHBoxLayout(islemler);
  const std::pair<const char*, const char*> dugmeler[] = {{"btnSiparisKapatma", "Sipariş Kapatma"},
                                                         {"btnMarkaSiparisKapatma", "Marka Bazında Sipariş Kapatma"},
                                                         {"btnSiparisIrsaliye", "Sipariş İrsaliyeleştirme"}};
  for (const auto& [ad, metin] : dugmeler) {
    auto* b = new QPushButton(QString::fromUtf8(metin), islemler);
    b->setObjectName(QLatin1String(ad));
    b->setMinimumSize(200, 60);
    il->addWidget(b, 0, Qt::AlignTop);
    // The button's name is copied into the lambda, and the click branches on it; an unmatched name
    // falls to the dispatch window.
    const QString n = QLatin1String(ad);
    connect(b, &QPushButton::clicked, this, [this, n] {
      if (n == QLatin1String("btnSiparisKapatma")) {
        TfrmSiparisKapatma frm(m_b, m_pencere);
        frm.exec();
      } else if (n == QLatin1String("btnMarkaSiparisKapatma")) {
        TfrmMarkaSiparisKapatma frm(m_b, m_pencere);
        frm.exec();
      } else {
        auto ac = [this] { siparisBirlestirmeAc(m_b, {}, false, m_pencere); };
        // When arkaplansiz is given, it wraps the call; otherwise the window opens directly.
        m_yer.arkaplansiz ? m_yer.arkaplansiz(ac) : ac();
      }
    });
  }
  il->addStretch();

  // inc_key_no stays locked in the grid because it is the key the close statement binds.
  ListPageSpec islem{QStringLiteral("grdBakiyeIslem"), sql::bakiye::SiparisBakiyeIslemleri, {},
                     {{"cari_kod", "Cari Kod", 90}, {"cari_isim", "Cari İsim", 180},
                      {"islem_tarih", "Tarih", 80, K::Date}, {"stok_kodu", "Stok Kodu", 110},
                      {"stok_adi", "Stok Adı", 180}, {"siparis_no", "Sipariş No", 130},
                      miktar("kalan_miktar", "Kalan Miktar"), {"islem", "İşlem", 60}, {"ACIKLAMA", "Not", 220},
                      GridColumn{"inc_key_no", "inc_key_no", 40, K::Integer}.locked()},
                     QStringLiteral("Yenile")};
  islem.canLoad = [] { return App().GirisBasarili; };
  islem.readAll = true;
  m_islemler = new ListPage(m_b.conn, std::move(islem));
  auto* kapat = new QPushButton(QStringLiteral("İşlemleri Kapat"));
  kapat->setObjectName(QStringLiteral("btnIslemleriKapat"));
  m_islemler->toolbar()->addWidget(kapat);
  connect(kapat, &QPushButton::clicked, this, &TBakiyeDenetcisi::btnIslemleriKapatClick);
  connect(m_islemler->grid(), &grid::Grid::cellDoubleClicked, this, [this] { grdBakiyeIslemDblClick(); });
  sekmeyeKoy(sekme(QStringLiteral("Sipariş Bakiye İşlemleri"), "tabSiparisBakiyeIslem"), m_islemler);

  ListPageSpec hazir{QStringLiteral("grdSevkeHazir"), sql::bakiye::SevkeHazirStok, {}, sevkKolonlari(),
                     QStringLiteral("Yenile")};
  hazir.columns << GridColumn{"durumu", "Durumu", 60} << miktar("BAKIYE", "Bakiye", true)
                << miktar("miktar", "Sipariş Miktarı", true) << miktar("TESLIMMIK", "Sevk Edilen", true)
                << miktar("KALANMIK", "Kalan Miktar", true) << tutar("kalantutar", "Kalan Tutar", true);
  hazir.canLoad = [] { return App().GirisBasarili; };
  hazir.readAll = true;
  m_sevkeHazir = new ListPage(m_b.conn, std::move(hazir));
  connect(m_sevkeHazir->grid(), &grid::Grid::cellDoubleClicked, this, [this] { grdSevkeHazirDblClick(); });
  sekmeyeKoy(sekme(QStringLiteral("Sevke Hazır"), "tabSevkeHazir"), m_sevkeHazir);

  ListPageSpec yok{QStringLiteral("grdSevkEdilemeyen"), sql::bakiye::SevkEdilemeyenStok, {}, sevkKolonlari(),
                   QStringLiteral("Yenile")};
  yok.columns << miktar("miktar", "Sipariş Miktarı", true) << miktar("TESLIMMIK", "Sevk Edilen", true)
              << miktar("KALANMIK", "Kalan Miktar", true) << miktar("stok_satsipmik", "Satıcı Siparişi", true)
              << tutar("kalantutar", "Kalan Sip. Tutarı", true);
  yok.canLoad = [] { return App().GirisBasarili; };
  yok.readAll = true;
  m_sevkEdilemeyen = new ListPage(m_b.conn, std::move(yok));
  sekmeyeKoy(sekme(QStringLiteral("Sevk Edilemeyen"), "tabSevkEdilemeyen"), m_sevkEdilemeyen);
}

void TBakiyeDenetcisi::grdBakiyeIslemDblClick() {
  grid::Grid* g = m_islemler->grid();
  if (!g->rowSet() || g->rowCount() == 0 || g->currentRow() < 0) return;
  const QString islem = g->currentRowData().str(QStringLiteral("islem")).trimmed().toUpper();
  const QString cari = g->currentRowData().str(QStringLiteral("cari_kod")).trimmed();
  // SEVK opens the dispatch window and IPTAL the closing window, both with marks on; other
  // operations open nothing, but the list reloads after every double click.
  if (islem == QLatin1String("SEVK")) irsaliyeAcici(cari, true);
  else if (islem == QLatin1String("IPTAL")) kapatmaAcici(cari, true);
  yenile(m_islemler);
}

void TBakiyeDenetcisi::btnIslemleriKapatClick() {
  grid::Grid* g = m_islemler->grid();
  if (!g->rowSet() || g->rowCount() == 0) return;
  // Nothing is closed unless the user confirms.
  if (!OnayAl(QString::fromUtf8(kIslemleriKapatOnay))) return;
  // Every row is fetched first, so rows not yet read are closed too.
  g->model()->fetchAll();
  {
    // All the updates run in one transaction, committed only after the last row.
    db::Transaction tx(m_b.conn);
    for (int r = 0; r < g->rowCount(); ++r) {
      db::Query q(m_b.conn, sql::bakiye::IslemKapat);
      q.bind(QStringLiteral("kapatan_kullanici"), m_b.user.PlasiyerKodu)
          .bind(QStringLiteral("inc_key_no"), g->model()->row(r).integer(QStringLiteral("inc_key_no")));
      q.exec();
    }
    tx.commit();
  }
  // The message and reload come only after the commit has returned.
  MesajGoster(QString::fromUtf8(kIslemlerTamam), mtOlumlu);
  yenile(m_islemler);
}

void TBakiyeDenetcisi::grdSevkeHazirDblClick() {
  grid::Grid* g = m_sevkeHazir->grid();
  // The dispatch window opens only for a current row, but the list reloads in every case.
  if (g->rowSet() && g->rowCount() > 0 && g->currentRow() >= 0) {
    const QString cari = g->currentRowData().str(QStringLiteral("CARI_KOD")).trimmed();
    auto ac = [this, cari] { irsaliyeAcici(cari, false); };
    m_yer.arkaplansiz ? m_yer.arkaplansiz(ac) : ac();
  }
  yenile(m_sevkeHazir);
}

void TBakiyeDenetcisi::plasiyerSekmeleriKur() {
  // Read at load time; an empty salesman code is bound as a null value.
  auto plasiyer = [this] { return yoksaBos(m_b.user.CariPlasiyerKodu); };
  // SUBEKODU is always bound as null for this list.
  ListPageSpec b{QStringLiteral("grdPlsSiparisBakiye"), sql::bakiye::PlsSiparisBakiye,
                 {{QStringLiteral("PLASIYERKODU"), plasiyer}, {QStringLiteral("SUBEKODU"), [] { return QVariant(); }}},
                 {{"PLASIYER_KODU", "Plasiyer Kodu", 90}, {"CARI_ISIM", "Cari İsim", 180}, {"IL", "İl", 80},
                  {"ILCE", "İlçe", 80}, {"fisno", "Siparis No", 130}, {"TARIH", "Tarih", 80, K::Date},
                  {"STOK_KODU", "Stok Kodu", 110}, {"STOK_ADI", "Stok Adı", 180}, {"URETICI_KODU", "Üretici Kodu", 90},
                  {"MARKA", "Marka", 80}, miktar("STOK_BAKIYE", "Stok Bakiye"), miktar("miktar", "Sipariş Miktarı"),
                  miktar("TESLIMMIK", "Sevk Edilen"), miktar("KALANMIK", "Kalan Miktar"),
                  tutar("kalantutar", "Kalan Tutar")},
                 QStringLiteral("Yenile")};
  b.canLoad = [] { return App().GirisBasarili; };
  b.readAll = true;
  m_plsBakiye = new ListPage(m_b.conn, std::move(b));
  auto* w1 = new QWidget;
  w1->setObjectName(QStringLiteral("tabMusteriSiparisBakiye"));
  m_yer.plasiyer->addTab(w1, QStringLiteral("Müşteri Sipariş Bakiyeleri"));
  sekmeyeKoy(w1, m_plsBakiye);

  // The waiting dispatch notes list uses the same salesman value as the balance list.
  ListPageSpec i{QStringLiteral("grdPlsIrsaliye"), sql::bakiye::PlsIrsaliye, {{QStringLiteral("PLASIYERKODU"), plasiyer}},
                 {{"IRSALIYE_NO", "İrsaliye No", 110}, {"TARIH", "Tarih", 80, K::Date}, {"CARI_KOD", "Cari Kod", 90},
                  {"CARI_ISIM", "Cari İsim", 200}, {"PLASIYER_KODU", "Plasiyer Kodu", 90},
                  GridColumn{"KALEM_SAYISI", "Kalem Sayısı", 60, K::Integer}, tutar("TUTAR", "Tutar", true)},
                 QStringLiteral("Yenile")};
  i.canLoad = [] { return App().GirisBasarili; };
  i.readAll = true;
  m_plsIrsaliye = new ListPage(m_b.conn, std::move(i));
  auto* w2 = new QWidget;
  w2->setObjectName(QStringLiteral("tabBekleyenIrsaliye"));
  m_yer.plasiyer->addTab(w2, QStringLiteral("Bekleyen İrsaliyeler"));
  sekmeyeKoy(w2, m_plsIrsaliye);
}

void TBakiyeDenetcisi::aramaMenusu(const QString& item, const QString& stokKodu) {
  // Only these two menu items are handled; any other item does nothing.
  if (item == QLatin1String("mnSiparisBakiyeStok")) {
    // Shows customer order balances for one stock code, with branch 0.
    listePenceresi(m_b.conn, QStringLiteral("Müşteri Sipariş Bakiyeleri"),
                   {QStringLiteral("grdStokMusteriSiparis"), sql::bakiye::StokMusteriSiparis,
                    {{QStringLiteral("STOKKODU"), [stokKodu] { return QVariant(stokKodu); }},
                     {QStringLiteral("SUBEKODU"), [] { return QVariant(0); }}},
                    {{"STHAR_TARIH", "Tarih", 80, K::Date}, {"FISNO", "Fiş No", 130}, {"STOK_KODU", "Stok Kodu", 110},
                     {"CARI_ISIM", "Cari İsim", 220}, miktar("STHAR_GCMIK", "Sipariş Miktarı"),
                     miktar("TESLIMMIK", "Teslim Miktarı"), miktar("KALANMIK", "Kalan Miktar")}},
                   m_pencere);
  } else if (item == QLatin1String("mnSiparisBakiyeCari")) {
    // Uses the current user's customer with a fixed wide date range; the end is at 00:00 of its
    // last day.
    listePenceresi(m_b.conn, QStringLiteral("Müşteri bazında sipariş bakiyeleri"),
                   {QStringLiteral("grdCariSiparisBakiye"), sql::bakiye::MSiparisBak,
                    {{QStringLiteral("CARKODS"), [this] { return QVariant(m_b.user.CariKodu); }},
                     {QStringLiteral("ILKTARIH"), [] { return QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0))); }},
                     {QStringLiteral("SONTARIH"), [] { return QVariant(QDateTime(QDate(2050, 12, 31), QTime(0, 0))); }}},
                    {{"sthar_tarih", "Tarihi", 80, K::Date}, {"stok_kodu", "Stok Kodu", 110},
                     {"stok_Adi", "Stok Adı", 240}, miktar("STHAR_GCMIK", "Sipariş Miktarı"),
                     miktar("TESLIMMIK", "Gönderilen Miktar"), miktar("KALANMIK", "Kalan Miktar")}},
                   m_pencere);
  }
}

TBakiyeDenetcisi* bakiyeSayfalariniKur(const PencereBaglami& baglam, const BakiyeYerleri& yerler, QWidget* pencere) {
  // The controller's QObject parent is the window, so it is deleted with the window.
  return new TBakiyeDenetcisi(baglam, yerler, pencere);
}

}  // namespace bakiye
