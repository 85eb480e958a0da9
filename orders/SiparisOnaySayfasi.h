#pragma once
// "Sipariş Onay": sales support's queue of orders waiting to be processed. It refreshes itself
// every minute (only when the server's signature of the queue changed), keeps the selected orders
// selected across a refresh, rings when orders wait and the user is elsewhere, opens an order into
// the detail window, locks and unlocks orders, shows a failed transfer's error with its retry, and
// hands the selected rows to the list transfer.
//
// The detail window and the transfer belong to other features: the main window connects them
// through siparisAc and listeAktar.
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "orders/SiparisKuyrugu.h"

class QAction;
class QCheckBox;
class QPushButton;
class TProgramUser;
class TPropertyStore;
namespace grid {
class Grid;
}

namespace siparis {

class TSiparisOnaySayfasi : public QWidget {
  Q_OBJECT
 public:
  // `store`: where the grid remembers its layout (the session's remembered control properties).
  TSiparisOnaySayfasi(db::Connection& conn, const TProgramUser& user, TPropertyStore* store, QWidget* parent = nullptr);

  // ---- hooks the main window sets ----
  std::function<void(int siparisNo)> siparisAc;  // opens the order detail window, modally
  std::function<void()> listeAktar;              // "Netsis'e Aktar ve Yazdır" on the selected rows
  std::function<bool()> programAktif;            // the program is the active application
  std::function<bool()> kuyrukGorunur;           // the work area shows this tab
  std::function<void()> sesCal;                  // the alert sound, without waiting for it
  std::function<void(const QString& mesaj, int sayi)> uyariGoster;  // the desktop alert

  // ---- handlers ----
  // The minute timer: reads the queue again when its signature changed; errors are swallowed and
  // leave the queue as it was.
  void tmrSiparisOnayTimer();
  // Reads the queue again whatever the signature says ("Yenile", and after a change made here or
  // by the list transfer). Errors reach the caller.
  void kuyruguAc();
  void btnSiparisAcClick();
  void btnKilitleClick();
  void mnHataGosterClick();
  void mnCariKoduKopyalaClick();

  // The selected rows in the order they were selected: order number and lock value, as the list
  // transfer reads them.
  struct SeciliSatir {
    int siparisNo = 0;
    QString kilitli;
  };
  QList<SeciliSatir> seciliSatirlar() const;
  // The order numbers of the selected rows, ascending.
  QList<int> seciliSiparisNolari() const;
  // Selects the rows of these orders (those still in the queue); the first becomes the focused row.
  void siparisleriSec(const QList<int>& siparisNolari, int odakSiparisNo);
  int odakSiparisNo() const;  // 0 when no row is focused

  grid::Grid* grdSiparisOnay() const { return m_grid; }
  QPushButton* btnSiparisAc() const { return m_btnSiparisAc; }
  QPushButton* btnYenile() const { return m_btnYenile; }
  QPushButton* btnKilitle() const { return m_btnKilitle; }
  QCheckBox* chkSes() const { return m_chkSes; }
  QCheckBox* chkMesaj() const { return m_chkMesaj; }
  QCheckBox* chkKilitliGelmesin() const { return m_chkKilitliGelmesin; }
  QAction* mnHataGoster() const { return m_mnHataGoster; }
  QAction* mnNetsiseAktar() const { return m_mnNetsiseAktar; }
  QAction* mnCariKoduKopyala() const { return m_mnCariKopyala; }

  // The lock picture of the "Kilit" column.
  static QIcon kilitResmi();

 signals:
  // After every reading of the queue: rows read, and whether the alert rang.
  void kuyrukAcildi(int satir, bool uyariVerildi);

 private:
  // Reads the queue when forced or changed; true when it read.
  bool yenile(bool zorla);
  void uyariKontrol(bool degisti);
  bool satirVar() const;

  db::Connection& m_conn;
  const TProgramUser& m_user;
  grid::Grid* m_grid = nullptr;
  QPushButton *m_btnSiparisAc = nullptr, *m_btnYenile = nullptr, *m_btnKilitle = nullptr;
  QCheckBox *m_chkSes = nullptr, *m_chkMesaj = nullptr, *m_chkKilitliGelmesin = nullptr;
  QAction *m_mnHataGoster = nullptr, *m_mnNetsiseAktar = nullptr, *m_mnCariKopyala = nullptr;
  std::optional<KuyrukImzasi> m_imza;
  bool m_imzaKilitsiz = true;  // the filter the signature was read with
  bool m_imzaYok = false;      // the server has no signature procedure: asked once
};

}  // namespace siparis
