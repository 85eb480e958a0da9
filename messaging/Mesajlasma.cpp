/*
 * The constructor builds the feature's widgets into the main window's places: the banner panel,
 * the marquee strip with its text cycle, three web pages, the catalogue list and a salesman notice
 * tab added to the salesman tab widget. Notification messages are read at login and on two timers.
 * Each timer handler stops its timer, reads and shows at most one message modally, then restarts
 * the timer only while the session has data, so a check never fires while a window is open. The
 * marquee timer is rescheduled from each step's duration. kapat stops the three timers, the
 * marquee and the banner workers.
 */
#include "messaging/Mesajlasma.h"

#include "core/Oturum.h"
#include "core/DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "messaging/BannerPaneli.h"
#include "messaging/MessagingSql.h"
#include "messaging/WebSayfalari.h"
#include "ui/common/Prompter.h"

#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Reuses the place's vertical layout when it has one; otherwise it adds one with no margins, so
// the widget fills its place.
QVBoxLayout* duzen(QWidget* w) {
  if (auto* l = qobject_cast<QVBoxLayout*>(w->layout())) return l;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

}  // namespace

TMesajlasma::TMesajlasma(TOturum& oturum, const MesajlasmaYerleri& y, QWidget* pencere)
    : QObject(pencere), m_oturum(oturum), m_yer(y), m_pencere(pencere) {
  m_banner = new TBannerPaneli(y.pnlFooter, y.tmrBannerLeft, y.tmrBannerRight, y.tmrFooter, this);
  // The banner panel calls this to get a connection source; with no session data it gets an empty
  // source.
  m_banner->setBannerConnection([this] {
    // The pictures' connection: the company connection's server and login, a session of its own.
    return m_oturum.data() ? m_oturum.dbSirket().source() : db::DataSource{};
  });

  y.pnlYuruyenYazi->setFixedHeight(30);
  m_ledHaber = new TYuruyenYazi(y.pnlYuruyenYazi);
  duzen(y.pnlYuruyenYazi)->addWidget(m_ledHaber);
  // Until AyarlariUygula runs, the cycle is built with a repeat count of 0; AyarlariUygula
  // rebuilds it with YYaziTekrar.
  m_dongu = std::make_unique<YuruyenYaziDongusu>(0, [this] { return yuruyenYaziOku(); });

  m_kampanya = new TWebSayfasi(y.tabKampanyalar);
  duzen(y.tabKampanyalar)->addWidget(m_kampanya);
  m_duyuru = new TWebSayfasi(y.tabDuyurular);
  duzen(y.tabDuyurular)->addWidget(m_duyuru);
  m_teccat = new TWebSayfasi(y.tabTeccat);
  duzen(y.tabTeccat)->addWidget(m_teccat);
  m_katalog = new TKatalogSayfasi(y.tabKatalog);
  duzen(y.tabKatalog)->addWidget(m_katalog);
  m_plasiyerBildirim = new TPlasiyerBildirimSayfasi;
  m_plasiyerBildirim->setObjectName(QStringLiteral("tabPlasiyerBildirim"));
  y.pgcPlasiyer->addTab(m_plasiyerBildirim, QStringLiteral("Plasiyer Bildirim Ekranı"));
  // The pages load when they come into view; the messaging controller calls their Show handlers.
  m_gosterici = [](TfrmBildirim& frm) { execModal(frm); };
}

TMesajlasma::~TMesajlasma() { kapat(); }

QWidget* TMesajlasma::tabPlasiyerBildirim() const { return m_plasiyerBildirim; }

void TMesajlasma::AyarlariUygula() {
  const TProperties* p = &m_oturum.props();
  if (!p) return;
  m_banner->setTekrar(p->BannerLeftTekrar, p->BannerRightTekrar, p->FootherTekrar);
  // Replacing the cycle drops the old object and whatever position it had reached.
  m_dongu = std::make_unique<YuruyenYaziDongusu>(p->YYaziTekrar, [this] { return yuruyenYaziOku(); });
}

db::Connection& TMesajlasma::baglanti() { return m_oturum.dbSirket(); }

MesajHedefi TMesajlasma::hedef() const { return MesajHedefi::kullanicidan(m_oturum.user()); }

void TMesajlasma::bildirimGoster(const BildirimMesaji& m, const QString& yeri, const QString& islem) {
  const TProperties* p = &m_oturum.props();
  // The window waits for the user; the main window (and with it this object and the data
  // module) may go meanwhile. The dialog lives on the heap so that its parent's going does not
  // free it twice, and the display record is written only where its connection still exists.
  QPointer<TMesajlasma> self(this);
  QPointer<TfrmBildirim> frm(new TfrmBildirim(p->Company, p->MesajBaslik, m_pencere));
  frm->fTip = m.tip;
  frm->fMesaj = m.mesaj;
  frm->fYeri = yeri;
  frm->fIslem = islem;
  frm->finckeyno = m.inckeyno;
  if (m.tip == QLatin1String("R")) frm->resim = m.resim;
  // A copy of the function is called, so it stays alive even if m_gosterici is replaced or this
  // object is destroyed while the window is open.
  const Gosterici goster = m_gosterici;
  goster(*frm);
  // If the window was already deleted while it was shown, nothing is recorded.
  if (!frm) return;
  // The fields are read back after the window closes, and the window is deleted before the record
  // is written.
  const QString fYeri = frm->fYeri, fIslem = frm->fIslem;
  const int fInckeyno = frm->finckeyno;
  delete frm.data();
  // If this object went away or the session lost its data while the window was open, no record is
  // written.
  if (!self || !m_oturum.data()) return;
  mesaj::gosterimKaydet(baglanti(), hedef(), fYeri, fIslem, fInckeyno);
}

void TMesajlasma::GirisMesaji() {
  if (!m_oturum.data()) return;
  try {
    // The login message is passed with INSERT, but gosterimKaydet writes nothing for yeri "A".
    if (const auto m = mesaj::oku(baglanti(), hedef(), QStringLiteral("A")))
      bildirimGoster(*m, QStringLiteral("A"), QStringLiteral("INSERT"));
  } catch (const std::exception& e) {
    // Errors in the login check are shown to the user; the timer checks stay silent.
    MesajGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), mtDikkat);
  }
}

void TMesajlasma::tmrReklamTimer() {
  // The timer is stopped first, so no new timeout fires while the modal window runs its own event
  // loop.
  m_yer.tmrReklam.stop();
  try {
    if (m_oturum.data())
      if (const auto m = mesaj::oku(baglanti(), hedef(), QStringLiteral("P")))
        bildirimGoster(*m, QStringLiteral("P"), QStringLiteral("INSERT"));
  } catch (...) {
    // A failed check waits for the next one.
  }
  // The timer restarts with its existing interval only while the session has data; otherwise the
  // periodic checks end here.
  if (m_oturum.data()) m_yer.tmrReklam.start();
}

void TMesajlasma::tmrReklam2Timer() {
  m_yer.tmrReklam2.stop();
  try {
    if (m_oturum.data())
      if (const auto m = mesaj::oku2(baglanti(), hedef()))
        bildirimGoster(*m, QStringLiteral("P"), QStringLiteral("UPDATE"));
  } catch (...) {
    // A failed check waits for the next one.
  }
  if (m_oturum.data()) m_yer.tmrReklam2.start();
}

QVector<YuruyenMetin> TMesajlasma::yuruyenYaziOku() {
  QVector<YuruyenMetin> metinler;
  if (!m_oturum.data()) return metinler;
  // The marquee speed is refreshed from the options on every reload.
  m_ledHaber->setGecikme(m_oturum.props().YaziHizi);
  const MesajHedefi h = hedef();
  db::Query q(baglanti(), sql::messaging::YuruyenYazi);
  q.bind(QStringLiteral("PLAKODU"), h.PLAKODU).bind(QStringLiteral("CARIKOD"), h.CARIKOD);
  q.open();
  while (q.next()) metinler.push_back({q.str(QStringLiteral("yazi")), q.integer(QStringLiteral("sure"))});
  return metinler;
}

void TMesajlasma::tmrYuruyenYaziTimer() {
  QTimer& t = m_yer.tmrYuruyenYazi;
  t.stop();
  // The value -1 marks a failed tick: the timer then restarts with its previous interval.
  int aralik = -1;
  try {
    const YuruyenYaziDongusu::Adim a = m_dongu->tick();
    if (a.goster) {
      m_ledHaber->durdur();
      m_ledHaber->setMetin(a.metin);
      m_ledHaber->baslat();
    }
    aralik = a.aralikMs;
  } catch (...) {
    // The strip keeps what it shows; the next tick tries again.
  }
  if (aralik == 0) return;  // a text with no duration stops the strip (a 0 ms timer would spin)
  // For example, aralikMs 15000 makes the next tick come after 15 s.
  if (aralik > 0) t.setInterval(aralik);
  t.start();
}

TMasaustuUyari* TMesajlasma::PopupMessage(const QString& mesaj, const QString& sayi, UyariKonusu konu) {
  // The icon is the style's standard information icon at 32 x 32, the size of the alert's image
  // slot.
  auto* u = new TMasaustuUyari(mesaj, sayi, konu,
                               m_pencere->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  // The alert's click is forwarded as uyariTiklandi. The alert frees itself, so the returned
  // pointer is valid only until it closes.
  connect(u, &TMasaustuUyari::tiklandi, this, &TMesajlasma::uyariTiklandi);
  u->goster();
  return u;
}

void TMesajlasma::tabKampanyalarShow() {
  // Campaigns and announcements navigate again on every showing, using the address from the
  // current options.
  m_kampanya->ac(m_oturum.props().KampanyaWeAdres);
}

void TMesajlasma::tabDuyurularShow() {
  m_duyuru->ac(m_oturum.props().DuyuruWebAdres);
}

void TMesajlasma::tabTeccatShow() {
  // Only the first showing navigates; later showings leave the page as it is.
  if (m_teccatAcildi) return;
  m_teccatAcildi = true;
  m_teccat->ac(m_oturum.props().katalogAdresi);
}

void TMesajlasma::btnKatalogClick() {
  // Without session data the list is left unchanged.
  if (m_oturum.data()) m_katalog->yukle(baglanti());
}

void TMesajlasma::tabPlasiyerBildirimShow() {
  if (m_oturum.data()) m_plasiyerBildirim->yukle(baglanti());
}

void TMesajlasma::kapat() {
  // Only the three timers this object drives are stopped; the controller's kapat stops the banner
  // and footer timers.
  for (QTimer* t : {&m_yer.tmrReklam, &m_yer.tmrReklam2, &m_yer.tmrYuruyenYazi}) t->stop();
  m_ledHaber->durdur();
  m_banner->kapat();
}
