/*
 * Adds two list tabs to the salesman page and routes their buttons. The visit list loads for a
 * date range. It opens the visit window from a double-click or the record button, then reloads.
 * The analysis list loads for a range of salesman codes chosen in two combo boxes.
 */
#include "account/TahsilatSayfalari.h"

#include "account/AccountSql.h"
#include "account/FrmTahsilat.h"
#include "core/ProgramUser.h"
#include "ui/common/Formats.h"
#include "ui/common/ListPage.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

using K = grid::ColumnKind;
using grid::GridColumn;

// Shared setup of the two date boxes: a popup calendar and the application's date mask.
QDateEdit* tarihKutusu(const char* ad, const QDate& d) {
  auto* e = new QDateEdit(d);
  e->setObjectName(QString::fromLatin1(ad));
  e->setCalendarPopup(true);
  e->setDisplayFormat(QString::fromLatin1(fmt::kDateMask));
  return e;
}

// Wraps the content in a margin-less tab page and adds it under its title, which is given as
// UTF-8.
QWidget* sekme(QTabWidget* pgc, const char* ad, const char* baslik, QWidget* icerik) {
  auto* tab = new QWidget;
  tab->setObjectName(QString::fromLatin1(ad));
  auto* l = new QVBoxLayout(tab);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(icerik);
  pgc->addTab(tab, QString::fromUtf8(baslik));
  return tab;
}

}  // namespace

TTahsilatSayfalari::TTahsilatSayfalari(db::Connection& conn, TProgramUser& user, const TProperties& props,
                                       QTabWidget* pgc, QObject* parent)
    : QObject(parent), m_conn(conn), m_user(user), m_props(props) {
  // Evaluated at each load through m_user, so a code set after construction is used, and an empty
  // code binds null.
  auto plasiyer = [this] { return m_user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(m_user.CariPlasiyerKodu); };
  const QDate bugun = QDate::currentDate();
  // Starts on the first day of the current month: on the 17th, addDays(1 - 17) goes back 16 days
  // to the 1st.
  m_bas = tarihKutusu("dtTahsilatBaslangic", bugun.addDays(1 - bugun.day()));
  m_bit = tarihKutusu("dtTahsilatBitis", bugun);

  // The BAS and BIT binders read the date boxes when the list loads, not at construction.
  ListPageSpec liste{QStringLiteral("grdUListesi"), sql::account::ZiyaretListesi,
                     {{QStringLiteral("PLSKODU"), plasiyer},
                      {QStringLiteral("BAS"), [this] { return QVariant(m_bas->date()); }},
                      {QStringLiteral("BIT"), [this] { return QVariant(m_bit->date()); }}},
                     {GridColumn{QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), 90}.sumBy(grid::SumKind::Count),
                      GridColumn{QStringLiteral("TARIH"), QStringLiteral("Tarih"), 90, K::Date},
                      GridColumn{QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), 100},
                      GridColumn{QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 260},
                      GridColumn{QStringLiteral("IL"), QStringLiteral("İl"), 100},
                      GridColumn{QStringLiteral("ILCE"), QStringLiteral("İlçe"), 100},
                      GridColumn{QStringLiteral("TAHSILAT"), QStringLiteral("Tahsilat Miktarı"), 120, K::Money}
                          .withFormat(QString::fromLatin1(fmt::kMoneyMask))
                          .sumBy(grid::SumKind::Sum)}};
  m_liste = new ListPage(conn, liste);
  m_liste->grid()->view()->horizontalHeader()->setMinimumHeight(30);
  QHBoxLayout* ust = m_liste->toolbar();
  ust->insertWidget(0, new QLabel(QStringLiteral("Başlangıç")));
  ust->insertWidget(1, m_bas);
  ust->insertWidget(2, new QLabel(QStringLiteral("Bitiş")));
  ust->insertWidget(3, m_bit);
  auto* btnKayit = new QPushButton(QStringLiteral("Tahsilat Kaydet"));
  btnKayit->setObjectName(QStringLiteral("btnTahsilatKayit"));
  btnKayit->setMinimumSize(110, 30);
  ust->insertWidget(5, btnKayit);
  // The button loads through btnTahsilatGetirClick, the list's own load stays the one way in.
  disconnect(m_liste->button(), nullptr, m_liste, nullptr);
  connect(m_liste->button(), &QPushButton::clicked, this, &TTahsilatSayfalari::btnTahsilatGetirClick);
  connect(btnKayit, &QPushButton::clicked, this, &TTahsilatSayfalari::btnTahsilatKayitClick);
  connect(m_liste->grid(), &grid::Grid::cellDoubleClicked, this,
          [this](int row, const QString&) { grdUListesiViewDblClick(row); });
  sekme(pgc, "tabTahsil", "Tahsilat Listesi", m_liste);

  m_plsBas = new QComboBox;
  m_plsBas->setObjectName(QStringLiteral("cmbPlsBaslangic"));
  m_plsBit = new QComboBox;
  m_plsBit->setObjectName(QStringLiteral("cmbPlsBitis"));
  ListPageSpec analiz{QStringLiteral("grdTahsilatAnalizi"), sql::account::PlsOdemeAnalizi,
                      {{QStringLiteral("PLASIYERKODU"), plasiyer},
                       {QStringLiteral("BAS"), [this] { return QVariant(m_plsBas->currentText()); }},
                       {QStringLiteral("BIT"), [this] { return QVariant(m_plsBit->currentText()); }}},
                      {GridColumn{QStringLiteral("ISLEM"), QStringLiteral("Tahsilat ve İadenin Toplam satışa Oranı"), 320},
                       GridColumn{QStringLiteral("MIKTAR"), QStringLiteral("Yüzde"), 110, K::Money}.withFormat(
                           QString::fromLatin1(fmt::kMoneyMask))}};
  m_analiz = new ListPage(conn, analiz);
  QHBoxLayout* au = m_analiz->toolbar();
  au->insertWidget(0, new QLabel(QStringLiteral("Başlangıç")));
  au->insertWidget(1, m_plsBas);
  au->insertWidget(2, new QLabel(QStringLiteral("Bitiş")));
  au->insertWidget(3, m_plsBit);
  sekme(pgc, "tabTahsilatAnalizi", "Tahsilat ve İade Analizi", m_analiz);

  // The default opener shows a modal TfrmTahsilat over the page's window and hands it the customer
  // and day through its fields before it runs.
  tahsilatAc = [this, pgc](const QString& kod, const QString& isim, const QDate& gun) {
    TfrmTahsilat frm(m_conn, m_user, m_props, pgc->window());
    frm.fCariKod = kod;
    frm.fCariIsim = isim;
    frm.fdate = gun;
    execModal(frm);
  };
}

void TTahsilatSayfalari::btnTahsilatGetirClick() {
  m_liste->load();
  m_listeYuklu = true;
}

void TTahsilatSayfalari::btnTahsilatKayitClick() {
  // Does nothing when the logged-in user has no customer code or the opener has been cleared.
  if (m_user.CariKodu.isEmpty() || !tahsilatAc) return;
  tahsilatAc(m_user.CariKodu, m_user.Cariisim, QDate::currentDate());
  // Reloads only when the list was loaded before, so recording does not fill a list nobody asked
  // for.
  if (m_listeYuklu) m_liste->load();
}

void TTahsilatSayfalari::grdUListesiViewDblClick(int row) {
  if (row < 0 || !tahsilatAc) return;
  // Reopens the visit of that row's customer and day, then reloads, since the window may have
  // saved a visit or collections.
  const grid::GridRow r = m_liste->grid()->model()->row(row);
  tahsilatAc(r.str(QStringLiteral("CARI_KOD")), r.str(QStringLiteral("CARI_ISIM")),
             db::value::date(r.value(QStringLiteral("TARIH"))));
  m_liste->load();
}

void TTahsilatSayfalari::btnTahsilatAnaliziClick() { m_analiz->load(); }

void TTahsilatSayfalari::plasiyerleriDoldur(const QStringList& kodlar) {
  for (QComboBox* c : {m_plsBas, m_plsBit}) {
    c->clear();
    c->addItems(kodlar);
  }
  // Both choosers get the same codes, and the end chooser moves to the last one. With codes A, B
  // and C, the default range is A to C.
  if (!kodlar.isEmpty()) m_plsBit->setCurrentIndex(kodlar.size() - 1);
}
