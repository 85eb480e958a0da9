#pragma once
// TFormArkaplan: a black, partly transparent layer over the main window, shown behind modal
// dialogs while the option EkrarKarartma is set, so the dialog stands out. It is a layer of the
// main window rather than a window of its own: a separate translucent window needs a compositing
// window manager, and some window managers stack it over the very dialog it should stand behind.
#include <QWidget>

class TFormArkaplan : public QWidget {
  Q_OBJECT
 public:
  // `ust`: the window to darken (the main window, which fills the screen).
  explicit TFormArkaplan(QWidget* ust);
  // Covers the window and shows itself.
  void goster();

  static constexpr int kAlfa = 100;  // of 255

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
