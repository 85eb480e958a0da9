#pragma once
// TfrmResim (caption "Stok Resim"): the stored pictures of a product, one page each; opened from
// a list it steps through that list's rows with "Geri" and "İleri".
#include <QDialog>
#include <QImage>
#include <QPointer>

class QLineEdit;
class QPushButton;
class QTabWidget;
namespace db {
class Connection;
}
namespace grid {
class Grid;
}

// The picture in `bilgi` read by its format ("BMP", "JPG", "PNG", "GIF"). A null image for any
// other format, for bytes that are not a picture of that format, and for a picture too large to
// show (more than kResimEnBuyukBayt bytes or kResimEnBuyukPiksel pixels).
inline constexpr qint64 kResimEnBuyukBayt = 32LL * 1024 * 1024;
inline constexpr qint64 kResimEnBuyukPiksel = 40LL * 1000 * 1000;
QImage resimCoz(const QString& uzanti, const QByteArray& bilgi);

class TfrmResim : public QDialog {
  Q_OBJECT
 public:
  // `fquery`: the list to step through (its focused row moves along); null for a single product.
  TfrmResim(db::Connection& conn, const QString& sStok, const QString& sIsim, grid::Grid* fquery = nullptr,
            QWidget* parent = nullptr);

  void FormShow();
  void btnGeriClick();
  void btnIleriClick();

  QLineEdit *edtStokKodu, *edtStokAdi;
  QTabWidget* pgcResim;
  QPushButton *btnGeri, *btnIleri, *btnTamam;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void resimleriYukle();
  void adim(int yon);

  db::Connection& m_conn;
  QPointer<grid::Grid> m_liste;
  bool m_gosterildi = false;
};
