/*
 * Checks how messages and questions reach the user through MesajGoster and OnayAl. While a
 * ScriptedPrompter exists, it receives these calls. It records each message with its kind and
 * caption, and answers questions from a queue; when the queue is empty it answers false and lists
 * the question as unexpected. Nested ScriptedPrompter objects stack, so the inner one captures
 * until it is destroyed and then the outer one takes over again. With no ScriptedPrompter, the
 * real modal windows open, so onModalWindow acts on them from a zero-delay timer that runs inside
 * the dialog's own event loop. TfrmUyari's pictures and copy button, and the hook called around
 * the message window, are checked directly.
 */
#include "ui/common/Prompter.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/Sorgu.h"
#include "ui/common/Uyari.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedPrompterTest, RecordsMessagesAndAnswersFromTheQueue) {
  ScriptedPrompter p;
  // Answers are used in order: the first OnayAl gets true and the second gets false, which leaves
  // pendingAnswers at zero.
  p.answers({true, false});
  MesajGoster("kaydedildi", 0);
  EXPECT_TRUE(OnayAl("silinsin mi, eminmisiniz"));
  EXPECT_FALSE(OnayAl("aktarılsın mı, eminmisiniz"));
  // The third argument becomes the entry's caption, and kind 2 is recorded next to the first
  // message's kind 0.
  MesajGoster("Hata : bağlantı yok", 2, "Hata");
  EXPECT_EQ(p.messages(), QStringList({"kaydedildi", "Hata : bağlantı yok"}));
  EXPECT_EQ(p.messageKinds(), QList<int>({0, 2}));
  EXPECT_EQ(p.entries().last().caption, "Hata");
  // Questions are counted apart from messages, so messages() holds only the two MesajGoster texts.
  EXPECT_EQ(p.questions().size(), 2);
  EXPECT_EQ(p.pendingAnswers(), 0);
  EXPECT_TRUE(p.unexpectedQuestions().isEmpty());
}

TEST(ScriptedPrompterTest, QuestionWithoutAnswerIsNoAndRecordedAsUnexpected) {
  ScriptedPrompter p;
  // With no scripted answer the prompter returns false instead of waiting, and it keeps the
  // question text for the test to check.
  EXPECT_FALSE(OnayAl("çıkılsın mı"));
  EXPECT_EQ(p.unexpectedQuestions(), QStringList({QString::fromUtf8("çıkılsın mı")}));
}

TEST(ScriptedPrompterTest, PutsThePreviousPrompterBack) {
  ScriptedPrompter outer;
  {
    // While inner lives it takes the calls instead of outer; its destructor puts outer back, as
    // the message after the block shows.
    ScriptedPrompter inner;
    MesajGoster("iç", 1);
    EXPECT_EQ(inner.messages().size(), 1);
  }
  MesajGoster("dış", 1);
  EXPECT_EQ(outer.messages(), QStringList({QString::fromUtf8("dış")}));
}

// Runs `act` on the modal window once it is open, from inside its event loop.
void onModalWindow(std::function<void(QWidget*)> act) {
  // A zero timeout fires only when control returns to an event loop, here the one run by the modal
  // dialog that the blocking call after this opens, so the window exists by then.
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      // Reports a failure instead of passing a null widget to act when the timer fired with no
      // dialog open.
      ADD_FAILURE() << "no modal window open";
      return;
    }
    act(w);
  });
}

// Each case closes the real confirmation dialog in a different way; only the btnEvet button and
// Return, which triggers the default button, make OnayAl return true.
TEST(SorguTest, OnlyEvetConfirms) {
  const struct {
    const char* how;
    std::function<void(QWidget*)> act;
    bool expected;
  } cases[] = {
      {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
      {"close box", [](QWidget* w) { w->close(); }, false},
      {"Hayır", [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("btnHayir"), Qt::LeftButton); }, false},
      {"Evet", [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("btnEvet"), Qt::LeftButton); }, true},
      {"Enter (Evet is the default)", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, true},
  };
  for (const auto& c : cases) {
    QString shown;
    onModalWindow([&](QWidget* w) {
      // The title and lblMesaj text are taken before act closes the window.
      shown = w->windowTitle() + "|" + w->findChild<QLabel*>("lblMesaj")->text();
      c.act(w);
    });
    // OnayAl blocks in the dialog's loop until the timer callback closes it, then returns the
    // choice.
    EXPECT_EQ(OnayAl("Sepet silinsin mi, eminmisiniz"), c.expected) << c.how;
    EXPECT_EQ(shown, "Onay|Sepet silinsin mi, eminmisiniz") << c.how;
  }
}

TEST(UyariTest, ShowsThePictureOfTheKind) {
  const struct {
    int kind;
    const char* picture;
  } cases[] = {{0, "imgOlumlu"}, {1, "imgDikkat"}, {2, "imgUyari"}, {7, ""}};
  for (const auto& c : cases) {
    TfrmUyari frm;
    frm.setMesaj("Kayıt bulunamadı", c.kind);
    // For a known kind exactly one label is visible: the one whose name equals c.picture.
    for (const char* name : {"imgOlumlu", "imgDikkat", "imgUyari"})
      EXPECT_EQ(!frm.findChild<QLabel*>(name)->isHidden(), qstrcmp(name, c.picture) == 0) << c.kind << " " << name;
  }
}

TEST(UyariTest, CopyButtonPutsTheMessageOnTheClipboard) {
  TfrmUyari frm;
  frm.setMesaj(QString::fromUtf8("Sipariş no: 12345"), 0);
  // Clearing first makes sure the text read below was put there by the button.
  QApplication::clipboard()->clear();
  frm.findChild<QToolButton*>("btnCopy")->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Sipariş no: 12345"));
}

TEST(ModalHookTest, RunsAroundTheMessageWindow) {
  QList<bool> calls;
  // The hook gets true before the window shows and false after it closes.
  setModalHook([&](bool shown) { calls << shown; });
  bool hookRanBeforeShow = false;
  onModalWindow([&](QWidget* w) {
    // This runs inside the dialog's loop, so by now only the opening call may have been recorded.
    hookRanBeforeShow = calls == QList<bool>({true});
    QTest::keyClick(w, Qt::Key_Return);  // "Tamam"
  });
  MesajGoster("Tamamlandı", 0);
  // Removing the hook stops later windows from calling a lambda that refers to calls, which ends
  // with this test.
  setModalHook({});
  EXPECT_TRUE(hookRanBeforeShow);
  EXPECT_EQ(calls, QList<bool>({true, false}));
}

}  // namespace
