#pragma once
// The salesman page's "Tahsilat Listesi" (the visits and collections of a date range, with the
// visit window) and "Tahsilat ve İade Analizi" (collections and returns against the sales of a
// range of salesmen).
#include <QDate>
#include <QObject>
#include <functional>

class ListPage;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTabWidget;
class TProgramUser;
class TProperties;
namespace db {
class Connection;
}

class TTahsilatSayfalari : public QObject {
  Q_OBJECT
 public:
  // Adds both tabs to the salesman page `pgcPlasiyer`.
  TTahsilatSayfalari(db::Connection& conn, TProgramUser& user, const TProperties& props, QTabWidget* pgcPlasiyer,
                     QObject* parent = nullptr);

  // The visit window for a customer and a day (modal); tests replace it.
  std::function<void(const QString& cariKod, const QString& cariIsim, const QDate& gun)> tahsilatAc;

  // ---- handlers ----
  void btnTahsilatGetirClick();
  void btnTahsilatKayitClick();
  void grdUListesiViewDblClick(int row);
  void btnTahsilatAnaliziClick();
  // The salesman choosers of the analysis (the codes read after login).
  void plasiyerleriDoldur(const QStringList& kodlar);

  ListPage* tahsilListesi() const { return m_liste; }
  ListPage* analiz() const { return m_analiz; }
  QDateEdit* dtBaslangic() const { return m_bas; }
  QDateEdit* dtBitis() const { return m_bit; }
  QComboBox* cmbPlsBaslangic() const { return m_plsBas; }
  QComboBox* cmbPlsBitis() const { return m_plsBit; }

 private:
  db::Connection& m_conn;
  TProgramUser& m_user;
  const TProperties& m_props;
  ListPage *m_liste, *m_analiz;
  QDateEdit *m_bas, *m_bit;
  QComboBox *m_plsBas, *m_plsBit;
  bool m_listeYuklu = false;
};
