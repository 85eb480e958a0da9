/*
 * Builds every finance list when it is constructed and keeps the statement behind a password lock.
 * Each list, and the statement page, replaces the design-time layout of its tab through sayfa.
 * Lists bound to a customer read the current customer code only when they load, through the cari
 * lambda, so they follow a change of customer without being rebuilt. m_kilitli starts set;
 * btnFinansClick and tabFinansHide set it again, and tabCariHareketShow clears it only when the
 * password dialog is accepted. Otherwise tabCariHareketShow sends the user back to the search
 * page. Tab changes load BA/BS and the bank accounts when those tabs are shown.
 */
#include "account/FinansSayfasi.h"

#include "account/AccountSql.h"
#include "account/NetsisSifre.h"
#include "account/HesapKilidi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Formats.h"
#include "ui/common/ListPage.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using K = grid::ColumnKind;
using grid::GridColumn;
using grid::SumKind;
const QString kMoney = QString::fromLatin1(fmt::kMoneyMask);

// A money column with the shared mask. The caption is read as UTF-8 because captions carry Turkish
// letters; field names are plain Latin-1.
GridColumn para(const char* f, const char* c, int w) {
  return GridColumn{QString::fromLatin1(f), QString::fromUtf8(c), w, K::Money}.withFormat(kMoney);
}
GridColumn metin(const char* f, const char* c, int w) { return {QString::fromLatin1(f), QString::fromUtf8(c), w}; }

}  // namespace

TFinansSayfasi::TFinansSayfasi(db::Connection& conn, TProgramUser& user, const TProperties& props,
                               const FinansSekmeleri& s, QObject* parent)
    : QObject(parent), m_conn(conn), m_user(user), m_props(props), m_s(s) {
  // Returns the code at call time, not at construction, so each load uses the customer chosen at
  // that moment.
  auto cari = [this] { return QVariant(m_user.CariKodu); };

  // The statement: the design-time layout of the tab gives way to the page.
  delete s.tabCariHareket->layout();
  // A widget holds only one layout, so the old one is deleted before a new layout is set on the
  // tab. The statement page also takes over the aging button.
  m_cari = new TCariHareketSayfasi(conn, user, props, s.btnYaslandirmaHesapla, s.tabCariHareket);
  m_cari->duzeniHatirla(s.store);
  auto* l = new QVBoxLayout(s.tabCariHareket);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(m_cari);

  // The two endorsement columns start hidden; kolonlariAyarla shows them by user kind when
  // "Finans" is pressed.
  m_evrak = sayfa(s.tabEvrakListesi,
                  new ListPage(conn,
                               {QStringLiteral("grdEvrak"), sql::account::CekSenet, {{QStringLiteral("CARIKOD"), cari}},
                                {metin("EVRAK_TIPI", "Evrak Tipi", 80), metin("EVRAKNO", "Evrak No", 100),
                                 GridColumn{QStringLiteral("VADETARIH"), QStringLiteral("Vade Tarihi"), 80, K::Date},
                                 metin("ASIL_BORCLU", "Asıl Borçlu", 180),
                                 para("TUTAR", "Tutar", 100).sumBy(SumKind::Sum),
                                 metin("EVRAK_BILGI", "Bankası / Düzenlendiği Yer", 180),
                                 GridColumn{QStringLiteral("CIRO_TARIH"), QStringLiteral("Ciro Tarihi"), 80, K::Date}.hidden(),
                                 metin("CIRO_ISIM", "Ciro Edilen", 150).hidden(), metin("SERINO", "Seri No", 80)}}));

  // Kept as a named spec because the sales-support list below copies it. The empty last field is
  // the button caption: this list loads when its tab is shown.
  ListPageSpec babs{QStringLiteral("grdBABS"), sql::account::BABS, {{QStringLiteral("CARIKOD"), cari}},
                    {metin("CARI_KODU", "Cari Kodu", 90), metin("CARI_ISIM", "Cari İsim", 250),
                     metin("vergi_dairesi", "Veri Dairesi", 120), metin("vergi_no", "Vergi No", 100),
                     metin("AY", "Ay", 70), GridColumn{QStringLiteral("BELGE_ADEDI"), QStringLiteral("Belge Adedi"), 80, K::Integer},
                     metin("TIP", "Tip", 40), para("NETTOPLAM", "Toplam", 110)},
                    QString()};
  m_babs = sayfa(s.tabBABS, new ListPage(conn, babs));

  // No parameters: the bank accounts do not depend on the customer. The list loads in
  // sekmeGosterildi.
  m_banka = sayfa(s.tabBankaHesaplari,
                  new ListPage(conn, {QStringLiteral("grdBanka"), sql::account::BankaBilgileri, {},
                                      {metin("banka_adi", "Banka Adı", 160), metin("subesi", "Şubesi", 120),
                                       metin("hesap_no", "Hesap No", 120), metin("iban_no", "IBAN No", 240),
                                       metin("aciklama", "Açıklama", 200)},
                                      QString()}));

  // Points use their own two-decimal mask instead of the money mask, with a column sum.
  m_puan = sayfa(s.tabPuan, new ListPage(conn, {QStringLiteral("grdPuan"), sql::account::Puan,
                                                {{QStringLiteral("CARIKOD"), cari}},
                                                {GridColumn{QStringLiteral("TARIH"), QStringLiteral("Tarih"), 80, K::Date},
                                                 metin("BELGE_NO", "Belge No", 110), metin("ACIKLAMA", "Açıklama", 250),
                                                 GridColumn{QStringLiteral("PUAN"), QStringLiteral("Puan"), 90, K::Money}
                                                     .withFormat(QStringLiteral("###,##0.00"))
                                                     .sumBy(SumKind::Sum)}}));

  // Built only when the salesman tab widget was handed over. Without it m_bolge stays null, and
  // the two menu handlers check for that.
  if (s.pgcPlasiyer) {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabBolgeYaslandirma"));
    s.pgcPlasiyer->addTab(tab, QStringLiteral("Bölge Yaşlandırma Listesi"));
    const QString fmtToplam = QStringLiteral("###,###,##0.00");
    QVector<GridColumn> kolonlar{metin("KOD_ACIKLAMA", "Bölge", 150),   metin("PLASIYER_KODU", "Plasiyer Kodu", 80),
                                 metin("IL", "İl", 90),                 metin("ILCE", "İlçe", 90),
                                 metin("CARI_KOD", "Cari Kod", 90),      metin("CARI_ISIM", "Cari İsim", 220),
                                 metin("KOSUL_KODU", "Koşul Kodu", 70),
                                 GridColumn{QStringLiteral("VADE"), QStringLiteral("Vade"), 60, K::Quantity}.withFormat(
                                     QStringLiteral(",0.;-,0.")),
                                 para("BAKIYE", "Bakiye", 110), metin("KILIT", "Kilit", 40)};
    // Six aging buckets, each given as a field name and a day-range caption. For example, S3
    // becomes the "[16..30]" money column, 95 wide.
    const char* kovalar[][2] = {{"S1", "[-60..0]"},  {"S2", "[1..15]"},  {"S3", "[16..30]"},
                                {"S4", "[31..45]"}, {"S5", "[46..90]"}, {"S6", "[91..9999]"}};
    for (const auto& k : kovalar) kolonlar << para(k[0], k[1], 95);
    // Among these fields only S1..S6 start with 'S', so the columns summed are BAKIYE and the six
    // buckets.
    for (GridColumn& c : kolonlar)
      if (c.field == QLatin1String("BAKIYE") || c.field.startsWith('S')) c.sumBy(SumKind::Sum);
    // PLASIYERKODU is bound as a null value, not an empty string, when the user has no salesman
    // code. The list waits for girisBasarili before it loads.
    ListPageSpec bolge{QStringLiteral("grdBolgeYaslandirma"), sql::account::BolgeYaslandirma,
                       {{QStringLiteral("PLASIYERKODU"),
                         [this] { return m_user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(m_user.CariPlasiyerKodu); }}},
                       kolonlar, QStringLiteral("Yenile"), m_s.girisBasarili, 90};
    m_bolge = sayfa(tab, new ListPage(conn, bolge));
    // Both entries go above the grid's own first menu entry, "Cari Hareket Göster" first.
    QMenu* menu = m_bolge->grid()->contextMenu();
    QAction* ilk = menu->actions().value(0);
    auto* hareket = new QAction(QStringLiteral("Cari Hareket Göster"), menu);
    auto* yas = new QAction(QStringLiteral("Yaşlandırma Göster"), menu);
    menu->insertAction(ilk, hareket);
    menu->insertAction(ilk, yas);
    connect(hareket, &QAction::triggered, this, &TFinansSayfasi::mmCariHareketGosterClick);
    connect(yas, &QAction::triggered, this, &TFinansSayfasi::mmYaslandirmaGosterClick);
  }

  if (s.pgcSatisDestek) {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabBABSFull"));
    s.pgcSatisDestek->addTab(tab, QStringLiteral("BA - BS"));
    ListPageSpec tum = babs;
    tum.name = QStringLiteral("grdBABSFull");
    // An invalid QVariant binds CARIKOD as null, so this copy of the BA/BS list is not limited to
    // the current customer.
    tum.params = {{QStringLiteral("CARIKOD"), [] { return QVariant(); }}};  // every customer
    tum.buttonCaption = QStringLiteral("Yenile");
    m_babsTum = sayfa(tab, new ListPage(conn, tum));
  }

  // The default password check shows a modal dialog over the finance window and returns true only
  // on Accepted.
  IslemSorgu = [this] {
    TfrmNetsisSifre frm(m_conn, m_user.KullaniciKodu, m_user.TerninalNo, m_s.pgcFinans->window());
    return execModal(frm) == QDialog::Accepted;
  };
  // Every tab change goes through sekmeGosterildi, which does nothing while the finance page is
  // not shown.
  connect(s.pgcFinans, &QTabWidget::currentChanged, this, &TFinansSayfasi::sekmeGosterildi);
}

ListPage* TFinansSayfasi::sayfa(QWidget* tab, ListPage* page) {
  // Deleting the layout leaves the tab's child widgets alive but unmanaged. The page is returned
  // so callers can store it in one expression.
  delete tab->layout();
  auto* l = new QVBoxLayout(tab);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(page);
  return page;
}

void TFinansSayfasi::kolonlariAyarla(bool ciroTarihi, bool ciroEdilen) {
  m_evrak->grid()->setColumnVisible(QStringLiteral("CIRO_TARIH"), ciroTarihi);
  m_evrak->grid()->setColumnVisible(QStringLiteral("CIRO_ISIM"), ciroEdilen);
}

void TFinansSayfasi::btnFinansClick() {
  // The lock is set again before the tab switch, so the show handler asks for the password.
  m_kilitli = true;
  QTabWidget* p = m_s.pgcFinans;
  // When "Cari Hareket" is hidden for this user, "Banka Hesapları" takes its place; that tab only
  // loads and asks nothing.
  const bool hareket = p->isTabVisible(p->indexOf(m_s.tabCariHareket));
  {
    // One show event per press, whether or not the tab changes.
    const QSignalBlocker sessiz(p);
    p->setCurrentWidget(hareket ? m_s.tabCariHareket : m_s.tabBankaHesaplari);
  }
  sekmeGosterildi(p->currentIndex());
}

void TFinansSayfasi::sekmeGosterildi(int index) {
  // An unset finansGorunur counts as visible; a set one that returns false stops every load.
  if (finansGorunur && !finansGorunur()) return;
  QWidget* tab = m_s.pgcFinans->widget(index);
  if (tab == m_s.tabCariHareket) tabCariHareketShow();
  else if (tab == m_s.tabBABS) m_babs->load();
  else if (tab == m_s.tabBankaHesaplari) m_banka->load();
}

void TFinansSayfasi::tabCariHareketShow() {
  // HesapKilidiSorulur decides from the user, the settings and the lock whether to ask. When it
  // says no, the statement is shown without a password.
  if (!HesapKilidiSorulur(m_user, m_props, m_kilitli)) return;
  if (IslemSorgu && IslemSorgu()) {
    m_kilitli = false;
    return;
  }
  // A refused or cancelled password leaves m_kilitli set and asks the main window to go back to
  // search.
  if (aramayaDon) aramayaDon();
}

void TFinansSayfasi::mmCariHareketGosterClick() {
  if (!m_bolge) return;
  // An empty CARI_KOD on the focused row does nothing.
  const QString kod = m_bolge->grid()->currentRowData().str(QStringLiteral("CARI_KOD"));
  if (!kod.isEmpty()) m_cari->CariHesapYazdir(kod);
}

void TFinansSayfasi::mmYaslandirmaGosterClick() {
  if (!m_bolge) return;
  const QString kod = m_bolge->grid()->currentRowData().str(QStringLiteral("CARI_KOD"));
  // The aging report goes through the statement page's raporGoster, so it opens in the same
  // preview as the statement.
  if (!kod.isEmpty()) YaslandirmaRaporu(m_conn, kod, m_props, m_user, m_cari->raporGoster);
}
