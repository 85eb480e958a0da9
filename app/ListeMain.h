#pragma once
// TfrmListeMain (unit uListeMain): the main window. Its toolbar switches the pages of the work
// area; its first show runs the login sequence; closing it asks, logs out and frees the
// process-wide objects. Every feature lives on one of its pages or in a dialog opened from it.
#include "app/GorunurlukKurallari.h"
#include "app/HataIsleyici.h"
#include "app/KapanisKurallari.h"
#include "core/PropertyStore.h"
#include "messaging/MasaustuUyari.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>

namespace Ui {
class TfrmListeMain;
}
class QLabel;
class QToolButton;
class QUrl;
class TProperties;
class TProgramUser;
class TDataListeModul;
class TfrmPreloader;
class TFormArkaplan;
class TCariPaneli;
class TOnlineMusteriSayfasi;
class TStokBilgi;
namespace katalog {
class TAramaSayfasi;
}
namespace sepet {
class TSepetSayfasi;
class TSiparisGonder;
class TOdemeSayfasi;
class TPosMakbuzSayfasi;
class TSanalPosRaporu;
}
class TMesajlasma;
class TFinansSayfasi;
namespace siparis {
class TSiparisOnaySayfasi;
class TMusteriSiparisSayfasi;
class TFrmSiparisDetay;
}

class TfrmListeMain : public QMainWindow {
  Q_OBJECT
 public:
  // The create handler: makes TProperties (Ayarlar.ini of `programKlasoru`, empty: the
  // program's folder) and TProgramUser and gives the window its look.
  explicit TfrmListeMain(QWidget* parent = nullptr, const QString& programKlasoru = QString());
  ~TfrmListeMain() override;

  // The data module, the wait window and the backdrop, made by the entry after the window.
  void setYardimcilar(TDataListeModul* data, TfrmPreloader* preloader, TFormArkaplan* arkaplan);

  Ui::TfrmListeMain& arayuz() { return *ui; }
  // What the user may see; pages built by their features read the items they own.
  const Gorunurluk& gorunurluk() const { return m_gorunurluk; }
  // The salesman codes for the salesman choosers of the premium and analysis pages.
  const QStringList& plasiyerKodlari() const { return m_plasiyerKodlari; }
  // The sound of the pending-order and payment alerts (sales support only; empty otherwise).
  const QByteArray& sesWav() const { return m_sesWav; }

  int fBannerLeftCount = 0, fBannerRightCount = 0, fFooterCount = 0;

  // ---- timers (handlers filled by their features) ----
  QTimer tmrTakipListesi, tmrReklam, tmrReklam2, TimerVersiyonKontrol, tmrYuruyenYazi, tmrBannerLeft,
      tmrBannerRight, tmrFooter, tmrSiparisOnay, TimerPos;
  void tmrTakipListesiTimer() {}       // filled by the follow-up list feature
  void tmrReklamTimer();
  void tmrReklam2Timer();
  void TimerVersiyonKontrolTimer();
  void tmrYuruyenYaziTimer();
  void tmrBannerLeftTimer();
  void tmrBannerRightTimer();
  void tmrFooterTimer();
  void tmrSiparisOnayTimer();          // the approval queue's refresh (ListeMainSiparisOnay.cpp)
  void TimerPosTimer();                // the staff's notice of a new card payment (ListeMainSiparis.cpp)

  // The running clock of the time the program was active, in seconds (read by the search log).
  qint64 aktifSure() const;
  bool programAktif() const { return m_programAktif; }

  // ---- the login sequence, in order ----
  void FormShow();
  bool GirisPenceresiGoster();     // login window; false: the program ends
  void SifreDegisikligiZorunlu();  // forced password change after the initial password
  void LoginBildirimiGoster();
  void AyarlariYukle();            // program options, visibility, representative box
  bool CariSecimiHazirla();        // a salesman chooses his customer; false: the program ends
  bool ProgramAktifMi(int kullaniciTipi);  // false: switched off, the program ends
  void EkranHazirla();
  void PlasiyerListesiYukle();
  void AramaSecicileriYukle();
  void KolonAyarlariUygula();
  void SurumProfiliUygula();
  void UyariKontrol();             // overdue debt and cheques due today (ListeMainFinans.cpp)
  void DigerOdemeSistemleriKontrol() {}  // filled by the card payment feature
  // The shared browser cache is cleared by the web pages before the first page of the run loads.
  void WebCacheTemizle() {}
  void YetkiVeDurumMesajlari();    // a customer's permissions, lock messages
  void SesYukle();
  bool VersiyonKontrol();          // false: update failed, the program ends
  bool GuncellemeSihirbazi();      // the update wizard; true: the program still runs
  bool GirisOncesiGuncelleme();    // before the login: true when a newer version was offered
  // A packaged copy (or one the user cannot write) is updated by the administrator: tells the
  // user so, with both versions, and gives true; false for a copy that updates itself.
  bool YoneticiyeBirak(const QString& yeniVersiyon);
  void SiparisBakiyeleriGoster() {}  // filled by the order balance feature
  void StokHareketMenusu() {}      // filled by the stock movement feature
  void BaslangicTamamla();         // modal hooks, the remaining timers

  void TemsilciGoster();
  void MusteriGoster();  // status bar panels 0-4 and the name bar for the loaded customer
  void GorunurlukUygula(const Gorunurluk& g);
  void TimerlariAyarla(const Gorunurluk& g);

  // ---- application handlers ----
  void ActivePrg();
  void DeactivePrg();
  void ModalBegin();
  void ModalEnd();
  void UygulamaHatasi(QObject* sender, const std::exception& error);
  HataIsleyici& hataIsleyici() { return m_hata; }
  // "Çıkış" of the error report: the session is logged out, then the program ends.
  void HataCikisi();

  // ---- supplier board ----
  // Opens the supplier board; a chosen brand goes to TedarikciSecildi. True when one was chosen.
  bool TedarikciListesiGoster();
  // A brand was chosen on the supplier board: the search page takes it as its supplier criterion
  // and searches.
  void TedarikciSecildi(const QString& marka);

  // ---- close ----
  // Whether the basket holds rows; replaced by the basket feature.
  SepetDoluMuFn SepetDoluMu;
  void ProgramClose();
  // The remembered control properties: pages register their controls here when they are built.
  TPropertyStore& kontrolOzellikleri() { return *m_kontrolOzellikleri; }
  void KontrolOzellikleriniSakla();

  // ---- toolbar and actions ----
  void btnAramaClick();
  void btnSiparisClick();
  void btnStokClick();
  void btnKampanyaClick();
  void btnTaccatClick();
  void btnFinansClick();
  void btnSanalPosClick();
  void btnKatalogClick();
  void btnIstekSikayetClick();
  void btnPlasiyerClick();
  void btnSatisDestekClick();
  void btnIadeClick();
  void actSepetExecute();
  void btnHelpClick();
  void btnRemoteDesktopClick();
  void btnPasswordChangeClick();
  void btnTakipDenetleClick() {}  // filled by the follow-up list feature
  void RzToolButton1Click();
  void btnVadeClick() {}          // filled by the due-date calculator
  void cxImage2Click();
  void actTemizleExecute();
  void ackIskontoExecute();
  void actFooterExecute();
  void ackHizliAramaExecute();
  void ackResimExecute() {}       // filled by the product pictures feature
  void ackCalculatorExecute() {}  // filled by the utilities' calculator
  void ackSepetSecimExecute();
  void ackTumSepetSecimExecute();
  void ackMusteriSepetSecimExecute();
  // The single entry into adding or changing a basket line ("liste" or "sepet").
  void SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri);
  // "Sipariş Gönder" of the basket page and the payment pages (ListeMainSiparis.cpp).
  void actHemenSiparis();
  void tabSanalPosIslemShow();
  void tabSanalPos2Show();
  void tabIadeShow();
  sepet::TOdemeSayfasi* odemeSayfasi() const { return m_odemeSayfasi; }
  sepet::TPosMakbuzSayfasi* posMakbuzSayfasi() const { return m_posMakbuz; }
  void ackCariSecimExecute();
  void actMusteriBilgileriExecute();
  void FormResize();
  // Scrolls the grid under the pointer by one step; true when the wheel was used.
  bool FormMouseWheel(QWidget* altindaki, int delta);

  // The salesman's customer panel of the basket page and the online-customer page (made when the
  // data module arrives).
  TCariPaneli* cariPaneli() const { return m_pnlCari; }
  TOnlineMusteriSayfasi* onlineMusteriSayfasi() const { return m_onlineMusteri; }
  // The search page with the stock list (made when the data module arrives); its signal
  // sepeteEkle is where the basket takes a product.
  katalog::TAramaSayfasi* aramaSayfasi() const { return m_arama; }
  // The basket page on tabSepet (made when the data module arrives).
  sepet::TSepetSayfasi* sepetSayfasi() const { return m_sepet; }
  TStokBilgi* stokBilgi() const { return m_stokBilgi.get(); }
  // The finance page with the statement, and the aging lists (made when the data module arrives).
  TFinansSayfasi* finansSayfasi() const { return m_finans; }

  // ---- order approval queue and the customer's orders (ListeMainSiparisOnay.cpp) ----
  siparis::TSiparisOnaySayfasi* siparisOnaySayfasi() const { return m_siparisOnay; }
  siparis::TMusteriSiparisSayfasi* onaylanmamisSiparisler() const { return m_onaylanmamis; }
  siparis::TMusteriSiparisSayfasi* onaylanmisSiparisler() const { return m_onaylanmis; }
  // Opens the order detail window modally for an order number (the queue re-reads the order's
  // lock first and reads the queue again afterwards); TFrmSiparisDetay unless a test sets it.
  std::function<void(int siparisNo)> SiparisDetayAcici;
  // "Netsis'e Aktar" of the order detail window that SiparisDetayAcici opens (empty: the button
  // does nothing).
  std::function<void(siparis::TFrmSiparisDetay&)> SiparisNetsiseAktarici;
  // "Netsis'e Aktar ve Yazdır" on the queue's selected rows.
  void SiparisListeAktar();
  // The sales-support page shows its "Sipariş Onay" tab.
  bool siparisOnayGorunur() const;

  // ---- banners, messages, alerts and web pages (ListeMainMesaj.cpp) ----
  TMesajlasma* mesajlasma() const { return m_mesajlasma.get(); }
  // A banner asks for a product search; the search page takes the request when it is there.
  void BannerAramasi(const QString& metin, const QString& marka);
  struct AramaIstegi {
    QString metin, marka;
    int sayi = 0;  // requests so far
  };
  const AramaIstegi& bannerAramaIstegi() const { return m_bannerAramaIstegi; }
  // The desktop alert of new orders and payment notices; its click opens the matching page.
  void PopupMessage(const QString& mesaj, const QString& sayi, UyariKonusu konu);
  void UyariSayfasiniAc(UyariKonusu konu);

  // The page shown in the work area.
  QWidget* aktifSayfa() const;
  QString durumPaneli(int i) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building and look (ListeMainArayuz.cpp).
  void ArayuzKur();
  void GorunumUygula();
  void SimgeleriYukle();
  void DurumCubuguKur();
  void EylemleriBagla();
  void SayfayaGec(QWidget* sayfa, QToolButton* dugme);
  void DurumMesajiGoster();  // lock messages of the chosen customer
  void ProgramiBitir();      // start-up ends without a question
  // Reopens the company connection; when that fails the user is told and the program ends.
  bool BaglantiKontrol();
  void MusteriSayfalariniKur();  // customer panel and online customers on their pages
  void CariPaneliYenile();       // the basket page was shown: a salesman's panel lists again
  void AramaSayfasiniKur();      // the search page (ListeMainArama.cpp)
  void SepetSayfasiniKur();      // the basket page and its hooks (ListeMainSepet.cpp)
  void SepetGorunurlukUygula(const Gorunurluk& g);
  void SepetSayfasiniBirak();  // the page goes: its hooks in the customer notice go with it
  void SiparisSayfalariniKur();     // order sending and payment pages (ListeMainSiparis.cpp)
  void DigerOdemeSistemleriYukle();  // "Sanal Pos 2" when the server names a second system
  void OdemeSayfasiAc(const QUrl& adres);
  void AcikSepetSec(int rehber, const QStringList& kisit, const QVariantMap& parametreler = {});
  void MesajlasmaKur();          // banners, marquee, message timers and web pages on their places
  void FinansSayfalariniKur();   // the finance tabs and the aging lists (ListeMainFinans.cpp)
  void SiparisOnaySayfalariniKur();  // the approval queue and the customer's order tabs
  void SiparisSekmesiGosterildi();   // a page showing one of them was brought forward

  std::unique_ptr<Ui::TfrmListeMain> ui;
  std::unique_ptr<TProperties> m_props;
  std::unique_ptr<TPropertyStore> m_kontrolOzellikleri;
  std::unique_ptr<TProgramUser> m_user;
  TDataListeModul* m_data = nullptr;
  TfrmPreloader* m_preloader = nullptr;
  TFormArkaplan* m_arkaplan = nullptr;
  // Pages that refer to the user or the options; ProgramClose frees them before those.
  QList<QPointer<QWidget>> m_kullaniciyaBagliSayfalar;
  TCariPaneli* m_pnlCari = nullptr;
  TOnlineMusteriSayfasi* m_onlineMusteri = nullptr;
  katalog::TAramaSayfasi* m_arama = nullptr;
  sepet::TSepetSayfasi* m_sepet = nullptr;
  std::unique_ptr<TStokBilgi> m_stokBilgi;
  TFinansSayfasi* m_finans = nullptr;
  siparis::TSiparisOnaySayfasi* m_siparisOnay = nullptr;
  siparis::TMusteriSiparisSayfasi* m_onaylanmamis = nullptr;
  siparis::TMusteriSiparisSayfasi* m_onaylanmis = nullptr;
  std::unique_ptr<sepet::TSiparisGonder> m_siparisGonder;
  sepet::TOdemeSayfasi* m_odemeSayfasi = nullptr;
  sepet::TOdemeSayfasi* m_sanalPos2 = nullptr;
  sepet::TPosMakbuzSayfasi* m_posMakbuz = nullptr;
  sepet::TSanalPosRaporu* m_sanalPosRaporu = nullptr;
  HataIsleyici m_hata;
  Gorunurluk m_gorunurluk;
  QStringList m_plasiyerKodlari;
  QByteArray m_sesWav;
  QList<QLabel*> m_paneller;
  QLabel* m_lblAktif = nullptr;
  QTimer m_tmrAktif;
  QElapsedTimer m_aktifSayac;
  qint64 m_aktifToplamMs = 0;
  bool m_programAktif = false;
  bool m_ilkGosterim = true;
  bool m_kapandi = false;
  // After the timers: it stops them and its banner workers when it goes.
  std::unique_ptr<TMesajlasma> m_mesajlasma;
  AramaIstegi m_bannerAramaIstegi;
};
