/*
 * Dispatch-note window built on TAcikSatirPenceresi. It lists open order lines found by order
 * number, by customer, or by the customer's SEVK marks, and shows the amount of the selected
 * lines. "İrsaliye Oluştur" checks the inputs and builds an IrsaliyeGirdi, which
 * IrsaliyeOlusturucu turns into one dispatch note. The window is then reset and the result
 * reported by its status. When asked, the note is printed as the order control sheet. The last
 * result is kept in `m_son`, and it outlives the reset.
 */
#include "orders/SiparisBirlestirme.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/RowSet.h"
#include "orders/BakiyeSql.h"
#include "orders/KontrolFisi.h"
#include "orders/erp/NetOpenX.h"
#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"
#include "ui/common/report/ReportOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace bakiye {

namespace {
// Grid columns in display order. The six discount columns are appended from `iskKolon` as "İsk 1"
// to "İsk 6". Net price, warehouse, key and net amount stay in the row set but are hidden.
QVector<grid::GridColumn> kolonlar() {
  using K = grid::ColumnKind;
  const char* iskKolon[] = {"STHAR_SATISK1", "STHAR_SATISK2", "STRA_SATISK3", "STRA_SATISK4", "STRA_SATISK5", "STRA_SATISK6"};
  QVector<grid::GridColumn> k{
      {"STHAR_TARIH", "Belge Tarihi", 80, K::Date},
      {"FISNO", "Belge No", 130},
      {"STRA_SIPKONT", "KN", 30, K::Integer},
      {"STHAR_TESTAR", "Teslim Tarihi", 80, K::Date},
      {"STOK_KODU", "Stok Kodu", 110},
      {"STOK_ADI", "Stok Adı", 200},
      {"STHAR_GCMIK", "Miktar", 55, K::Quantity},
      {"TESLIMMIK", "Teslim Miktar", 90, K::Quantity},
      {"KALANMIK", "Kalan Miktar", 85, K::Quantity},
      {"BAKIYE", "Stok Bakiye", 80, K::Quantity},
      {"KESILECEKMIK", "Kesilecek Miktar", 105, K::Quantity},
      grid::GridColumn{"STHAR_BF", "Brüt Fiyat", 75, K::Money}.withFormat(QStringLiteral(",0.00;-,0.00")),
      {"INCKEYNO", "Sıra", 45, K::Integer},
      {"STHAR_CARIKOD", "Tes.Cari Kodu", 90},
      {"KOSULKODU", "Koşul Kodu", 75},
      {"ACIKLAMA", "Açıklama", 70},
  };
  for (int i = 0; i < 6; ++i) k << grid::GridColumn{iskKolon[i], QStringLiteral("İsk %1").arg(i + 1), 45, K::Percent};
  k << grid::GridColumn{"STHAR_NF", "Net Fiyat", 70, K::Money}.hidden()
    << grid::GridColumn{"DEPO_KODU", "Depo Kodu", 40, K::Integer}.hidden()
    << grid::GridColumn{"INC_KEY_NO", "INC_KEY_NO", 40, K::Integer}.hidden()
    << grid::GridColumn{"NETTUTAR", "NETTUTAR", 70, K::Money}.hidden()
    << grid::GridColumn{"EKALAN1", "Ek Alan1", 90}
    << grid::GridColumn{"VADE_TARIHI", "Vade Tarih", 80, K::Date}
    << grid::GridColumn{"STHAR_ODEGUN", "Vade Gün", 45, K::Integer};
  return k;
}
}  // namespace

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(PencereBaglami baglam, QWidget* parent)
    : TAcikSatirPenceresi(std::move(baglam), QStringLiteral("Sipariş Birleştirme"), kolonlar(), true, parent) {
  setObjectName(QStringLiteral("TfrmSiparisBirlestirme"));
  // `m_cmbSube` belongs to the base window; only its place in the top row is set here.
  ustSatir()->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this));
  ustSatir()->addWidget(m_cmbSube);
  ustSatir()->addStretch();

  auto* alt = new QHBoxLayout;
  alt->addWidget(new QLabel(QStringLiteral("İrsaliye No"), this));
  m_edtIrsaliyeNo = new QLineEdit(this);
  m_edtIrsaliyeNo->setObjectName(QStringLiteral("edtIrsaliyeNo"));
  // The click handler refuses a typed number of any other length, so this limit plus that check
  // allow only a full-length number or an empty box.
  m_edtIrsaliyeNo->setMaxLength(erp::kBelgeNoUzunlugu);
  alt->addWidget(m_edtIrsaliyeNo);
  // The one-letter series starts from the SeriNo option, and the "Basım" box below starts from
  // IsPrintCheck.
  m_edtSeri = new QLineEdit(m_b.props.SeriNo, this);
  m_edtSeri->setObjectName(QStringLiteral("edtSeri"));
  m_edtSeri->setMaxLength(1);
  m_edtSeri->setFixedWidth(28);
  alt->addWidget(m_edtSeri);
  alt->addWidget(new QLabel(QStringLiteral("Tarih"), this));
  m_edtTarih = new QDateEdit(QDate::currentDate(), this);
  m_edtTarih->setObjectName(QStringLiteral("edtTarih"));
  m_edtTarih->setCalendarPopup(true);
  m_edtTarih->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  alt->addWidget(m_edtTarih);
  auto* bugun = new QToolButton(this);
  bugun->setText(QStringLiteral("Bugün"));
  connect(bugun, &QToolButton::clicked, this, [this] { m_edtTarih->setDate(QDate::currentDate()); });
  alt->addWidget(bugun);
  m_chkBasim = new QCheckBox(QStringLiteral("Basım"), this);
  m_chkBasim->setObjectName(QStringLiteral("chkBasim"));
  m_chkBasim->setChecked(m_b.props.IsPrintCheck);
  alt->addWidget(m_chkBasim);
  alt->addStretch();
  m_lblTutar = new QLabel(this);
  m_lblTutar->setObjectName(QStringLiteral("lblSecilenTutar"));
  alt->addWidget(m_lblTutar);
  auto* btn = new QPushButton(QStringLiteral("İrsaliye Oluştur"), this);
  btn->setObjectName(QStringLiteral("btnIrsaliyeOlustur"));
  btn->setAutoDefault(false);
  connect(btn, &QPushButton::clicked, this, [this] { btnIrsaliyeOlusturClick(); });
  alt->addWidget(btn);
  govde()->addLayout(alt);
  // secimDegisti does nothing while `m_lblTutar` is still null, so calls made before the label
  // exists are harmless; this call shows the starting amount.
  secimDegisti();
}

void TfrmSiparisBirlestirme::cariIleAc(const QString& cariKod, bool isaretlerle) {
  // The marks flag is set before the customer code so that the fetch started below uses the marks
  // query. Lines are fetched only when edtCariKoduExit returns true.
  setIsaretler(isaretlerle);
  setCariKodu(cariKod);
  if (edtCariKoduExit()) btnStoklariGetirClick();
}

void TfrmSiparisBirlestirme::siparisCarisiBulundu(const QString& cari) {
  setCariKodu(cari);
  m_edtCariKodu->setFocus();
}

void TfrmSiparisBirlestirme::btnStoklariGetirClick() {
  // Closing first means a refused search leaves an empty grid instead of the previous customer's
  // lines.
  satirlariKapat();
  if (siparisNo().isEmpty() && cariKodu().isEmpty()) {
    m_edtCariKodu->setFocus();
    return;
  }
  // An order number wins over the customer code. Example: order "A1" with a customer filled in
  // fetches by order only. The marks query binds the customer code twice and takes only SEVK
  // marks, never IPTAL ones.
  if (!siparisNo().isEmpty())
    satirlariAc(sql::bakiye::IrsaliyeSiparisNo, {{QStringLiteral("FISNO"), siparisNo()}});
  else if (isaretler())
    satirlariAc(sql::bakiye::IrsaliyeIsaretli, {{QStringLiteral("CKOD1"), cariKodu()},
                                                {QStringLiteral("CKOD2"), cariKodu()},
                                                {QStringLiteral("ISLEM"), QStringLiteral("SEVK")}});
  else
    satirlariAc(sql::bakiye::IrsaliyeCari, {{QStringLiteral("CKOD1"), cariKodu()}, {QStringLiteral("CKOD2"), cariKodu()}});
}

QString TfrmSiparisBirlestirme::secilenTutarMetni() const { return m_lblTutar->text(); }

void TfrmSiparisBirlestirme::secimDegisti() {
  if (!m_lblTutar) return;
  m_lblTutar->setText(QString::fromUtf8(kSecilenTutar) + tutarYazisi(secilenTutar(secililer()), 'f', 2));
}

// Runs after every attempt, whatever its status. It clears the number boxes, resets the date to
// today and closes the grid; the series and "Basım" boxes keep their values. The order-number box
// may not exist, hence the null check.
void TfrmSiparisBirlestirme::sifirla() {
  if (m_edtSiparisNo) m_edtSiparisNo->clear();
  m_edtCariKodu->clear();
  m_edtIrsaliyeNo->clear();
  m_edtTarih->setDate(QDate::currentDate());
  satirlariKapat();
  m_edtCariKodu->setFocus();
}

void TfrmSiparisBirlestirme::btnIrsaliyeOlusturClick() {
  // The checks run in order, and each one returns before anything is written. This first one stops
  // when a row set is open but has no lines.
  if (m_grid->rowSet() && !satirVar()) {
    if (m_edtSiparisNo) m_edtSiparisNo->setFocus();
    return;
  }
  if (cariKodu().isEmpty()) {
    m_edtCariKodu->setFocus();
    return;
  }
  const QString no = m_edtIrsaliyeNo->text().trimmed();
  // An empty number is passed on as it is; a typed one must be exactly kBelgeNoUzunlugu characters
  // long.
  if (!no.isEmpty() && no.size() != erp::kBelgeNoUzunlugu) {
    m_edtIrsaliyeNo->setFocus();
    return;
  }
  const QVector<AcikSatir> secili = secililer();
  if (secili.isEmpty()) {
    MesajGoster(QString::fromUtf8(kSatirSecilmedi), mtDikkat);
    return;
  }
  // Only positive quantities count. Example: quantities 3, 0 and -2 add up to 3, so the note is
  // made; when all are 0, kStokYok is shown.
  double kesilecek = 0;
  for (const AcikSatir& s : secili)
    if (s.kesilecek > 0) kesilecek += s.kesilecek;
  if (kesilecek <= 0) {
    MesajGoster(QString::fromUtf8(kStokYok), mtDikkat);
    return;
  }
  if (!OnayAl(QString::fromUtf8(kIrsaliyeOnay))) return;

  IrsaliyeGirdi g;
  g.cariKod = cariKodu();
  g.sube = sube();
  g.belgeNo = no;
  g.seri = m_edtSeri->text().trimmed();
  g.tarih = m_edtTarih->date();
  g.isaretler = isaretler();
  g.yazdir = m_chkBasim->isChecked();
  // The extra description fields come from the first fetched grid row, not from the selection; a
  // closed or empty grid leaves them unset.
  if (const db::RowSetPtr rows = m_grid->rowSet(); rows && rows->fetchedCount() > 0) {
    const AcikSatir ilk = satirOku(*rows, 0);
    g.ekAciklamaBelgesi = ilk.fatirsNo;
    g.ekAciklamaCarisi = ilk.cariKodu;
  }
  IrsaliyeOlusturucu o(m_b.conn, m_b.props, m_b.user);
  o.setBasimKlasoru(m_b.basimKlasoru);
  // The result is stored before sifirla, so sonSonuc still has it afterwards. The window is
  // emptied before any message, whatever the status.
  m_son = o.olustur(secili, g);
  sifirla();
  switch (m_son.durum) {
    case IrsaliyeSonucu::SessizSon:
      return;
    case IrsaliyeSonucu::StokYok:
      // Everything shown was taken meanwhile (delivered, closed or out of stock).
      MesajGoster(m_son.mesaj + (m_son.degisenler.isEmpty() ? QString() : QLatin1Char('\n') + m_son.degisenler.join(QLatin1Char('\n'))),
                  mtDikkat);
      return;
    case IrsaliyeSonucu::Hata:
      MesajGoster(QString::fromUtf8(kUyari).arg(m_son.mesaj), mtUyari);
      return;
    case IrsaliyeSonucu::Olusturuldu:
      break;
  }
  QString mesaj = QString::fromUtf8(kIrsaliyeTamam);
  // Lines that were cut in a different quantity than asked are listed below the success text.
  if (!m_son.degisenler.isEmpty())
    mesaj += QStringLiteral("\nStok ya da açık miktar değiştiği için farklı kesilen satırlar:\n") +
             m_son.degisenler.join(QLatin1Char('\n'));
  MesajGoster(mesaj, mtOlumlu);
  // The control sheet is printed only when printing is asked for and the IrsaliyeOzelBasim option
  // is on.
  if (g.yazdir && m_b.props.IrsaliyeOzelBasim) {
    try {
      KontrolFisi fis;
      // It is prepared from the result's document number, which can differ from the typed one. A
      // false return shows kKontrolFisiYok and prints nothing.
      if (!fis.hazirla(m_b.conn, m_son.belgeNo, g.cariKod, m_b.user.KullaniciKodu)) {
        MesajGoster(QString::fromUtf8(kKontrolFisiYok), mtDikkat);
        return;
      }
      if (kontrolFisiYazdir) {
        kontrolFisiYazdir(fis);
      } else {
        QPrinter yazici;
        QPrintDialog d(&yazici, this);
        // A cancelled print dialog prints nothing and shows no message.
        if (d.exec() == QDialog::Accepted) report::paint(fis.rapor(), yazici);
      }
    } catch (const std::exception& e) {
      // Any exception from preparing or printing is reported as a print failure; the dispatch note
      // already exists.
      MesajGoster(QString::fromUtf8(kIrsaliyeBasilamadi).arg(QString::fromUtf8(e.what())), mtUyari);
    }
  }
}

void siparisBirlestirmeAc(const PencereBaglami& baglam, const QString& cariKod, bool isaretler, QWidget* parent) {
  // The window lives on the stack and is freed when exec returns. With an empty `cariKod` it opens
  // empty.
  TfrmSiparisBirlestirme frm(baglam, parent);
  if (!cariKod.isEmpty()) frm.cariIleAc(cariKod, isaretler);
  frm.exec();
}

}  // namespace bakiye
