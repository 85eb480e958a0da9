#pragma once
// The order balances' pages and windows, and what joins them to the main window: the customer's
// "Sipariş Bakiyeleri" sub-tab, the staff's "İşlemler", "Sipariş Bakiye İşlemleri", "Sevke
// Hazır" and "Sevk Edilemeyen" tabs, the salesman's "Müşteri Sipariş Bakiyeleri" and "Bekleyen
// İrsaliyeler" tabs, and the search grid's two balance windows. The main window makes one
// TBakiyeDenetcisi (bakiyeSayfalariniKur) and hands it its places.
#include "orders/AcikSatirPenceresi.h"

#include <QObject>
#include <functional>

class ListPage;
class QDateEdit;
class QPushButton;
class QTabWidget;

namespace bakiye {

inline constexpr const char* kIslemleriKapatOnay = "Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..";
inline constexpr const char* kIslemlerTamam = "İşlemler tamamlandı..";

// Where the pages go and what they borrow from other features.
struct BakiyeYerleri {
  QTabWidget* siparis = nullptr;         // the order page's tabs
  QWidget* siparisBakiyeSekmesi = nullptr;  // its "Sipariş Bakiyeleri" tab
  QTabWidget* satisDestek = nullptr;     // the sales-support page's tabs
  QTabWidget* plasiyer = nullptr;        // the salesman page's tabs
  // The basket's copy of a balance line, the follow-up list's entry (other features).
  std::function<void(const QString& stokKodu, const QString& fisNo, double kalan)> sepeteEkle;
  std::function<void(const QString& stokKodu, const QString& stokAdi)> takipListesineEkle;
  // The equivalents window for an equivalence group.
  std::function<void(const QString& muadilKod)> muadilGoster;
  // Runs a dialog without the dimmed backdrop behind it.
  std::function<void(const std::function<void()>&)> arkaplansiz;
};

class TBakiyeDenetcisi : public QObject {
  Q_OBJECT
 public:
  TBakiyeDenetcisi(PencereBaglami baglam, const BakiyeYerleri& yerler, QWidget* pencere);

  // The start-up's look at the customer's balances: "Getir"; true when there are rows.
  bool siparisBakiyeleriGetir();
  // The search grid's menu items "mnSiparisBakiyeStok" and "mnSiparisBakiyeCari".
  void aramaMenusu(const QString& item, const QString& stokKodu);

  // ---- pages (tests) ----
  ListPage* siparisBakiyeleri() const { return m_bakiyeler; }
  ListPage* bakiyeIslemleri() const { return m_islemler; }
  ListPage* sevkeHazir() const { return m_sevkeHazir; }
  ListPage* sevkEdilemeyen() const { return m_sevkEdilemeyen; }
  ListPage* plsSiparisBakiye() const { return m_plsBakiye; }
  ListPage* plsIrsaliye() const { return m_plsIrsaliye; }
  QPushButton* btnSiparisIslemleri() const { return m_btnIslemler; }

  // ---- handlers ----
  void btnSiparisIslemleriClick();  // the salesman's marking window
  void mnSepeteEkleClick();
  void grdBakiyeIslemDblClick();     // a mark into the dispatch or the closing window
  void btnIslemleriKapatClick();
  void grdSevkeHazirDblClick();
  // Openers of the windows (tests replace them to look at what would open).
  std::function<void(const QString& cari, bool isaretler)> irsaliyeAcici;
  std::function<void(const QString& cari, bool isaretler)> kapatmaAcici;

 private:
  void siparisSekmesiKur();
  void destekSekmeleriKur();
  void plasiyerSekmeleriKur();
  void yenile(ListPage* p);
  PencereBaglami m_b;
  BakiyeYerleri m_yer;
  QWidget* m_pencere;
  ListPage* m_bakiyeler = nullptr;
  ListPage* m_islemler = nullptr;
  ListPage* m_sevkeHazir = nullptr;
  ListPage* m_sevkEdilemeyen = nullptr;
  ListPage* m_plsBakiye = nullptr;
  ListPage* m_plsIrsaliye = nullptr;
  QPushButton* m_btnIslemler = nullptr;
  QDateEdit* m_ilk = nullptr;
  QDateEdit* m_son = nullptr;
};

// The one call of the main window: the pages in their places, for the logged-in user's kind.
TBakiyeDenetcisi* bakiyeSayfalariniKur(const PencereBaglami& baglam, const BakiyeYerleri& yerler, QWidget* pencere);

}  // namespace bakiye
