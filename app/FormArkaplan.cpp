#include "app/FormArkaplan.h"

#include <QGuiApplication>
#include <QScreen>

TFormArkaplan::TFormArkaplan(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormArkaplan"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setWindowOpacity(100.0 / 255.0);
}

void TFormArkaplan::goster(QWidget* ust) {
  QScreen* screen = ust && ust->screen() ? ust->screen() : QGuiApplication::primaryScreen();
  setGeometry(screen->geometry());
  show();
}
