#pragma once
// The web pages of the work area: campaigns and announcements, the web catalogue, the catalogue
// list with its viewer, and the salesmen's notices. The embedded browser is made on first use
// (and the shared browser cache is cleared once then); a page address is opened only when it is
// an http or https address.
#include "ui/common/ListPage.h"

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;
class QWebEngineView;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

class TWebSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit TWebSayfasi(QWidget* parent = nullptr);
  // Opens `adres` (a setting or a server value). An address that is not http/https is not opened;
  // the page says so instead.
  void ac(const QString& adres);
  // "Sayfayı Yenile": loads the current page again.
  void btnRefreshClick();
  QUrl adres() const { return m_adres; }
  int yuklemeSayisi() const { return m_yukleme; }
  QPushButton* btnRefresh() const { return m_btnRefresh; }
  QString durum() const;

  // Tests run without the browser engine: the pages keep their addresses and count their loads.
  static void setTarayiciKullan(bool kullan);

 private:
  QWebEngineView* tarayici();
  QPushButton* m_btnRefresh;
  QLabel* m_lblDurum;
  QWebEngineView* m_view = nullptr;
  QUrl m_adres;
  int m_yukleme = 0;
};

// tabKatalog: the list of catalogues ("Katalog Adresleri", a list page) and the viewer on the
// right, which a double click on a catalogue opens.
class TKatalogSayfasi : public QWidget {
  Q_OBJECT
 public:
  explicit TKatalogSayfasi(QWidget* parent = nullptr);
  void yukle(db::Connection& conn);  // "EXEC ap_KatalogListesi"
  void view_kataloglarDblClick(int row);
  grid::Grid* grdKataloglar() const { return m_liste->grid(); }
  TWebSayfasi* goruntuleyici() const { return m_web; }

 private:
  ListPage* m_liste;
  TWebSayfasi* m_web;
};

// tabPlasiyerBildirim: "Başlık" and "Açıklama" of the notices, reloaded at each showing.
class TPlasiyerBildirimSayfasi : public ListPage {
  Q_OBJECT
 public:
  explicit TPlasiyerBildirimSayfasi(QWidget* parent = nullptr);
  void yukle(db::Connection& conn) { load(conn); }  // "EXEC ap_PlasiyerBildirim"
  grid::Grid* grdBildirim() const { return grid(); }
};
