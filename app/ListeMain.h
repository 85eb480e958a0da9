#pragma once
// TfrmListeMain (unit uListeMain): the main window's frame. Its toolbar switches the pages of the
// work area, its status bar shows the customer, its first show runs the login sequence, and
// closing it asks, logs out and ends the session. What the pages are and do belongs to the
// features: each feature folder wires its pages, timers and menu entries in through its controller
// (ui/common/Kontrolcu.h), made after the login (app/Kontrolculer.cpp).
#include "app/HataIsleyici.h"
#include "app/KapanisKurallari.h"
#include "core/GorunurlukKurallari.h"
#include "ui/common/Cerceve.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <exception>
#include <memory>
#include <vector>

namespace Ui {
class TfrmListeMain;
}
class QLabel;
class QToolButton;
class TDataListeModul;
class TFormArkaplan;
class TKontrolcu;
class TOturum;

class TfrmListeMain : public TCerceve {
  Q_OBJECT
 public:
  // The create handler: makes the session (TProperties from Ayarlar.ini of `programKlasoru`,
  // empty: the program's folder; the user context) and gives the window its look.
  explicit TfrmListeMain(QWidget* parent = nullptr, const QString& programKlasoru = QString());
  ~TfrmListeMain() override;

  // The data module, the wait window and the backdrop, made by the entry before the window.
  void setYardimcilar(TDataListeModul* data, TfrmPreloader* preloader, TFormArkaplan* arkaplan);
  // Builds what only a logged-in user sees: every feature's controller with its pages. The login
  // sequence calls it once the login succeeded (tests that log in without the window, themselves).
  void SayfalariKur();
  // The controller of a feature, once the pages are built.
  template <class K>
  K* kontrolcu() const {
    for (const auto& k : m_kontrolculer)
      if (auto* p = dynamic_cast<K*>(k.get())) return p;
    return nullptr;
  }
  // The close question's view of the basket (by default the basket query of the current customer).
  void setSepetDoluMu(SepetDoluMuFn f) { m_sepetDoluMu = std::move(f); }

  // ---- the frame as the features see it ----
  TOturum& oturum() const override { return *m_oturum; }
  void sayfayaGec(QWidget* sayfa) override;
  bool sayfaGorunur(const QWidget* sayfa) const override;
  TfrmPreloader* bekleme() const override { return m_preloader; }
  void hataBildir(QObject* sender, const std::exception& hata) override { UygulamaHatasi(sender, hata); }
  bool baglantiKontrol() override { return BaglantiKontrol(); }
  bool programAktif() const override { return m_programAktif; }
  qint64 aktifSure() const override;
  void uyariSesi() override;
  void karartmaAcik(bool acik) override;
  const QStringList& plasiyerKodlari() const override { return m_plasiyerKodlari; }
  void programiBitir() override { ProgramiBitir(); }
  bool kapaniyor() const override { return m_kapandi; }

  // ---- the login sequence ----
  void FormShow();
  // The sequence after a successful login window: pages, options, the customer, warnings, timers.
  void GirisSonrasi();
  void BaslangicTamamla();  // modal hooks, the remaining timers
  // The version the server requires against this one; false: the program ends.
  bool VersiyonKontrol();

  // ---- toolbar: the page buttons (also through the accessibility interface) ----
  void btnAramaClick();
  void actSepetExecute();
  void btnSiparisClick();
  void btnStokClick();
  void btnKampanyaClick();
  void btnTaccatClick();
  void btnFinansClick();
  void btnSanalPosClick();
  void btnKatalogClick();
  void btnPlasiyerClick();
  void btnSatisDestekClick();
  void btnIadeClick();

  // ---- application handlers ----
  void UygulamaHatasi(QObject* sender, const std::exception& error);
  HataIsleyici& hataIsleyici() { return m_hata; }
  // "Çıkış" of the error report: the session is logged out, the running dialogs are ended, and
  // once the last of them returned the program ends.
  void HataCikisi();

  // ---- close ----
  void ProgramClose();

  // The page shown in the work area, and the text of a status bar panel.
  QWidget* aktifSayfa() const;
  QString durumPaneli(int i) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The login sequence's steps, in order.
  bool GirisPenceresiGoster();     // login window; false: the program ends
  void SifreDegisikligiZorunlu();  // forced password change after the initial password
  void AyarlariYukle();            // program options, visibility, representative box
  bool CariSecimiHazirla();        // a salesman chooses his customer; false: the program ends
  bool ProgramAktifMi(int kullaniciTipi);  // false: switched off, the program ends
  void EkranHazirla();
  void YetkiVeDurumMesajlari();    // a customer's permissions, lock messages
  void SesYukle();
  void TemsilciGoster();
  void MusteriGoster();  // status bar panels 0-4 and the name bar for the loaded customer
  void GorunurlukUygula(const Gorunurluk& g);
  template <class F>
  void herKontrolcu(F f) {
    for (const auto& k : m_kontrolculer) f(*k);
  }

  // Building and look (ListeMainArayuz.cpp).
  void ArayuzKur();
  void GorunumUygula();
  void SimgeleriYukle();
  void DurumCubuguKur();
  void SayfaDugmeleriniBagla();
  void SekmeleriIzle();
  QToolButton* sayfaDugmesi(QWidget* sayfa) const;
  void DugmeyeBas(QToolButton* dugme);  // a page button pressed (by hand, by an action or in code)
  void DugmeBasildi(QToolButton* dugme);
  void ActivePrg();
  void DeactivePrg();
  void ModalBegin();
  void ModalEnd();
  void ProgramiBitir();  // start-up ends without a question
  // Reopens the company connection; when that fails the user is told and the program ends.
  bool BaglantiKontrol();
  bool FormMouseWheel(QWidget* altindaki, int delta);
  void btnHelpClick();
  void btnPasswordChangeClick();
  void RzToolButton1Click();
  void cxImage2Click();

  std::unique_ptr<Ui::TfrmListeMain> ui;
  // Made before the pages and freed after them (ProgramClose, or the destructor).
  std::unique_ptr<TOturum> m_oturum;
  QPointer<TDataListeModul> m_data;  // made by the entry; a test's may go before the window
  TfrmPreloader* m_preloader = nullptr;
  TFormArkaplan* m_arkaplan = nullptr;
  std::vector<std::unique_ptr<TKontrolcu>> m_kontrolculer;
  SepetDoluMuFn m_sepetDoluMu;
  HataIsleyici m_hata;
  Gorunurluk m_gorunurluk;
  QStringList m_plasiyerKodlari;
  QByteArray m_sesWav;
  QList<QLabel*> m_paneller;
  QLabel* m_lblAktif = nullptr;
  QTimer m_tmrAktif;
  QElapsedTimer m_aktifSayac;
  qint64 m_aktifToplamMs = 0;
  QToolButton* m_sonIsaretlenen = nullptr;  // the page button whose toggle this click already acted on
  bool m_programAktif = false;
  bool m_ilkGosterim = true;
  bool m_kapandi = false;
};
