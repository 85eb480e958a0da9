// The main window's finance side: the finance page and the aging lists, the "Finans" button with
// the statement lock, and the warnings run when a customer becomes current.
#include "app/ListeMain.h"

#include "account/FaturaTahsilatDenetcisi.h"
#include "account/FinansSayfasi.h"
#include "basket/PosSayfalari.h"
#include "account/VadeUyari.h"
#include "ui/common/Preloader.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui_ListeMain.h"

// Builds the finance page only once: nothing happens while it already exists or while the data
// module, user or settings are missing. The finansGorunur hook reports whether tabFinans is the
// shown page, and aramayaDon goes back to the search page.
void TfrmListeMain::FinansSayfalariniKur() {
  if (m_finans || !m_data || !m_user || !m_props) return;
  FinansSekmeleri s;
  s.pgcFinans = ui->pgcFinans;
  s.tabCariHareket = ui->tabCariHareket;
  s.tabEvrakListesi = ui->tabBeklemeEvrak;
  s.tabBABS = ui->tabBaBs;
  s.tabBankaHesaplari = ui->tabBankaHesaplari;
  s.tabPuan = ui->tabKazanilanPuanlar;
  s.btnYaslandirmaHesapla = ui->btnYaslandirmaHesapla;
  s.pgcPlasiyer = ui->pgcPlasiyer;
  s.pgcSatisDestek = ui->pgcSatisDestek;
  m_finans = new TFinansSayfasi(m_data->dbSirket, *m_user, *m_props, s, this);
  m_finans->finansGorunur = [this] { return aktifSayfa() == ui->tabFinans; };
  m_finans->aramayaDon = [this] { btnAramaClick(); };
  // The wait hook shows or hides the shared preloader over this window; without a preloader it
  // does nothing.
  m_finans->cariHareket()->bekle = [this](bool acik) {
    if (!m_preloader) return;
    acik ? m_preloader->goster(this) : m_preloader->gizle();
  };
  // The invoice detail, the visits and collections, the calculator and the card receipt.
  new TFaturaTahsilatDenetcisi(m_data->dbSirket, *m_user, *m_props,
                               {m_finans->cariHareket(), m_posMakbuz ? m_posMakbuz->grdPosMakbuz() : nullptr,
                                ui->pgcPlasiyer, ui->btnVade, [this] { return m_plasiyerKodlari; }},
                               this);
  // Any switch of the work area to a page other than tabFinans makes the finance page hide its
  // content.
  connect(ui->pgcWorkArea, &QStackedWidget::currentChanged, this, [this](int) {
    if (aktifSayfa() != ui->tabFinans) m_finans->tabFinansHide();
  });
  // A request from the customer notifier to clear the account statement goes straight to the
  // statement page's clearing slot.
  connect(&CariBildirim::instance(), &CariBildirim::hesapEkstresiTemizlenmeli, m_finans->cariHareket(),
          &TCariHareketSayfasi::CariHesapTemizle);
}

// The page switch always happens; the column choices from m_gorunurluk reach the finance page
// before its own click handler runs, and only when that page has been built.
void TfrmListeMain::btnFinansClick() {
  SayfayaGec(ui->tabFinans, ui->btnFinans);
  if (m_finans) {
    m_finans->kolonlariAyarla(m_gorunurluk.ciroTarihiKolonu, m_gorunurluk.ciroEdilenKolonu);
    m_finans->btnFinansClick();
  }
}

// Runs the due-date check, then the cheque and note warning, both for the current customer code;
// nothing runs while any of the three objects is missing.
void TfrmListeMain::UyariKontrol() {
  if (!m_data || !m_user || !m_props) return;
  VadeKontrol(m_data->dbSirket, *m_props, m_user->CariKodu);
  CekSenetUyari(m_data->dbSirket, *m_props, m_user->CariKodu);
}
