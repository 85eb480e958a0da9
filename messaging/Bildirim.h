#pragma once
// TfrmBildirim: the notification window, borderless and on top, with a text on the firm's
// background or a picture. A click anywhere closes it.
#include <QDialog>
#include <QPixmap>

class QLabel;
class QFrame;

class TfrmBildirim : public QDialog {
  Q_OBJECT
 public:
  // `company` is the (invisible) caption, `mesajBaslik` the red label's text.
  TfrmBildirim(const QString& company, const QString& mesajBaslik, QWidget* parent = nullptr);

  QString fTip, fMesaj, fYeri, fIslem;
  int finckeyno = 0;
  // The picture of an "R" message (PNG bytes); empty or unreadable gives an empty 408 x 371 window.
  QByteArray resim;

  // Lays the window out from the fields (the show handler); called by showEvent.
  void FormShow();

  QLabel* lblMesaj() const { return m_lblMesaj; }
  QLabel* imgResim() const { return m_imgResim; }
  QFrame* pnlMesaj() const { return m_pnlMesaj; }

 protected:
  void showEvent(QShowEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QFrame* m_pnlMesaj;
  QLabel* m_lblBaslik;
  QLabel* m_lblMesaj;
  QLabel* m_imgResim;
  bool m_duzenlendi = false;
};
