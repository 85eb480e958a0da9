/*
 * Builds and drives the basket page: a tick-all box and scope buttons above a grid of basket
 * lines, with notes, shipping places, the action buttons and two groups of totals below. Every
 * change goes through the TSepet member (tick, delete, move, or an add through the context's
 * siparisEkle callback) and is followed by actSepetOpen. actSepetOpen reloads the lines for the
 * chosen scope, puts the cursor back near where it was and rewrites the totals. AyarlariUygula and
 * KolonAyarlariUygula rebuild the columns from the user's column settings and the visibility
 * flags. sepetDurumu gives the order sender the totals, notes and chosen shipping place.
 */
#include "basket/SepetSayfasi.h"

#include "basket/SepetCariDegistirme.h"
#include "basket/StokBilgi.h"
#include "catalogue/StokListesi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/grid/GridStyle.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace sepet {

using grid::ColumnKind;
using grid::GridColumn;
using grid::GridRow;

namespace {

// These captions are also the keys of m_toplamlar, and toplamlariGoster fills them by index, so
// their order must match the order of its values.
const char* const kToplamlar[] = {"Brüt Tutar", "İskonto", "Ara Toplam", "KDV", "Genel Toplam"};
const char* const kKarsilanabilir[] = {"Toplam", "KDV", "Genel Toplam"};
// The prefix keeps the second group's keys apart from the first group's identical captions. For
// example, the key "Karşılanabilir:KDV" is shown with the label "KDV".
const QString kKarsOnEk = QStringLiteral("Karşılanabilir:");

}  // namespace

TSepetSayfasi::TSepetSayfasi(SepetSayfasiBaglami baglam, QWidget* parent)
    : QWidget(parent), m_b(std::move(baglam)), m_sepet(m_b.conn, m_b.user, m_b.props) {
  setObjectName(QStringLiteral("pnlSepet"));
  auto* ana = new QVBoxLayout(this);
  ana->setContentsMargins(2, 2, 2, 2);
  auto* ust = new QHBoxLayout;
  m_chkSepetOnay = new QCheckBox(QStringLiteral("Tümünü Seç"));
  m_chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
  ust->addWidget(m_chkSepetOnay);
  auto* rdoSepet = new QGroupBox;
  rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
  auto* rl = new QHBoxLayout(rdoSepet);
  rl->setContentsMargins(4, 0, 4, 0);
  m_rdoKullanici = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"));
  m_rdoTum = new QRadioButton(QStringLiteral("Tüm Sepet"));
  // "Tüm Sepet" starts checked, matching TSepet::tumu's default of true.
  m_rdoTum->setChecked(true);
  rl->addWidget(m_rdoKullanici);
  rl->addWidget(m_rdoTum);
  ust->addWidget(rdoSepet);
  ust->addStretch(1);
  ana->addLayout(ust);

  m_grid = new grid::Grid(this);
  m_grid->setObjectName(QStringLiteral("grdSepet"));
  // This first build uses default visibility and no column settings; AyarlariUygula rebuilds the
  // view once the settings are known.
  gorunumuKur();
  ana->addWidget(m_grid, 1);

  // Notes, shipping place, actions, totals.
  auto* alt = new QHBoxLayout;
  auto* grpNot = new QGroupBox(QStringLiteral("Notlar"));
  auto* nl = new QVBoxLayout(grpNot);
  m_notlar = new QTextEdit;
  m_notlar->setObjectName(QStringLiteral("mmNot"));
  m_notlar->setMaximumHeight(90);
  nl->addWidget(m_notlar);
  connect(m_notlar, &QTextEdit::textChanged, this, [this] {
    // At most 280 characters go with the order.
    const QString t = m_notlar->toPlainText();
    // setPlainText fires textChanged again, but that second pass sees at most 280 characters and
    // stops. A 300-character paste keeps its first 280.
    if (t.size() > 280) m_notlar->setPlainText(t.left(280));
  });
  alt->addWidget(grpNot, 2);
  m_grpSevkiyat = new QGroupBox(QStringLiteral("Sevkiyat Yeri"));
  m_grpSevkiyat->setObjectName(QStringLiteral("rdgSevkiyatYeri"));
  // The layout is only created here; SevkiyatYerleriniYukle fills it, and the button group tracks
  // which place is checked.
  new QGridLayout(m_grpSevkiyat);
  m_sevkiyat = new QButtonGroup(this);
  alt->addWidget(m_grpSevkiyat, 1);
  auto* grpIslem = new QGroupBox(QStringLiteral("İşlem"));
  auto* il = new QVBoxLayout(grpIslem);
  m_btnSiparisGonder = new QPushButton(QStringLiteral("Sipariş Gönder"));
  m_btnSiparisGonder->setObjectName(QStringLiteral("btnSiparisGonder"));
  m_btnTumSepetiSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"));
  m_btnTumSepetiSil->setObjectName(QStringLiteral("btnTumSepetiSil"));
  il->addWidget(m_btnSiparisGonder);
  il->addWidget(m_btnTumSepetiSil);
  alt->addWidget(grpIslem);
  m_grpToplam = new QGroupBox(QStringLiteral("Alt Toplamlar"));
  new QGridLayout(m_grpToplam);
  for (const char* b : kToplamlar) toplamKutusu(m_grpToplam, QString::fromUtf8(b));
  alt->addWidget(m_grpToplam);
  m_grpKarsilanabilir = new QGroupBox(QStringLiteral("Karşılanabilir Toplamlar"));
  new QGridLayout(m_grpKarsilanabilir);
  for (const char* b : kKarsilanabilir) toplamKutusu(m_grpKarsilanabilir, kKarsOnEk + QString::fromUtf8(b));
  // The group stays hidden until gorunumuKur sees the SepetKarsilanabilir option.
  m_grpKarsilanabilir->setVisible(false);
  alt->addWidget(m_grpKarsilanabilir);
  ana->addLayout(alt);

  // The grid's menu: its own "Excel'e Aktar" and copy, and the basket's items.
  QMenu* menu = m_grid->contextMenu();
  // Each item is inserted before the grid's export action, so the basket's items come first in the
  // menu. Each is also registered under its object name for menuItem.
  auto ekle = [&](const char* ad, const char* baslik, void (TSepetSayfasi::*f)()) {
    auto* a = new QAction(QString::fromUtf8(baslik), this);
    a->setObjectName(QLatin1String(ad));
    menu->insertAction(m_grid->exportAction(), a);
    connect(a, &QAction::triggered, this, f);
    m_menu.insert(QLatin1String(ad), a);
  };
  ekle("mnSatirSil", "Satır Sil", &TSepetSayfasi::mnSatirSilClick);
  ekle("mnMiktarDegistir", "Miktar Değiştir", &TSepetSayfasi::mnMiktarDegistirClick);
  ekle("mnCariDegistir", "Seçili Ürünleri Farklı Cariye aktar", &TSepetSayfasi::mnCariDegistirClick);
  // Shown only when the visibility flags allow moving lines to another customer.
  m_menu.value(QStringLiteral("mnCariDegistir"))->setVisible(false);
  m_grid->exportAction()->setObjectName(QStringLiteral("mnSepetExcel"));
  m_grid->exportAction()->setVisible(false);
  m_grid->copyAction()->setText(QStringLiteral("Stok Kodu Kopyala"));
  // The grid's export action is registered under its new name, so menuItem reaches it like the
  // basket's own items.
  m_menu.insert(QStringLiteral("mnSepetExcel"), m_grid->exportAction());

  connect(m_btnTumSepetiSil, &QPushButton::clicked, this, &TSepetSayfasi::actSepetSilExecute);
  connect(m_btnSiparisGonder, &QPushButton::clicked, this, &TSepetSayfasi::siparisGonder);
  // On `toggled`, so that a press through the accessibility interface acts too.
  connect(m_chkSepetOnay, &QCheckBox::toggled, this, &TSepetSayfasi::chkSepetOnayClick);
  // The two scope buttons are exclusive, so m_rdoTum toggles on every switch; this one connection
  // covers both directions.
  connect(m_rdoTum, &QRadioButton::toggled, this, &TSepetSayfasi::rdoSepetClick);
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, &TSepetSayfasi::grdSepetCellDblClick);
  connect(m_grid->view(), &QTableView::clicked, this, [this](const QModelIndex& i) {
    // A single click on the Onay column flips that line's tick.
    if (i.isValid() && m_grid->model()->column(i.column()).field == QLatin1String("sp_onay")) onayDegistir(i.row());
  });
}

TSepetSayfasi::~TSepetSayfasi() = default;

void TSepetSayfasi::AyarlariUygula(const SepetGorunurlugu& g) {
  m_gorunurluk = g;
  // The column settings are read again and the whole view is rebuilt, hints included.
  m_kolonAyari = katalog::kolonAyarlariniOku(m_b.conn, m_b.user);
  gorunumuKur();
}

void TSepetSayfasi::KolonAyarlariUygula() {
  m_kolonAyari = katalog::kolonAyarlariniOku(m_b.conn, m_b.user);
  // Only the columns are rebuilt; the hints object stays as it is.
  kolonlariKur();
}

void TSepetSayfasi::gorunumuKur() {
  const SepetGorunurlugu& g = m_gorunurluk;
  katalog::StokIpuclari::Baglam ib;
  ib.cariKod = m_b.user.CariKodu;
  ib.plasiyer = m_b.user.isSalesman();
  ib.yoldaSiparisMiktari = m_b.props.YoldaSiparisMiktari;
  ib.muadilVarYok = true;  // the basket always tells whether the equivalent is in stock
  ib.arayinizMetni = g.arayinizMetni;
  // The in-transit hint joins the supplier's orders and the customers' orders with a carriage
  // return.
  ib.yoldaMetni = [this](const QString& kod) {
    return TedarikSiparisGetir(m_b.conn, kod) + QLatin1Char('\r') + MusteriSiparisGetir(m_b.conn, kod, true);
  };
  // The hints object is replaced before kolonlariKur builds the hint callbacks that use it.
  m_ipuclari = std::make_unique<katalog::StokIpuclari>(m_b.conn, ib);
  kolonlariKur();
  if (auto* a = m_menu.value(QStringLiteral("mnCariDegistir"))) a->setVisible(g.farkliCariyeAktar);
  m_grid->exportAction()->setVisible(g.excelAktar);
  if (m_grpKarsilanabilir) m_grpKarsilanabilir->setVisible(m_b.props.SepetKarsilanabilir);
}

void TSepetSayfasi::kolonlariKur() {
  auto ikon = [](const char* alan, const char* baslik, int genislik, const grid::IconMap& m) {
    return GridColumn{QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, ColumnKind::IconByCode}.withIcons(m);
  };
  // The default mask shows whole numbers.
  auto sayi = [](const char* alan, const QString& baslik, int genislik, const char* maske = ",0.;-,0.") {
    return GridColumn{QString::fromUtf8(alan), baslik, genislik, ColumnKind::Quantity}.withFormat(QLatin1String(maske));
  };
  auto para = [](const char* alan, const char* baslik, int genislik, const char* maske) {
    return GridColumn{QString::fromUtf8(alan), QString::fromUtf8(baslik), genislik, ColumnKind::Money}.withFormat(
        QString::fromUtf8(maske));
  };
  // Balance columns start hidden and get their cell style from bakiyeStili; only the first (main)
  // balance column passes true.
  auto bakiye = [&](const char* alan, bool ilk) {
    const QString a = QString::fromUtf8(alan);
    return sayi(alan, QStringLiteral("Bakiye"), 50).hidden().withCellStyle([a, ilk](const GridRow& r) {
      return katalog::bakiyeStili(r, a, ilk);
    });
  };
  grid::IconMap durum;
  // Each stock-status code maps to the catalogue icon given for it.
  for (const katalog::StokDurumKodu& d : katalog::stokDurumKodlari())
    durum.insert(QLatin1String(d.kod), {katalog::katalogSimgesi(d.resim), {}});
  const TProperties& p = m_b.props;
  const QString isk[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7};
  const bool plasiyer = m_b.user.isSalesman();
  auto ipucu = [this](const char* alan) {
    const QString a = QString::fromUtf8(alan);
    // The hint reads m_ipuclari when the hint is asked for, not when the column is built.
    return [this, a](const GridRow& r) { return m_ipuclari->ipucu(a, r); };
  };
  QVector<GridColumn> k{
      GridColumn{QStringLiteral("sp_onay"), QStringLiteral("Onay"), 40, ColumnKind::Flag},
      GridColumn{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 110}.sumBy(grid::SumKind::Count),
      {QStringLiteral("STOK_ADI"), QStringLiteral("Ürün Adı"), 300},
      ikon("IMG", "", 30, {{QStringLiteral("1"), {katalog::katalogSimgesi(18), {}}}}),
      {QStringLiteral("sp_not"), QStringLiteral("Not"), 100},
      {QStringLiteral("sepet_kayit"), QStringLiteral("Sepete atan"), 80},
      {QStringLiteral("uretici_kodu"), QStringLiteral("ORJİNAL KODU"), 90},
      GridColumn{QStringLiteral("kayit_zamani"), QStringLiteral("Tarih Saat"), 80, ColumnKind::Date},
      {QStringLiteral("marka"), QStringLiteral("Tedarikçi"), 80},
      ikon("muadil", "M", 30,
           {{QStringLiteral("1"), {katalog::katalogSimgesi(0), {}}}, {QStringLiteral("2"), {katalog::katalogSimgesi(1), {}}}})
          .withHint([](const GridRow& r) { return katalog::muadilIpucu(r.integer(QStringLiteral("muadil")), true); }),
      // Wide enough for its footer, "T.Miktar" and the total.
      sayi("miktar", QStringLiteral("Miktar"), 90, "#,##0.").sumBy(grid::SumKind::Sum),
      ikon("stok_durum", "Stok Durumu", 50, durum).withHint(ipucu("stok_durum")),
      ikon("stok_durum1", "2", 40, durum).withHint(ipucu("stok_durum1")),
      ikon("stok_durum2", "3", 40, durum).withHint(ipucu("stok_durum2")),
      ikon("stok_durum3", "4", 40, durum).hidden(),
      ikon("TSTOKDURUM", "Fabrika Stok", 50, {{QStringLiteral("1"), {katalog::katalogSimgesi(3), {}}}})
          .withHint(ipucu("TSTOKDURUM")),
      bakiye("STOK_BAKIYE", true),
      bakiye("STOK_BAKIYE1", false),
      bakiye("STOK_BAKIYE2", false),
      bakiye("STOK_BAKIYE3", false),
      {QStringLiteral("olcu_br1"), QStringLiteral("Birim"), 45},
      para("Liste_fiat", "Liste Fiyatı", 70, ",0.00;-,0.00"),
  };
  const char* oranlar[] = {"ORAN1", "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7"};
  // ORAN1..ORAN7 take the discount captions IskKolon1..IskKolon7 by the same index.
  for (int i = 0; i < 7; ++i) k.append(sayi(oranlar[i], isk[i], 35, ",0.##;-,0.##"));
  GridColumn cep = sayi("cep_isk", QStringLiteral("CEP %"), 45, ",0.00;-,0.00");
  // CEP % is editable only for salesmen, and the special price only for salesmen who also have
  // IsOzelFiyat.
  if (!plasiyer) cep.locked();
  GridColumn ozel = para("OZELFIYAT", "Özel Fiyat", 70, ",0.00;-,0.00");
  if (!plasiyer || !m_b.user.IsOzelFiyat) ozel.locked();
  k << cep << ozel << para("NETMALIYET", "Net Fiyat", 75, ",0.000;-,0.000")
    << para("KDVNETMALIYET", "KDV'li Net Fiyat", 85, ",0.000;-,0.000").cost()
    // No footer sums here: the lines' totals cover every line, the page's totals the ticked ones.
    << para("NETTOPLAM", "Net Toplam", 80, ",0.00;-,0.00")
    << para("KDVLINETTOPLAM", "KDV'li Net Toplam", 90, ",0.00;-,0.00")
    << GridColumn{QStringLiteral("raf_kodu"), QStringLiteral("Raf Kodu"), 60}
    << GridColumn{QStringLiteral("KAMPANYA"), QString(), 30}.locked()
    << GridColumn{QStringLiteral("RENK1"), QString(), 30}.locked()
    << GridColumn{QStringLiteral("INCKEYNO"), QString(), 30}.locked();
  // Each build replaces every column.
  m_grid->setColumns(k);
  m_grid->setFooterLabel(QStringLiteral("miktar"), QStringLiteral("T.Miktar"));
  // The stock list's captions for the warehouses, where the options give them.
  const QString durumBasliklari[] = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2, p.StokDurumCaption3};
  for (int i = 0; i < 4; ++i) {
    if (durumBasliklari[i].isEmpty()) continue;
    // Index 0 takes no suffix and the others take their number, so i = 2 renames stok_durum2 and
    // STOK_BAKIYE2. An empty caption keeps the default.
    const QString ek = i ? QString::number(i) : QString();
    m_grid->setColumnCaption(QStringLiteral("stok_durum") + ek, durumBasliklari[i]);
    m_grid->setColumnCaption(QStringLiteral("STOK_BAKIYE") + ek, durumBasliklari[i]);
  }
  // The user's column settings, then the customer's permissions over them.
  if (m_kolonAyari) {
    // This adapter lets the column settings act on the grid. It ignores captions, so the warehouse
    // captions set above stay in place.
    struct Hedef : katalog::KolonHedefi {
      grid::Grid* g;
      void gorunur(const QString& ad, bool v) override { g->setColumnVisible(ad, v); }
      void kilitle(const QString& ad) override { g->setColumnLocked(ad, true); }
      void baslik(const QString&, const QString&) override {}
    } hedef;
    hedef.g = m_grid;
    // The settings are applied before the picture and balance locks below, so those locks take
    // effect whatever the settings did.
    katalog::sepetKolonAyarlariniUygula(*m_kolonAyari, p, hedef);
  }
  if (!m_gorunurluk.resim) m_grid->setColumnLocked(QStringLiteral("IMG"), true);
  if (!m_gorunurluk.bakiye)
    for (const char* a : {"STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2", "STOK_BAKIYE3"})
      m_grid->setColumnLocked(QLatin1String(a), true);
  m_grid->setRowStyler(&katalog::satirStili);
  // Starts from the main window's grid style and adds the three row styles, with colours taken
  // from the options.
  grid::GridStyle stil = AnaPencereGridStili(&m_b.props);
  const QColor renkler[] = {p.StyleRenk1, p.StyleRenk2, p.StyleRenk3};
  for (int i = 0; i < 3; ++i) {
    grid::CellStyle s;
    s.state = katalog::kRenkStili[i];
    s.background = renkler[i];
    stil.setRowStyle(katalog::kRenkStili[i], s);
  }
  m_grid->setGridStyle(stil);
}

QLineEdit* TSepetSayfasi::toplamKutusu(QGroupBox* grup, const QString& baslik) {
  auto* l = static_cast<QGridLayout*>(grup->layout());
  // Each box goes on a new row below the rows the layout already has.
  const int satir = l->rowCount();
  auto* e = new QLineEdit;
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setMinimumWidth(110);
  // The label drops the prefix; the key kept below includes it.
  l->addWidget(new QLabel(baslik.startsWith(kKarsOnEk) ? baslik.mid(kKarsOnEk.size()) : baslik), satir, 0);
  l->addWidget(e, satir, 1);
  m_toplamlar.insert(baslik, e);
  return e;
}

QAction* TSepetSayfasi::menuItem(const QString& name) const { return m_menu.value(name); }

QString TSepetSayfasi::toplamMetni(const QString& baslik) const {
  const QLineEdit* e = m_toplamlar.value(baslik);
  // An unknown caption gives empty text.
  return e ? e->text() : QString();
}

void TSepetSayfasi::actSepetOpen() {
  // The current row and field are saved before the reload replaces the row set.
  const int odak = m_grid->currentRow();
  const QString alan = m_grid->currentField();
  m_sepet.tumu = m_rdoTum->isChecked();
  m_grid->setRowSet(m_sepet.yukle());
  // The cursor is clamped to the new row count: if it was on row 7 and only 5 rows come back, it
  // goes to row 4. It is not restored when the basket is empty or no row was current.
  if (!m_sepet.bos() && odak >= 0) m_grid->setCurrentCell(qMin(odak, m_grid->rowCount() - 1), alan);
  toplamlariGoster();
}

void TSepetSayfasi::toplamlariGoster() {
  const SepetToplamlari& t = m_sepet.toplamlar();
  const double degerler[] = {t.brut, t.toplamIsk, t.araToplam(), t.kdv, t.genelToplam()};
  // The values follow the order of kToplamlar, so each lands in its matching box from the
  // constructor.
  for (int i = 0; i < 5; ++i) m_toplamlar.value(QString::fromUtf8(kToplamlar[i]))->setText(fmt::moneyTL(degerler[i]));
  const double kars[] = {t.karsToplam, t.karsKdv, t.karsGenelToplam()};
  // The reachable totals are filled even while their group is hidden.
  for (int i = 0; i < 3; ++i)
    m_toplamlar.value(kKarsOnEk + QString::fromUtf8(kKarsilanabilir[i]))->setText(fmt::moneyTL(kars[i]));
}

void TSepetSayfasi::SevkiyatYerleriniYukle() {
  // Old buttons are removed and deleted so a reload does not duplicate them; deleting them also
  // takes them out of the layout.
  for (QAbstractButton* b : m_sevkiyat->buttons()) {
    m_sevkiyat->removeButton(b);
    delete b;
  }
  auto* l = static_cast<QGridLayout*>(m_grpSevkiyat->layout());
  const QVector<SevkiyatYeri> yerler = sevkiyatYerleri(m_b.conn, m_b.props.IsCokluSube);
  for (int i = 0; i < yerler.size(); ++i) {
    auto* r = new QRadioButton(yerler[i].baslik);
    r->setProperty("deger", yerler[i].deger);
    // The button's id is the depot, so checkedId gives the chosen depot directly.
    m_sevkiyat->addButton(r, yerler[i].depo);
    l->addWidget(r, i / 2, i % 2);  // two columns
    // The first place is preselected.
    if (i == 0) r->setChecked(true);
  }
}

QString TSepetSayfasi::sevkiyatYeri() const {
  const QAbstractButton* b = m_sevkiyat->checkedButton();
  return b ? b->property("deger").toString() : QString();
}

// QButtonGroup returns -1 when no button is checked, as when there are no shipping places.
int TSepetSayfasi::sevkiyatDepo() const { return m_sevkiyat->checkedId(); }

SepetDurumu TSepetSayfasi::sepetDurumu() const {
  SepetDurumu d;
  // The totals are those of the last load, so a caller wanting fresh numbers must reload first.
  d.genelToplam = m_sepet.toplamlar().genelToplam();
  d.tumu = m_sepet.tumu;
  d.satirVar = !m_sepet.bos();
  d.siparisNot = m_notlar->toPlainText();
  const QAbstractButton* b = m_sevkiyat->checkedButton();
  d.sevkiyatBaslik = b ? b->text() : QString();
  d.sevkiyatDeger = sevkiyatYeri();
  d.depoKodu = sevkiyatDepo();
  return d;
}

void TSepetSayfasi::siparisKaydedildi() {
  // The notes are cleared only after the order was saved.
  m_notlar->clear();
  actSepetOpen();
}

bool TSepetSayfasi::SepetDoluMu() {
  try {
    // The basket is loaded in its current scope first. If that was the user scope, switching to
    // the whole basket fires rdoSepetClick, which reloads, so the answer covers the whole basket.
    // A load that throws counts as empty.
    actSepetOpen();
    if (!m_rdoTum->isChecked()) m_rdoTum->setChecked(true);  // the scope change reloads
    return !m_sepet.bos();
  } catch (const std::exception&) {
    return false;
  }
}

void TSepetSayfasi::actSepetSilExecute() {
  // The page reloads only when the delete question was answered Yes.
  if (m_sepet.tumunuSil()) actSepetOpen();
}

void TSepetSayfasi::mnSatirSilClick() {
  if (m_grid->currentRow() < 0) return;
  // The line is identified by the INCKEYNO of the current row, and the page reloads only when the
  // delete went ahead.
  if (m_sepet.satirSil(m_grid->currentRowData().integer(QStringLiteral("INCKEYNO")))) actSepetOpen();
}

void TSepetSayfasi::mnMiktarDegistirClick() {
  // The add dialog opens for the current line's product; the page then reloads whether or not
  // anything changed.
  if (m_sepet.bos() || m_grid->currentRow() < 0 || !m_b.siparisEkle) return;
  m_b.siparisEkle(m_grid->currentRowData().str(QStringLiteral("stok_kodu")));
  actSepetOpen();
}

void TSepetSayfasi::mnCariDegistirClick() {
  if (m_sepet.bos()) return;
  // The dialog gets the page's current scope and runs modally; the page reloads after it closes
  // either way.
  TfrmSepetCariDegistirme frm(m_sepet, m_b.user, m_rdoTum->isChecked(), window());
  execModal(frm);
  actSepetOpen();
}

void TSepetSayfasi::chkSepetOnayClick() {
  const bool secili = m_chkSepetOnay->isChecked();
  // On an empty basket nothing is changed and nothing is reloaded.
  if (!m_sepet.tumunuSec(secili)) return;
  m_chkSepetOnay->setText(secili ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
  actSepetOpen();
}

void TSepetSayfasi::rdoSepetClick() { actSepetOpen(); }

void TSepetSayfasi::grdSepetCellDblClick(int row, const QString& field) {
  if (row < 0) return;
  const GridRow r = m_grid->model()->row(row);
  // Field names are compared in lower case, so "IMG" and "muadil" match whatever case the grid
  // reports.
  const QString f = field.toLower();
  if (f == QLatin1String("muadil")) {
    // Only a line with an equivalent (muadil above 0) asks for it to be shown.
    if (r.integer(QStringLiteral("muadil")) > 0) {
      emit muadilGoster(r.str(QStringLiteral("muadil_kod")));
      actSepetOpen();
    }
  } else if (f == QLatin1String("img")) {
    // The picture opens only when the IMG value, trimmed, is "1".
    if (r.str(QStringLiteral("IMG")).trimmed() == QLatin1String("1"))
      emit resimGoster(r.str(QStringLiteral("stok_kodu")), r.str(QStringLiteral("STOK_ADI")));
  } else if (f != QLatin1String("sp_onay") && !m_sepet.bos() && m_b.siparisEkle) {
    m_b.siparisEkle(r.str(QStringLiteral("stok_kodu")));
    actSepetOpen();
  }
}

void TSepetSayfasi::onayDegistir(int row) {
  if (row < 0 || row >= m_grid->rowCount()) return;
  const GridRow r = m_grid->model()->row(row);
  // The new tick is the opposite of the one shown.
  m_sepet.satirOnayla(r.integer(QStringLiteral("INCKEYNO")), !r.boolean(QStringLiteral("sp_onay")));
  // The cursor is put on the Onay cell first, so the reload restores it there.
  m_grid->setCurrentCell(row, QStringLiteral("sp_onay"));
  actSepetOpen();
}

}  // namespace sepet
