/*
 * Builds and runs the visit and collection dialog for one customer on one day. The constructor
 * only lays out and wires the widgets. The first show loads the visit into a ZiyaretTahsilat,
 * using the caller's fCariKod, fCariIsim and fdate. Every change to the collections goes through
 * that object and then through listeyiGoster, which reloads the grid and recomputes the count,
 * total and average due date from its rows. Closing by any path runs done, which writes the exit
 * time and notes back, saves the visit and drops the object, so later handler calls do nothing.
 */
#include "account/FrmTahsilat.h"

#include "account/VadeHesabi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using K = grid::ColumnKind;
}

TfrmTahsilat::TfrmTahsilat(db::Connection& conn, const TProgramUser& user, const TProperties& props, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_user(user), m_props(props) {
  setObjectName(QStringLiteral("frmTahsilat"));
  setWindowTitle(QStringLiteral("Ziyaret / Tahsilat Formu"));
  resize(838, 466);
  // Default hook used by btnYaslandirmaClick; it captures this, so it must not outlive the dialog.
  raporGoster = [this](const report::Report& r, const QString& baslik) { report::preview(r, this, baslik); };

  // ---- header ----
  m_cariKod = new QLineEdit;
  m_cariKod->setObjectName(QStringLiteral("edtCariKodu"));
  m_cariAdi = new QLineEdit;
  m_cariAdi->setObjectName(QStringLiteral("edtCariAdi"));
  // Both header boxes only display the customer; the aging report reads the code back from the
  // box.
  for (QLineEdit* e : {m_cariKod, m_cariAdi}) e->setEnabled(false);
  auto* btnYas = new QPushButton(QStringLiteral("Yaşlandirma"));
  btnYas->setObjectName(QStringLiteral("btnYaslandirma"));
  auto* ust = new QHBoxLayout;
  ust->addWidget(new QLabel(QStringLiteral("Cari Kodu")));
  ust->addWidget(m_cariKod);
  ust->addWidget(new QLabel(QStringLiteral("Cari Adı")));
  ust->addWidget(m_cariAdi, 1);
  ust->addWidget(btnYas);

  // ---- entry line ----
  m_sekil = new QComboBox;
  m_sekil->setObjectName(QStringLiteral("cmbTahsilatSekli"));
  // Index 0 of this list is the default that girisiTemizle returns to.
  m_sekil->addItems(TahsilatSekilleri());
  m_vade = new QDateEdit;
  m_vade->setObjectName(QStringLiteral("dtVade"));
  m_vade->setCalendarPopup(true);
  m_vade->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  m_tutar = new QLineEdit;
  m_tutar->setObjectName(QStringLiteral("numTutar"));
  m_tutar->setAlignment(Qt::AlignRight);
  // Digits, one sign, separators: letters never reach the amount.
  m_tutar->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(-?[0-9.,]{0,18})")), m_tutar));
  m_not = new QLineEdit;
  m_not->setObjectName(QStringLiteral("edtNot"));
  auto* btnKaydet = new QToolButton;
  btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
  btnKaydet->setFixedSize(25, 25);
  btnKaydet->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  btnKaydet->setToolTip(QStringLiteral("Kaydet"));
  auto* giris = new QGridLayout;
  const char* basliklar[] = {"Tahsilat Şekli", "Vade", "Tahsilat Miktarı", "Notlar"};
  for (int i = 0; i < 4; ++i) giris->addWidget(new QLabel(QString::fromUtf8(basliklar[i])), 0, i);
  giris->addWidget(m_sekil, 1, 0);
  giris->addWidget(m_vade, 1, 1);
  giris->addWidget(m_tutar, 1, 2);
  giris->addWidget(m_not, 1, 3);
  giris->addWidget(btnKaydet, 1, 4);
  giris->setColumnStretch(3, 1);

  // ---- the day's collections ----
  m_grid = new grid::Grid;
  m_grid->setObjectName(QStringLiteral("grdTahsilat"));
  m_grid->setColumns({{QStringLiteral("TL_TAHSILATSEKLI"), QStringLiteral("Tahsilat Şekli"), 120},
                      {QStringLiteral("TL_VADE"), QStringLiteral("Vadesi"), 90, K::Date},
                      grid::GridColumn{QStringLiteral("TL_MIKTAR"), QStringLiteral("Tahsilat Miktari"), 120, K::Money}
                          .withFormat(QString::fromLatin1(fmt::kMoneyMask)),
                      {QStringLiteral("TL_NOT"), QStringLiteral("Notlar"), 250}});
  auto* sil = new QAction(QStringLiteral("Kayıt Sil"), m_grid);
  sil->setObjectName(QStringLiteral("mmKayitSil"));
  // Placed ahead of the grid's own first menu entry; on an empty menu value(0) yields null, and
  // insertAction then appends.
  m_grid->contextMenu()->insertAction(m_grid->contextMenu()->actions().value(0), sil);

  // ---- the visit ----
  auto* ziyaret = new QGroupBox;
  auto* zl = new QGridLayout(ziyaret);
  m_giris = new QDateTimeEdit;
  m_giris->setObjectName(QStringLiteral("giristarih"));
  // The entry time is display-only because it comes from the stored visit, while the exit time and
  // notes stay editable and are written back in done.
  m_giris->setEnabled(false);
  m_cikis = new QDateTimeEdit;
  m_cikis->setObjectName(QStringLiteral("cikistarih"));
  for (QDateTimeEdit* d : {m_giris, m_cikis}) d->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
  m_notlar = new QLineEdit;
  m_notlar->setObjectName(QStringLiteral("notlar"));
  zl->addWidget(new QLabel(QStringLiteral("Giriş Tarih")), 0, 0);
  zl->addWidget(m_giris, 0, 1);
  zl->addWidget(new QLabel(QStringLiteral("Çıkış Tarih")), 1, 0);
  zl->addWidget(m_cikis, 1, 1);
  zl->addWidget(new QLabel(QStringLiteral("Notlar")), 2, 0);
  zl->addWidget(m_notlar, 2, 1);
  zl->setRowStretch(3, 1);

  auto* orta = new QHBoxLayout;
  orta->addWidget(m_grid, 3);
  orta->addWidget(ziyaret, 2);

  // ---- status bar and "Tamam" ----
  auto* durum = new QStatusBar;
  durum->setSizeGripEnabled(false);
  m_lblOrtVade = new QLabel;
  m_lblToplam = new QLabel;
  m_lblAdet = new QLabel;
  m_lblOrtVade->setObjectName(QStringLiteral("lblOrtalamaVade"));
  m_lblToplam->setObjectName(QStringLiteral("lblToplam"));
  m_lblAdet->setObjectName(QStringLiteral("lblBelgeAdedi"));
  durum->addWidget(new QLabel(QStringLiteral("Ortalama Vade")));
  durum->addWidget(m_lblOrtVade, 1);
  durum->addWidget(new QLabel(QStringLiteral("Toplam")));
  durum->addWidget(m_lblToplam, 1);
  durum->addWidget(new QLabel(QStringLiteral("Belge Adedi")));
  durum->addWidget(m_lblAdet, 1);
  auto* btnTamam = new QPushButton(QStringLiteral("Tamam"));
  btnTamam->setObjectName(QStringLiteral("btnTamam"));
  btnTamam->setMinimumSize(100, 28);
  auto* alt = new QHBoxLayout;
  alt->addWidget(durum, 1);
  alt->addWidget(btnTamam);

  auto* l = new QVBoxLayout(this);
  l->addLayout(ust);
  l->addLayout(giris);
  l->addLayout(orta, 1);
  l->addLayout(alt);

  connect(btnYas, &QPushButton::clicked, this, &TfrmTahsilat::btnYaslandirmaClick);
  connect(btnKaydet, &QToolButton::clicked, this, &TfrmTahsilat::btnKaydetClick);
  connect(sil, &QAction::triggered, this, &TfrmTahsilat::mmKayitSilClick);
  connect(m_sekil, &QComboBox::currentIndexChanged, this, &TfrmTahsilat::cmbTahsilatSekliChange);
  connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

// The load runs on the first show only, after the caller has set the inputs; showing the dialog
// again keeps what was entered.
void TfrmTahsilat::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_gosterildi) return;
  m_gosterildi = true;
  FormShow();
}

void TfrmTahsilat::FormShow() {
  m_cariKod->setText(fCariKod);
  m_cariAdi->setText(fCariIsim);
  // An unset date means today; the visit is opened for this customer, this date and the user's
  // PlasiyerKodu.
  if (!fdate.isValid()) fdate = QDate::currentDate();
  m_ziyaret = std::make_unique<ZiyaretTahsilat>(m_conn, fCariKod, fdate, m_user.PlasiyerKodu);
  m_ziyaret->ac();
  m_giris->setDateTime(m_ziyaret->girisTarihi());
  // A visit with no exit time yet starts its exit box at the entry time, so the box always holds a
  // valid time.
  m_cikis->setDateTime(m_ziyaret->cikisTarihi().isValid() ? m_ziyaret->cikisTarihi() : m_ziyaret->girisTarihi());
  m_notlar->setText(m_ziyaret->notlar());
  girisiTemizle();
  listeyiGoster();
}

void TfrmTahsilat::girisiTemizle() {
  m_sekil->setCurrentIndex(0);
  // setCurrentIndex(0) emits no change when the index is already 0, so the due-date rule is
  // applied by hand to reset the due date in every case.
  cmbTahsilatSekliChange();
  // The amount restarts at zero; saving it unchanged does nothing (see btnKaydetClick).
  m_tutar->setText(QStringLiteral("0,00"));
  m_not->clear();
  m_sekil->setFocus();
}

void TfrmTahsilat::listeyiGoster() {
  m_grid->setRowSet(m_ziyaret->tahsilatlar());
  // Totals follow every change, the last deletion as well.
  const TahsilatOzeti o = TahsilatOzetle(m_ziyaret->tahsilatlar(), QDate::currentDate());
  // With no rows, the count and total show blank rather than 0; the summary is computed against
  // today's date, not fdate.
  m_lblAdet->setText(o.adet ? QString::number(o.adet) : QString());
  m_lblToplam->setText(o.adet ? fmt::mask(o.toplam, QString()) : QString());
  m_lblOrtVade->setText(o.ortalamaVade ? fmt::date(*o.ortalamaVade) : QString());
}

void TfrmTahsilat::cmbTahsilatSekliChange() {
  // Only deferred types keep a chosen due date; any other type forces today and locks the box, so
  // a date picked earlier is lost on switching to such a type.
  const bool vadeli = VadeliSekil(m_sekil->currentText());
  if (!vadeli) m_vade->setDate(QDate::currentDate());
  m_vade->setEnabled(vadeli);
}

void TfrmTahsilat::btnKaydetClick() {
  // Before the first show and after done there is no visit, so the save is ignored.
  if (!m_ziyaret) return;
  const auto tutar = TutarOku(m_tutar->text());
  // An unreadable amount warns and keeps the input. The validator admits a leading minus, and only
  // an amount of exactly zero is refused silently.
  if (!tutar) {
    MesajGoster(QStringLiteral("Tahsilat miktarı geçerli bir tutar değil."), mtDikkat);
    m_tutar->setFocus();
    return;
  }
  if (*tutar == 0) {
    m_tutar->setFocus();
    return;
  }
  // The record takes the type, due date, parsed amount and note as shown; the entry line is then
  // reset and the list and totals reloaded.
  m_ziyaret->tahsilatKaydet({m_sekil->currentText(), m_vade->date(), *tutar, m_not->text()});
  girisiTemizle();
  listeyiGoster();
}

void TfrmTahsilat::mmKayitSilClick() {
  // The grid row index is passed as the collection's position, so the grid order must match
  // tahsilatlar().
  if (!m_ziyaret || m_ziyaret->adet() == 0 || m_grid->currentRow() < 0) return;
  if (!OnayAl(QString::fromUtf8(kKayitSilSorusu))) return;
  // A record of another salesperson is refused with a warning; the list is refreshed whatever the
  // result.
  if (m_ziyaret->tahsilatSil(m_grid->currentRow()) == ZiyaretTahsilat::Silme::BaskasininKaydi)
    MesajGoster(QStringLiteral("Bu tahsilatı başka bir plasiyer kaydetmiş; silinemez."), mtDikkat);
  listeyiGoster();
}

// Uses the code in the header box, which FormShow fills from fCariKod.
void TfrmTahsilat::btnYaslandirmaClick() { YaslandirmaRaporu(m_conn, m_cariKod->text(), m_props, m_user, raporGoster); }

void TfrmTahsilat::done(int r) {
  // Runs for Tamam, Escape and the window's close button alike, since QDialog routes accept and
  // reject through done.
  if (m_ziyaret) {
    m_ziyaret->setCikisTarihi(m_cikis->dateTime());
    m_ziyaret->setNotlar(m_notlar->text());
    // When the visit does not ask, it is saved without a prompt. When it asks and the user
    // refuses, the exit time and notes typed here are not saved.
    if (!m_ziyaret->kayitSorulur() || OnayAl(QString::fromUtf8(kZiyaretSorusu))) m_ziyaret->ziyaretKaydet();
    // Dropping the visit turns later handler calls into no-ops, and a second done saves nothing.
    m_ziyaret.reset();
  }
  QDialog::done(r);
}

// Return the status labels' text, which is blank in the same cases as in listeyiGoster.
QString TfrmTahsilat::ortalamaVade() const { return m_lblOrtVade->text(); }
QString TfrmTahsilat::toplam() const { return m_lblToplam->text(); }
QString TfrmTahsilat::belgeAdedi() const { return m_lblAdet->text(); }
