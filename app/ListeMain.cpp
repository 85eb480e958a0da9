#include "app/ListeMain.h"

#include "app/BaslangicSorgulari.h"
#include "app/FormArkaplan.h"
#include "app/KavlenaApplication.h"
#include "ui/common/Preloader.h"
#include "basket/OdemeSayfasi.h"
#include "basket/SiparisGonder.h"
#include "basket/StokBilgi.h"
#include "core/AppContext.h"
#include "core/DataListeModul.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/CariSecimi.h"
#include "ui/common/GirisEkrani.h"
#include "ui/common/Rehber.h"
#include "ui/common/Prompter.h"
#include "ui/common/Resources.h"
#include "ui/common/UserPasswordChange.h"
#include "core/Utilities.h"
#include "catalogue/AramaSayfasi.h"
#include "messaging/Mesajlasma.h"
#include "ui_ListeMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QTimer>

TfrmListeMain::TfrmListeMain(QWidget* parent, const QString& programKlasoru)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmListeMain>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmListeMain"));
  ui->lblTemsilciAd->clear();

  m_props = std::make_unique<TProperties>(programKlasoru);
  App().props = m_props.get();
  m_kontrolOzellikleri = std::make_unique<TPropertyStore>(m_props->FCompanyBr);
  App().kontrolOzellikleri = m_kontrolOzellikleri.get();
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

  m_user = std::make_unique<TProgramUser>();
  App().user = m_user.get();

  ArayuzKur();
  MesajlasmaKur();
  SepetDoluMu = [] {
    return App().data && App().user && ::SepetDoluMu(App().data->dbSirket, App().user->CariKodu);
  };
  connect(&CariBildirim::instance(), &CariBildirim::musteriYuklendi, this, &TfrmListeMain::MusteriGoster);
}

TfrmListeMain::~TfrmListeMain() {
  SepetSayfasiniBirak();
  if (auto* app = qobject_cast<KavlenaApplication*>(QCoreApplication::instance())) app->setHataIsleyici({});
  setModalHook({});
  if (App().props == m_props.get()) App().props = nullptr;
  if (App().user == m_user.get()) App().user = nullptr;
  // The pages' grids go after this body; they must not write into a freed store.
  if (App().kontrolOzellikleri == m_kontrolOzellikleri.get()) App().kontrolOzellikleri = nullptr;
}

void TfrmListeMain::setYardimcilar(TDataListeModul* data, TfrmPreloader* preloader, TFormArkaplan* arkaplan) {
  m_data = data;
  m_preloader = preloader;
  m_arkaplan = arkaplan;
  App().data = data;
  if (data) connect(data, &TDataListeModul::programSonlanmali, this, &QWidget::close, Qt::QueuedConnection);
  if (data) MusteriSayfalariniKur();
  if (data) AramaSayfasiniKur();
  if (data) SepetSayfasiniKur();
  if (data) FinansSayfalariniKur();
  if (data) SiparisOnaySayfalariniKur();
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
  if (m_props->iniHatasi()) MesajGoster(IniOkumaHatasi::mesaj(), mtUyari, QStringLiteral("Hata"));
  if (!GirisPenceresiGoster()) return;
  SifreDegisikligiZorunlu();
  LoginBildirimiGoster();
  AyarlariYukle();
  if (!CariSecimiHazirla()) return;
  if (!ProgramAktifMi(m_user->KullaniciTipi)) return;
  EkranHazirla();
  PlasiyerListesiYukle();
  m_data->AppUserKontrol();
  AramaSecicileriYukle();
  tmrTakipListesi.start();
  KolonAyarlariUygula();
  if (!m_props->Company.isEmpty()) setWindowTitle(m_props->Company);
  SurumProfiliUygula();
  UyariKontrol();
  DigerOdemeSistemleriKontrol();
  WebCacheTemizle();
  YetkiVeDurumMesajlari();
  if (!m_props->ZEMTAHost) m_data->tmrKontrol.start();
  SesYukle();
  if (!VersiyonKontrol()) return;
  if (m_props->SiparisBakiyeGorunsun) SiparisBakiyeleriGoster();
  StokHareketMenusu();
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
    TfrmGirisEkrani frm(*m_data, [this](bool bekle) {
      if (!m_preloader) return;
      bekle ? m_preloader->goster(this) : m_preloader->gizle();
    }, this);
    frm.YeniVersiyonVar = [this] { return GirisOncesiGuncelleme(); };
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
  m_props->AyarYukle(m_data->dbSirket);
  if (m_mesajlasma) m_mesajlasma->AyarlariUygula();
  m_gorunurluk = GorunurlukHesapla(*m_props, *m_user, nullptr, false);
  GorunurlukUygula(m_gorunurluk);
  TimerlariAyarla(m_gorunurluk);
  m_paneller[5]->setText(m_props->PrgBilgi);
  TemsilciGoster();
}

bool TfrmListeMain::CariSecimiHazirla() {
  if (m_user->isSalesman()) {
    QString kod;
    TRehber::RehberCreate(rbCari, true, kod, m_user->PlasiyerCariKisit);
    if (kod.isEmpty()) {
      ProgramiBitir();
      return false;
    }
    m_user->TerninalNo = 1;
    MusteriYukle(kod);
  } else if (m_props->CokluCari && CokluCariVarMi(m_data->dbSirket, m_user->AyniCari)) {
    m_gorunurluk = GorunurlukHesapla(*m_props, *m_user, nullptr, true);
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
  // pages that show them; each takes its values from the options when it is built.
  ui->btnSanalPos->setVisible(m_gorunurluk.btnSanalPos);
  if (m_arama) m_arama->EkranHazirla();
  ui->pgcFinans->setCurrentWidget(ui->tabCariHareket);
  ui->pgcPlasiyer->setCurrentWidget(ui->tabPlasiyerSiparisAnaliz);
  ui->pgcSatisDestek->setCurrentWidget(ui->tabSiparisOnay);
  ui->pgcSiparis->setCurrentWidget(ui->tabOnaylanmamis);
  ui->pgcStok->setCurrentWidget(ui->tabBugunGiren);
}

void TfrmListeMain::PlasiyerListesiYukle() { m_plasiyerKodlari = PlasiyerListesi(m_data->dbSirket); }

void TfrmListeMain::TemsilciGoster() {
  const auto t = TemsilciOku(m_data->dbSirket, m_user->CariPlasiyerKodu);
  if (!t) return;
  ui->lblTemsilciAd->setText(t->ad);
  ui->lblTemsilciTel->setText(t->cepTel);
  ui->lblTemsilciMail->setText(t->email);
  ui->grpTemsilci->show();
}

void TfrmListeMain::DurumMesajiGoster() { TCariSecimi::DurumMesajiGoster(*m_user); }

void TfrmListeMain::YetkiVeDurumMesajlari() {
  if (!m_user->isSalesman()) {
    const TDataListeModul::CariYetki yetki = m_data->YetkiYukle(m_user->CariKodu, m_user->TerninalNo);
    m_gorunurluk = GorunurlukHesapla(*m_props, *m_user, &yetki, m_gorunurluk.ackCariSecim);
    GorunurlukUygula(m_gorunurluk);
    if (m_props->FaturaKilit && m_user->Durumu == QLatin1String("B")) MesajGoster(m_props->FaturaMesaj, mtDikkat);
  } else {
    DurumMesajiGoster();
  }
}

void TfrmListeMain::SesYukle() {
  if (m_user->KullaniciTipi != 2) return;
  // The alert sound is compiled in by the order approval feature; until then there is none.
  if (QFile::exists(QStringLiteral(":/ses_wav"))) m_sesWav = ResourceBytes(QStringLiteral("ses_wav"));
}

bool TfrmListeMain::VersiyonKontrol() {
  if (!GuncellemeGerekli(m_props->Versiyon, ProgramVersiyonu())) return true;
  // The server wants another version: a packaged copy ends after telling who installs it.
  if (YoneticiyeBirak(m_props->Versiyon)) {
    ProgramiBitir();
    return false;
  }
  if (!GuncellemeSihirbazi()) return false;
  MesajGoster(QStringLiteral("Güncelleme başarısız.."), mtDikkat);
  ProgramiBitir();
  return false;
}

void TfrmListeMain::BaslangicTamamla() {
  setModalHook([this](bool acildi) { acildi ? ModalBegin() : ModalEnd(); });
  tmrReklam.start();
  tmrReklam2.start();
  TimerVersiyonKontrol.start();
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

void TfrmListeMain::ModalBegin() {
  if (m_arkaplan && m_props && m_props->EkrarKarartma) m_arkaplan->goster();
}

void TfrmListeMain::ModalEnd() {
  if (m_arkaplan && m_props && m_props->EkrarKarartma) m_arkaplan->hide();
}

void TfrmListeMain::UygulamaHatasi(QObject* sender, const std::exception& error) { m_hata.UygulamaHatasi(sender, error); }

// ---------------------------------------------------------------- close

void TfrmListeMain::closeEvent(QCloseEvent* event) {
  if (m_kapandi) {
    event->accept();
    return;
  }
  const KapanisKarari karar = KapanisSorgusu(App().GirisBasarili, *m_props, SepetDoluMu);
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

void TfrmListeMain::KontrolOzellikleriniSakla() {
  if (m_kontrolOzellikleri) m_kontrolOzellikleri->save();
}

void TfrmListeMain::ProgramClose() {
  if (m_kapandi) return;
  m_kapandi = true;
  setModalHook({});
  if (m_data) {
    m_data->tmrKontrol.stop();
    m_data->VarlikKapat();
  }
  if (m_mesajlasma) m_mesajlasma->kapat();  // banner workers are stopped and waited for
  for (QTimer* t : {&tmrTakipListesi, &tmrReklam, &tmrReklam2, &tmrSiparisOnay, &tmrYuruyenYazi, &tmrBannerLeft,
                    &tmrBannerRight, &tmrFooter, &TimerPos, &TimerVersiyonKontrol, &m_tmrAktif})
    t->stop();
  if (m_data && m_data->dbSirket.isOpen()) m_data->dbSirket.close();
  KontrolOzellikleriniSakla();
  // The pages that hold the user and the options go first: nothing may outlive what it refers to.
  for (const QPointer<QWidget>& sayfa : std::as_const(m_kullaniciyaBagliSayfalar)) delete sayfa.data();
  m_kullaniciyaBagliSayfalar.clear();
  m_pnlCari = nullptr;
  m_onlineMusteri = nullptr;
  SepetSayfasiniBirak();
  if (App().kontrolOzellikleri == m_kontrolOzellikleri.get()) App().kontrolOzellikleri = nullptr;
  if (App().data == m_data) App().data = nullptr;
  if (App().user == m_user.get()) App().user = nullptr;
  m_user.reset();
  if (App().props == m_props.get()) App().props = nullptr;
  m_props.reset();
}
