#pragma once
// Joins the invoice detail, the visits and collections, the due-date calculator and the card
// receipt to the main window: the window hands over the places they live in, this wires them.
#include "account/Yaslandirma.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QTabWidget;
class TCariHareketSayfasi;
class TProgramUser;
class TProperties;
class TTahsilatSayfalari;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

struct FaturaTahsilatYerleri {
  TCariHareketSayfasi* cariHareket = nullptr;  // its invoice rows open the invoice detail
  grid::Grid* grdPosMakbuz = nullptr;          // "Pos Makbuzları": the receipt of a payment
  QTabWidget* pgcPlasiyer = nullptr;           // gets "Tahsilat Listesi" and "Tahsilat ve İade Analizi"
  QAbstractButton* btnVade = nullptr;          // "Ortalama Vade Hesabı"
  std::function<QStringList()> plasiyerKodlari;  // the salesman codes read after login
};

class TFaturaTahsilatDenetcisi : public QObject {
  Q_OBJECT
 public:
  TFaturaTahsilatDenetcisi(db::Connection& conn, TProgramUser& user, const TProperties& props,
                           const FaturaTahsilatYerleri& yerler, QObject* parent = nullptr);

  RaporGosterici raporGoster;  // the receipt's preview (tests replace it)

  // The receipt of the receipts list's row `satir`; nothing on an empty list.
  void MakbuzYazdir(int satir);
  void mmPosMakbuzClick();  // "Sanal Pos Makbuz": the focused row
  // "Ortalama Vade Hesabı": the calculator, modal.
  void btnVadeClick();

  TTahsilatSayfalari* tahsilat() const { return m_tahsilat; }

 private:
  db::Connection& m_conn;
  TProgramUser& m_user;
  const TProperties& m_props;
  FaturaTahsilatYerleri m_y;
  TTahsilatSayfalari* m_tahsilat = nullptr;
};
