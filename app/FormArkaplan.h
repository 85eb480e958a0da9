#pragma once
// TFormArkaplan: a black, partly transparent window over the whole screen, shown behind modal
// dialogs while the option EkrarKarartma is set, so the dialog stands out.
#include <QWidget>

class TFormArkaplan : public QWidget {
  Q_OBJECT
 public:
  explicit TFormArkaplan(QWidget* parent = nullptr);
  // Covers the screen of `ust` (the primary screen when null) and shows itself.
  void goster(QWidget* ust = nullptr);
};
