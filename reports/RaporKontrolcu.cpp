/*
 * Builds the report pages under the frame and keeps them in step with login. kur finds the tab
 * widgets by name and creates TRaporSayfalari on the session's company connection. The other two
 * calls reset its ranges, export actions and salesman choosers, and are skipped while kur has not
 * run.
 */
#include "reports/RaporKontrolcu.h"

#include "core/GorunurlukKurallari.h"
#include "core/Oturum.h"
#include "ui/common/Cerceve.h"

#include <QTabWidget>

void TRaporKontrolcu::kur() {
  TCerceve& c = cerceve();
  RaporSekmeleri s;
  s.pgcStok = c.bul<QTabWidget>("pgcStok");
  s.tabBugunGiren = c.bul<QWidget>("tabBugunGiren");
  s.tabEnCokSatan = c.bul<QWidget>("tabEnCokSatan");
  s.tabMarkaSatis = c.bul<QWidget>("tabMarkaSatis");
  s.tabAlinanUrunler = c.bul<QWidget>("tabAlinanUrunler");
  s.pgcPlasiyer = c.bul<QTabWidget>("pgcPlasiyer");
  s.tabPlasiyerSiparisAnaliz = c.bul<QWidget>("tabPlasiyerSiparisAnaliz");
  s.pgcSatisDestek = c.bul<QTabWidget>("pgcSatisDestek");
  // Without all four stock tabs the whole stock page is skipped.
  if (s.pgcStok && !(s.tabBugunGiren && s.tabEnCokSatan && s.tabMarkaSatis && s.tabAlinanUrunler)) s.pgcStok = nullptr;
  m_raporlar = new TRaporSayfalari(oturum().dbSirket(), oturum().user(), s, this);
  m_raporlar->bekle = [&c](bool acik) { c.bekle(acik); };
}

void TRaporKontrolcu::gorunurlukUygula(const Gorunurluk& g) {
  m_gorunurluk = {g.stokListeleriExcel, g.bugunGirenBakiyeKolonu};
  if (m_raporlar) m_raporlar->girisSonrasi(m_gorunurluk, cerceve().plasiyerKodlari());
}

void TRaporKontrolcu::ekranHazirla() {
  if (m_raporlar) m_raporlar->girisSonrasi(m_gorunurluk, cerceve().plasiyerKodlari());
}
