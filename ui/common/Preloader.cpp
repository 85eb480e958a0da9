/*
 * Builds a frameless, always-on-top tool window holding one bold centred label, and shows it
 * centred over a visible widget or else over the primary screen's available area.
 */
#include "ui/common/Preloader.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

TfrmPreloader::TfrmPreloader(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmPreloader"));
  setFixedSize(179, 42);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setStyleSheet(QStringLiteral("#frmPreloader { background: white; border: 1px solid #7a7a7a; }"));
  auto* layout = new QHBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("Lütfen Bekleyin..."));
  label->setAlignment(Qt::AlignCenter);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  layout->addWidget(label);
}

void TfrmPreloader::goster(QWidget* center) {
  QRect area = center && center->isVisible() ? center->frameGeometry()
                                             : QGuiApplication::primaryScreen()->availableGeometry();
  move(area.center() - rect().center());
  show();
  raise();
  repaint();
  // Paints now and handles pending events other than user input, so the window appears before the
  // blocking step starts and no click or key is handled meanwhile.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
