#pragma once
// Every user message and yes/no question of the program passes through MesajGoster and
// OnayAl, which hand it to the current prompter: normally the one that shows the modal
// windows, in tests a scripted one that records and answers (ScriptedPrompter.h).
#include <QString>
#include <functional>

class QDialog;
class QObject;

// Icon kinds of MesajGoster.
enum MesajTuru { mtOlumlu = 0, mtDikkat = 1, mtUyari = 2 };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Shows a message with the picture of `kind` (0 positive, 1 attention, 2 warning, other
  // kinds none); `caption` is the window title, empty for the usual one.
  virtual void message(const QString& text, int kind, const QString& caption) = 0;
  // Asks a yes/no question; true only for "Evet".
  virtual bool confirm(const QString& text) = 0;
};

// The prompter that shows TfrmUyari and TfrmSorgu modally over the active window.
class WindowPrompter : public Prompter {
 public:
  void message(const QString& text, int kind, const QString& caption) override;
  bool confirm(const QString& text) override;
};

// The current prompter (the window prompter unless one was set).
Prompter& prompter();
// Makes `p` the current prompter (nullptr: the window prompter again); returns the previous
// one as it was set (nullptr when it was the window prompter). The caller keeps ownership.
Prompter* setPrompter(Prompter* p);

void MesajGoster(const QString& text, int kind);
void MesajGoster(const QString& text, int kind, const QString& caption);
bool OnayAl(const QString& text);

// Called with true just before any modal dialog of the program opens and with false after it
// closed (the main window darkens the screen behind modal dialogs). Empty: nothing is called.
void setModalHook(std::function<void(bool shown)> hook);
// Runs a dialog modally with the modal hook around it; returns the dialog's result. While the
// program is ending (modallariBitir) it returns QDialog::Rejected without showing the dialog.
int execModal(QDialog& dialog);
// The program is ending: every dialog running through execModal is rejected (each exec returns
// once control reaches its loop again), and no further one opens until modallariSerbestBirak().
void modallariBitir();
void modallariSerbestBirak();
// Runs `f` at once when no dialog runs through execModal; otherwise (in the context of `baglam`)
// from the event loop once the last of them returned, so that nothing a running dialog belongs to
// is freed under it.
void modallarBitince(QObject* baglam, std::function<void()> f);
