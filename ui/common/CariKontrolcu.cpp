/*
 * Wires the customer context into the main window. kur builds the customer panel into the basket
 * page's layout, puts the online-customer page on its tab, and connects the selection action, the
 * information action and the basket button. The panel starts hidden: gorunurlukUygula shows or
 * hides it later, and CariPaneliYenile reloads it only while the frame would show it. The two
 * hooks set from outside are read when a selection runs, not when kur runs, so setting them after
 * kur still takes effect.
 */
#include "ui/common/CariKontrolcu.h"

#include "core/GorunurlukKurallari.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/Cerceve.h"
#include "ui/common/CariPaneli.h"
#include "ui/common/CariSecimi.h"
#include "ui/common/MusteriBilgi.h"
#include "ui/common/OnlineMusteri.h"
#include "ui/common/Prompter.h"

#include <QAction>
#include <QHBoxLayout>

void TCariKontrolcu::kur() {
  TOturum& o = oturum();
  // The basket page: the customer panel at the left; the basket takes the rest.
  QWidget* tabSepet = yer("tabSepet");
  // The page's existing box layout is reused so the panel can go first in it; a page without a box
  // layout gets a margin-free horizontal one.
  auto* sepet = qobject_cast<QBoxLayout*>(tabSepet->layout());
  if (!sepet) {
    sepet = new QHBoxLayout(tabSepet);
    sepet->setContentsMargins(0, 0, 0, 0);
  }
  m_pnlCari = new TCariPaneli(o.dbSirket(), o.user(), o.props(), tabSepet);
  sepet->insertWidget(0, m_pnlCari);
  // The panel stays hidden until gorunurlukUygula applies the visibility rules.
  m_pnlCari->hide();
  sahiplen(m_pnlCari);

  // The lambdas capture the session by reference, so each refresh of the page asks with the
  // salesman code and firm of that moment.
  m_onlineMusteri = sayfayaKoy(
      yer("tabOnlineMusteri"),
      new TOnlineMusteriSayfasi(o.dbSirket(), [&o] { return o.user().CariPlasiyerKodu; },
                                [&o] { return o.props().FCompanyBr; }));

  TCerceve& c = cerceve();
  connect(c.bul<QAction>("ackCariSecim"), &QAction::triggered, this, &TCariKontrolcu::ackCariSecimExecute);
  connect(c.bul<QAction>("actMusteriBilgileri"), &QAction::triggered, this, &TCariKontrolcu::actMusteriBilgileriExecute);
  dugmeyeBasilinca("btnSepet", [this] { CariPaneliYenile(); });
}

void TCariKontrolcu::gorunurlukUygula(const Gorunurluk& g) { m_pnlCari->setVisible(g.pnlCari); }

void TCariKontrolcu::CariPaneliYenile() {
  TOturum& o = oturum();
  // isVisibleTo checks visibility against the frame, so a panel hidden by the rules is never
  // queried.
  if (o.user().isSalesman() && o.girisBasarili() && m_pnlCari->isVisibleTo(&cerceve())) m_pnlCari->CariListesiYukle();
}

void TCariKontrolcu::ackCariSecimExecute() {
  // The guard also covers direct calls, so a disabled action never opens the selection.
  if (!cerceve().bul<QAction>("ackCariSecim")->isEnabled()) return;
  TOturum& o = oturum();
  TCariSecimi secim(o.dbSirket(), o.user(), o.props(),
                    {[this] {
                       if (m_aramaTemizle) m_aramaTemizle();
                     },
                     [this] { return cerceve().baglantiKontrol(); },
                     [this] {
                       if (m_uyariKontrol) m_uyariKontrol();
                     }});
  secim.Calistir();
}

void TCariKontrolcu::actMusteriBilgileriExecute() {
  if (!cerceve().bul<QAction>("actMusteriBilgileri")->isEnabled()) return;
  TfrmMusteriBilgi frm(oturum().user(), &cerceve());
  execModal(frm);
}
