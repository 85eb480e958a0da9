/*
 * Builds the read-only invoice detail dialog in code and fills it once, on its first show. Every
 * text box is a read-only QLineEdit that yeniKutu registers in m_kutular under its object name.
 * doldur and kutu find boxes by that name, so a box's name is also the header column it shows. The
 * caller sets FaturaNo, CariKodu and fTarih before the dialog is shown. FormShow reads the
 * document with FaturaOku into m_fatura, which the print, e-document and tracking buttons then
 * use. raporGoster, adresAc and kargoAc are hooks that tests can replace; the constructor sets
 * their defaults. TfrmKargoNerede shows a tracking page in an embedded browser, and
 * FaturaDetayGoster sets the key and runs the dialog in one call.
 */
#include "account/FrmFaturaDetay.h"

#include "core/Properties.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

using K = grid::ColumnKind;

// A money column with the shared mask; the caption is read as UTF-8 for its Turkish letters.
grid::GridColumn para(const char* f, const char* c, int w) {
  return grid::GridColumn{QString::fromLatin1(f), QString::fromUtf8(c), w, K::Money}.withFormat(
      QString::fromLatin1(fmt::kMoneyMask));
}

// The lines grid's columns. ISK1 is the first discount already turned into a percent by the read.
// The second discount uses an STHAR_ field and discounts 3 to 6 use STRA_ fields, and each name is
// matched against the line query's columns exactly as written.
QVector<grid::GridColumn> satirKolonlari() {
  return {{QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 110},
          {QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 200},
          {QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"), 100},
          grid::GridColumn{QStringLiteral("STHAR_GCMIK"), QStringLiteral("Miktar"), 55, K::Quantity},
          para("STHAR_BF", "Brüt Fiyat", 75),
          para("STHAR_NF", "Net Fiyat", 75),
          para("ISK1", "1.İsk.", 50),
          para("STHAR_SATISK2", "2.İsk.", 50),
          para("STRA_SATISK3", "3.İsk.", 50),
          para("STRA_SATISK4", "İsk 4", 50),
          para("STRA_SATISK5", "İsk 5", 50),
          para("STRA_SATISK6", "İsk 6", 50),
          para("NETTUTAR", "Net Tutar", 85)};
}

// Money fields of the header and the boxes that show them.
const char* const kParaKutulari[] = {"BRUTTUTAR", "SAT_ISKT",  "GEN_ISK1T", "GEN_ISK2T", "GEN_ISK3T", "GEN_ISK1O",
                                     "GEN_ISK2O", "GEN_ISK3O", "FAT_ALTM1", "FAT_ALTM2", "KDV",       "GENELTOPLAM"};

}  // namespace

TFrmFaturaDetay::TFrmFaturaDetay(db::Connection& conn, const TProperties& props, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_props(props), m_ayar(BelgeAyarlariOku(props.settingsFile())) {
  setObjectName(QStringLiteral("FrmFaturaDetay"));
  setWindowTitle(QStringLiteral("Fatura Detay"));
  resize(978, 619);
  // The default print preview is parented to this dialog.
  raporGoster = [this](const report::Report& r, const QString& baslik) { report::preview(r, this, baslik); };
  adresAc = [](const QUrl& u) { QDesktopServices::openUrl(u); };
  // Opens the tracking dialog only when KargoTakipAdresi builds an address for the number;
  // otherwise nothing happens.
  kargoAc = [this](const QString& kargoNo) {
    if (const auto url = KargoTakipAdresi(m_ayar, kargoNo)) {
      TfrmKargoNerede frm(*url, this);
      execModal(frm);
    }
  };

  auto* sekmeler = new QTabWidget(this);
  sekmeler->setObjectName(QStringLiteral("pgcFatura"));

  // ---- "Üst Bilgiler / Kalem Bilgileri" ----
  auto* ust = new QWidget;
  auto* sabit = new QGroupBox(QStringLiteral("Sabit Bilgiler"));
  auto* sg = new QGridLayout(sabit);
  // Each label and box pair takes two grid columns: entry c goes to columns 2c and 2c+1. For
  // example, "Tip" at c = 2 uses columns 4 and 5.
  auto satir = [&](int r, int c, const char* etiket, QWidget* w) {
    sg->addWidget(new QLabel(QString::fromUtf8(etiket)), r, c * 2);
    sg->addWidget(w, r, c * 2 + 1);
  };
  m_kdvDahil = new QCheckBox(QStringLiteral("KDV Dahil"));
  m_kdvDahil->setObjectName(QStringLiteral("chkKdvDahil"));
  // Disabled because it only shows KDV_DAHILMI and is never edited.
  m_kdvDahil->setEnabled(false);
  satir(0, 0, "Numara", yeniKutu(QStringLiteral("FATIRS_NO")));
  satir(0, 1, "Tarih", yeniKutu(QStringLiteral("TARIH")));
  satir(0, 2, "Tip", yeniKutu(QStringLiteral("TIPI")));
  satir(1, 0, "Cari Kod", yeniKutu(QStringLiteral("CARI_KODU")));
  sg->addWidget(new QLabel(QStringLiteral("Cari İsim")), 1, 2);
  // The name box spans columns 3 to 5 of row 1. setCariIsim writes it under this object name, and
  // doldur never does, so the name comes only from the caller.
  sg->addWidget(yeniKutu(QStringLiteral("cxDBTextEdit4")), 1, 3, 1, 3);
  satir(2, 0, "Özel Kod1", yeniKutu(QStringLiteral("KOD1")));
  satir(2, 1, "Özel Kod2", yeniKutu(QStringLiteral("KOD2")));
  sg->addWidget(m_kdvDahil, 2, 5);
  satir(3, 0, "Açıklama", yeniKutu(QStringLiteral("ACIKLAMA")));
  satir(3, 1, "Exp.Ref.No", yeniKutu(QStringLiteral("EXPREFNO")));
  satir(3, 2, "K Tarihi", yeniKutu(QStringLiteral("KAYITTARIHI")));
  satir(4, 0, "Koşul Kodu", yeniKutu(QStringLiteral("KOSULKODU")));

  auto* ekler = new QGroupBox;
  auto* eg = new QGridLayout(ekler);
  const char* ekEtiketler[][2] = {{"ACIK1", "Koli Adedi"}, {"ACIK2", "Kargo"}, {"ACIK3", "Bakiye Takip"},
                                  {"ACIK4", "İstenen Sevk"}};
  // Four extra texts, laid out as two rows of two pairs: i / 2 gives the row and (i % 2) * 2 the
  // label column. For example, ACIK3 (i = 2) goes to row 1, columns 0 and 1.
  for (int i = 0; i < 4; ++i) {
    eg->addWidget(new QLabel(QString::fromUtf8(ekEtiketler[i][1])), i / 2, (i % 2) * 2);
    eg->addWidget(yeniKutu(QString::fromLatin1(ekEtiketler[i][0])), i / 2, (i % 2) * 2 + 1);
  }

  m_grid = new grid::Grid;
  m_grid->setObjectName(QStringLiteral("grdFaturaSatir"));
  m_grid->setColumns(satirKolonlari());
  // Stretch makes the columns share the view's width, and neither the user nor code can resize
  // them. The widths given in satirKolonlari do not hold here.
  m_grid->view()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Ctrl+C copies through the grid's copy action.
  m_grid->copyAction()->setShortcut(QKeySequence::Copy);

  auto* serit = new QHBoxLayout;
  // The strip boxes carry a "serit_" prefix because BRUTTUTAR and GENELTOPLAM also have boxes on
  // the totals tab. Without the prefix, the second insert into m_kutular would replace the first
  // under the same key.
  const char* seritKutulari[][2] = {{"Top.Mik.", "serit_FATKALEM_ADEDI"}, {"Toplam Tutar", "serit_BRUTTUTAR"},
                                    {"Genel Toplam", "serit_GENELTOPLAM"}};
  for (const auto& s : seritKutulari) {
    auto* l = new QLabel(QString::fromUtf8(s[0]));
    l->setFrameShape(QFrame::Panel);
    serit->addWidget(l);
    serit->addWidget(yeniKutu(QString::fromLatin1(s[1])));
  }
  auto* ul = new QVBoxLayout(ust);
  ul->addWidget(sabit);
  ul->addWidget(ekler);
  ul->addWidget(m_grid, 1);
  ul->addLayout(serit);
  sekmeler->addTab(ust, QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));

  // ---- "Toplam Bilgileri" ----
  auto* toplam = new QWidget;
  auto* isk = new QGroupBox(QStringLiteral("İskonto ve Maliyet Toplamları"));
  auto* ig = new QGridLayout(isk);
  ig->addWidget(new QLabel(QStringLiteral("İsk %")), 0, 2);
  // A row with a third entry also gets a percent box in column 2, under the "İsk %" heading. Row i
  // of the table sits on grid row i + 1, because row 0 holds the heading; the count 7 matches the
  // table's rows.
  const char* iskSatirlari[][3] = {{"Brüt Toplam", "BRUTTUTAR", nullptr}, {"İsk. %", "SAT_ISKT", nullptr},
                                   {"Genel İsk 1", "GEN_ISK1T", "GEN_ISK1O"}, {"Genel İsk 2", "GEN_ISK2T", "GEN_ISK2O"},
                                   {"Genel İsk 3", "GEN_ISK3T", "GEN_ISK3O"}, {"Alt Maliyet 1", "FAT_ALTM1", nullptr},
                                   {"Alt Maliyet 2", "FAT_ALTM2", nullptr}};
  for (int i = 0; i < 7; ++i) {
    ig->addWidget(new QLabel(QString::fromUtf8(iskSatirlari[i][0])), i + 1, 0);
    ig->addWidget(yeniKutu(QString::fromLatin1(iskSatirlari[i][1])), i + 1, 1);
    if (iskSatirlari[i][2]) ig->addWidget(yeniKutu(QString::fromLatin1(iskSatirlari[i][2])), i + 1, 2);
  }
  auto* vade = new QGroupBox;
  auto* vf = new QFormLayout(vade);
  vf->addRow(QStringLiteral("Vade Gün"), yeniKutu(QStringLiteral("ODEMEGUNU")));
  vf->addRow(QStringLiteral("Vade Tarih"), yeniKutu(QStringLiteral("ODEMETARIHI")));
  auto* kdv = new QGroupBox(QStringLiteral("KDV'ler Toplamı ve Genel Toplam"));
  auto* kf = new QFormLayout(kdv);
  kf->addRow(QStringLiteral("Ara Toplam"), yeniKutu(QStringLiteral("ARATOPLAM")));
  kf->addRow(QStringLiteral("Toplam KDV"), yeniKutu(QStringLiteral("KDV")));
  kf->addRow(QStringLiteral("Genel Toplam"), yeniKutu(QStringLiteral("GENELTOPLAM")));
  auto* tl = new QGridLayout(toplam);
  // The discount box spans both rows of column 0. Stretching row 2 keeps the boxes at the top.
  tl->addWidget(isk, 0, 0, 2, 1);
  tl->addWidget(vade, 0, 1);
  tl->addWidget(kdv, 1, 1);
  tl->setRowStretch(2, 1);
  sekmeler->addTab(toplam, QStringLiteral("Toplam Bilgileri"));

  // ---- buttons ----
  auto* btnBasim = new QPushButton(QStringLiteral("Basım Yap"));
  btnBasim->setObjectName(QStringLiteral("btnBasim"));
  m_btnEBelge = new QPushButton(QStringLiteral("E-Belge Getir"));
  m_btnEBelge->setObjectName(QStringLiteral("btnEBelge"));
  // The e-document and tracking buttons start hidden; FormShow decides whether they appear.
  m_btnEBelge->hide();
  m_btnKargo = new QPushButton(QStringLiteral("Kargom Nerede"));
  m_btnKargo->setObjectName(QStringLiteral("btnKargoNerede"));
  m_btnKargo->hide();
  auto* btnTamam = new QPushButton(QStringLiteral("Tamam"));
  btnTamam->setObjectName(QStringLiteral("btnTamam"));
  auto* dl = new QHBoxLayout;
  for (QPushButton* b : {btnBasim, m_btnEBelge, m_btnKargo}) {
    b->setMinimumSize(110, 30);
    dl->addWidget(b);
  }
  dl->addStretch(1);
  btnTamam->setMinimumSize(110, 30);
  dl->addWidget(btnTamam);

  auto* l = new QVBoxLayout(this);
  l->addWidget(sekmeler, 1);
  l->addLayout(dl);

  connect(btnBasim, &QPushButton::clicked, this, &TFrmFaturaDetay::btnBasimClick);
  connect(m_btnEBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::btnEBelgeClick);
  connect(m_btnKargo, &QPushButton::clicked, this, &TFrmFaturaDetay::btnKargoNeredeClick);
  // Escape rejects the dialog while Tamam accepts it; FaturaDetayGoster does not look at the
  // result.
  connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes as well
}

QLineEdit* TFrmFaturaDetay::yeniKutu(const QString& ad) {
  auto* e = new QLineEdit;
  e->setObjectName(ad);
  e->setReadOnly(true);
  // A second box with the same name would replace the first in m_kutular, so names must be unique.
  m_kutular.insert(ad, e);
  return e;
}

QString TFrmFaturaDetay::kutu(const QString& ad) const {
  // An unknown name gives an empty string instead of touching a null pointer.
  const QLineEdit* e = m_kutular.value(ad);
  return e ? e->text() : QString();
}

// Must be called before the show, and only with this box already built by the constructor.
void TFrmFaturaDetay::setCariIsim(const QString& isim) { m_kutular.value(QStringLiteral("cxDBTextEdit4"))->setText(isim); }

void TFrmFaturaDetay::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // m_gosterildi makes the read and fill happen once per dialog, even if the dialog is shown
  // again.
  if (m_gosterildi) return;
  m_gosterildi = true;
  FormShow();
}

void TFrmFaturaDetay::FormShow() {
  // The tracking button only where the edition shows it and a tracking page is configured.
  m_btnKargo->setVisible(m_props.FCompanyBr.compare(QLatin1String("Plevak"), Qt::CaseInsensitive) == 0 &&
                         KargoTakipAdresi(m_ayar, QStringLiteral("0")).has_value());
  m_fatura = FaturaOku(m_conn, {FaturaNo, CariKodu, fTarih});
  // A missing header leaves every box empty and m_fatura not found. The print and e-document
  // handlers then return at once.
  if (!m_fatura.bulundu()) {
    m_btnEBelge->hide();
    m_grid->view()->setFocus();
    MesajGoster(QStringLiteral("%1 numaralı belge bulunamadı. Silinmiş ya da numarası değişmiş olabilir.").arg(FaturaNo),
                mtDikkat);
    return;
  }
  doldur();
  m_btnEBelge->setVisible(m_fatura.eBelgeVar());
  layout()->activate();  // the buttons shown now take their places at once
  m_grid->view()->setFocus();
}

void TFrmFaturaDetay::doldur() {
  const FaturaDetayi& f = m_fatura;
  // Writes only to boxes that exist; an unknown name is skipped.
  auto yaz = [&](const char* ad, const QString& metin) {
    if (QLineEdit* e = m_kutular.value(QString::fromLatin1(ad))) e->setText(metin);
  };
  for (const char* k : {"FATIRS_NO", "CARI_KODU", "KOD1", "KOD2", "ACIKLAMA", "KOSULKODU"})
    yaz(k, f.metin(QString::fromLatin1(k)));
  yaz("TARIH", fmt::date(db::value::date(f.alan(QStringLiteral("TARIH")))));
  yaz("KAYITTARIHI", fmt::date(db::value::date(f.alan(QStringLiteral("KAYITTARIHI")))));
  yaz("ODEMETARIHI", fmt::date(db::value::date(f.alan(QStringLiteral("ODEMETARIHI")))));
  // The day count is shown with no decimals and a minus sign for negative values.
  yaz("ODEMEGUNU", fmt::mask(f.tutar(QStringLiteral("ODEMEGUNU")), QStringLiteral(",0.;-,0.")));
  yaz("TIPI", FaturaTipiMetni(db::value::integer(f.alan(QStringLiteral("TIPI")))));
  // Only "E", after trimming, ticks the box; any other value, including an empty one, leaves it
  // clear.
  m_kdvDahil->setChecked(f.metin(QStringLiteral("KDV_DAHILMI")).trimmed() == QLatin1String("E"));
  for (const char* k : kParaKutulari) yaz(k, fmt::money(f.tutar(QString::fromLatin1(k))));
  // Computed as GENELTOPLAM less KDV, not read from a column. For example, a grand total of 1
  // 180,00 with 180,00 VAT shows 1 000,00.
  yaz("ARATOPLAM", fmt::money(f.araToplam()));
  // The strip shows the fields as their text.
  for (const char* k : {"FATKALEM_ADEDI", "BRUTTUTAR", "GENELTOPLAM"})
    yaz((QByteArrayLiteral("serit_") + k).constData(), f.metin(QString::fromLatin1(k)));
  // The extra texts come from the separate ek row set, not from the header.
  for (const char* k : {"ACIK1", "ACIK2", "ACIK3", "ACIK4"}) yaz(k, f.ekMetin(QString::fromLatin1(k)));
  // The grid shows the line rows as read, with ISK1 already in percent.
  m_grid->setRowSet(f.satirlar);
}

void TFrmFaturaDetay::btnBasimClick() {
  // Nothing is printed for a document that was not found.
  if (!m_fatura.bulundu()) return;
  if (raporGoster) raporGoster(FaturaRaporu(m_fatura), QStringLiteral("Fatura"));
}

void TFrmFaturaDetay::btnEBelgeClick() {
  if (!m_fatura.eBelgeVar()) return;  // only a sales invoice has a document on the portal
  // The portal address is checked before any database call.
  if (!AcilabilirAdres(m_props.EBelgeAdres)) {
    MesajGoster(QString::fromUtf8(kEBelgeAdresiYok), mtDikkat);
    return;
  }
  // The number is taken from the box that doldur filled from FATIRS_NO. The server lookup gives
  // nothing when it knows no document for it.
  const auto url = EBelgeAdresiGetir(m_conn, kutu(QStringLiteral("FATIRS_NO")), m_props.MusteriID, m_props.EBelgeAdres);
  if (!url) {
    MesajGoster(QStringLiteral("Belgenin e-belge bilgisi bulunamadı."), mtDikkat);
    return;
  }
  if (adresAc) adresAc(*url);
}

void TFrmFaturaDetay::btnKargoNeredeClick() {
  // The tracking number is the last six characters of the number box; for example, "FA0000123456"
  // gives "123456".
  if (kargoAc) kargoAc(KargoNumarasi(kutu(QStringLiteral("FATIRS_NO"))));
}

// Copies the focused cell of the lines grid.
void TFrmFaturaDetay::mmBABSClick() { m_grid->copyCurrentCell(); }

TfrmKargoNerede::TfrmKargoNerede(const QUrl& adres, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmKargoNerede"));
  setWindowTitle(QStringLiteral("Kargom Nerede"));
  resize(792, 573);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  // The browser is a child of the dialog, and with zero margins the page fills the whole window.
  auto* tarayici = new QWebEngineView(this);
  l->addWidget(tarayici);
  tarayici->load(adres);
}

void FaturaDetayGoster(db::Connection& conn, const TProperties& props, const FaturaAnahtari& a, const QString& cariIsim,
                       QWidget* parent) {
  // A dialog on the stack. The key is set before execModal because the read happens in the first
  // show event.
  TFrmFaturaDetay frm(conn, props, parent);
  frm.FaturaNo = a.faturaNo;
  frm.CariKodu = a.cariKodu;
  frm.fTarih = a.tarih;
  frm.setCariIsim(cariIsim);
  execModal(frm);
}
