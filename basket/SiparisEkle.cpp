/*
 * Shows the frameless "Sipariş Ekle" dialog that adds a stock to the basket or updates its
 * existing line. A read-only information panel shows prices, stock states and package data from
 * TStokBilgi, and an input panel takes quantity, pocket discount, price, special price and note.
 * FormShow runs once on the first show and fills everything after m_bilgi.SepetKotrol.
 * btnSepeteEkleClick checks the input with siparisDenetle and writes the line with SepetSatiriYaz.
 * SiparisEkle prepares the TStokBilgi, runs the dialog modally and reports whether a line was
 * written.
 */
#include "basket/SiparisEkle.h"

#include "basket/Sepet.h"
#include "basket/SiparisKurallari.h"
#include "basket/StokBilgi.h"
#include "catalogue/StokListesi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Masks handed to fmt::mask: the first for the price boxes, the second for the quantity boxes
// (minimum order, package count).
const QString kParaMaskesi = QStringLiteral(",0.00 TL;-,0.00 TL");
const QString kMiktarMaskesi = QStringLiteral(",0. ;-,0.");

// Display-only box, right-aligned for numbers; the stock-code box is set back to left alignment.
QLineEdit* gosterge(const QString& ad) {
  auto* e = new QLineEdit;
  e->setObjectName(ad);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  return e;
}

// Spin box for typed numbers with two decimals and no arrows; the Turkish locale makes the comma
// the decimal separator.
QDoubleSpinBox* sayiKutusu(const QString& ad, double en, double enCok) {
  auto* s = new QDoubleSpinBox;
  s->setObjectName(ad);
  s->setRange(en, enCok);
  s->setDecimals(2);
  s->setAlignment(Qt::AlignRight);
  s->setButtonSymbols(QAbstractSpinBox::NoButtons);
  s->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  return s;
}

// One item per stock-state code: its icon, its description as text and its code as item data, so
// durumSec can find it by code.
QComboBox* durumKutusu(const QString& ad) {
  auto* c = new QComboBox;
  c->setObjectName(ad);
  for (const katalog::StokDurumKodu& d : katalog::stokDurumKodlari())
    c->addItem(katalog::katalogSimgesi(d.resim), QString::fromUtf8(d.aciklama), QString::fromLatin1(d.kod));
  return c;
}

}  // namespace

// The window is frameless, so the style sheet draws the border and the mouse handlers let the user
// drag the dialog.
TfrmSiparisEkle::TfrmSiparisEkle(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                                 TStokBilgi& bilgi, const AramaKolonGorunumu& gorunum, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_conn(conn), m_user(user), m_props(props), m_bilgi(bilgi), m_gorunum(gorunum) {
  setObjectName(QStringLiteral("frmSiparisEkle"));
  setWindowTitle(QStringLiteral("Sipariş Ekle"));
  setStyleSheet(QStringLiteral("#frmSiparisEkle { border: 1px solid #7a7a7a; }"));
  auto* ana = new QVBoxLayout(this);

  lblSepet = new QLabel(QStringLiteral("Sepete Ürün Ekleme"));
  lblSepet->setObjectName(QStringLiteral("lblSepet"));
  QFont baslik = lblSepet->font();
  baslik.setBold(true);
  baslik.setPointSizeF(baslik.pointSizeF() * 1.3);
  lblSepet->setFont(baslik);
  ana->addWidget(lblSepet);

  // Information panel: nothing in it can be edited.
  auto* bilgiPanel = new QGroupBox;
  bilgiPanel->setObjectName(QStringLiteral("pnlBilgi"));
  auto* bl = new QVBoxLayout(bilgiPanel);
  edtStokKodu = gosterge(QStringLiteral("edtStokKodu"));
  edtStokKodu->setAlignment(Qt::AlignLeft);
  // satir names each row "sat" + the box name; FormShow finds rows by that name to hide label and
  // box together.
  bl->addWidget(satir(QStringLiteral("edtStokKodu"), QStringLiteral("Stok Kodu  :"), edtStokKodu, &lblStok));
  lblStok->setObjectName(QStringLiteral("lblStok"));
  edtStokAdi = new QPlainTextEdit;
  edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
  edtStokAdi->setReadOnly(true);
  edtStokAdi->setMaximumHeight(48);
  bl->addWidget(satir(QStringLiteral("edtStokAdi"), QStringLiteral("Stok Adı  :"), edtStokAdi));
  numListeFiat = gosterge(QStringLiteral("numListeFiat"));
  numNetFiat = gosterge(QStringLiteral("numNetFiat"));
  numKDVliNetFiyat = gosterge(QStringLiteral("numKDVliNetFiyat"));
  numMinSiparis = gosterge(QStringLiteral("numMinSiparis"));
  bl->addWidget(satir(QStringLiteral("numListeFiat"), QStringLiteral("Liste Fiyatı  :"), numListeFiat));
  bl->addWidget(satir(QStringLiteral("numNetFiat"), QStringLiteral("Net Fiyatı  :"), numNetFiat));
  bl->addWidget(satir(QStringLiteral("numKDVliNetFiyat"), QStringLiteral("KDV'li Net Fiyatı  :"), numKDVliNetFiyat));
  bl->addWidget(satir(QStringLiteral("numMinSiparis"), QStringLiteral("Min.Sip. Adedi  :"), numMinSiparis));

  auto* durumlar = new QWidget;
  auto* dl = new QHBoxLayout(durumlar);
  dl->setContentsMargins(0, 0, 0, 0);
  dl->addWidget(new QLabel(QStringLiteral("Stok Durumu  :")));
  cmbDurum = durumKutusu(QStringLiteral("cmbDurum"));
  cmbDurum1 = durumKutusu(QStringLiteral("cmbDurum1"));
  cmbDurum2 = durumKutusu(QStringLiteral("cmbDurum2"));
  cmbDurumFabrika = new QComboBox;
  cmbDurumFabrika->setObjectName(QStringLiteral("cmbDurumFabrika"));
  // Item data "1" and "0" are matched against QString::number(FabrikaDurum) in FormShow.
  cmbDurumFabrika->addItem(katalog::katalogSimgesi(3), QString(), QStringLiteral("1"));
  cmbDurumFabrika->addItem(katalog::katalogSimgesi(4), QString(), QStringLiteral("0"));
  const QString paneller[] = {QStringLiteral("pnlDepo"), QStringLiteral("pnlDepo1"), QStringLiteral("pnlDepo2"),
                              QStringLiteral("PnlFabrika")};
  QComboBox* kutular[] = {cmbDurum, cmbDurum1, cmbDurum2, cmbDurumFabrika};
  // Panel names are looked up again by FormShow, so they must stay as written, including the
  // capital "P" of "PnlFabrika".
  for (int i = 0; i < 4; ++i) {
    auto* p = new QGroupBox;
    p->setObjectName(paneller[i]);
    auto* pl = new QVBoxLayout(p);
    pl->setContentsMargins(2, 2, 2, 2);
    pl->addWidget(kutular[i]);
    dl->addWidget(p);
  }
  bl->addWidget(durumlar);

  numKoli = gosterge(QStringLiteral("numKoli"));
  pnlKoli = satir(QStringLiteral("numKoli"), QStringLiteral("Koli Adedi:"), numKoli);
  pnlKoli->setObjectName(QStringLiteral("pnlKoli"));
  bl->addWidget(pnlKoli);
  numPuan = gosterge(QStringLiteral("numPuan"));
  numPuanDegeri = gosterge(QStringLiteral("numPuanDegeri"));
  bl->addWidget(satir(QStringLiteral("numPuan"), QStringLiteral("Puan"), numPuan));
  bl->addWidget(satir(QStringLiteral("numPuanDegeri"), QStringLiteral("Puan Degeri"), numPuanDegeri));
  pnlResim = new QWidget;
  pnlResim->setObjectName(QStringLiteral("pnlResim"));
  auto* rl = new QHBoxLayout(pnlResim);
  rl->setContentsMargins(0, 0, 0, 0);
  auto* imgResim = new QToolButton;
  imgResim->setObjectName(QStringLiteral("imgResim"));
  imgResim->setIcon(katalog::katalogSimgesi(18));
  imgResim->setAutoRaise(true);
  rl->addStretch(1);
  rl->addWidget(imgResim);
  bl->addWidget(pnlResim);
  connect(imgResim, &QToolButton::clicked, this, [this] { emit resimGoster(m_bilgi.StokKodu, m_bilgi.StokAdi); });
  ana->addWidget(bilgiPanel);
  // Nothing in the information panel can be changed.
  for (QComboBox* c : kutular) c->setEnabled(false);

  // Input panel.
  auto* giris = new QGroupBox;
  giris->setObjectName(QStringLiteral("pnlGiris"));
  auto* gl = new QVBoxLayout(giris);
  numCepIsk = sayiKutusu(QStringLiteral("numCepIsk"), 0, 100);
  QLabel* lblCep = nullptr;
  gl->addWidget(satir(QStringLiteral("numCepIsk"), QStringLiteral("Cep İskonto  :"), numCepIsk, &lblCep));
  lblCep->setObjectName(QStringLiteral("lblCep"));
  numFiyat = sayiKutusu(QStringLiteral("numFiyat"), 0, 1e9);
  gl->addWidget(satir(QStringLiteral("numFiyat"), QStringLiteral("Fiyat"), numFiyat));
  numMiktar = new QLineEdit;
  numMiktar->setObjectName(QStringLiteral("numMiktar"));
  numMiktar->setAlignment(Qt::AlignRight);
  // Only whole numbers from 0 to kEnBuyukMiktar can be typed; siparisDenetle still checks the
  // text.
  numMiktar->setValidator(new QIntValidator(0, int(sepet::kEnBuyukMiktar), numMiktar));
  gl->addWidget(satir(QStringLiteral("numMiktar"), QStringLiteral("Miktar  :"), numMiktar));
  // FormShow hides this row by the same name, with the same dotless "ı"; both spellings must
  // agree.
  numOzelFiyat = sayiKutusu(QStringLiteral("numOzelFıyat"), 0, 1e9);
  gl->addWidget(satir(QStringLiteral("numOzelFıyat"), QStringLiteral("Özel Fiyat"), numOzelFiyat));
  edtNot = new QLineEdit;
  edtNot->setObjectName(QStringLiteral("edtNot"));
  edtNot->setMaxLength(35);
  gl->addWidget(satir(QStringLiteral("edtNot"), QStringLiteral("Not  :"), edtNot));
  ana->addWidget(giris);

  auto* dugmeler = new QHBoxLayout;
  btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"));
  btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
  btnSepeteEkle->setDefault(true);
  btnIptal = new QPushButton(QStringLiteral("İptal"));
  btnIptal->setObjectName(QStringLiteral("btnIptal"));
  dugmeler->addStretch(1);
  dugmeler->addWidget(btnSepeteEkle);
  dugmeler->addWidget(btnIptal);
  ana->addLayout(dugmeler);
  connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmSiparisEkle::btnSepeteEkleClick);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
  connect(numCepIsk, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::numCepIskExit);
  connect(numFiyat, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::numFiyatExit);
  // Tab from the quantity goes straight to the pocket discount.
  setTabOrder(numMiktar, numCepIsk);
  setMinimumWidth(460);
}

// Builds one row with a 130-pixel label and the box stretched after it; etiketOut, when given,
// receives the label so the caller can rename or retitle it.
QWidget* TfrmSiparisEkle::satir(const QString& ad, const QString& etiket, QWidget* kutu, QLabel** etiketOut) {
  auto* w = new QWidget;
  w->setObjectName(QStringLiteral("sat") + ad);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  auto* e = new QLabel(etiket);
  e->setMinimumWidth(130);
  l->addWidget(e);
  l->addWidget(kutu, 1);
  if (etiketOut) *etiketOut = e;
  return w;
}

void TfrmSiparisEkle::durumSec(QComboBox* cmb, const QString& kod) {
  // A code not in the list gives findData -1, so the combo shows no state rather than a wrong one.
  cmb->setCurrentIndex(cmb->findData(kod.trimmed()));  // -1: no item, no selection
}

void TfrmSiparisEkle::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // showEvent also runs when the dialog is shown again; the flag keeps FormShow from overwriting
  // what the user typed.
  if (m_gosterildi) return;
  m_gosterildi = true;
  FormShow();
  // Centred on the parent's top-level window using the dialog's current size.
  if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
}

void TfrmSiparisEkle::FormShow() {
  auto gorunur = [this](const QString& ad, bool v) {
    if (auto* w = findChild<QWidget*>(QStringLiteral("sat") + ad)) w->setVisible(v);
  };
  // What the search grid shows, the dialog shows.
  gorunur(QStringLiteral("numListeFiat"), m_gorunum.listeFiat);
  gorunur(QStringLiteral("numNetFiat"), m_gorunum.netFiat);
  gorunur(QStringLiteral("numKDVliNetFiyat"), m_gorunum.kdvliNetFiat);
  auto panel = [this](const char* ad) { return findChild<QGroupBox*>(QLatin1String(ad)); };
  panel("pnlDepo")->setTitle(m_gorunum.durumBaslik);
  panel("pnlDepo1")->setTitle(m_gorunum.durum1Baslik);
  panel("pnlDepo2")->setTitle(m_gorunum.durum2Baslik);
  panel("pnlDepo1")->setVisible(m_gorunum.depo1);
  panel("pnlDepo2")->setVisible(m_gorunum.depo2);
  // The factory panel needs both a factory state of 1 and the search grid's factory column being
  // shown.
  const bool fabrika = m_bilgi.FabrikaDurum == 1 && m_gorunum.fabrika;
  panel("PnlFabrika")->setTitle(m_gorunum.fabrikaBaslik);
  panel("PnlFabrika")->setVisible(fabrika);
  gorunur(QStringLiteral("numPuan"), m_props.PuanUygulamasi);
  gorunur(QStringLiteral("numPuanDegeri"), m_props.PuanDeger);
  gorunur(QStringLiteral("edtNot"), m_user.isSalesman() || m_props.KalemNot);
  gorunur(QStringLiteral("numOzelFıyat"), m_user.IsOzelFiyat);

  edtStokKodu->setText(m_bilgi.StokKodu);
  numListeFiat->setText(fmt::mask(m_bilgi.ListeFiat, kParaMaskesi));
  numNetFiat->setText(fmt::mask(m_bilgi.NetFiat, kParaMaskesi));
  numKDVliNetFiyat->setText(fmt::mask(m_bilgi.KdvliNetFiyat, kParaMaskesi));
  durumSec(cmbDurum, m_bilgi.StokDurum);
  durumSec(cmbDurum1, m_bilgi.StokDurum1);
  durumSec(cmbDurum2, m_bilgi.StokDurum2);
  durumSec(cmbDurumFabrika, QString::number(m_bilgi.FabrikaDurum));

  // The discount, name, note, special price, minimum order, package and unit fields are read only
  // after SepetKotrol, which runs against the current customer's basket.
  m_bilgi.SepetKotrol(m_conn, m_user.CariKodu);
  numCepIsk->setValue(m_bilgi.CepIsk);
  edtStokAdi->setPlainText(m_bilgi.StokAdi);
  edtNot->setText(m_bilgi.SatirNot);
  numOzelFiyat->setValue(m_bilgi.OzelFiyat);
  numMinSiparis->setText(fmt::mask(m_bilgi.MinSiparis, kMiktarMaskesi));
  fKoliAdedi = m_bilgi.KoliAdedi;
  fBirim = m_bilgi.Birim;
  // Starts at the minimum order when MinSiparisGelsin is set, else "0"; an existing line
  // overwrites this below.
  numMiktar->setText(m_props.MinSiparisGelsin ? QString::number(m_bilgi.MinSiparis) : QStringLiteral("0"));
  numKoli->setText(fmt::mask(m_bilgi.KoliAdedi, kMiktarMaskesi));
  pnlKoli->setVisible(m_bilgi.KoliAdedi > 1);
  pnlResim->setVisible(m_bilgi.Image == 1);
  if (m_bilgi.StokDurum.trimmed() == QLatin1String("5YOK"))
    cmbDurum->setStyleSheet(QStringLiteral("QComboBox { background: #ff0000; color: white; }"));
  numMiktar->setFocus();
  if (!m_bilgi.Yeni) {
    lblSepet->setText(QStringLiteral("Siparişi Güncelle"));
    btnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
    numMiktar->setStyleSheet(QStringLiteral("QLineEdit, QLineEdit:focus { background: #ff0000; color: white; }"));
    // 'g' with 15 digits prints a whole amount without decimals, e.g. 12 becomes "12".
    numMiktar->setText(QString::number(m_bilgi.SiparisMiktar, 'g', 15));
  }
  // Discount entry appears only for a salesman with pocket-discount permission on a stock with a
  // positive limit; the same flag is passed to siparisDenetle. Example: limit 15 makes the label
  // "Stok Kodu  : (15)".
  const bool iskonto = m_bilgi.IskontoKisit > 0 && m_user.isSalesman() && m_user.CepIsk;
  m_iskontoGorunur = iskonto;
  gorunur(QStringLiteral("numCepIsk"), iskonto);
  gorunur(QStringLiteral("numFiyat"), iskonto);
  if (iskonto) lblStok->setText(QStringLiteral("Stok Kodu  : (%1)").arg(m_bilgi.IskontoKisit));
  numFiyat->setValue(sepet::iskontoluFiyat(m_bilgi.NetFiat, numCepIsk->value()));
  // Selected so the first keystroke replaces the suggested quantity.
  numMiktar->selectAll();
}

void TfrmSiparisEkle::numCepIskExit() {
  numFiyat->setValue(sepet::iskontoluFiyat(m_bilgi.NetFiat, numCepIsk->value()));
}

void TfrmSiparisEkle::numFiyatExit() {
  // A price that gives no discount between 0 and 100 (or a product without a net price) is
  // put back to the price of the discount in force.
  if (const auto isk = sepet::fiyattanIskonto(m_bilgi.NetFiat, numFiyat->value()))
    numCepIsk->setValue(*isk);
  else
    numFiyat->setValue(sepet::iskontoluFiyat(m_bilgi.NetFiat, numCepIsk->value()));
}

void TfrmSiparisEkle::btnSepeteEkleClick() {
  // Disabled while the line is checked and written so a second click cannot add it twice; the
  // guard re-enables it on every return, including the early ones.
  btnSepeteEkle->setEnabled(false);
  const auto tekrar = qScopeGuard([this] { btnSepeteEkle->setEnabled(true); });
  const sepet::SiparisDenetimi d = sepet::siparisDenetle(
      {numMiktar->text(), numCepIsk->value(), m_bilgi.MinSiparis, fKoliAdedi, fBirim, m_bilgi.IskontoKisit,
       m_user.CepIskKisit, m_iskontoGorunur});
  if (!d.kabul) {
    (d.odak == sepet::Odak::Iskonto ? static_cast<QWidget*>(numCepIsk) : numMiktar)->setFocus();
    if (!d.mesaj.isEmpty()) MesajGoster(d.mesaj, mtDikkat);
    return;
  }
  // A warning does not stop the order: the discount is set to the value the check allowed and the
  // user is told.
  if (!d.uyari.isEmpty()) {
    numCepIsk->setValue(d.iskonto);
    MesajGoster(d.uyari, mtDikkat);
  }
  // With a package question, a "yes" takes the package-rounded amount; "no" or no question keeps
  // the checked quantity.
  const double miktar = !d.koliSorusu.isEmpty() && OnayAl(d.koliSorusu) ? d.koliMiktar : d.miktar;
  sepet::SepetSatiriYaz(m_conn, m_user, m_bilgi,
                        {edtStokKodu->text(), miktar, d.iskonto, edtNot->text(), numOzelFiyat->value()});
  accept();
}

void TfrmSiparisEkle::mousePressEvent(QMouseEvent* e) {
  // Remembers the cursor's offset from the window corner so dragging keeps that point under the
  // cursor.
  if (e->button() == Qt::LeftButton) m_surukle = e->globalPosition().toPoint() - frameGeometry().topLeft();
  QDialog::mousePressEvent(e);
}

void TfrmSiparisEkle::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - m_surukle);
  QDialog::mouseMoveEvent(e);
}

bool SiparisEkle(db::Connection& conn, const TProgramUser& user, const TProperties& props, TStokBilgi& bilgi,
                 const AramaKolonGorunumu& gorunum, const QString& sStokkodu, const QString& sGonderimYeri,
                 QWidget* parent, const std::function<void(const QString&, const QString&)>& resimGoster) {
  // When preparation fails the dialog is never shown and false is returned.
  if (!SiparisEkleHazirla(conn, user, props, bilgi, sStokkodu, sGonderimYeri)) return false;
  TfrmSiparisEkle frm(conn, user, props, bilgi, gorunum, parent);
  // The dialog is the connection's context, so the picture callback is dropped with it; an empty
  // callback is not connected.
  if (resimGoster) QObject::connect(&frm, &TfrmSiparisEkle::resimGoster, &frm, resimGoster);
  return execModal(frm) == QDialog::Accepted;
}
