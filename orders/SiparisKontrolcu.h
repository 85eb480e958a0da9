#pragma once
// The orders' wiring into the main window: the approval queue on "Sipariş Onay" with its minute
// timer, sound and desktop alert; the order detail and the list transfer; the customer's own
// orders on "Onaylanmamış Siparişler" and "Onaylanmış Siparişler".
#include "ui/common/Kontrolcu.h"

#include <QTimer>
#include <functional>

namespace siparis {

class TSiparisOnaySayfasi;
class TMusteriSiparisSayfasi;
class TFrmSiparisDetay;

class TSiparisKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  explicit TSiparisKontrolcu(TCerceve& cerceve);

  void kur() override;
  void zamanlayicilariAyarla(const Gorunurluk& g) override;
  void kapat() override;

  // Opens the order detail window modally for an order number (TFrmSiparisDetay unless a test
  // replaces it); the queue re-reads the order's lock first and reads the queue again afterwards.
  void setSiparisDetayAcici(std::function<void(int siparisNo)> f) { m_detayAcici = std::move(f); }
  // "Netsis'e Aktar" of the order detail window (by default through the ERP layer).
  void setNetsiseAktarici(std::function<void(TFrmSiparisDetay&)> f) { m_netsiseAktarici = std::move(f); }
  // Opens the order detail window of `siparisNo` as the queue does.
  void detayAc(int siparisNo) {
    if (m_detayAcici) m_detayAcici(siparisNo);
  }
  // "Netsis'e Aktar ve Yazdır" on the queue's selected rows.
  void SiparisListeAktar();
  // The queue's tab is the one shown.
  bool siparisOnayGorunur() const;
  // The pending-order alert was clicked: the queue is shown.
  void kuyruguGoster();
  void tmrSiparisOnayTimer();

  TSiparisOnaySayfasi* siparisOnaySayfasi() const { return m_siparisOnay; }
  TMusteriSiparisSayfasi* onaylanmamisSiparisler() const { return m_onaylanmamis; }
  TMusteriSiparisSayfasi* onaylanmisSiparisler() const { return m_onaylanmis; }
  QTimer& tmrSiparisOnay() { return m_tmrSiparisOnay; }

 signals:
  // New orders wait in the queue: the desktop alert shows them.
  void siparisBildirimi(const QString& mesaj, int sayi);
  // "Sipariş içeriğini sepete ekle" of an order list.
  void sepeteEkleIstendi(int siparisNo);

 private:
  void musteriSiparisleriniYukle(TMusteriSiparisSayfasi* sayfa);

  TSiparisOnaySayfasi* m_siparisOnay = nullptr;
  TMusteriSiparisSayfasi* m_onaylanmamis = nullptr;
  TMusteriSiparisSayfasi* m_onaylanmis = nullptr;
  std::function<void(int)> m_detayAcici;
  std::function<void(TFrmSiparisDetay&)> m_netsiseAktarici;
  QTimer m_tmrSiparisOnay;
};

}  // namespace siparis
