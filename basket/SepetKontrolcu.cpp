/*
 * Wires the basket into the main frame. kur builds the basket page in "tabSepet" and publishes two
 * callbacks on CariBildirim's work area so that other parts can ask whether the basket is showing
 * and reopen it. It then connects the open-basket picker actions and sets up the order sender and
 * the payment pages. The order sender is given callbacks into this controller: reload the
 * customer, run the overdue check, ask for shipping details, switch to the payment tab and open a
 * payment address. gorunurlukUygula needs the pages kur made, and the destructor clears the
 * published callbacks because they capture this controller. The POS timer polls for card-payment
 * notices and passes them on through odemeBildirimi.
 */
#include "basket/SepetKontrolcu.h"

#include "basket/BasketSql.h"
#include "basket/OdemeAdresi.h"
#include "basket/OdemeSayfasi.h"
#include "basket/PosSayfalari.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisBilgi.h"
#include "basket/SiparisGonder.h"
#include "basket/StokBilgi.h"
#include "core/DataListeModul.h"
#include "core/GorunurlukKurallari.h"
#include "core/MusteriYukle.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Cerceve.h"
#include "ui/common/Rehber.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace sepet {

namespace {
const char* const kPosBekle = "Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..";
const char* const kIadeBekle = "İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..";
}  // namespace

TSepetKontrolcu::TSepetKontrolcu(TCerceve& cerceve) : TKontrolcu(cerceve) {
  // 65000 ms between polls; the timer is started or stopped only by zamanlayicilariAyarla and
  // kapat, never here.
  m_timerPos.setInterval(65000);
  connect(&m_timerPos, &QTimer::timeout, this, &TSepetKontrolcu::TimerPosTimer);
}

TSepetKontrolcu::~TSepetKontrolcu() {
  // Both callbacks capture this, so they are cleared before the controller goes away.
  auto& alan = CariBildirim::instance().calismaAlani;
  alan.sepetAktif = nullptr;
  alan.sepetAc = nullptr;
}

void TSepetKontrolcu::kur() {
  TOturum& o = oturum();
  // The stock info must exist before any add request, because SiparisEkle returns early while it
  // is null.
  m_stokBilgi = std::make_unique<TStokBilgi>();
  QWidget* tab = yer("tabSepet");
  // The basket takes the room right of the customer panel.
  auto* l = qobject_cast<QBoxLayout*>(tab->layout());
  // Reuses the tab's box layout if the form has one; otherwise it gives the tab a margin-free
  // horizontal layout.
  if (!l) {
    l = new QHBoxLayout(tab);
    l->setContentsMargins(0, 0, 0, 0);
  }
  SepetSayfasiBaglami b{o.dbSirket(), o.user(), o.props(),
                        [this](const QString& kod) { SiparisEkle(kod, QStringLiteral("sepet")); }};
  m_sepet = new TSepetSayfasi(b, tab);
  l->addWidget(m_sepet, 1);
  sahiplen(m_sepet);

  auto& alan = CariBildirim::instance().calismaAlani;
  // Reports true only while the page exists and its tab is the one shown in the frame.
  alan.sepetAktif = [this, tab] { return m_sepet && cerceve().sayfaGorunur(tab); };
  alan.sepetAc = [this] {
    if (m_sepet) m_sepet->actSepetOpen();
  };
  dugmeyeBasilinca("btnSepet", [this] {
    // The button reloads the basket only after a successful login.
    if (oturum().girisBasarili()) m_sepet->actSepetOpen();
  });

  TCerceve& c = cerceve();
  connect(c.bul<QAction>("ackSepetSecim"), &QAction::triggered, this, &TSepetKontrolcu::ackSepetSecimExecute);
  connect(c.bul<QAction>("ackTumSepetSecim"), &QAction::triggered, this, &TSepetKontrolcu::ackTumSepetSecimExecute);
  connect(c.bul<QAction>("ackMusteriSepetSecim"), &QAction::triggered, this,
          &TSepetKontrolcu::ackMusteriSepetSecimExecute);
  // Must follow the page's creation, since it connects to the page's siparisGonder signal.
  odemeSayfalariniKur();
}

void TSepetKontrolcu::odemeSayfalariniKur() {
  TOturum& o = oturum();
  // The callbacks capture the session by reference, so the session has to outlive the order
  // sender.
  TSiparisGonder::Baglam b{
      o.dbSirket(), o.user(), o.props(),
      [&o] {
        MusteriYukle(o.dbSirket(), o.user(), o.user().CariKodu);
        // A non-salesman's permissions are reloaded along with the customer's data.
        if (!o.user().isSalesman()) o.data()->YetkiYukle(o.user().CariKodu, o.user().TerninalNo);
      },
      [this] {
        if (m_vadeKontrol) m_vadeKontrol();
      },
      [this, &o](SevkBilgisi& s) { return SiparisBilgiAl(o.dbSirket(), o.user(), o.props(), s, &cerceve()); },
      [this] {
        // Mark 1 tells tabSanalPosIslemShow that the order flow already recorded its payment
        // request. When switching tabs shows the page, the handler clears the mark instead of
        // recording a second request.
        m_odemeSayfasi->tag = 1;
        cerceve().sayfayaGec(yer("tabSanalPosIslem"));
        // The tab was already the one shown: no showing took the mark, and the next showing must
        // make its own request.
        m_odemeSayfasi->tag = 0;
      },
      [this](const QUrl& adres) { OdemeSayfasiAc(adres); }};
  m_siparisGonder = std::make_unique<TSiparisGonder>(std::move(b));
  connect(m_sepet, &TSepetSayfasi::siparisGonder, this, &TSepetKontrolcu::actHemenSiparis);

  m_odemeSayfasi = new TOdemeSayfasi(QString::fromUtf8(kPosBekle));
  m_odemeSayfasi->setObjectName(QStringLiteral("pnlSanalPosIslem"));
  sayfayaKoy(yer("tabSanalPosIslem"), m_odemeSayfasi);
  connect(m_odemeSayfasi, &TOdemeSayfasi::yenileIstendi, this, &TSepetKontrolcu::tabSanalPosIslemShow);

  // The second payment page starts hidden; DigerOdemeSistemleriYukle shows it once a second
  // payment system is found.
  m_sanalPos2 = sekmeEkle("pgcSanalPos", new TOdemeSayfasi(QString()), QStringLiteral("Sanal Pos 2"));
  m_sanalPos2->setObjectName(QStringLiteral("tabSanalPos2"));
  auto* pgcSanalPos = cerceve().bul<QTabWidget>("pgcSanalPos");
  pgcSanalPos->setTabVisible(pgcSanalPos->indexOf(m_sanalPos2), false);
  connect(m_sanalPos2, &TOdemeSayfasi::yenileIstendi, this, &TSepetKontrolcu::tabSanalPos2Show);

  // The returns tab holds only this waiting text; its work is done in the browser each time the
  // tab is shown.
  auto* iade = sayfayaKoy(yer("TabIade"), new QLabel(QString::fromUtf8(kIadeBekle)));
  iade->setAlignment(Qt::AlignCenter);

  m_posMakbuz = sayfayaKoy(yer("tabPosMakbuz"), new TPosMakbuzSayfasi);
  m_sanalPosRaporu = sekmeEkle("pgcPlasiyer", new TSanalPosRaporu, QStringLiteral("Sanal POS Raporu"));
  m_sanalPosRaporu->setObjectName(QStringLiteral("tabSanalPosRaporu"));
  // The report is fetched for the salesman's code only on the button press, and only after login.
  connect(m_sanalPosRaporu->btnGetir(), &QPushButton::clicked, this, [this, &o] {
    if (o.girisBasarili()) m_sanalPosRaporu->getir(o.dbSirket(), o.user().CariPlasiyerKodu);
  });

  // "Sanal Pos" brings the receipts forward for firm Talvo, the payment page for every other firm.
  dugmeyeBasilinca("btnSanalPos", [this, &o] {
    const bool makbuz = o.props().FCompanyBr == QLatin1String("Talvo");
    cerceve().sayfayaGec(yer(makbuz ? "tabPosMakbuz" : "tabSanalPosIslem"));
  });
  gosterilince(yer("TabIade"), [this] { tabIadeShow(); });
  gosterilince(yer("tabSanalPosIslem"), [this] { tabSanalPosIslemShow(); });
  gosterilince(m_sanalPos2, [this] { tabSanalPos2Show(); });
  // The receipts are loaded again each time their tab is shown.
  gosterilince(yer("tabPosMakbuz"), [this, &o] {
    if (o.girisBasarili()) m_posMakbuz->yukle(o.dbSirket(), o.user().CariKodu);
  });
}

void TSepetKontrolcu::gorunurlukUygula(const Gorunurluk& g) {
  // The first two fields are set in declaration order; the picture and balance flags follow by
  // name.
  SepetGorunurlugu sg{g.excelAktarAramaSepet, g.farkliCariyeAktarMenusu};
  sg.resim = g.resimKolonlari;
  sg.bakiye = g.bakiyeKolonlari;
  m_sepet->AyarlariUygula(sg);
  // The shipping places are rebuilt along with the settings, since the multi-branch option decides
  // which places are listed.
  m_sepet->SevkiyatYerleriniYukle();
  DigerOdemeSistemleriYukle();
}

void TSepetKontrolcu::zamanlayicilariAyarla(const Gorunurluk& g) { g.TimerPos ? m_timerPos.start() : m_timerPos.stop(); }

void TSepetKontrolcu::kapat() { m_timerPos.stop(); }

void TSepetKontrolcu::SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri) {
  // A blank stock code is ignored, as is any request made before kur has run.
  if (!m_stokBilgi || sStokkodu.trimmed().isEmpty()) return;
  TOturum& o = oturum();
  ::SiparisEkle(o.dbSirket(), o.user(), o.props(), *m_stokBilgi, m_aramaGorunumu ? m_aramaGorunumu() : AramaKolonGorunumu{},
                sStokkodu, sGonderimYeri, &cerceve(), m_resimGoster);
}

bool TSepetKontrolcu::SepetDoluMu() { return m_sepet && m_sepet->SepetDoluMu(); }

void TSepetKontrolcu::actHemenSiparis() {
  if (!m_siparisGonder || !m_sepet) return;
  // The button stays disabled while the order is sent. Ac's destructor enables it again on every
  // way out, including an exception thrown by gonder.
  m_sepet->btnSiparisGonder()->setEnabled(false);
  struct Ac {
    QWidget* w;
    ~Ac() { w->setEnabled(true); }
  } ac{m_sepet->btnSiparisGonder()};
  // The page's state is passed as a callback, so the sender reads totals, notes and shipping place
  // at the moment it needs them.
  const auto sonuc = m_siparisGonder->gonder([this] { return m_sepet->sepetDurumu(); });
  // Only a saved order clears the notes and reloads the basket.
  if (sonuc == TSiparisGonder::Sonuc::Kaydedildi) m_sepet->siparisKaydedildi();
}

void TSepetKontrolcu::OdemeSayfasiAc(const QUrl& adres) {
  // With PosExternal the payment page opens in the system browser instead of the embedded page.
  if (oturum().props().PosExternal)
    varsayilanTarayicidaAc(adres);
  else
    m_odemeSayfasi->ac(adres);
}

void TSepetKontrolcu::tabSanalPosIslemShow() {
  TOturum& o = oturum();
  if (!m_odemeSayfasi || !o.girisBasarili()) return;
  if (m_odemeSayfasi->tag == 1) {  // the order flow made its own request
    m_odemeSayfasi->tag = 0;
    return;
  }
  // Each showing not started by the order flow records a new payment request, and that request's
  // number goes into the page address.
  const qint64 no = OdemeIstekKaydet(o.dbSirket(), o.user(), nullptr, 0);
  OdemeSayfasiAc(odemeSayfasiAdresi(o.props().SanalPosUrl, no));
}

void TSepetKontrolcu::DigerOdemeSistemleriYukle() {
  if (!m_sanalPos2) return;
  TOturum& o = oturum();
  db::Query q(o.dbSirket(), sql::basket::DigerOdemeSistemleri);
  q.open();
  // Only the first row is read. Its URL is kept in the options for tabSanalPos2Show; with no row
  // the tab is hidden and the stored URL keeps its earlier value.
  const bool var = q.next();
  if (var) o.props().SanalPOsUrl2 = q.str(QStringLiteral("URL"));
  auto* pgcSanalPos = cerceve().bul<QTabWidget>("pgcSanalPos");
  pgcSanalPos->setTabVisible(pgcSanalPos->indexOf(m_sanalPos2), var);
}

void TSepetKontrolcu::tabSanalPos2Show() {
  TOturum& o = oturum();
  // Without a URL for the second system, the page is not opened.
  if (!m_sanalPos2 || o.props().SanalPOsUrl2.isEmpty()) return;
  try {
    m_sanalPos2->ac(sanalPos2Adresi(o.props().SanalPOsUrl2, o.user().kayitId(), o.user().CariKodu));
  } catch (const std::exception&) {
    // The second payment system's page is a convenience; its errors are not reported.
  }
}

void TSepetKontrolcu::tabIadeShow() {
  TOturum& o = oturum();
  if (!o.girisBasarili()) return;
  // Each showing of the returns tab records a new return request and opens its page in the system
  // browser.
  const qint64 no = IadeIstekKaydet(o.dbSirket(), o.user());
  varsayilanTarayicidaAc(iadeAdresi(o.props().IadeUrl, no));
}

void TSepetKontrolcu::posMakbuzlariniGoster() { cerceve().sayfayaGec(yer("tabPosMakbuz")); }

void TSepetKontrolcu::TimerPosTimer() {
  try {
    // An empty result means no new card payment since the last poll.
    const auto b = PosMesajiAl(oturum().dbSirket());
    if (!b) return;
    // The warning sound plays before the signal is emitted for the desktop alert.
    cerceve().uyariSesi();
    emit odemeBildirimi(b->mesaj, b->tutar);
  } catch (const std::exception&) {
    // A failed tick is tried again at the next one.
  }
}

void TSepetKontrolcu::AcikSepetSec(int rehber, const QStringList& kisit, const QVariantMap& parametreler) {
  QString kod;
  // The picker kind arrives as an int and is cast back to the list type; the restriction texts and
  // their bound values travel together.
  TRehber::RehberCreate(TRehberListType(rehber), false, kod, RehberKisiti{kisit, parametreler});
  // Picking nothing leaves the current customer as is; a picked code loads that customer.
  if (!kod.isEmpty()) MusteriYukle(oturum().dbSirket(), oturum().user(), kod);
}

void TSepetKontrolcu::ackSepetSecimExecute() {
  const TProgramUser& u = oturum().user();
  // Only salesmen can open this picker.
  if (!u.isSalesman()) return;
  // The salesman's code is a bound value, not part of the text.
  AcikSepetSec(rbPlsAcikSepet, {QStringLiteral("and plasiyer_kodu=:PLSKODU")},
               {{QStringLiteral("PLSKODU"), u.KullaniciKodu}});
}

void TSepetKontrolcu::ackTumSepetSecimExecute() {
  // Offered only to users whose KullaniciTipi is 2.
  if (oturum().user().KullaniciTipi == 2) AcikSepetSec(rbTumAcikSepet, {});
}

void TSepetKontrolcu::ackMusteriSepetSecimExecute() {
  const TProgramUser& u = oturum().user();
  // The customer picker for salesmen is limited by the salesman's customer restriction.
  if (u.isSalesman()) AcikSepetSec(rbMusteriAcikSepet, u.PlasiyerCariKisit);
}

}  // namespace sepet
