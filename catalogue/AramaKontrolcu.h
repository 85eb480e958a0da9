#pragma once
// The catalogue's wiring into the main window: the search page on "Arama" with its start-up steps
// (pickers, column settings, edition profile), the window's search actions (F3, F12, Ctrl+F), the
// searches that banners and the supplier board ask for, and the stock list following the customer.
#include "ui/common/Kontrolcu.h"

#include <QString>

namespace katalog {

class TAramaSayfasi;

class TAramaKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  using TKontrolcu::TKontrolcu;
  ~TAramaKontrolcu() override;

  void kur() override;
  void gorunurlukUygula(const Gorunurluk& g) override;
  void ekranHazirla() override;
  void kapat() override;

  TAramaSayfasi* aramaSayfasi() const { return m_arama; }

  // A banner asks for a product search: its text and brand go into the boxes, "Bul" runs, and the
  // boxes are emptied again, so the next search by hand does not carry the banner's brand along.
  void bannerAramasi(const QString& metin, const QString& marka);
  struct AramaIstegi {
    QString metin, marka;
    int sayi = 0;  // requests so far
  };
  const AramaIstegi& bannerAramaIstegi() const { return m_bannerAramaIstegi; }
  // A brand chosen on the supplier board becomes the supplier criterion and the search runs.
  void tedarikciSecildi(const QString& marka);

 private:
  void surumProfiliUygula();

  TAramaSayfasi* m_arama = nullptr;
  AramaIstegi m_bannerAramaIstegi;
};

}  // namespace katalog
