#include "ui/common/Prompter.h"

#include "ui/common/Sorgu.h"
#include "ui/common/Uyari.h"

#include <QApplication>

namespace {

Prompter* g_current = nullptr;
std::function<void(bool)> g_modalHook;

// Dialogs are centred on the window the user works in.
QWidget* dialogParent() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

}  // namespace

void WindowPrompter::message(const QString& text, int kind, const QString& caption) {
  TfrmUyari frm(dialogParent());
  frm.setMesaj(text, kind);
  if (!caption.isEmpty()) frm.setWindowTitle(caption);
  execModal(frm);
}

bool WindowPrompter::confirm(const QString& text) {
  TfrmSorgu frm(dialogParent());
  frm.setMesaj(text);
  return execModal(frm) == QDialog::Accepted;
}

Prompter& prompter() {
  static WindowPrompter windows;
  return g_current ? *g_current : windows;
}

Prompter* setPrompter(Prompter* p) {
  Prompter* previous = g_current;
  g_current = p;
  return previous;
}

void MesajGoster(const QString& text, int kind) { prompter().message(text, kind, QString()); }

void MesajGoster(const QString& text, int kind, const QString& caption) {
  prompter().message(text, kind, caption);
}

bool OnayAl(const QString& text) { return prompter().confirm(text); }

void setModalHook(std::function<void(bool shown)> hook) { g_modalHook = std::move(hook); }

int execModal(QDialog& dialog) {
  // Copied so that a hook replaced while the dialog is open is still called symmetrically.
  const auto hook = g_modalHook;
  if (hook) hook(true);
  const int result = dialog.exec();
  if (hook) hook(false);
  return result;
}
