#pragma once
// The search page ("Arama"): the criteria panel with its pickers, "Bul", "Temizle", the history
// of the last searches and the view switch; the legend and currency panel; the stock list on the
// shared grid; the product information panel (F12). Its rules live in Arama.h, StokListesi.h,
// KolonAyarlari.h and SurumProfili.h; the page reads the boxes, calls them and shows the result.
#include "catalogue/Arama.h"
#include "catalogue/KolonAyarlari.h"
#include "catalogue/StokListesi.h"
#include "catalogue/SurumProfili.h"

#include <QMetaMethod>
#include <QPair>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TProgramUser;
class TProperties;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

namespace katalog {

// What the page needs from the program around it.
struct AramaSayfasiBaglami {
  db::Connection& conn;
  TProgramUser& user;
  TProperties& props;
  std::function<qint64()> aktifSaniye = [] { return qint64(0); };  // the active clock
  std::function<qint64()> loginId = [] { return qint64(0); };      // the session of the login
  std::function<void()> baglantiKontrol;  // the connection check (when ZEMTAHost is off)
  std::function<bool()> sayfaAktif = [] { return true; };  // the search page is the one shown
  std::function<void()> sayfayiAc;  // shows the search page and presses "Arama"
};

// What the user may see on the page, from the program options, the kind of user and a customer's
// permissions (worked out by the main window). The permissions win over the column settings.
struct SayfaGorunurlugu {
  bool fiyatPaneli = false;  // the product information panel after login
  bool dovizPaneli = false;
  bool excel = false;                  // "Excel'e Aktar"
  bool siparisBakiyeMenuleri = false;  // order balances per product and per customer
  bool urunSepetMenusu = false;        // "Ürün Sepet Müşteri Listesi"
  bool resim = true, muadil = true, bakiye = true;  // a customer's permissions
};

class TAramaSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit TAramaSayfasi(AramaSayfasiBaglami baglam, QWidget* parent = nullptr);
  ~TAramaSayfasi() override;

  // ---- start-up ----
  void AramaSecicileriYukle();  // the pickers
  void GetGridValues();         // the user's column settings
  // The edition profile of the firm; returns the effects this page does not own, for the
  // window around it.
  QVector<Etki> SurumProfiliUygula();
  void EkranHazirla();  // captions from the options, the currency panel, the equivalent legends
  void gorunurlukUygula(const SayfaGorunurlugu& g);

  // ---- actions ----
  void actBulExecute();
  void actTemizleExecute();
  void btnOncekiClick();
  void btnGorunumClick();
  void btnFirsatClick();
  void ackIskontoExecute();  // F12
  void focusHizliArama();
  // A search for one product's equivalents (the equivalent column, "Muadillerini Göster").
  void muadilAra(const QString& muadilKod);
  // A search for the products of one complement group (the complement window): the group's
  // number is the criterion, the server joins its products.
  void tamamlayiciAra(int grupId);
  // The supplier list closed with a brand chosen: the brand goes into the box and the search runs.
  void tedarikciSecildi(const QString& marka);
  void AlanAyarlari();  // "Alan Ayarları": the column settings window
  // The customer changed: the list is searched again for him when a criterion is filled, and
  // emptied otherwise, so that no price, discount or basket mark of the previous one stays.
  void musteriDegisti();
  // Writes the search log row of the shown result, if it is still pending. The session calls it
  // before it closes the connection; the page's destructor writes nothing.
  void gunlukYaz();

  // ---- what the page shows ----
  grid::Grid* grdArama() const { return m_grid; }
  QLineEdit* edtHizliArama() const { return m_edtHizliArama; }
  QComboBox* cmbMarka() const { return m_cmbMarka; }
  QComboBox* cmbAracMarka() const { return m_cmbAracMarka; }
  QComboBox* cmbModel() const { return m_cmbModel; }
  QComboBox* cmbAna() const { return m_cmbAna; }
  QComboBox* cmbAlt1() const { return m_cmbAlt1; }
  QComboBox* cmbAlt2() const { return m_cmbAlt2; }
  QComboBox* cmbDurum() const { return m_cmbDurum; }
  QCheckBox* chkKmp() const { return m_chkKmp; }
  QCheckBox* chkYeni() const { return m_chkYeni; }
  QPushButton* btnBul() const { return m_btnBul; }
  QPushButton* btnGorunum() const { return m_btnGorunum; }
  QGroupBox* pnlIskonto() const { return m_pnlIskonto; }
  QPlainTextEdit* memoBilgi() const { return m_memoBilgi; }
  QAction* menuItem(const QString& name) const;
  StokIpuclari& ipuclari() { return *m_ipuclari; }
  const AramaGecmisi& gecmis() const { return m_gecmis; }
  AramaKriterleri kriterler() const;
  bool resimliGorunum() const { return m_resimli; }
  const KolonAyari& kolonAyari() const { return m_ayar; }
  // A control of the page by its component name (labels, boxes, buttons, panels).
  QWidget* kontrol(const QString& name) const;

 signals:
  // Double-click or Enter on a product: the basket's add dialog takes it from here.
  void sepeteEkle(const QString& stokKodu, const QString& kaynak);
  void resimGoster(const QString& stokKodu, const QString& stokAdi);
  void muadilPenceresi(const QString& muadilKod);  // with option MuadilUygulama
  void tamamlayiciGoster(const QString& stokKodu);
  void takipListesineEkle(const QString& stokKodu);
  void stokHareketGoster(const QString& stokKodu, bool cariBazda);
  void tedarikciListesiIstendi();
  // A menu item whose window belongs to another feature ("mnSiparisBakiyeStok",
  // "mnSiparisBakiyeCari"), with the focused product.
  void menuIstegi(const QString& item, const QString& stokKodu);
  // "Ürün Sepet Müşteri Listesi" (salesmen) on the focused product.
  void urunSepetMusteriListesi(const QString& stokKodu);
  void kolonAyarlariDegisti();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Hides the menu entries nobody listens for (their windows are not in this program yet); the
  // menu does it each time it opens, the page when it is shown.
  void alicisizlariGizle();
  bool alicisiVar(const QMetaMethod& sinyal) const;
  void panelKur();
  void lejantKur();
  void listeKur();
  void bilgiPaneliKur();
  void menuKur();
  void secicileriBagla();
  void kolonlariKur();
  void profilTanimaUygula(QVector<grid::GridColumn>& kolonlar) const;
  bool profilEtkisiUygula(const Etki& e);
  void aramaYap();
  void gecmisiYukle(const AramaGecmisi::Giris& g);
  void bilgiPaneliniGuncelle();
  void satirSecildi(int row, const QString& field);
  void enterBasildi(int row);
  void dovizGoster();

  AramaSayfasiBaglami m_b;
  std::unique_ptr<StokIpuclari> m_ipuclari;
  AramaGecmisi m_gecmis;
  KolonAyari m_ayar;
  bool m_ayarOkundu = false;
  SayfaGorunurlugu m_gorunurluk;  // GetGridValues ran: the settings apply (a missing row hides)
  QVector<Etki> m_profil;
  AramaKurali m_kural = AramaKurali::Yok;
  bool m_resimli = false;
  bool m_listeAciliyor = false;
  // The log row of the shown result, written once its number of rows is known (the result ended
  // while read, or the user left it).
  std::optional<AramaGunlugu> m_bekleyenGunluk;
  QVector<QPair<QAction*, QMetaMethod>> m_alicili;  // menu entries and the signal they need heard

  QLineEdit* m_edtHizliArama;
  QComboBox *m_cmbMarka, *m_cmbAracMarka, *m_cmbModel, *m_cmbAna, *m_cmbAlt1, *m_cmbAlt2, *m_cmbDurum;
  QCheckBox *m_chkKmp, *m_chkYeni, *m_chkLDYedek;
  QLineEdit *m_edtMuadil, *m_edtTamamlayici, *m_edtOrjinalKodu, *m_edtGrupKodu;
  QPushButton *m_btnBul, *m_btnTemizle, *m_btnOnceki, *m_btnGorunum, *m_btnFirsat;
  QLabel *m_lblMarka, *m_lblEuro, *m_lblDolar;
  QWidget* m_pnlSearchNew;
  QWidget* m_pnlLejant;
  QFrame* m_grpDoviz;
  QTabWidget* m_pgcArama;
  grid::Grid* m_grid;
  QGroupBox* m_pnlIskonto;
  QPlainTextEdit* m_memoBilgi;
  QHash<QString, QLabel*> m_bilgiAlanlari;
  QTimer m_tmrBilgi;  // the information panel follows the focused row once it rests
};

}  // namespace katalog
