/*
 * Puts the product search page into the main window. kur creates the page, giving it callbacks
 * into the session and the window frame. It also registers workspace hooks so a change of customer
 * reaches the page, adds the OEM numbers tab and connects the frame's actions. The destructor
 * clears those hooks because they capture this. ekranHazirla prepares the page and then applies
 * the edition profile to frame controls found by name. kapat writes the search log row, and
 * bannerAramasi runs a one-off search from a text and brand.
 */
#include "catalogue/AramaKontrolcu.h"

#include "catalogue/AramaSayfasi.h"
#include "catalogue/TamamlayiciUrun.h"
#include "core/DataListeModul.h"
#include "core/GorunurlukKurallari.h"
#include "core/MusteriYukle.h"
#include "core/Oturum.h"
#include "core/Properties.h"
#include "ui/common/Cerceve.h"
#include "ui/common/grid/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace katalog {

TAramaKontrolcu::~TAramaKontrolcu() {
  auto& alan = CariBildirim::instance().calismaAlani;
  // Left set, these hooks would call into a destroyed controller.
  alan.aramaKriteriVar = nullptr;
  alan.aramaYap = nullptr;
  alan.aramaTemizle = nullptr;
}

void TAramaKontrolcu::kur() {
  TOturum& o = oturum();
  QWidget* tab = yer("tabArama");
  AramaSayfasiBaglami b{o.dbSirket(), o.user(), o.props()};
  b.aktifSaniye = [this] { return cerceve().aktifSure(); };
  // These lambdas hold the session by reference, so the session must outlive the page.
  b.loginId = [&o] { return qint64(o.data()->fBaglantiID); };
  b.baglantiKontrol = [&o] { o.data()->BaglantiKontrol(); };
  b.sayfaAktif = [this, tab] { return cerceve().sayfaGorunur(tab); };
  b.sayfayiAc = [this, tab] { cerceve().sayfayaGec(tab); };
  // m_arama is set only here; the hooks and bannerAramasi check it for null because they can run
  // before kur.
  m_arama = sayfayaKoy(tab, new TAramaSayfasi(std::move(b), tab));

  // The stock list shows the customer's prices: a new customer searches again or empties it.
  auto& alan = CariBildirim::instance().calismaAlani;
  alan.aramaKriteriVar = [this] { return m_arama && m_arama->kriterler().kriterVar(); };
  // Both hooks call the same page method, which decides itself whether to search again or empty
  // the list.
  alan.aramaYap = [this] {
    if (m_arama) m_arama->musteriDegisti();
  };
  alan.aramaTemizle = [this] {
    if (m_arama) m_arama->musteriDegisti();
  };

  // "OEM Numaraları" beside the stock list: the focused product's numbers when the tab shows.
  if (auto* pgc = m_arama->findChild<QTabWidget*>(QStringLiteral("pgcArama"))) {
    auto* oem = new TOemSekmesi(o.dbSirket(), pgc);
    pgc->addTab(oem, QStringLiteral("OEM Numaraları"));
    connect(pgc, &QTabWidget::currentChanged, oem, [this, pgc, oem](int i) {
      // The slot runs on every tab change but acts only when the OEM tab becomes current.
      if (pgc->widget(i) != oem) return;
      grid::Grid* g = m_arama->grdArama();
      // With no rows or no current row, empty code and name are passed instead of reading a
      // missing row.
      const bool satir = g->rowCount() > 0 && g->currentRow() >= 0;
      const grid::GridRow r = g->currentRowData();
      try {
        oem->goster(satir ? r.str(QStringLiteral("stok_kodu")) : QString(),
                    satir ? r.str(QStringLiteral("stok_adi")) : QString());
      } catch (const std::exception& e) {
        // A failure is reported through the frame instead of escaping the slot.
        cerceve().hataBildir(this, e);
      }
    });
  }

  TCerceve& c = cerceve();
  connect(c.bul<QAction>("actTemizle"), &QAction::triggered, m_arama, &TAramaSayfasi::actTemizleExecute);
  connect(c.bul<QAction>("ackIskonto"), &QAction::triggered, this, [this] {
    // The search runs only while the action is enabled.
    if (cerceve().bul<QAction>("ackIskonto")->isEnabled()) m_arama->ackIskontoExecute();
  });
  connect(c.bul<QAction>("ackHizliArama"), &QAction::triggered, this, [this, tab] {
    cerceve().sayfayaGec(tab);
    m_arama->focusHizliArama();
  });
}

void TAramaKontrolcu::gorunurlukUygula(const Gorunurluk& g) {
  m_arama->gorunurlukUygula({g.pnlFiyat, g.pnlDoviz, g.excelAktarAramaSepet, g.siparisBakiyeMenuleri,
                             g.urunSepetMusteriListesiMenusu, g.resimKolonlari, g.muadilKolonlari, g.bakiyeKolonlari});
}

void TAramaKontrolcu::ekranHazirla() {
  // The page's own set-up comes first; the edition profile is applied last, on top of it.
  m_arama->EkranHazirla();
  m_arama->AramaSecicileriYukle();
  m_arama->GetGridValues();
  surumProfiliUygula();
}

void TAramaKontrolcu::surumProfiliUygula() {
  // What the search page does not own is looked up among the window's controls by name.
  TCerceve& c = cerceve();
  for (const Etki& e : m_arama->SurumProfiliUygula()) {
    const QByteArray ad = e.ad.toUtf8();
    // The same name is looked up as an action and as a widget; either lookup may find nothing, and
    // each branch checks for null.
    QAction* a = c.bul<QAction>(ad.constData());
    QWidget* w = c.bul<QWidget>(ad.constData());
    switch (e.tur) {
      case EtkiTuru::Goster:
      case EtkiTuru::Gizle:
        if (a) a->setVisible(e.tur == EtkiTuru::Goster);
        if (w) w->setVisible(e.tur == EtkiTuru::Goster);
        break;
      case EtkiTuru::Pasif:
        if (a) a->setEnabled(false);
        if (w) w->setEnabled(false);
        break;
      case EtkiTuru::Etiket:
        if (auto* b = qobject_cast<QToolButton*>(w)) b->setText(e.deger.toString());
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(e.deger.toString());
        break;
      case EtkiTuru::Ayar:
        // Of the settings, only "unvanBaslikta" is acted on here; it puts the firm's title in the
        // window caption.
        if (e.ad == QLatin1String("unvanBaslikta")) c.setWindowTitle(oturum().props().FirmaUnvan);
        break;
      default:
        break;
    }
  }
}

void TAramaKontrolcu::kapat() {
  // The log row of the shown result goes in while the connection is still open.
  if (!oturum().data()) return;
  try {
    m_arama->gunlukYaz();
  } catch (const std::exception& e) {
    cerceve().hataBildir(this, e);
  }
}

void TAramaKontrolcu::bannerAramasi(const QString& metin, const QString& marka) {
  m_bannerAramaIstegi.metin = metin;
  m_bannerAramaIstegi.marka = marka;
  // The request is recorded and counted even when the page does not exist yet.
  ++m_bannerAramaIstegi.sayi;
  if (!m_arama) return;
  cerceve().sayfayaGec(yer("tabArama"));
  m_arama->edtHizliArama()->setText(metin);
  QComboBox* markaKutusu = m_arama->cmbMarka();
  // MatchFixedString compares case-insensitively. An unknown brand is typed into an editable box
  // and is dropped for a fixed one.
  const int i = marka.isEmpty() ? -1 : markaKutusu->findText(marka, Qt::MatchFixedString);
  if (i >= 0) markaKutusu->setCurrentIndex(i);
  else if (markaKutusu->isEditable()) markaKutusu->setEditText(marka);
  m_arama->actBulExecute();
  // After the search, the text and brand boxes are reset so the banner's criteria do not stay for
  // the next search.
  m_arama->edtHizliArama()->clear();
  // A brand box with no entries gets index -1 instead of an invalid 0.
  markaKutusu->setCurrentIndex(markaKutusu->count() > 0 ? 0 : -1);
  if (markaKutusu->isEditable()) markaKutusu->clearEditText();
}

void TAramaKontrolcu::tedarikciSecildi(const QString& marka) {
  if (m_arama) m_arama->tedarikciSecildi(marka);
}

}  // namespace katalog
