#pragma once
// TfrmTedarikci "Tedarikçi Listesi": a full-screen board of the catalogue's supplier brands. A
// letter key moves to the first brand beginning with it; a click chooses the brand (markaSecildi)
// and closes; Escape closes without a choice.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
namespace db {
class Connection;
}

// Every supplier brand of the catalogue once, in alphabetical order. Throws db::DbError.
QStringList TedarikciMarkalari(db::Connection& conn);

class TfrmTedarikci : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTedarikci(db::Connection& conn, QWidget* parent = nullptr);

  void FormShow();  // loads the brands (once)
  // Focuses the first brand beginning with `harf`; false (focus kept) when none does.
  bool HarfeGit(QChar harf);
  void grdTedarikciClick(QListWidgetItem* item);

  QString secilenMarka() const { return m_secilen; }
  QString odaktakiMarka() const;
  QListWidget* grdTedarikci;

 signals:
  void markaSecildi(const QString& marka);

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void kartlariYerlestir();
  db::Connection& m_conn;
  QString m_secilen;
  bool m_yuklendi = false;
};
