#pragma once
// The lists and analyses of the stock, salesman and sales-support pages. Every list is a
// ListPage declaration (statement, parameters from the range boxes and the user context,
// columns, footer, guard, detail level, chart); this class declares them, puts them on the
// pages the main window hands over, and wires the double-clicks and Enter of the product lists
// to the main window's hooks.
//
// The main window makes one after the data module is there and calls girisSonrasi() once the
// user is known:
//   m_raporlar = new TRaporSayfalari(conn, *m_user, RaporSekmeleriOf(ui), this);
//   m_raporlar->sepeteEkle = [this](const QString& kod) { SiparisEkle(kod, "liste"); };
#include "ui/common/ListPage.h"

#include <QHash>
#include <QObject>
#include <functional>

class QComboBox;
class QDateEdit;
class QSpinBox;
class QTabWidget;
class TProgramUser;
namespace db {
class Connection;
}

struct RaporSekmeleri {
  QTabWidget* pgcStok = nullptr;
  QWidget* tabBugunGiren = nullptr;  // "Bugün Çıkanlar" is added after it
  QWidget* tabEnCokSatan = nullptr;
  QWidget* tabMarkaSatis = nullptr;
  QWidget* tabAlinanUrunler = nullptr;
  QTabWidget* pgcPlasiyer = nullptr;
  QWidget* tabPlasiyerSiparisAnaliz = nullptr;  // the rest of the salesman's lists follow it
  QTabWidget* pgcSatisDestek = nullptr;         // the sales-support lists are added at its end
};

// What the main window decides after the login.
struct RaporGorunurluk {
  bool stokListeleriExcel = false;  // "Excel'e Aktar" of the stock page's lists
  bool bugunGirenBakiye = false;    // the "Bakiye" column of today's arrivals
};

class TRaporSayfalari : public QObject {
  Q_OBJECT
 public:
  TRaporSayfalari(db::Connection& conn, TProgramUser& user, const RaporSekmeleri& sekmeler, QObject* parent = nullptr);

  // ---- hooks of the main window ----
  std::function<void(const QString& stokKodu)> sepeteEkle;    // SiparisEkle(kod, "liste")
  // The picture viewer, stepping through `liste` (the list it was opened from).
  std::function<void(const QString& stokKodu, grid::Grid* liste)> resimGoster;
  std::function<void(const QString& stokKodu)> muadilGoster;  // the equivalents dialog
  // The invoice detail window of a bonus row: document number, customer, day and customer name.
  // Until it is set the bonus lists' double-click does nothing and their menu item "Faturayı Aç"
  // stays hidden.
  using FaturaAcici = std::function<void(const QString& belgeNo, const QString& cariKod, const QDate& tarih,
                                         const QString& cariIsim)>;
  FaturaAcici faturaAc;
  std::function<void(bool)> bekle;  // the wait window

  // After the login: default ranges, the salesman choosers, the visibility of the menus and
  // columns that depend on the user.
  void girisSonrasi(const RaporGorunurluk& g, const QStringList& plasiyerKodlari);
  // The invoice window arrived: the bonus rows open it.
  void faturaPenceresiHazir(FaturaAcici ac);

  // A list by its grid's name ("grdBugunGiren" ...); null when there is none.
  ListPage* liste(const QString& name) const { return m_listeler.value(name); }
  QList<ListPage*> listeler() const { return m_listeler.values(); }
  QDateEdit* tarihKutusu(const QString& name) const { return m_tarihler.value(name); }
  QSpinBox* gunKutusu(const QString& name) const { return m_gunler.value(name); }
  QComboBox* secici(const QString& name) const { return m_seciciler.value(name); }

  // The double-click of a product list (picture column: the picture; equivalents column: the
  // equivalents; anything else: the basket) and its Enter key.
  void urunCiftTiklama(ListPage* liste, int row, const QString& field);
  void urunEnter(ListPage* liste, int row);
  void primCiftTiklama(ListPage* liste, int row);

 private:
  ListPage* ekle(QWidget* tab, ListPageSpec spec);
  // Range boxes, made before their list and put on its toolbar (before its button) by ekle().
  QDateEdit* tarih(const QString& name, const QString& etiket);
  QSpinBox* gun(const QString& name, const QString& etiket, int varsayilan);
  QComboBox* ay(const QString& name, const QString& etiket, int varsayilan);
  QComboBox* plasiyerSecici(const QString& name);
  void urunListesi(ListPage* liste, bool enter, bool muadil);
  void primListesi(ListPage* liste);
  void araliklariSifirla();

  db::Connection& m_conn;
  TProgramUser& m_user;
  RaporSekmeleri m_s;
  QHash<QString, ListPage*> m_listeler;
  QHash<QString, QDateEdit*> m_tarihler;
  QHash<QString, QSpinBox*> m_gunler;
  QHash<QString, QComboBox*> m_seciciler;
  QList<QAction*> m_faturaMenuleri;
  QVector<QPair<QString, QWidget*>> m_bekleyen;
};
