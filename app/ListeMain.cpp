#include "app/ListeMain.h"

#include "app/BaslangicSorgulari.h"
#include "app/FormArkaplan.h"
#include "app/KavlenaApplication.h"
#include "app/Kontrolculer.h"
#include "app/Ses.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/PropertyStore.h"
#include "core/Utilities.h"
#include "support/DestekKontrolcu.h"
#include "ui/common/CariSecimi.h"
#include "ui/common/GirisEkrani.h"
#include "ui/common/Kontrolcu.h"
#include "ui/common/Preloader.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"
#include "ui/common/Resources.h"
#include "ui/common/UserPasswordChange.h"
#include "ui_ListeMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScreen>

TfrmListeMain::TfrmListeMain(QWidget* parent, const QString& programKlasoru)
    : TCerceve(parent), ui(std::make_unique<Ui::TfrmListeMain>()),
      m_oturum(std::make_unique<TOturum>(programKlasoru)) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmListeMain"));
  // The designed size, where the screen has room for it (a desktop without a window manager does
  // not maximize).
  if (const QScreen* s = screen()) resize(size().boundedTo(s->availableGeometry().size()));
  ui->lblTemsilciAd->clear();
  GorunumUygula();

  m_hata.preloaderKapat = [this] {
    if (m_preloader) m_preloader->gizle();
  };
  m_hata.aktifFormAdi = [] {
    QWidget* w = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    return w ? w->objectName() : QString();
  };
  m_hata.baglantiKontrol = [this] { return BaglantiKontrol(); };
  m_hata.pencereBasligi = [this] { return windowTitle(); };
  m_hata.raporGoster = [this](const HataRaporu& r) { HataRaporuGoster(r, [this] { HataCikisi(); }); };
  if (auto* app = qobject_cast<KavlenaApplication*>(QCoreApplication::instance()))
    app->setHataIsleyici([this](QObject* sender, const std::exception& e) { UygulamaHatasi(sender, e); });
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    s == Qt::ApplicationActive ? ActivePrg() : DeactivePrg();
  });

  ArayuzKur();
  m_sepetDoluMu = [this] {
    return m_oturum && m_data && ::SepetDoluMu(m_data->dbSirket, m_oturum->user().CariKodu);
  };
  connect(&CariBildirim::instance(), &CariBildirim::musteriYuklendi, this, &TfrmListeMain::MusteriGoster);
}

TfrmListeMain::~TfrmListeMain() {
  // The pages go before the session they refer to, while the data module is still there: the
  // controllers' pages in ProgramClose, every other widget of the work area here.
  ProgramClose();
  if (auto* app = qobject_cast<KavlenaApplication*>(QCoreApplication::instance())) app->setHataIsleyici({});
  setModalHook({});
  modallariSerbestBirak();  // an exit that waited for dialogs ends with the window
  qApp->removeEventFilter(this);
  delete takeCentralWidget();
}

void TfrmListeMain::setYardimcilar(TDataListeModul* data, TfrmPreloader* preloader, TFormArkaplan* arkaplan) {
  m_data = data;
  m_preloader = preloader;
  m_arkaplan = arkaplan;
  m_oturum->setData(data);
  if (data) connect(data, &TDataListeModul::programSonlanmali, this, &QWidget::close, Qt::QueuedConnection);
}

void TfrmListeMain::SayfalariKur() {
  if (!m_data || !m_kontrolculer.empty() || m_kapandi) return;
  m_kontrolculer = KontrolculeriKur(*this);
  SekmeleriIzle();
}

void TfrmListeMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!m_ilkGosterim) return;
  m_ilkGosterim = false;
  // After the window is on the screen, so the login window is centred on it.
  QMetaObject::invokeMethod(this, &TfrmListeMain::FormShow, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- login sequence

void TfrmListeMain::FormShow() {
  if (!m_data) return;
  TProperties& p = m_oturum->props();
  if (p.iniHatasi()) MesajGoster(IniOkumaHatasi::mesaj(), mtUyari, QStringLiteral("Hata"));
  if (!GirisPenceresiGoster()) return;
  GirisSonrasi();
}

void TfrmListeMain::GirisSonrasi() {
  TProperties& p = m_oturum->props();
  SayfalariKur();
  SifreDegisikligiZorunlu();
  herKontrolcu([](TKontrolcu& k) { k.girisYapildi(); });
  AyarlariYukle();
  if (!CariSecimiHazirla()) return;
  if (!ProgramAktifMi(m_oturum->user().KullaniciTipi)) return;
  EkranHazirla();
  m_plasiyerKodlari = PlasiyerListesi(m_data->dbSirket);
  m_data->AppUserKontrol();
  if (!p.Company.isEmpty()) setWindowTitle(p.Company);
  herKontrolcu([](TKontrolcu& k) { k.ekranHazirla(); });
  herKontrolcu([](TKontrolcu& k) { k.uyarilar(); });
  YetkiVeDurumMesajlari();
  if (!p.ZEMTAHost) m_data->tmrKontrol.start();
  SesYukle();
  if (!VersiyonKontrol()) return;
  BaslangicTamamla();
}

bool TfrmListeMain::BaglantiKontrol() {
  if (!m_data) return false;
  if (m_data->BaglantiKontrol()) return true;
  MesajGoster(QString::fromUtf8(TDataListeModul::kBaglantiKoptu), mtDikkat);
  return false;
}

void TfrmListeMain::ProgramiBitir() {
  App().GirisBasarili = false;
  close();
}

bool TfrmListeMain::GirisPenceresiGoster() {
  {
    TfrmGirisEkrani frm(*m_data, [this](bool bekle) { this->bekle(bekle); }, this);
    frm.YeniVersiyonVar = [this] { return GirisOncesiGuncelleme(m_oturum->props(), this); };
    execModal(frm);
  }
  if (!App().GirisBasarili) {
    close();
    return false;
  }
  return true;
}

void TfrmListeMain::SifreDegisikligiZorunlu() {
  if (!App().SifreDegistirilmeli) return;
  TfrmUserPasswordChange frm(this);
  frm.Zorunlu = true;
  execModal(frm);
}

void TfrmListeMain::AyarlariYukle() {
  m_oturum->props().AyarYukle(m_data->dbSirket);
  herKontrolcu([](TKontrolcu& k) { k.ayarlarYuklendi(); });
  m_gorunurluk = GorunurlukHesapla(m_oturum->props(), m_oturum->user(), nullptr, false);
  GorunurlukUygula(m_gorunurluk);
  herKontrolcu([this](TKontrolcu& k) { k.zamanlayicilariAyarla(m_gorunurluk); });
  m_paneller[5]->setText(m_oturum->props().PrgBilgi);
  TemsilciGoster();
}

bool TfrmListeMain::CariSecimiHazirla() {
  TProgramUser& u = m_oturum->user();
  if (u.isSalesman()) {
    QString kod;
    TRehber::RehberCreate(rbCari, true, kod, u.PlasiyerCariKisit);
    if (kod.isEmpty()) {
      ProgramiBitir();
      return false;
    }
    u.TerninalNo = 1;
    MusteriYukle(m_data->dbSirket, u, kod);
  } else if (m_oturum->props().CokluCari && CokluCariVarMi(m_data->dbSirket, u.AyniCari)) {
    m_gorunurluk = GorunurlukHesapla(m_oturum->props(), u, nullptr, true);
    GorunurlukUygula(m_gorunurluk);
  }
  return true;
}

bool TfrmListeMain::ProgramAktifMi(int kullaniciTipi) {
  const PasifDurum d = ProgramPasifMi(m_data->dbSirket, kullaniciTipi);
  if (!d.pasif) return true;
  MesajGoster(d.mesaj, mtDikkat);
  ProgramiBitir();
  return false;
}

void TfrmListeMain::EkranHazirla() {
  // Column captions, default dates, the currency panel and the equivalent legends belong to the
  // pages that show them; each takes its values from the options in its controller's ekranHazirla.
  ui->btnSanalPos->setVisible(m_gorunurluk.btnSanalPos);
  ui->pgcFinans->setCurrentWidget(ui->tabCariHareket);
  ui->pgcPlasiyer->setCurrentWidget(ui->tabPlasiyerSiparisAnaliz);
  ui->pgcSatisDestek->setCurrentWidget(ui->tabSiparisOnay);
  ui->pgcSiparis->setCurrentWidget(ui->tabOnaylanmamis);
  ui->pgcStok->setCurrentWidget(ui->tabBugunGiren);
}

void TfrmListeMain::TemsilciGoster() {
  const auto t = TemsilciOku(m_data->dbSirket, m_oturum->user().CariPlasiyerKodu);
  if (!t) return;
  ui->lblTemsilciAd->setText(t->ad);
  ui->lblTemsilciTel->setText(t->cepTel);
  ui->lblTemsilciMail->setText(t->email);
  ui->grpTemsilci->setToolTip(t->ad + QLatin1Char('\n') + t->cepTel + QLatin1Char('\n') + t->email);
  int metin = 0;
  for (QLabel* l : {ui->lblTemsilciAd, ui->lblTemsilciTel, ui->lblTemsilciMail})
    metin = qMax(metin, l->fontMetrics().horizontalAdvance(l->text()));
  const QMargins m = ui->lytTemsilci->contentsMargins();
  ui->grpTemsilci->setMinimumWidth(qBound(160, metin + ui->cxImage2->minimumWidth() + qMax(0, ui->lytTemsilci->horizontalSpacing()) +
                                                   m.left() + m.right() + 8,
                                          ui->grpTemsilci->maximumWidth()));
  ui->grpTemsilci->show();
}

void TfrmListeMain::YetkiVeDurumMesajlari() {
  const TProgramUser& u = m_oturum->user();
  if (u.isSalesman()) {
    TCariSecimi::DurumMesajiGoster(u);
    return;
  }
  const TDataListeModul::CariYetki yetki = m_data->YetkiYukle(u.CariKodu, u.TerninalNo);
  m_gorunurluk = GorunurlukHesapla(m_oturum->props(), u, &yetki, m_gorunurluk.ackCariSecim);
  GorunurlukUygula(m_gorunurluk);
  if (m_oturum->props().FaturaKilit && u.Durumu == QLatin1String("B"))
    MesajGoster(m_oturum->props().FaturaMesaj, mtDikkat);
}

void TfrmListeMain::SesYukle() {
  if (m_oturum->user().KullaniciTipi != 2) return;
  if (QFile::exists(QStringLiteral(":/ses_wav"))) m_sesWav = ResourceBytes(QStringLiteral("ses_wav"));
}

void TfrmListeMain::uyariSesi() { SesCal(m_sesWav); }

bool TfrmListeMain::VersiyonKontrol() {
  if (!GuncellemeGerekli(m_oturum->props().Versiyon, ProgramVersiyonu())) return true;
  // The server wants another version: a packaged copy ends after telling who installs it.
  if (YoneticiyeBirak(m_oturum->props(), m_oturum->props().Versiyon)) {
    ProgramiBitir();
    return false;
  }
  if (GuncellemeyiCalistir(m_oturum->props(), this)) {
    ProgramiBitir();  // the updated program starts once this one has ended
    return false;
  }
  MesajGoster(QStringLiteral("Güncelleme başarısız.."), mtDikkat);
  ProgramiBitir();
  return false;
}

void TfrmListeMain::BaslangicTamamla() {
  karartmaAcik(true);
  herKontrolcu([](TKontrolcu& k) { k.baslangicTamam(); });
}

// ---------------------------------------------------------------- application handlers

void TfrmListeMain::ActivePrg() {
  m_programAktif = true;
  if (!m_aktifSayac.isValid()) m_aktifSayac.start();
  m_tmrAktif.start();
}

void TfrmListeMain::DeactivePrg() {
  m_programAktif = false;
  if (m_aktifSayac.isValid()) {
    m_aktifToplamMs += m_aktifSayac.elapsed();
    m_aktifSayac.invalidate();
  }
  m_tmrAktif.stop();
}

qint64 TfrmListeMain::aktifSure() const {
  return (m_aktifToplamMs + (m_aktifSayac.isValid() ? m_aktifSayac.elapsed() : 0)) / 1000;
}

void TfrmListeMain::karartmaAcik(bool acik) {
  if (acik && !m_kapandi)
    setModalHook([this](bool acildi) { acildi ? ModalBegin() : ModalEnd(); });
  else
    setModalHook({});
}

void TfrmListeMain::ModalBegin() {
  if (m_arkaplan && m_oturum && m_oturum->props().EkrarKarartma) m_arkaplan->goster();
}

void TfrmListeMain::ModalEnd() {
  if (m_arkaplan) m_arkaplan->hide();
}

void TfrmListeMain::UygulamaHatasi(QObject* sender, const std::exception& error) { m_hata.UygulamaHatasi(sender, error); }

void TfrmListeMain::HataCikisi() {
  // The session ends on the server before the program ends; a logout that fails changes nothing
  // about ending.
  if (App().GirisBasarili && m_data) {
    try {
      m_data->Logout();
    } catch (const std::exception&) {
    }
  }
  App().GirisBasarili = false;
  // The report may have come from inside a page's dialog: the dialogs are ended first, and the
  // window closes (freeing the pages) only once the last of them has returned.
  modallariBitir();
  modallarBitince(this, [this] {
    close();
    QApplication::closeAllWindows();
    modallariSerbestBirak();
  });
}

// ---------------------------------------------------------------- close

void TfrmListeMain::closeEvent(QCloseEvent* event) {
  if (m_kapandi) {
    event->accept();
    return;
  }
  const KapanisKarari karar = KapanisSorgusu(App().GirisBasarili, m_oturum->props(), m_sepetDoluMu);
  if (karar == KapanisKarari::Vazgec || karar == KapanisKarari::SepeteGit) {
    if (karar == KapanisKarari::SepeteGit) actSepetExecute();
    event->ignore();
    return;
  }
  if (karar == KapanisKarari::Kapat && m_data) {
    // A failed logout must not keep the program open: it is reported and the close goes on.
    try {
      m_data->Logout();
    } catch (const std::exception& e) {
      UygulamaHatasi(this, e);
    }
  }
  ProgramClose();
  event->accept();
}

void TfrmListeMain::ProgramClose() {
  if (m_kapandi) return;
  m_kapandi = true;
  setModalHook({});
  m_tmrAktif.stop();
  if (m_data) {
    m_data->tmrKontrol.stop();
    m_data->VarlikKapat();
  }
  // Timers and workers stop and what is pending is written while the connection is open; then the
  // pages go, then the session they refer to.
  herKontrolcu([](TKontrolcu& k) { k.kapat(); });
  m_kontrolculer.clear();
  m_sepetDoluMu = nullptr;
  m_oturum->kontrolOzellikleri().save();
  if (m_data && m_data->dbSirket.isOpen()) m_data->dbSirket.close();
  // What is left of the session is freed with the window, after the last page.
  m_oturum->sonlandir();
}
