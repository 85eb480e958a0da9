// The main window's reports: the lists and analyses on the stock, salesman and sales-support
// pages, and the stock movement entries of the search grid's menu.
#include "app/ListeMain.h"

#include "catalogue/AramaSayfasi.h"
#include "core/DataListeModul.h"
#include "reports/RaporKurulum.h"
#include "ui/common/Preloader.h"

void TfrmListeMain::RaporSayfalariniKur() {
  if (m_raporlar || !m_data || !m_user) return;
  m_raporlar = ::RaporSayfalariniKur(m_data->dbSirket, *m_user, this);
  m_raporlar->sepeteEkle = [this](const QString& kod) { SiparisEkle(kod, QStringLiteral("liste")); };
  m_raporlar->bekle = [this](bool acik) {
    if (!m_preloader) return;
    acik ? m_preloader->goster(this) : m_preloader->gizle();
  };
  // The picture viewer, the equivalents dialog and the invoice detail window come with their own
  // features; until then those double-clicks do nothing.
}

void TfrmListeMain::StokHareketMenusu() {
  if (!m_raporlar) return;
  m_raporlar->girisSonrasi({m_gorunurluk.stokListeleriExcel, m_gorunurluk.bugunGirenBakiyeKolonu}, m_plasiyerKodlari);
  if (m_arama) StokHareketMenusuEkle(m_arama->grdArama(), m_data->dbSirket, *m_user, *m_props);
}
