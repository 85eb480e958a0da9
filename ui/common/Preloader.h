#pragma once
// TfrmPreloader: the small "Lütfen Bekleyin..." window shown while a long step runs (the login,
// the creation of the demo database, a transfer of many orders into the ERP).
#include <QWidget>

class TfrmPreloader : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmPreloader(QWidget* parent = nullptr);
  // Shows the window centred on `center` (the screen when null) and paints it at once, since the
  // step that follows keeps the event loop busy.
  void goster(QWidget* center = nullptr);
  void gizle() { hide(); }
};
