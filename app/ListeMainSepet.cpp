// The main window's basket: the basket page on tabSepet, SiparisEkle for every list that picks a
// product, the open-basket pickers, the baskets holding a product, and the close-time question.
#include "app/ListeMain.h"

#include "basket/SepetSayfasi.h"
#include "basket/SiparisEkle.h"
#include "basket/StokBilgi.h"
#include "basket/UrunSepetListesi.h"
#include "catalogue/AramaSayfasi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/grid/Grid.h"
#include "ui_ListeMain.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>

namespace {

// What the add dialog mirrors of the search grid.
AramaKolonGorunumu aramaGorunumu(katalog::TAramaSayfasi* arama) {
  AramaKolonGorunumu g;
  if (!arama) return g;
  grid::Grid* grd = arama->grdArama();
  auto gorunur = [grd](const char* alan) { return grd->isColumnVisible(QLatin1String(alan)); };
  auto baslik = [grd](const char* alan) {
    const int i = grd->columnIndex(QLatin1String(alan));
    return i < 0 ? QString() : grd->model()->column(i).caption;
  };
  g.listeFiat = gorunur("LISTE_FIAT");
  g.netFiat = gorunur("netmaliyet");
  g.kdvliNetFiat = gorunur("KDVNETMALIYET");
  g.depo1 = gorunur("stok_durum1") || gorunur("stok_bakiye1");
  g.depo2 = gorunur("stok_durum2") || gorunur("stok_bakiye2");
  g.fabrika = gorunur("TSTOKDURUM");
  g.durumBaslik = baslik("stok_durum");
  g.durum1Baslik = baslik("stok_durum1");
  g.durum2Baslik = baslik("stok_durum2");
  g.fabrikaBaslik = baslik("TSTOKDURUM");
  return g;
}

}  // namespace

void TfrmListeMain::SepetSayfasiniKur() {
  if (m_sepet || !m_data || !m_user || !m_props) return;
  m_stokBilgi = std::make_unique<TStokBilgi>();
  // The basket takes the room right of the customer panel.
  auto* yer = qobject_cast<QBoxLayout*>(ui->tabSepet->layout());
  if (!yer) {
    yer = new QHBoxLayout(ui->tabSepet);
    yer->setContentsMargins(0, 0, 0, 0);
  }
  for (int i = yer->count() - 1; i >= 0; --i)
    if (yer->itemAt(i)->spacerItem()) delete yer->takeAt(i);
  sepet::SepetSayfasiBaglami b{m_data->dbSirket, *m_user, *m_props,
                               [this](const QString& kod) { SiparisEkle(kod, QStringLiteral("sepet")); }};
  m_sepet = new sepet::TSepetSayfasi(b, ui->tabSepet);
  yer->addWidget(m_sepet, 1);
  m_kullaniciyaBagliSayfalar << m_sepet;

  auto& alan = CariBildirim::instance().calismaAlani;
  alan.sepetAktif = [this] { return m_sepet && aktifSayfa() == ui->tabSepet; };
  alan.sepetAc = [this] {
    if (m_sepet) m_sepet->actSepetOpen();
  };
  SepetDoluMu = [this] { return m_sepet && m_sepet->SepetDoluMu(); };
  SiparisSayfalariniKur();

  if (m_arama) {
    connect(m_arama, &katalog::TAramaSayfasi::sepeteEkle, this, &TfrmListeMain::SiparisEkle);
    connect(m_arama, &katalog::TAramaSayfasi::kolonAyarlariDegisti, m_sepet, &sepet::TSepetSayfasi::KolonAyarlariUygula);
    // The salesman's state hint of the stock list: open supplier and customer orders.
    m_arama->ipuclari().baglam().yoldaMetni = [this](const QString& kod) {
      return TedarikSiparisGetir(m_data->dbSirket, kod) + QLatin1Char('\r') +
             MusteriSiparisGetir(m_data->dbSirket, kod, m_user->isSalesman());
    };
    // "Ürün Sepet Müşteri Listesi" of the search grid (salesmen; the page shows the entry).
    connect(m_arama, &katalog::TAramaSayfasi::urunSepetMusteriListesi, this, [this](const QString& stokKodu) {
      sepet::TfrmUrunSepetListesi frm(m_data->dbSirket, stokKodu, this);
      execModal(frm);
    });
  }
}

void TfrmListeMain::SepetSayfasiniBirak() {
  if (!m_sepet) return;
  auto& alan = CariBildirim::instance().calismaAlani;
  alan.sepetAktif = nullptr;
  alan.sepetAc = nullptr;
  m_sepet = nullptr;  // freed with the pages that refer to the user
  m_siparisGonder.reset();
  m_stokBilgi.reset();
}

void TfrmListeMain::SepetGorunurlukUygula(const Gorunurluk& g) {
  if (!m_sepet) return;
  sepet::SepetGorunurlugu sg{g.excelAktarAramaSepet, g.farkliCariyeAktarMenusu};
  sg.resim = g.resimKolonlari;
  sg.bakiye = g.bakiyeKolonlari;
  m_sepet->AyarlariUygula(sg);
  m_sepet->SevkiyatYerleriniYukle();
  DigerOdemeSistemleriYukle();
}

void TfrmListeMain::SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri) {
  if (!m_data || !m_user || !m_props || !m_stokBilgi || sStokkodu.trimmed().isEmpty()) return;
  ::SiparisEkle(m_data->dbSirket, *m_user, *m_props, *m_stokBilgi, aramaGorunumu(m_arama), sStokkodu, sGonderimYeri,
                this);
}

void TfrmListeMain::AcikSepetSec(int rehber, const QStringList& kisit, const QVariantMap& parametreler) {
  QString kod;
  TRehber::RehberCreate(TRehberListType(rehber), false, kod, RehberKisiti{kisit, parametreler});
  if (!kod.isEmpty()) MusteriYukle(kod);
}

void TfrmListeMain::ackSepetSecimExecute() {
  if (!m_user || !m_user->isSalesman()) return;
  // The salesman's code is a bound value, not part of the text.
  AcikSepetSec(rbPlsAcikSepet, {QStringLiteral("and plasiyer_kodu=:PLSKODU")},
               {{QStringLiteral("PLSKODU"), m_user->KullaniciKodu}});
}

void TfrmListeMain::ackTumSepetSecimExecute() {
  if (m_user && m_user->KullaniciTipi == 2) AcikSepetSec(rbTumAcikSepet, {});
}

void TfrmListeMain::ackMusteriSepetSecimExecute() {
  if (m_user && m_user->isSalesman()) AcikSepetSec(rbMusteriAcikSepet, m_user->PlasiyerCariKisit);
}
