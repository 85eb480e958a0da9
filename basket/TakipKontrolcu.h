#pragma once
// The follow-up list's wiring into the main window: the tab "Takip Edilecek Stok Listesi" (order
// or delete an entry), the salesmen's "Takip Listesi Kontrol", the toolbar's "Takip Listesi
// Denetle" and the hourly arrival check (tmrTakipListesi), and "Takip Listesine Ekle" wherever a
// list offers it.
#include "ui/common/Kontrolcu.h"

#include <QTimer>
#include <memory>

class ListPage;
class TStokBilgi;

namespace sepet {

class TTakipListesi;

class TTakipKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  explicit TTakipKontrolcu(TCerceve& cerceve);
  ~TTakipKontrolcu() override;

  void kur() override;
  void baslangicTamam() override;
  void kapat() override;

  // The stock information the basket's add dialog fills (the moves into the basket share it).
  void setStokBilgi(TStokBilgi* bilgi) { m_stokBilgi = bilgi; }

  // "Takip Listesine Ekle" for a product.
  void takipListesineEkle(const QString& stokKodu, const QString& stokAdi);
  // The arrival check (the timer and "Takip Listesi Denetle"): the arrivals dialog when listed
  // products came into stock. A failing check says so once, until a check succeeds again; the
  // timer runs on either way.
  void tmrTakipListesiTimer();
  // "Satır Sil" of the follow-up tab.
  void satirSil();

  QTimer& tmrTakipListesi() { return m_tmrTakipListesi; }
  ListPage* takipListesi() const { return m_liste; }
  ListPage* takipKontrol() const { return m_kontrol; }

 signals:
  // A double-click on the follow-up tab: the add dialog for the product.
  void siparisEkleIstendi(const QString& stokKodu, const QString& kaynak);
  // Arrivals went into the basket.
  void sepetDegisti();

 private:
  TTakipListesi& liste();

  std::unique_ptr<TTakipListesi> m_takip;
  std::unique_ptr<TStokBilgi> m_kendiBilgi;  // when the basket gives none
  TStokBilgi* m_stokBilgi = nullptr;
  ListPage* m_liste = nullptr;
  ListPage* m_kontrol = nullptr;
  QTimer m_tmrTakipListesi;
  bool m_hataBildirildi = false;
  bool m_denetleniyor = false;
};

}  // namespace sepet
