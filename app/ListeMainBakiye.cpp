// The main window's side of the order balances: one controller (orders/BakiyeSayfalari) given its
// places, the basket's copy, the search grid's two balance items and the start-up's look at the
// customer's balances.
#include "app/ListeMain.h"

#include "basket/SepetSayfasi.h"
#include "catalogue/AramaSayfasi.h"
#include "core/DataListeModul.h"
#include "orders/BakiyeSayfalari.h"
#include "orders/SiparisBirlestirme.h"
#include "ui/common/Prompter.h"
#include "ui_ListeMain.h"

#include <QDate>

// Runs once. An existing controller found among the children ends it, as does a missing data
// module or user.
void TfrmListeMain::BakiyeSayfalariniKur() {
  if (!m_data || !m_user || findChild<bakiye::TBakiyeDenetcisi*>()) return;
  bakiye::BakiyeYerleri y;
  y.siparis = ui->pgcSiparis;
  y.siparisBakiyeSekmesi = ui->tabSiparisBakiye;
  y.satisDestek = ui->pgcSatisDestek;
  y.plasiyer = ui->pgcPlasiyer;
  // The line is dropped when the basket page does not exist. Each line added is dated today.
  y.sepeteEkle = [this](const QString& stok, const QString& fis, double kalan) {
    if (m_sepet) m_sepet->sepet().bakiyeyiSepeteEkle(stok, fis, kalan, QDate::currentDate());
  };
  // The modal hook is cleared while ac runs. The guard's destructor puts it back on leaving, even
  // through an exception, unless the window has closed meanwhile.
  y.arkaplansiz = [this](const std::function<void()>& ac) {
    setModalHook({});
    struct GeriKoy {
      TfrmListeMain* w;
      ~GeriKoy() {
        if (!w->m_kapandi) setModalHook([w = w](bool acildi) { acildi ? w->ModalBegin() : w->ModalEnd(); });
      }
    } geriKoy{this};
    ac();
  };
  auto* d = bakiye::bakiyeSayfalariniKur({m_data->dbSirket, *m_props, *m_user, {}}, y, this);
  // Menu requests from the search grid reach the controller only if the search page was built
  // before this.
  if (m_arama)
    connect(m_arama, &katalog::TAramaSayfasi::menuIstegi, d,
            [d](const QString& item, const QString& stokKodu) { d->aramaMenusu(item, stokKodu); });
}

// Switches to the balance tab only when the controller exists and reports true.
void TfrmListeMain::SiparisBakiyeleriGoster() {
  auto* d = findChild<bakiye::TBakiyeDenetcisi*>();
  if (!d || !d->siparisBakiyeleriGetir()) return;
  ui->pgcSiparis->setCurrentWidget(ui->tabSiparisBakiye);
  btnSiparisClick();
}

void TfrmListeMain::DetaydanIrsaliye(const QString& cariKod) {
  bakiye::siparisBirlestirmeAc({m_data->dbSirket, *m_props, *m_user, {}}, cariKod, false, this);
}
