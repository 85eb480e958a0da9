/*
 * Wires the follow-up list into the main frame. kur builds the customer's follow-up tab with its
 * delete item, adds the salesmen's control tab, and connects the toolbar button to the same check
 * the timer runs. The timer starts only in baslangicTamam and stops in kapat. TTakipListesi is
 * created on first use from the session's connection, user and properties. After a change, the
 * follow-up tab is reloaded only while it is visible; otherwise it reloads when shown.
 */
#include "basket/TakipKontrolcu.h"

#include "basket/StokBilgi.h"
#include "basket/TakipFormlari.h"
#include "basket/TakipListesi.h"
#include "basket/TakipSql.h"
#include "catalogue/StokListesi.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "ui/common/Cerceve.h"
#include "ui/common/ListPage.h"
#include "ui/common/Prompter.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace sepet {

using grid::ColumnKind;
using grid::GridColumn;

namespace {
constexpr int kTakipAraligiMs = 3600000;  // one hour
}

TTakipKontrolcu::TTakipKontrolcu(TCerceve& cerceve) : TKontrolcu(cerceve) {
  m_tmrTakipListesi.setObjectName(QStringLiteral("tmrTakipListesi"));
  m_tmrTakipListesi.setInterval(kTakipAraligiMs);
  connect(&m_tmrTakipListesi, &QTimer::timeout, this, &TTakipKontrolcu::tmrTakipListesiTimer);
}

TTakipKontrolcu::~TTakipKontrolcu() = default;

TTakipListesi& TTakipKontrolcu::liste() {
  // Created on first use, so the session's connection and user are read only when the list is
  // first needed.
  if (!m_takip) m_takip = std::make_unique<TTakipListesi>(oturum().dbSirket(), oturum().user(), oturum().props());
  return *m_takip;
}

void TTakipKontrolcu::kur() {
  TOturum& o = oturum();
  grid::IconMap durum;
  for (const katalog::StokDurumKodu& d : katalog::stokDurumKodlari())
    durum.insert(QLatin1String(d.kod), {katalog::katalogSimgesi(d.resim), {}});

  // "Takip Edilecek Stok Listesi": read each time the tab shows.
  ListPageSpec spec{QStringLiteral("grdTakipListesi"), sql::takip::TakipListesi,
                    {{QStringLiteral("CARIKOD"), [&o] { return QVariant(o.user().CariKodu); }}},
                    {{"stok_kodu", "Stok Kodu", 110},
                     {"stok_Adi", "Stok Adı", 280},
                     {"MARKA", "Marka", 90},
                     {"URETICI_KODU", "Üretici Kodu", 110},
                     GridColumn{"miktar", "Miktar", 60, ColumnKind::Quantity},
                     GridColumn{"stok_durum", "Stok Durumu", 85, ColumnKind::IconByCode}.withIcons(durum),
                     GridColumn{"INCKEYNO", QString(), 30}.locked()}};
  spec.buttonCaption.clear();
  // No query button; every row is read at once.
  spec.readAll = true;
  spec.doubleClick = [this](int row) {
    // The source "liste" travels with the code to the add dialog's handler.
    emit siparisEkleIstendi(m_liste->grid()->model()->row(row).str(QStringLiteral("stok_kodu")), QStringLiteral("liste"));
  };
  QWidget* tab = yer("tabTakipListesi");
  m_liste = sayfayaKoy(tab, new ListPage(o.dbSirket(), std::move(spec)));
  QMenu* menu = m_liste->grid()->contextMenu();
  auto* sil = new QAction(QStringLiteral("Satır Sil"), menu);
  sil->setObjectName(QStringLiteral("mnTakipSatirSil"));
  // value(0) gives null on an empty menu, and insertAction then appends the item.
  menu->insertAction(menu->actions().value(0), sil);
  connect(sil, &QAction::triggered, this, &TTakipKontrolcu::satirSil);
  gosterilince(tab, [this, &o] {
    // Showing the tab before a successful login leaves the grid unloaded.
    if (o.girisBasarili()) m_liste->load();
  });

  // "Takip Listesi Kontrol" of the salesmen: every customer's entries, those of the salesman's
  // own customers when he has a code.
  ListPageSpec kontrol{QStringLiteral("grdTakipKontrol"), sql::takip::TakipListesiTum,
                       {{QStringLiteral("PLASIYERKODU"),
                         [&o] {
                           const QString k = o.user().CariPlasiyerKodu.trimmed();
                           // A blank code, after trimming, is bound as a null value and not as an
                           // empty text.
                           return k.isEmpty() ? QVariant() : QVariant(k);
                         }}},
                       {{"cari_kod", "Cari Kod", 90},
                        {"cari_isim", "Cari İsim", 200},
                        {"stok_kodu", "Stok Kodu", 110},
                        {"stok_adi", "Stok Adı", 220},
                        {"URETICI_KODU", "Üretici Kodu", 100},
                        {"PLASIYER_KODU", "Plasiyer Kodu", 80},
                        GridColumn{"KAYIT_ZAMANI", "Kayıt Zamanı", 120, ColumnKind::DateTime},
                        {"marka", "Marka", 80},
                        GridColumn{"STOK_BAKIYE", "Stok Bakiye", 70, ColumnKind::Quantity},
                        GridColumn{"LISTE_FIAT", "Liste Fiyatı", 80, ColumnKind::Money},
                        GridColumn{"miktar", "Miktar", 60, ColumnKind::Quantity}}};
  kontrol.buttonCaption = QStringLiteral("Yenile");
  // Only salesmen get this tab; for others m_kontrol stays null.
  if (o.user().isSalesman())
    m_kontrol = sekmeEkle("pgcPlasiyer", new ListPage(o.dbSirket(), std::move(kontrol)),
                          QStringLiteral("Takip Listesi Kontrol"));

  // The toolbar button is optional: without it, only the timer runs the check.
  if (auto* b = cerceve().bul<QToolButton>("btnTakipDenetle"))
    connect(b, &QToolButton::clicked, this, &TTakipKontrolcu::tmrTakipListesiTimer);
}

void TTakipKontrolcu::baslangicTamam() { m_tmrTakipListesi.start(); }

void TTakipKontrolcu::kapat() { m_tmrTakipListesi.stop(); }

void TTakipKontrolcu::takipListesineEkle(const QString& stokKodu, const QString& stokAdi) {
  if (stokKodu.trimmed().isEmpty() || !oturum().girisBasarili()) return;
  TfrmTakipListesiEkle frm(liste(), stokKodu, stokAdi, &cerceve());
  if (execModal(frm) == QDialog::Accepted && m_liste && m_liste->isVisible()) m_liste->load();
}

void TTakipKontrolcu::tmrTakipListesiTimer() {
  // Stops a second check, for example from the toolbar button, while one is still running inside
  // its modal loop.
  if (m_denetleniyor || !oturum().girisBasarili()) return;
  // While the dialog is open the timer rests, so dialogs never stack.
  m_denetleniyor = true;
  m_tmrTakipListesi.stop();
  try {
    db::RowSetPtr gelenler = liste().gelenler();
    // Reset after a successful read, so that the next failure is announced again.
    m_hataBildirildi = false;
    if (gelenler->fetchedCount() > 0) {
      // Without stock information from the basket, one private instance is made once and reused by
      // later checks.
      if (!m_stokBilgi) {
        if (!m_kendiBilgi) m_kendiBilgi = std::make_unique<TStokBilgi>();
        m_stokBilgi = m_kendiBilgi.get();
      }
      TfrmTakipListesi frm(liste(), *m_stokBilgi, std::move(gelenler), &cerceve());
      if (execModal(frm) == QDialog::Accepted) {
        emit sepetDegisti();
        if (m_liste && m_liste->isVisible()) m_liste->load();
      }
    }
  } catch (const std::exception& e) {
    if (!m_hataBildirildi) {
      m_hataBildirildi = true;
      MesajGoster(QStringLiteral("Takip listesi denetlenemedi : ") + QString::fromUtf8(e.what()), mtUyari);
    }
  }
  m_denetleniyor = false;
  // start() counts a full hour again from the end of this check, not from its beginning.
  m_tmrTakipListesi.start();
}

void TTakipKontrolcu::satirSil() {
  grid::Grid* g = m_liste ? m_liste->grid() : nullptr;
  if (!g || g->rowCount() == 0 || g->currentRow() < 0) return;
  // sil asks for confirmation. The tab reloads only when a row was actually deleted.
  if (liste().sil(g->currentRowData().integer(QStringLiteral("INCKEYNO")))) m_liste->load();
}

}  // namespace sepet
