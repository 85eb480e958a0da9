/*
 * Builds the two closing windows on the shared open-line window and sends both "Siparişleri Kapat"
 * buttons through one helper. Each window's "Stokları Getir" chooses a query from its filter boxes
 * and fills the grid through satirlariAc. The helper checks the selection and asks for
 * confirmation. It then hands the lines to kapatVeBildir, which runs SiparisKapatici, shows the
 * outcome and stores it in the window's m_son for sonSonuc. After a full close the window clears
 * its filters; after a partial one it reloads its rows.
 */
#include "orders/SiparisKapatma.h"

#include "core/Utilities.h"
#include "core/db/Query.h"
#include "orders/BakiyeSql.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace bakiye {

namespace {

// Both closing windows close alike: a list without rows sends the user back to `odak`, an empty
// selection is told with `bosMesaj`, then the question and the close. When every line closed the
// window is emptied (`temizle`); when only some did, what was closed leaves the list.
void secilenleriKapat(TAcikSatirPenceresi& w, const PencereBaglami& b, QLineEdit* odak, const char* bosMesaj,
                      bool isaretler, KapatmaSonucu& son, const std::function<void()>& temizle) {
  // A grid holding a row set with no rows leaves nothing to select, so focus goes to the window's
  // filter box without any message.
  if (w.grdSiparis()->rowSet() && !w.satirVar()) {
    odak->setFocus();
    return;
  }
  const QVector<AcikSatir> secili = w.secililer();
  if (secili.isEmpty()) {
    MesajGoster(QString::fromUtf8(bosMesaj), mtDikkat);
    return;
  }
  if (!OnayAl(QString::fromUtf8(kKapatmaOnay))) return;
  // On a partial close btnStoklariGetirClick runs the window's query again, so closed lines drop
  // out and skipped ones stay. When nothing closed (an error, a silent end, or every line
  // skipped), the list is left as it was.
  if (kapatVeBildir(b, secili, w.sube(), isaretler, son))
    temizle();
  else if (son.kapanan > 0)
    w.btnStoklariGetirClick();
}

}  // namespace

// The last four columns are hidden. The gross price column uses the format ",0.00;-,0.00": two
// decimals with thousands separators, and a minus sign for negatives.
QVector<grid::GridColumn> kapatmaKolonlari() {
  using K = grid::ColumnKind;
  return {
      {"STHAR_TARIH", "Belge Tarihi", 80, K::Date},
      {"FISNO", "Belge No", 130},
      {"SIPDURUM", "Sipariş Türü", 80},
      {"STRA_SIPKONT", "KN", 30, K::Integer},
      {"STHAR_TESTAR", "Teslim Tarihi", 80, K::Date},
      {"STOK_KODU", "Stok Kodu", 110},
      {"STOK_ADI", "Stok Adı", 220},
      {"STHAR_GCMIK", "Miktar", 55, K::Quantity},
      {"TESLIMMIK", "Teslim Miktar", 90, K::Quantity},
      {"KALANMIK", "Kalan Miktar", 85, K::Quantity},
      grid::GridColumn{"STHAR_BF", "Brüt Fiyat", 75, K::Money}.withFormat(QStringLiteral(",0.00;-,0.00")),
      {"INCKEYNO", "Sıra", 45, K::Integer},
      grid::GridColumn{"STHAR_NF", "Net Fiyat", 70, K::Money}.hidden(),
      grid::GridColumn{"DEPO_KODU", "Depo Kodu", 40, K::Integer}.hidden(),
      grid::GridColumn{"INC_KEY_NO", "INC_KEY_NO", 40, K::Integer}.hidden(),
      grid::GridColumn{"STHAR_ACIKLAMA", "Cari Kod", 90}.hidden(),
  };
}

// Returns true only for Tamam. Every outcome except SessizSon shows one message. For example, 3
// lines closed and 1 skipped shows "3 satır kapatıldı…" followed by one "order / line (product)"
// line for the skipped one.
bool kapatVeBildir(const PencereBaglami& b, const QVector<AcikSatir>& secili, int sube, bool isaretler,
                   KapatmaSonucu& sonuc) {
  SiparisKapatici k(b.conn, b.props, b.user);
  sonuc = k.kapat(secili, sube, isaretler);
  switch (sonuc.durum) {
    case KapatmaSonucu::Tamam:
      MesajGoster(QString::fromUtf8(kKapatildi), mtOlumlu);
      return true;
    case KapatmaSonucu::Kismen:
      MesajGoster(QStringLiteral("%1 satır kapatıldı. Başka bir kullanıcı tarafından kapatılmış, teslim edilmiş ya da "
                                 "bu şubenin olmayan satırlar kapatılmadı:\n%2")
                      .arg(sonuc.kapanan)
                      .arg(sonuc.kapanmayanlar.join(QLatin1Char('\n'))),
                  mtDikkat);
      return false;
    case KapatmaSonucu::Hata:
      MesajGoster(QString::fromUtf8(kUyari).arg(sonuc.mesaj), mtUyari);
      return false;
    case KapatmaSonucu::SessizSon:
      return false;
  }
  // Reached only for a value outside the four enum cases.
  return false;
}

// Adds the branch box to the top row and puts the closing button in a row of its own under the
// body. With autoDefault off, the button is not pressed by Enter as a default button.
TfrmSiparisKapatma::TfrmSiparisKapatma(PencereBaglami baglam, QWidget* parent)
    : TAcikSatirPenceresi(std::move(baglam), QStringLiteral("Sipariş Kapatma"), kapatmaKolonlari(), true, parent) {
  setObjectName(QStringLiteral("TfrmSiparisKapatma"));
  ustSatir()->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this));
  ustSatir()->addWidget(m_cmbSube);
  ustSatir()->addStretch();
  auto* alt = new QHBoxLayout;
  alt->addStretch();
  auto* btn = new QPushButton(QStringLiteral("Siparişleri Kapat"), this);
  btn->setObjectName(QStringLiteral("btnSiparisleriKapat"));
  btn->setAutoDefault(false);
  connect(btn, &QPushButton::clicked, this, [this] { btnSiparisleriKapatClick(); });
  alt->addWidget(btn);
  govde()->addLayout(alt);
}

// The marks flag is set before the customer code, so the load that follows already picks the marks
// query when asked.
void TfrmSiparisKapatma::cariIleAc(const QString& cariKod, bool isaretlerle) {
  setIsaretler(isaretlerle);
  setCariKodu(cariKod);
  btnStoklariGetirClick();
}

void TfrmSiparisKapatma::btnStoklariGetirClick() {
  // An order number wins over the customer. With neither, only the customer box gets focus and
  // nothing loads. With a customer, the "IPTAL" marks query runs when isaretler() is set,
  // otherwise all of the customer's open lines are listed. Both customer parameters get the same
  // code.
  if (!siparisNo().isEmpty())
    satirlariAc(sql::bakiye::KapatmaSiparisNo, {{QStringLiteral("FISNO"), siparisNo()}});
  else if (cariKodu().isEmpty())
    m_edtCariKodu->setFocus();
  else if (isaretler())
    satirlariAc(sql::bakiye::KapatmaIsaretli, {{QStringLiteral("CKOD1"), cariKodu()},
                                               {QStringLiteral("CKOD2"), cariKodu()},
                                               {QStringLiteral("ISLEM"), QStringLiteral("IPTAL")}});
  else
    satirlariAc(sql::bakiye::KapatmaCari, {{QStringLiteral("CKOD1"), cariKodu()}, {QStringLiteral("CKOD2"), cariKodu()}});
}

void TfrmSiparisKapatma::btnSiparisleriKapatClick() {
  // Closes the marks only while the window's marks flag is on. A full close clears both filter
  // boxes, turns the flag off and closes the listed rows.
  secilenleriKapat(*this, m_b, m_edtSiparisNo, kSatirSecilmedi, isaretler(), m_son, [this] {
    m_edtSiparisNo->clear();
    m_edtCariKodu->clear();
    setIsaretler(false);
    satirlariKapat();
  });
}

// The brand window puts its own fetch button in the top row and never closes marks.
TfrmMarkaSiparisKapatma::TfrmMarkaSiparisKapatma(PencereBaglami baglam, QWidget* parent)
    : TAcikSatirPenceresi(std::move(baglam), QStringLiteral("Sipariş Kapatma"), kapatmaKolonlari(), false, parent) {
  setObjectName(QStringLiteral("TfrmMarkaSiparisKapatma"));
  m_edtMarka = new QLineEdit(this);
  m_edtMarka->setObjectName(QStringLiteral("edtMarka"));
  ustSatir()->addWidget(new QLabel(QStringLiteral("Marka"), this));
  ustSatir()->addWidget(m_edtMarka);
  auto* r = new QToolButton(this);
  r->setText(QStringLiteral("..."));
  connect(r, &QToolButton::clicked, this, [this] {
    QString kod;
    // An empty code from the lookup leaves the brand box as it was.
    TRehber::RehberCreate(rbMarka, false, kod);
    if (!kod.isEmpty()) m_edtMarka->setText(kod);
  });
  ustSatir()->addWidget(r);
  ustSatir()->addWidget(stokGetirDugmesi());
  ustSatir()->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this));
  ustSatir()->addWidget(m_cmbSube);
  ustSatir()->addStretch();
  // Any edit to the brand drops the listed rows at once, so the rows shown always belong to the
  // brand in the box.
  connect(m_edtMarka, &QLineEdit::textEdited, this, [this] { satirlariKapat(); });
  connect(m_edtMarka, &QLineEdit::editingFinished, this, [this] { edtMarkaExit(); });
  auto* alt = new QHBoxLayout;
  alt->addStretch();
  auto* btn = new QPushButton(QStringLiteral("Siparişleri Kapat"), this);
  btn->setObjectName(QStringLiteral("btnSiparisleriKapat"));
  btn->setAutoDefault(false);
  connect(btn, &QPushButton::clicked, this, [this] { btnSiparisleriKapatClick(); });
  alt->addWidget(btn);
  govde()->addLayout(alt);
}

// An empty brand passes. Otherwise MarkaKontrol is run with the trimmed text after TrHarfCevir.
// Any row returned means the brand is valid; no row sends focus back to the box and returns false.
bool TfrmMarkaSiparisKapatma::edtMarkaExit() {
  if (m_edtMarka->text().trimmed().isEmpty()) return true;
  db::Query q(m_b.conn, sql::bakiye::MarkaKontrol);
  q.bind(QStringLiteral("MARKA"), TrHarfCevir(m_edtMarka->text().trimmed()));
  q.open();
  if (q.next()) return true;
  m_edtMarka->setFocus();
  return false;
}

void TfrmMarkaSiparisKapatma::btnStoklariGetirClick() {
  // A brand is required before listing; the query binds the trimmed text as typed.
  if (m_edtMarka->text().trimmed().isEmpty()) {
    m_edtMarka->setFocus();
    return;
  }
  satirlariAc(sql::bakiye::KapatmaMarka, {{QStringLiteral("MKOD"), m_edtMarka->text().trimmed()}});
}

void TfrmMarkaSiparisKapatma::btnSiparisleriKapatClick() {
  // Marks are never closed from this window (false).
  secilenleriKapat(*this, m_b, m_edtMarka, kKapatilacakSecilmedi, false, m_son, [this] {
    m_edtMarka->clear();
    satirlariKapat();
  });
}

}  // namespace bakiye
