#pragma once
// The basket's wiring into the main window: the basket page on "Sepet", the single entry into
// adding a product to the basket (SiparisEkle), the open-basket pickers (Ctrl+M, Ctrl+N, Ctrl+B),
// "Sipariş Gönder" with the card payment pages ("Sanal Pos İşlem", "Sanal Pos 2", "Pos
// Makbuzları", "Sanal POS Raporu"), the returns page and the card-payment poll of sales support.
#include "basket/SiparisEkle.h"
#include "ui/common/Kontrolcu.h"

#include <QTimer>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

class QUrl;
class TStokBilgi;

namespace sepet {

class TSepetSayfasi;
class TSiparisGonder;
class TOdemeSayfasi;
class TPosMakbuzSayfasi;
class TSanalPosRaporu;

class TSepetKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  explicit TSepetKontrolcu(TCerceve& cerceve);
  ~TSepetKontrolcu() override;

  void kur() override;
  void gorunurlukUygula(const Gorunurluk& g) override;
  void zamanlayicilariAyarla(const Gorunurluk& g) override;
  void kapat() override;

  // What the add dialog mirrors of the stock list's columns (set where the stock list is known).
  void setAramaGorunumu(std::function<AramaKolonGorunumu()> f) { m_aramaGorunumu = std::move(f); }
  // The picture viewer of the add dialog's picture icon.
  void setResimGoster(std::function<void(const QString&, const QString&)> f) { m_resimGoster = std::move(f); }
  // The overdue warning run before an order is sent.
  void setVadeKontrol(std::function<void()> f) { m_vadeKontrol = std::move(f); }

  // The single entry into adding or changing a basket line ("liste" or "sepet").
  void SiparisEkle(const QString& sStokkodu, const QString& sGonderimYeri);
  // "Sipariş Gönder" of the basket page.
  void actHemenSiparis();
  // Whether the current customer's basket holds rows (the close question); errors count as empty.
  bool SepetDoluMu();
  // The payment notice's alert was clicked: the receipts are shown.
  void posMakbuzlariniGoster();
  // The staff's notice of a new card payment (TimerPos).
  void TimerPosTimer();
  void tabSanalPosIslemShow();
  void tabSanalPos2Show();
  void tabIadeShow();

  TSepetSayfasi* sepetSayfasi() const { return m_sepet; }
  TOdemeSayfasi* odemeSayfasi() const { return m_odemeSayfasi; }
  TPosMakbuzSayfasi* posMakbuzSayfasi() const { return m_posMakbuz; }
  TStokBilgi* stokBilgi() const { return m_stokBilgi.get(); }
  QTimer& timerPos() { return m_timerPos; }

 signals:
  // A new card payment arrived (sales support): the desktop alert shows it.
  void odemeBildirimi(const QString& mesaj, const QString& tutar);

 private:
  void odemeSayfalariniKur();
  void DigerOdemeSistemleriYukle();
  void OdemeSayfasiAc(const QUrl& adres);
  void AcikSepetSec(int rehber, const QStringList& kisit, const QVariantMap& parametreler = {});
  void ackSepetSecimExecute();
  void ackTumSepetSecimExecute();
  void ackMusteriSepetSecimExecute();

  TSepetSayfasi* m_sepet = nullptr;
  std::unique_ptr<TStokBilgi> m_stokBilgi;
  std::function<void(const QString&, const QString&)> m_resimGoster;
  std::unique_ptr<TSiparisGonder> m_siparisGonder;
  TOdemeSayfasi* m_odemeSayfasi = nullptr;
  TOdemeSayfasi* m_sanalPos2 = nullptr;
  TPosMakbuzSayfasi* m_posMakbuz = nullptr;
  TSanalPosRaporu* m_sanalPosRaporu = nullptr;
  std::function<AramaKolonGorunumu()> m_aramaGorunumu;
  std::function<void()> m_vadeKontrol;
  QTimer m_timerPos;
};

}  // namespace sepet
