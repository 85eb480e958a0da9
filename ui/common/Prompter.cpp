/*
 * Routes messages and yes/no questions to a replaceable prompter, and runs modal dialogs through
 * execModal. execModal brackets each exec with the modal hook and keeps a stack of the running
 * dialogs. Work queued with modallarBitince waits until that stack is empty and is then posted to
 * the event loop item by item. modallariBitir rejects the running dialogs and blocks new ones
 * until modallariSerbestBirak.
 */
#include "ui/common/Prompter.h"

#include <QPointer>
#include <QTimer>
#include <utility>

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
  // A prompter set through setPrompter wins; the function-local window prompter is made on first
  // use.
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

namespace {
QList<QPointer<QDialog>> g_calisanlar;  // dialogs in execModal, innermost last
bool g_bitiyor = false;
struct Bekleyen {
  QPointer<QObject> baglam;
  std::function<void()> f;
};
QList<Bekleyen> g_bekleyenler;

void bekleyenleriCalistir();

void sirayaKoy(const Bekleyen& b) {
  // An item whose context object was already destroyed is dropped.
  if (!b.baglam) return;
  QTimer::singleShot(0, b.baglam, [b] {
    // A dialog opened again before the loop came here: wait for it too.
    if (!g_calisanlar.isEmpty()) {
      g_bekleyenler << b;
      return;
    }
    b.f();
  });
}

void bekleyenleriCalistir() {
  // Empties the list first; each item is posted with a zero timer and, if a dialog is running
  // again by then, goes back into the list.
  const QList<Bekleyen> hepsi = std::exchange(g_bekleyenler, {});
  for (const Bekleyen& b : hepsi) sirayaKoy(b);
}
}  // namespace

int execModal(QDialog& dialog) {
  if (g_bitiyor) return QDialog::Rejected;
  // Copied so that a hook replaced while the dialog is open is still called symmetrically.
  const auto hook = g_modalHook;
  if (hook) hook(true);
  g_calisanlar << QPointer<QDialog>(&dialog);
  const int result = dialog.exec();
  g_calisanlar.removeLast();
  if (hook) hook(false);
  // Queued work is posted only when the outermost dialog has returned.
  if (g_calisanlar.isEmpty()) bekleyenleriCalistir();
  return result;
}

void modallariBitir() {
  g_bitiyor = true;
  for (const QPointer<QDialog>& d : std::as_const(g_calisanlar))
    if (d) d->reject();
}

void modallariSerbestBirak() { g_bitiyor = false; }

void modallarBitince(QObject* baglam, std::function<void()> f) {
  if (g_calisanlar.isEmpty()) {
    f();
    return;
  }
  g_bekleyenler << Bekleyen{baglam, std::move(f)};
}
