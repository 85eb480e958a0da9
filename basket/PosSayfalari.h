#pragma once
// The card payments as the staff and the customers see them: the notice of a new payment
// (TimerPos), the customer's receipts list "Pos Makbuzları" and the salesman's "Sanal POS
// Raporu".
#include "ui/common/ListPage.h"

#include <QDate>
#include <optional>

class QDateEdit;
class QPushButton;

namespace sepet {

// A new card payment for the notice: column 0 + " " + column 1, and the amount as
// "###,##0.00" followed by " TL Ödeme".
struct PosBildirimi {
  QString mesaj;
  QString tutar;
};
// Runs ap_PosMessage; nothing when no new payment came. Errors reach the caller.
std::optional<PosBildirimi> PosMesajiAl(db::Connection& conn);

// "Pos Makbuzları": ap_BankaMakbuz of the current customer, focused on the last payment. A list
// page; the subclass only carries the signal of its double click.
class TPosMakbuzSayfasi : public ListPage {
  Q_OBJECT
 public:
  explicit TPosMakbuzSayfasi(QWidget* parent = nullptr);
  void yukle(db::Connection& conn, const QString& cariKod);
  grid::Grid* grdPosMakbuz() const { return grid(); }

 signals:
  // A double click on a payment (the receipt of that payment is printed by its owner).
  void makbuzIstendi(int satir);

 private:
  QString m_cariKod;
};

// "Sanal POS Raporu" of the salesman page: the card payments between "Başlangıç" and "Bitiş". A
// list page with its two date boxes; the owner wires "Getir" to getir() with the salesman.
class TSanalPosRaporu : public ListPage {
  Q_OBJECT
 public:
  explicit TSanalPosRaporu(QWidget* parent = nullptr);
  // "Getir": the salesman's code restricts the list when it is not empty.
  void getir(db::Connection& conn, const QString& plasiyerKodu);
  QDateEdit* baslangic() const { return m_bas; }
  QDateEdit* bitis() const { return m_bit; }
  QPushButton* btnGetir() const { return button(); }

 private:
  QDateEdit *m_bas = nullptr, *m_bit = nullptr;
  QString m_plasiyerKodu;
};

}  // namespace sepet
