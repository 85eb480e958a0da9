// The main window's customer context: choosing the customer, the salesman's customer panel on the
// basket page, the online-customer page and the customer information window.
#include "app/ListeMain.h"

#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/CariPaneli.h"
#include "ui/common/CariSecimi.h"
#include "ui/common/MusteriBilgi.h"
#include "ui/common/OnlineMusteri.h"
#include "ui/common/Prompter.h"
#include "ui_ListeMain.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Built once, guarded by the panel pointer, and only when data, user and properties are set.
void TfrmListeMain::MusteriSayfalariniKur() {
  if (m_pnlCari || !m_data || !m_user || !m_props) return;
  // The basket page: the customer panel at the left; the basket itself takes the rest.
  auto* sepet = ui->tabSepet->layout() ? qobject_cast<QBoxLayout*>(ui->tabSepet->layout()) : nullptr;
  if (!sepet) {
    sepet = new QHBoxLayout(ui->tabSepet);
    sepet->setContentsMargins(0, 0, 0, 0);
    sepet->addStretch(1);
  }
  m_pnlCari = new TCariPaneli(m_data->dbSirket, *m_user, *m_props, ui->tabSepet);
  sepet->insertWidget(0, m_pnlCari);
  m_pnlCari->setVisible(m_gorunurluk.pnlCari);
  m_kullaniciyaBagliSayfalar << m_pnlCari;

  auto* online = new QVBoxLayout(ui->tabOnlineMusteri);
  online->setContentsMargins(0, 0, 0, 0);
  // The callbacks read the user and properties at each call and give empty strings while either is
  // unset.
  m_onlineMusteri = new TOnlineMusteriSayfasi(
      m_data->dbSirket, [this] { return m_user ? m_user->CariPlasiyerKodu : QString(); },
      [this] { return m_props ? m_props->FCompanyBr : QString(); }, ui->tabOnlineMusteri);
  online->addWidget(m_onlineMusteri);
  m_kullaniciyaBagliSayfalar << m_onlineMusteri;
}

void TfrmListeMain::CariPaneliYenile() {
  // Reloads only for a salesman who is logged in, with the panel shown relative to this window; a
  // hidden window does not stop the reload.
  if (m_pnlCari && m_user && m_user->isSalesman() && App().GirisBasarili && m_pnlCari->isVisibleTo(this))
    m_pnlCari->CariListesiYukle();
}

void TfrmListeMain::ackCariSecimExecute() {
  // A disabled action blocks the picker even when this is called directly.
  if (!m_data || !m_user || !m_props || !ui->ackCariSecim->isEnabled()) return;
  // The picker gets callbacks that clear the search, check the connection and run the warning
  // check.
  TCariSecimi secim(m_data->dbSirket, *m_user, *m_props,
                    {[this] { actTemizleExecute(); }, [this] { return BaglantiKontrol(); },
                     [this] { UyariKontrol(); }});
  secim.Calistir();
}

void TfrmListeMain::actMusteriBilgileriExecute() {
  if (!m_user || !ui->actMusteriBilgileri->isEnabled()) return;
  TfrmMusteriBilgi frm(*m_user, this);
  execModal(frm);
}
