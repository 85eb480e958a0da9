// The main window's search page: the product search with the stock list on "Arama", its start-up
// steps (pickers, column settings, edition profile) and the search actions of the window.
#include "app/ListeMain.h"

#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui_ListeMain.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the search page only once. It returns early when the page already exists, or while the
// data module, user or properties are unset, so a later call made after those are ready still does
// the work. The page gets callbacks into this window, not the window itself.
void TfrmListeMain::AramaSayfasiniKur() {
  if (m_arama || !m_data || !m_user || !m_props) return;
  katalog::AramaSayfasiBaglami b{m_data->dbSirket, *m_user, *m_props};
  b.aktifSaniye = [this] { return aktifSure(); };
  b.loginId = [this] { return qint64(m_data->fBaglantiID); };
  b.baglantiKontrol = [this] { m_data->BaglantiKontrol(); };
  // True only while the work area's current top-level page is the search tab.
  b.sayfaAktif = [this] { return aktifSayfa() == ui->tabArama; };
  b.sayfayiAc = [this] { btnAramaClick(); };
  // Reuses the tab's own layout when the form gives one and creates a vertical one otherwise. Zero
  // margins let the page fill the tab.
  auto* layout = ui->tabArama->layout() ? ui->tabArama->layout() : new QVBoxLayout(ui->tabArama);
  layout->setContentsMargins(0, 0, 0, 0);
  m_arama = new katalog::TAramaSayfasi(std::move(b), ui->tabArama);
  layout->addWidget(m_arama);
  connect(m_arama, &katalog::TAramaSayfasi::tedarikciListesiIstendi, this, [this] { TedarikciListesiGoster(); });
}

// Like the next two forwarders, this does nothing until AramaSayfasiniKur has created the page.
void TfrmListeMain::AramaSecicileriYukle() {
  if (m_arama) m_arama->AramaSecicileriYukle();
}

void TfrmListeMain::KolonAyarlariUygula() {
  if (m_arama) m_arama->GetGridValues();
}

// The search page applies its own part of the profile and returns the effects that name controls
// outside it.
void TfrmListeMain::SurumProfiliUygula() {
  if (!m_arama) return;
  // What the search page does not own is looked up among the window's own controls by name.
  for (const katalog::Etki& e : m_arama->SurumProfiliUygula()) {
    using katalog::EtkiTuru;
    // An action and a widget are both looked up by the same name. Each one found gets the effect,
    // and a name that matches neither is skipped.
    QAction* a = findChild<QAction*>(e.ad);
    QWidget* w = findChild<QWidget*>(e.ad);
    switch (e.tur) {
      case EtkiTuru::Goster:
      case EtkiTuru::Gizle:
        // Goster and Gizle share one branch: the control ends up visible only for Goster.
        if (a) a->setVisible(e.tur == EtkiTuru::Goster);
        if (w) w->setVisible(e.tur == EtkiTuru::Goster);
        break;
      case EtkiTuru::Pasif:
        if (a) a->setEnabled(false);
        if (w) w->setEnabled(false);
        break;
      case EtkiTuru::Etiket:
        // Only tool buttons and labels take the text. Any other widget kind with that name keeps
        // its text.
        if (auto* b = qobject_cast<QToolButton*>(w)) b->setText(e.deger.toString());
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(e.deger.toString());
        break;
      case EtkiTuru::Ayar:
        // Only the "unvanBaslikta" setting is acted on here; any other Ayar name has no effect in
        // this window.
        if (e.ad == QLatin1String("unvanBaslikta")) setWindowTitle(m_props->FirmaUnvan);
        break;
      default:
        break;
    }
  }
}

void TfrmListeMain::actTemizleExecute() {
  if (m_arama) m_arama->actTemizleExecute();
}

void TfrmListeMain::ackIskontoExecute() {
  // The enabled check also covers direct calls that do not go through the action.
  if (m_arama && ui->ackIskonto->isEnabled()) m_arama->ackIskontoExecute();
}
