#pragma once
// The basket page of the main window (tabSepet): the basket grid with its scope and ticks, the
// server's totals, the order note and the shipping place, and the basket's operations. The
// rules are TSepet's; the page reads the boxes, calls it and reloads.
#include "basket/Sepet.h"
#include "basket/SiparisGonder.h"
#include "catalogue/KolonAyarlari.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
namespace grid {
class Grid;
}
namespace katalog {
class StokIpuclari;
}

namespace sepet {

struct SepetSayfasiBaglami {
  db::Connection& conn;
  const TProgramUser& user;
  const TProperties& props;
  // SiparisEkle of the main window for a basket line (origin "sepet").
  std::function<void(const QString& stokKodu)> siparisEkle;
};

// What the logged-in user sees of the page (decided after login).
struct SepetGorunurlugu {
  bool excelAktar = false;         // sales-support staff or an edition profile
  bool farkliCariyeAktar = false;  // salesmen
  QString arayinizMetni = QStringLiteral("Arayınız..");
  bool resim = true, bakiye = true;  // a customer's permissions (pictures, stock quantities)
};

class TSepetSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit TSepetSayfasi(SepetSayfasiBaglami baglam, QWidget* parent = nullptr);
  ~TSepetSayfasi() override;

  // Columns, captions, hints and menu items for the logged-in user, his column settings and the
  // program options.
  void AyarlariUygula(const SepetGorunurlugu& g);
  // Reads the user's column settings again (after "Alan Ayarları") and applies them.
  void KolonAyarlariUygula();
  // actSepetOpen: reloads the lines and the totals, keeping the focused line.
  void actSepetOpen();
  // The shipping places (start-up).
  void SevkiyatYerleriniYukle();
  // SepetDoluMu of the frame: reload, switch to "Tüm Sepet" and tell whether a line is there.
  // Any error gives false.
  bool SepetDoluMu();

  // ---- handlers ----
  void actSepetSilExecute();       // "Tüm Sepeti Sil"
  void mnSatirSilClick();          // "Satır Sil"
  void mnMiktarDegistirClick();    // "Miktar Değiştir"
  void mnCariDegistirClick();      // "Seçili Ürünleri Farklı Cariye aktar"
  void chkSepetOnayClick();        // "Tümünü Seç" / "Tümünü Boşalt"
  void rdoSepetClick();            // the scope changed
  void grdSepetCellDblClick(int row, const QString& field);
  void onayDegistir(int row);      // the tick of a line

  TSepet& sepet() { return m_sepet; }
  grid::Grid* grdSepet() const { return m_grid; }
  QCheckBox* chkSepetOnay() const { return m_chkSepetOnay; }
  QRadioButton* rdoTumSepet() const { return m_rdoTum; }
  QTextEdit* notlar() const { return m_notlar; }
  QPushButton* btnSiparisGonder() const { return m_btnSiparisGonder; }
  QAction* menuItem(const QString& name) const;
  // The total boxes by caption ("Brüt Tutar", "Genel Toplam" ...; "Karşılanabilir:" before the
  // second group's).
  QString toplamMetni(const QString& baslik) const;
  // The chosen shipping place's value (SUBE_KODU followed by DEPO_KODU) and tag.
  QString sevkiyatYeri() const;
  int sevkiyatDepo() const;
  // What "Sipariş Gönder" reads of the page: totals, scope, note and shipping place.
  SepetDurumu sepetDurumu() const;
  // After a saved order: the note is cleared and the basket reloaded.
  void siparisKaydedildi();

 signals:
  void muadilGoster(const QString& muadilKod);
  void resimGoster(const QString& stokKodu, const QString& stokAdi);
  void siparisGonder();

 private:
  void gorunumuKur();
  void kolonlariKur();
  void toplamlariGoster();
  QLineEdit* toplamKutusu(QGroupBox* grup, const QString& baslik);

  SepetSayfasiBaglami m_b;
  TSepet m_sepet;
  std::unique_ptr<katalog::StokIpuclari> m_ipuclari;
  SepetGorunurlugu m_gorunurluk;
  std::optional<katalog::KolonAyari> m_kolonAyari;  // read after login
  grid::Grid* m_grid = nullptr;
  QCheckBox* m_chkSepetOnay = nullptr;
  QRadioButton *m_rdoKullanici = nullptr, *m_rdoTum = nullptr;
  QTextEdit* m_notlar = nullptr;
  QGroupBox* m_grpSevkiyat = nullptr;
  QButtonGroup* m_sevkiyat = nullptr;
  QGroupBox *m_grpToplam = nullptr, *m_grpKarsilanabilir = nullptr;
  QHash<QString, QLineEdit*> m_toplamlar;
  QPushButton *m_btnSiparisGonder = nullptr, *m_btnTumSepetiSil = nullptr;
  QHash<QString, QAction*> m_menu;
};

}  // namespace sepet
