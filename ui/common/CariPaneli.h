#pragma once
// The salesman's customer panel (pnlCari) at the left of the basket page: "Tümü", "Sepet",
// "Online", a search box with "Ara", and the customers as cards (code, name, condition code,
// balance, overdue part). A double-click on a card makes it the customer the program works for.
// Shown to salesmen only, and only with option SepetRehber_HizliCari.
#include "ui/common/RehberTurleri.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class TProgramUser;
class TProperties;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

// What the panel lists. The mode lives in the tags of the buttons "Sepet", "Online" and "Ara": at
// most one of them is 1; all 0 is "Tümü".
enum class CariListeModu { Tumu, Sepet, Online, Ara };

// The panel's statement: the customers with balance and overdue part (`vade`: option
// Vade_GecmisGun), the mode's condition, the salesman's restriction as the server wrote it
// (TProgramUser::kisitText), ordered by code. The "Ara" text is a bound pattern; the online
// condition reads the server's connection views for the database `dbFilter` (the stand-in: its
// sessions).
DinamikSorgu CariListesiSorgusu(CariListeModu mod, const QString& araMetni, int vade, const QString& dbFilter,
                                const QString& kisit);

class TCariPaneli : public QFrame {
  Q_OBJECT
 public:
  TCariPaneli(db::Connection& baglanti, TProgramUser& user, const TProperties& props, QWidget* parent = nullptr);

  // Rebuilds and opens the list in the current mode; nothing without option SepetRehber_HizliCari.
  void CariListesiYukle();
  CariListeModu mod() const;

  void btnTumuClick();
  void btnSepetClick();
  void btnOnlineClick();
  void btnAraClick();  // nothing while the box is empty
  // Loads the customer of the card, clears the account statement page, shows the lock message.
  void grdCariCellDblClick(int row);

  grid::Grid* grdCari() const { return m_grid; }
  QLineEdit* edtAra() const { return m_edtAra; }
  QString kayitBilgisi() const;  // the navigator's info text

 private:
  void modAyarla(QPushButton* secilen);
  void kayitBilgisiGuncelle();

  db::Connection& m_baglanti;
  TProgramUser& m_user;
  const TProperties& m_props;
  QPushButton *m_btnTumu, *m_btnSepet, *m_btnOnline, *m_btnAra;
  QLineEdit* m_edtAra;
  grid::Grid* m_grid;
  QLabel* m_lblKayit;
};
