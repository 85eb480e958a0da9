/*
 * Detail window of one order. kurulum builds the layout and registers each read-only box in
 * `m_kutular` under its caption, which every later fill and read uses as the key. On the first
 * show, FormShow reads the header and lines through `m_islem` and fills the boxes, the customer
 * balance and the points. It then applies the options: delete button, approval button, salesman
 * list. Line edits, line deletion, cancellation and approval go through `m_islem`. Line changes
 * re-read the lines and rewrite the totals. "Netsis'e Aktar" only calls the `netsiseAktar` hook. A
 * static hook can replace the modal run.
 */
#include "orders/SiparisDetay.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "orders/SepetStokGuncel.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace siparis {

namespace {

// The row styler returns this key for lines whose fourth discount is above zero, and the grid
// style maps the key to a red background.
const QString kIsk4Satiri = QStringLiteral("isk4");  // row style of a line with a fourth discount
// A function-local static, so there is one per process. setSiparisDetayGosterici sets it; while it
// is empty, SiparisDetayAc runs the window modally.
std::function<void(TFrmSiparisDetay&)>& gosterici() {
  static std::function<void(TFrmSiparisDetay&)> g;
  return g;
}

// Columns in display order: the three general discounts and six line discounts are generated,
// quantities have no decimals and the net price shows three decimals.
QVector<grid::GridColumn> kalemKolonlari() {
  using grid::ColumnKind;
  const QString para = QString::fromLatin1(fmt::kMoneyMask);
  QVector<grid::GridColumn> k{
      {"SIRA", "Sira", 40, ColumnKind::Integer},
      {"stok_kodu", "Stok Kodu", 110},
      {"stok_adi", "Ürün Adı", 200},
      {"sp_not", "Not", 90},
      {"marka", "Marka", 90},
      {"URETICI_KODU", "Üretici Kodu", 100},
      {"RAF_KODU", "Raf Kodu", 70},
      grid::GridColumn{"brutfiyat", "Brüt Fiyatı", 80, ColumnKind::Money}.withFormat(para),
      grid::GridColumn{"miktar", "Miktar", 55, ColumnKind::Quantity}.withFormat("0"),
  };
  for (int i = 1; i <= 3; ++i)
    k.append({QStringLiteral("genel_isk%1").arg(i), QStringLiteral("Genel %1 %").arg(i), 72, ColumnKind::Percent});
  for (int i = 1; i <= 6; ++i)
    k.append({QStringLiteral("isk%1").arg(i), QStringLiteral("İsk%1 %").arg(i), 58, ColumnKind::Percent});
  k.append(grid::GridColumn{"netfiyat", "Net Fiyat", 80, ColumnKind::Money}.withFormat(",0.000;-,0.000"));
  k.append(grid::GridColumn{"nettoplam", "Net Toplam", 90, ColumnKind::Money}.withFormat(para));
  k.append({"stok_bakiye", "Stok Bakiye", 70, ColumnKind::Quantity});
  return k;
}

QString para(double v) { return fmt::mask(v, QString::fromLatin1(fmt::kMoneyMask)); }

}  // namespace

TFrmSiparisDetay::TFrmSiparisDetay(SiparisDetayBaglami baglam, int siparisNo, QWidget* parent)
    : QDialog(parent, Qt::Window), SiparisNo(siparisNo), m_b(std::move(baglam)),
      m_islem(m_b.conn, m_b.user.KullaniciKodu) {
  setObjectName(QStringLiteral("FrmSiparisDetay"));
  setWindowTitle(QStringLiteral("Sipariş Detay"));
  setWindowState(Qt::WindowMaximized);
  // The main window's colour.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, TProperties::color(m_b.props.FP_FormColor));
  setPalette(pal);
  setAutoFillBackground(true);
  kurulum();
}

TFrmSiparisDetay::~TFrmSiparisDetay() = default;

// The box has no parent until a layout places it. Its caption is the key in `m_kutular`, so the
// same caption must be used, character for character, wherever the box is filled or read.
QLineEdit* TFrmSiparisDetay::kutu(const QString& baslik, int genislik) {
  auto* e = new QLineEdit;
  e->setReadOnly(true);
  if (genislik > 0) e->setMinimumWidth(genislik);
  m_kutular.insert(baslik, e);
  return e;
}

void TFrmSiparisDetay::kurulum() {
  auto* ana = new QVBoxLayout(this);

  // ---- top: order data and finance ----
  auto* ust = new QHBoxLayout;
  auto* grpBilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"));
  auto* gb = new QGridLayout(grpBilgi);
  auto etiket = [](const QString& t) { return new QLabel(t); };
  gb->addWidget(etiket("Sipariş No"), 0, 0);
  gb->addWidget(kutu("Sipariş No"), 0, 1);
  gb->addWidget(etiket("Tarih"), 0, 2);
  gb->addWidget(kutu("Tarih"), 0, 3);
  gb->addWidget(etiket("Cari Kodu"), 1, 0);
  gb->addWidget(kutu("Cari Kodu"), 1, 1);
  gb->addWidget(etiket("Cari İsim"), 1, 2);
  gb->addWidget(kutu("Cari İsim", 260), 1, 3, 1, 3);
  gb->addWidget(etiket("Plasiyer"), 2, 0);
  m_chkPlasiyermi = new QCheckBox;
  m_chkPlasiyermi->setEnabled(false);
  gb->addWidget(m_chkPlasiyermi, 2, 1);
  gb->addWidget(etiket("Plasiyer Kodu"), 2, 2);
  gb->addWidget(kutu("Plasiyer Kodu"), 2, 3);
  gb->addWidget(etiket("Sevkiyat Tipi"), 3, 0);
  m_cmbSevkTipi = new QComboBox;
  m_cmbSevkTipi->addItem(QStringLiteral("NORMAL SEVKİYAT"), QStringLiteral("N"));
  m_cmbSevkTipi->addItem(QStringLiteral("ACİL SEVKİYAT"), QStringLiteral("A"));
  // The combo starts with no choice. basligiGoster picks the entry whose data matches SEVKTIPI,
  // and any other value leaves it empty.
  m_cmbSevkTipi->setCurrentIndex(-1);
  m_cmbSevkTipi->setEnabled(false);
  gb->addWidget(m_cmbSevkTipi, 3, 1);
  gb->addWidget(etiket("Sevk"), 3, 2);
  gb->addWidget(kutu("Sevk"), 3, 3);
  gb->addWidget(etiket("Şube / Depo "), 4, 0);
  auto* subeDepo = new QHBoxLayout;
  subeDepo->addWidget(kutu("Şube"));
  subeDepo->addWidget(kutu("Depo"));
  gb->addLayout(subeDepo, 4, 1);
  gb->addWidget(etiket("Firma"), 4, 2);
  auto* firma = new QHBoxLayout;
  firma->addWidget(kutu("Adres", 200), 2);
  firma->addWidget(kutu("İl"), 1);
  firma->addWidget(kutu("İlçe"), 1);
  gb->addLayout(firma, 4, 3, 1, 3);
  gb->addWidget(etiket("Not:"), 5, 0);
  gb->addWidget(kutu("Not:"), 5, 1, 1, 5);
  ust->addWidget(grpBilgi, 3);

  auto* grpFinans = new QGroupBox(QStringLiteral("Finans"));
  auto* gf = new QGridLayout(grpFinans);
  int satir = 0;
  // These three boxes are filled by bakiyeHesapla, not by the header.
  for (const char* b : {"Borç", "Alacak", "Bakiye"}) {
    const QString baslik = QString::fromUtf8(b);
    gf->addWidget(etiket(baslik), satir, 0);
    QLineEdit* e = kutu(baslik, 110);
    e->setAlignment(Qt::AlignRight);
    gf->addWidget(e, satir++, 1);
  }
  gf->addWidget(etiket("PUAN"), satir, 0);
  m_edtPuan = kutu("PUAN", 40);
  m_edtPuan->setAlignment(Qt::AlignCenter);
  gf->addWidget(m_edtPuan, satir, 1);
  m_btnYaslandirma = new QToolButton;
  m_btnYaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
  m_btnYaslandirma->setToolTip(QStringLiteral("Borç Yaşlandırma Listesi"));
  m_btnYaslandirma->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  gf->addWidget(m_btnYaslandirma, satir, 2);
  gf->setRowStretch(satir + 1, 1);
  ust->addWidget(grpFinans, 1);
  ana->addLayout(ust);

  // ---- lines ----
  m_grid = new grid::Grid;
  m_grid->setObjectName(QStringLiteral("grdDetay"));
  m_grid->setColumns(kalemKolonlari());
  grid::GridStyle stil = AnaPencereGridStili(&m_b.props);
  grid::CellStyle kirmizi;
  kirmizi.state = kIsk4Satiri;
  kirmizi.background = grid::GridStyle::fromWinColor(9079551);
  stil.setRowStyle(kIsk4Satiri, kirmizi);
  m_grid->setGridStyle(stil);
  m_grid->setRowStyler([](const grid::GridRow& r) { return r.real("isk4") > 0 ? kIsk4Satiri : QString(); });
  m_mnSatirSil = new QAction(QStringLiteral("Satir Sil"), this);
  m_mnSatirSil->setObjectName(QStringLiteral("mnSatirSil"));
  // The action goes before the menu's first entry. For an empty menu value(0) is null, and
  // insertAction with a null position appends.
  m_grid->contextMenu()->insertAction(m_grid->contextMenu()->actions().value(0), m_mnSatirSil);
  ana->addWidget(m_grid, 1);

  // ---- bottom: totals, ERP panel, reply ----
  auto* alt = new QHBoxLayout;
  auto* grpToplam = new QGroupBox(QStringLiteral("Alt Toplamlar"));
  auto* gt = new QGridLayout(grpToplam);
  satir = 0;
  for (const char* b : {"Brüt Tutar", "İskonto", "Ara Toplam", "KDV", "Genel Toplam"}) {
    const QString baslik = QString::fromUtf8(b);
    gt->addWidget(etiket(baslik), satir, 0);
    QLineEdit* e = kutu(baslik, 110);
    e->setAlignment(Qt::AlignRight);
    gt->addWidget(e, satir++, 1);
  }
  m_btnSiparisSil = new QPushButton(QStringLiteral("Siparişi Sil"));
  m_btnSiparisSil->setObjectName(QStringLiteral("btnSiparisSil"));
  m_btnMuhasebeOnay = new QPushButton(QStringLiteral("Muhasebe Onay"));
  m_btnMuhasebeOnay->setObjectName(QStringLiteral("btnMuhasebeOnay"));
  gt->addWidget(m_btnSiparisSil, 0, 2);
  gt->addWidget(m_btnMuhasebeOnay, 1, 2);
  alt->addWidget(grpToplam);

  auto* grpNetsis = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"));
  auto* gn = new QGridLayout(grpNetsis);
  gn->addWidget(etiket("Sipariş No"), 0, 0);
  m_edtNetsisNo = new QLineEdit;
  m_edtNetsisNo->setObjectName(QStringLiteral("edtNetsisNo"));
  m_edtNetsisNo->setMaxLength(15);
  m_edtSeri = new QLineEdit;
  m_edtSeri->setObjectName(QStringLiteral("edtSeri"));
  m_edtSeri->setMaxLength(1);
  m_edtSeri->setFixedWidth(30);
  auto* no = new QHBoxLayout;
  no->addWidget(m_edtNetsisNo);
  no->addWidget(m_edtSeri);
  gn->addLayout(no, 0, 1);
  gn->addWidget(etiket("Tarih"), 1, 0);
  m_dtTarih = new QDateEdit;
  m_dtTarih->setObjectName(QStringLiteral("dtTarih"));
  m_dtTarih->setCalendarPopup(true);
  m_dtTarih->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  gn->addWidget(m_dtTarih, 1, 1);
  m_chkBasim = new QCheckBox(QStringLiteral("Basım"));
  m_chkBasim->setObjectName(QStringLiteral("chkBasim"));
  gn->addWidget(m_chkBasim, 2, 1);
  m_lblPlasiyer = etiket("Plasiyer Kodu");
  m_cmbPlasiyer = new QComboBox;
  m_cmbPlasiyer->setObjectName(QStringLiteral("cmbPlasiyer"));
  // The salesman choice stays hidden unless the IsPlasiyerChange option is on, and plasiyerKodu
  // returns empty while it is hidden.
  m_lblPlasiyer->setVisible(false);
  m_cmbPlasiyer->setVisible(false);
  gn->addWidget(m_lblPlasiyer, 3, 0);
  gn->addWidget(m_cmbPlasiyer, 3, 1);
  alt->addWidget(grpNetsis);

  auto* grpCevap = new QGroupBox(QStringLiteral("Cevap"));
  auto* gc = new QVBoxLayout(grpCevap);
  m_mmCevap = new QPlainTextEdit;
  m_mmCevap->setObjectName(QStringLiteral("mmCevap"));
  gc->addWidget(m_mmCevap);
  alt->addWidget(grpCevap, 1);

  m_btnNetsiseAktar = new QPushButton(QStringLiteral("Netsis'e Aktar"));
  m_btnNetsiseAktar->setObjectName(QStringLiteral("btnNetsiseAktar"));
  m_btnNetsiseAktar->setMinimumHeight(48);
  alt->addWidget(m_btnNetsiseAktar, 0, Qt::AlignBottom);
  ana->addLayout(alt);

  connect(m_btnYaslandirma, &QToolButton::clicked, this, &TFrmSiparisDetay::btnYaslandirmaClick);
  connect(m_grid, &grid::Grid::cellDoubleClicked, this, &TFrmSiparisDetay::grdDetayCellDblClick);
  connect(m_mnSatirSil, &QAction::triggered, this, &TFrmSiparisDetay::mnSatirSilClick);
  connect(m_btnSiparisSil, &QPushButton::clicked, this, &TFrmSiparisDetay::btnSiparisSilClick);
  connect(m_btnMuhasebeOnay, &QPushButton::clicked, this, &TFrmSiparisDetay::btnMuhasebeOnayClick);
  connect(m_btnNetsiseAktar, &QPushButton::clicked, this, &TFrmSiparisDetay::btnNetsiseAktarClick);
}

void TFrmSiparisDetay::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // FormShow marks itself as run, so a show after a direct call from SiparisDetayAc, or a second
  // show, does not load again.
  if (!m_gosterildi) FormShow();
}

void TFrmSiparisDetay::FormShow() {
  m_gosterildi = true;
  // The date, print box and series are set before loading, so they hold these values even when the
  // order cannot be loaded.
  m_dtTarih->setDate(QDate::currentDate());
  m_chkBasim->setChecked(m_b.props.IsPrintCheck);
  m_edtSeri->setText(m_b.props.SeriNo);
  // With a read error or no lines, the branch code, balance, points and option-dependent controls
  // are not set up.
  if (!siparisiYukle()) return;
  fSubeKodu = m_baslik.integer("SUBE_KODU");
  bakiyeHesapla();
  karPuaniHesapla();
  // The delete button is hidden for the company name compared here, ignoring case.
  if (m_b.props.FCompanyBr.compare(QLatin1String("Korvi"), Qt::CaseInsensitive) == 0) m_btnSiparisSil->setVisible(false);
  m_btnMuhasebeOnay->setVisible(m_b.props.MuhasebeOnay);
  if (m_b.props.IsPlasiyerChange) {
    // Two columns in the drop-down, the code kept as the choice; the first row is no choice.
    auto* model = new QStandardItemModel(0, 2, m_cmbPlasiyer);
    model->setHorizontalHeaderLabels({QStringLiteral("Plasiyer Kodu"), QStringLiteral("Açıklama")});
    model->appendRow({new QStandardItem, new QStandardItem});
    db::RowSetPtr p = m_islem.plasiyerleriOku();
    // A null result leaves only the empty row.
    for (int i = 0; p && i < p->fetchedCount(); ++i)
      model->appendRow({new QStandardItem(db::value::str(p->value(i, p->columnIndex("PLASIYER_KODU")))),
                        new QStandardItem(db::value::str(p->value(i, p->columnIndex("PLASIYER_ACIKLAMA"))))});
    auto* liste = new QTableView;
    liste->verticalHeader()->hide();
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->horizontalHeader()->setStretchLastSection(true);
    m_cmbPlasiyer->setModel(model);
    m_cmbPlasiyer->setView(liste);
    // Column 0 is the salesman code, so currentText returns the code, not the description.
    m_cmbPlasiyer->setModelColumn(0);
    liste->setMinimumWidth(320);
    m_cmbPlasiyer->setCurrentIndex(0);
    m_lblPlasiyer->setVisible(true);
    m_cmbPlasiyer->setVisible(true);
  }
}

// True when the order has lines and the following steps of showing may run.
bool TFrmSiparisDetay::siparisiYukle() {
  try {
    // The header is read first; a DbError there leaves the lines unread and shows one message.
    basligiOku();
    m_kalemler = m_islem.kalemleriOku(SiparisNo);
    m_grid->setRowSet(m_kalemler);
  } catch (const db::DbError& e) {
    MesajGoster(QStringLiteral("Sipariş Açılamadı : ") + e.message(), mtDikkat);
    return false;
  }
  // A null or empty line set counts as failure, even when the header was found.
  return m_kalemler && m_kalemler->fetchedCount() > 0;
}

void TFrmSiparisDetay::basligiOku() {
  m_baslik = m_islem.baslikOku(SiparisNo);
  basligiGoster();
}

void TFrmSiparisDetay::basligiGoster() {
  const SiparisBasligi& b = m_baslik;
  auto yaz = [this](const char* baslik, const QString& metin) {
    QLineEdit* e = m_kutular.value(QString::fromUtf8(baslik));
    e->setText(metin);
    // Moving the cursor to the start shows the beginning of long text in narrow boxes.
    e->setCursorPosition(0);
  };
  // With an empty header the numeric boxes stay blank instead of showing zero.
  yaz("Sipariş No", b.bos() ? QString() : QString::number(b.integer("siparis_no")));
  yaz("Cari Kodu", b.str("cari_kodu"));
  yaz("Cari İsim", b.str("cari_isim"));
  yaz("Tarih", fmt::date(db::value::dateTime(b.deger("tarih"))));
  m_chkPlasiyermi->setChecked(b.str("plasiyermi").trimmed() == QLatin1String("E"));
  yaz("Plasiyer Kodu", b.str("plasiyer_kodu"));
  yaz("Not:", b.str("siparis_not"));
  m_cmbSevkTipi->setCurrentIndex(m_cmbSevkTipi->findData(b.str("SEVKTIPI").trimmed()));
  yaz("Sevk", b.str("SEVKFIRMA"));
  yaz("Şube", b.bos() ? QString() : QString::number(b.integer("SUBE_KODU")));
  yaz("Depo", b.bos() ? QString() : QString::number(b.integer("DEPO_KODU")));
  yaz("Adres", b.str("ADRES1"));
  yaz("İl", b.str("IL"));
  yaz("İlçe", b.str("ILCE"));
  yaz("Brüt Tutar", para(b.real("brut_toplam")));
  yaz("İskonto", para(b.real("iskonto")));
  yaz("Ara Toplam", para(b.real("aratoplam")));
  yaz("KDV", para(b.real("kdv")));
  yaz("Genel Toplam", para(b.real("genel_toplam")));
}

void TFrmSiparisDetay::bakiyeHesapla() {
  // The balance is read for `kayit_carikodu`, while the box and the ageing report use `cari_kodu`.
  const Bakiye b = m_islem.bakiyeOku(m_baslik.str("kayit_carikodu"));
  m_kutular.value(QStringLiteral("Borç"))->setText(para(b.borc));
  m_kutular.value(QStringLiteral("Alacak"))->setText(para(b.alacak));
  m_kutular.value(QStringLiteral("Bakiye"))->setText(para(b.bakiye));
}

void TFrmSiparisDetay::karPuaniHesapla() { m_edtPuan->setText(m_islem.karPuaniOku(m_baslik.integer("siparis_no"))); }

void TFrmSiparisDetay::yenidenHesapla(bool engelGosterildi) {
  // Lines are re-read first, so the grid shows the change. When a header exists, the totals are
  // then rewritten from the lines and the header re-read so the total boxes show the written
  // values.
  m_kalemler = m_islem.kalemleriOku(SiparisNo);
  m_grid->setRowSet(m_kalemler);
  if (!m_baslik.bos()) {
    const YazmaSonucu t = m_islem.toplamlariYaz(m_baslik);
    // A failure already shown by the caller is not shown a second time.
    if (!t.tamam() && !engelGosterildi) MesajGoster(t.mesaj, mtDikkat);
    basligiOku();
  }
  karPuaniHesapla();
}

void TFrmSiparisDetay::btnYaslandirmaClick() {
  if (m_baslik.bos()) return;
  RaporGosterici goster = m_b.raporGoster;
  // Without a report hook, the report opens in the report facility's preview with this window as
  // parent.
  if (!goster) goster = [this](const report::Report& r, const QString& t) { report::preview(r, this, t); };
  YaslandirmaRaporu(m_b.conn, m_baslik.str("cari_kodu"), m_b.props, m_b.user, goster);
}

void TFrmSiparisDetay::grdDetayCellDblClick(int row, const QString&) {
  // Double-clicks do nothing when the SiparisDegisim option is off or the row lies outside the
  // fetched lines.
  if (!m_b.props.SiparisDegisim || !m_kalemler || row < 0 || row >= m_kalemler->fetchedCount()) return;
  const grid::GridRow r = m_grid->model()->row(row);
  StokGuncelSatiri s;
  s.siparisNo = SiparisNo;
  s.inckeyno = r.integer("inckeyno");
  s.stokKodu = r.str("stok_kodu");
  s.stokAdi = r.str("stok_adi");
  s.brutFiyat = r.real("brutfiyat");
  s.stokBakiye = r.real("stok_bakiye");
  // The pack size is taken from `br1_payda` of the line.
  s.koliAdedi = r.real("br1_payda");
  s.degerler.miktar = r.real("miktar");
  for (int i = 0; i < 6; ++i) s.degerler.isk[i] = r.real(QStringLiteral("isk%1").arg(i + 1));
  bool engelGosterildi = false;
  {
    TfrmSepetStokGuncel dlg(m_islem, s, m_b.props.SiparisIskontoDegistiremesin, this);
    // A set hook replaces the modal run, so the dialog can be driven without user input.
    if (stokGuncelGosterici) stokGuncelGosterici(dlg);
    else execModal(dlg);
    engelGosterildi = !dlg.sonuc().tamam();
  }
  yenidenHesapla(engelGosterildi);
}

void TFrmSiparisDetay::mnSatirSilClick() {
  const int row = m_grid->currentRow();
  // A line is deleted only for a valid current row and a confirmed question. Otherwise only the
  // points are read again.
  if (m_kalemler && row >= 0 && row < m_kalemler->fetchedCount() &&
      OnayAl(QStringLiteral("Satır silinecek eminmisiniz..."))) {
    const YazmaSonucu s = m_islem.satirSil(SiparisNo, m_grid->model()->row(row).integer("inckeyno"));
    if (!s.tamam()) MesajGoster(s.mesaj, mtDikkat);
    // The delete failure was just shown, so the recompute is told not to show a totals failure
    // too.
    yenidenHesapla(!s.tamam());
    return;
  }
  karPuaniHesapla();
}

void TFrmSiparisDetay::btnSiparisSilClick() {
  if (!OnayAl(QStringLiteral("Sipariş Silinecek Eminmisiniz"))) return;
  // The window closes only on success; a refused cancellation shows its reason and leaves the
  // window open.
  const YazmaSonucu s = m_islem.siparisIptal(SiparisNo);
  if (!s.tamam()) {
    MesajGoster(s.mesaj, mtDikkat);
    return;
  }
  close();
}

void TFrmSiparisDetay::btnMuhasebeOnayClick() {
  // Approval is offered only for a loaded header whose `muhasebe_onay` is "H". When the
  // Yaslandirma option is on, the ageing report is shown before the question.
  if (m_baslik.bos() || m_baslik.str("muhasebe_onay").trimmed() != QLatin1String("H")) return;
  if (m_b.props.Yaslandirma) btnYaslandirmaClick();
  if (!OnayAl(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."))) return;
  const YazmaSonucu s = m_islem.muhasebeOnayla(SiparisNo);
  if (!s.tamam()) {
    MesajGoster(s.mesaj, mtDikkat);
    return;
  }
  close();
}

void TFrmSiparisDetay::btnNetsiseAktarClick() {
  // With no hook set, the button does nothing.
  if (netsiseAktar) netsiseAktar(*this);
}

QString TFrmSiparisDetay::netsisNo() const { return m_edtNetsisNo->text(); }
void TFrmSiparisDetay::setNetsisNo(const QString& no) { m_edtNetsisNo->setText(no); }
QString TFrmSiparisDetay::seri() const { return m_edtSeri->text(); }
QDate TFrmSiparisDetay::belgeTarihi() const { return m_dtTarih->date(); }
bool TFrmSiparisDetay::basim() const { return m_chkBasim->isChecked(); }
QString TFrmSiparisDetay::cevap() const { return m_mmCevap->toPlainText(); }
QString TFrmSiparisDetay::plasiyerKodu() const {
  // While the choice is hidden the result is empty, whatever the combo holds.
  return m_cmbPlasiyer->isHidden() ? QString() : m_cmbPlasiyer->currentText().trimmed();
}
QString TFrmSiparisDetay::alanMetni(const QString& baslik) const {
  // An unknown caption gives an empty text.
  const QLineEdit* e = m_kutular.value(baslik);
  return e ? e->text() : QString();
}
QString TFrmSiparisDetay::puan() const { return m_edtPuan->text(); }

void setSiparisDetayGosterici(std::function<void(TFrmSiparisDetay&)> g) { gosterici() = std::move(g); }

void SiparisDetayAc(const SiparisDetayBaglami& baglam, int siparisNo, QWidget* parent,
                    const std::function<void(TFrmSiparisDetay&)>& netsiseAktar) {
  TFrmSiparisDetay frm(baglam, siparisNo, parent);
  frm.netsiseAktar = netsiseAktar;
  // A replacing hook means no show event, so FormShow is called here first. The window is
  // destroyed on return, so the hook must not keep it.
  if (gosterici()) {
    frm.FormShow();
    gosterici()(frm);
    return;
  }
  execModal(frm);
}

}  // namespace siparis
