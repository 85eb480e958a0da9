#pragma once
// The orders' wiring into the main window: the approval queue on "Sipariş Onay" with its minute
// timer, sound and desktop alert; the order detail and the list transfer; the customer's own
// orders on "Onaylanmamış Siparişler" and "Onaylanmış Siparişler"; the order balances' pages
// (orders/BakiyeSayfalari) with the start-up's look at the customer's balances, and the dispatch
// note after a single transfer.
#include "ui/common/Kontrolcu.h"

#include <QTimer>
#include <functional>

namespace bakiye {
class TBakiyeDenetcisi;
}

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
  void baslangicTamam() override;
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
  // The customer's order balances ("Getir"); when there are rows, their tab is shown.
  void SiparisBakiyeleriGoster();
  // The combining window for `cariKod` (the dispatch note after a single transfer).
  void DetaydanIrsaliye(const QString& cariKod);
  // The search grid's two balance items ("mnSiparisBakiyeStok", "mnSiparisBakiyeCari").
  void aramaMenusu(const QString& item, const QString& stokKodu);

  TSiparisOnaySayfasi* siparisOnaySayfasi() const { return m_siparisOnay; }
  TMusteriSiparisSayfasi* onaylanmamisSiparisler() const { return m_onaylanmamis; }
  TMusteriSiparisSayfasi* onaylanmisSiparisler() const { return m_onaylanmis; }
  QTimer& tmrSiparisOnay() { return m_tmrSiparisOnay; }
  bakiye::TBakiyeDenetcisi* bakiyeDenetcisi() const { return m_bakiye; }

 signals:
  // New orders wait in the queue: the desktop alert shows them.
  void siparisBildirimi(const QString& mesaj, int sayi);
  // "Sipariş içeriğini sepete ekle" of an order list.
  void sepeteEkleIstendi(int siparisNo);
  // "Sepet'e ekle" of "Sipariş Bakiyeleri": an open balance line into the basket.
  void bakiyeSepeteEkleIstendi(const QString& stokKodu, const QString& fisNo, double kalan);
  // "Takip Listesine Ekle" of "Sipariş Bakiyeleri".
  void takipListesineEkleIstendi(const QString& stokKodu, const QString& stokAdi);
  // The equivalents column of "Sipariş Bakiyeleri".
  void muadilGosterIstendi(const QString& muadilKod);

 private:
  // Runs `ac` (a modal window) without the darkened backdrop.
  void arkaplansiz(const std::function<void()>& ac);
  void musteriSiparisleriniYukle(TMusteriSiparisSayfasi* sayfa);
  void bakiyeSayfalariniKur();

  TSiparisOnaySayfasi* m_siparisOnay = nullptr;
  TMusteriSiparisSayfasi* m_onaylanmamis = nullptr;
  TMusteriSiparisSayfasi* m_onaylanmis = nullptr;
  bakiye::TBakiyeDenetcisi* m_bakiye = nullptr;
  std::function<void(int)> m_detayAcici;
  std::function<void(TFrmSiparisDetay&)> m_netsiseAktarici;
  QTimer m_tmrSiparisOnay;
};

}  // namespace siparis
