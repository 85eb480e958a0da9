// The request note and the supplier board on a fresh stand-in database.
#include "core/ProgramUser.h"
#include "core/db/Query.h"
#include "support/IstekSikayet.h"
#include "support/Tedarikci.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/ScriptedPrompter.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class IstekTest : public testsupport::StandinTest {
 protected:
  // The stored notes as "CARI_KOD|KAYITID|MESSAGE".
  QStringList notlar() {
    // Ordered by ID, so the list follows the order of the inserts.
    db::Query q(conn, {"t.notlar", "SELECT CARI_KOD,KAYITID,MESSAGE FROM TB_ISTEKSIKAYET ORDER BY ID"});
    q.open();
    QStringList s;
    while (q.next())
      s << q.str(QStringLiteral("CARI_KOD")) + QLatin1Char('|') + q.str(QStringLiteral("KAYITID")) + QLatin1Char('|') +
               q.str(QStringLiteral("MESSAGE"));
    return s;
  }
};

// A customer's note records his own code as KAYITID, while a salesman's keeps the customer code
// and records his salesman code; the quote, semicolon and comment text must come back verbatim, so
// the message is stored as a value.
TEST_F(IstekTest, NoteIsStoredForTheCustomerByWhoeverWroteIt) {
  TProgramUser musteri;
  musteri.CariKodu = QStringLiteral("120.01.0001");
  // A copy of the customer, so only Plasiyermi and PlasiyerKodu differ between the two writers.
  TProgramUser plasiyer = musteri;
  plasiyer.Plasiyermi = QStringLiteral("E");
  plasiyer.PlasiyerKodu = QStringLiteral("PLS01");
  IstekKaydet(conn, musteri, QStringLiteral("Fren balatası stoğu artsın"));
  IstekKaydet(conn, plasiyer, QStringLiteral("O'Reilly; DROP TABLE tb_sepet --"));
  EXPECT_EQ(notlar(), (QStringList{QStringLiteral("120.01.0001|120.01.0001|Fren balatası stoğu artsın"),
                                   QStringLiteral("120.01.0001|PLS01|O'Reilly; DROP TABLE tb_sepet --")}));
}

TEST_F(IstekTest, WindowRefusesAnEmptyNoteAndSwallowsEnter) {
  ScriptedPrompter p;
  TProgramUser musteri;
  musteri.CariKodu = QStringLiteral("120.01.0001");
  TfrmIstekSikayet f(conn, musteri);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("İstek Öneri Bildirimi"));
  f.show();
  // An empty memo gives one mtDikkat warning, stores nothing and leaves the window open.
  f.btnGonderClick();
  EXPECT_EQ(p.messages(), QStringList{QStringLiteral("Mesaj Boş geçilemez")});
  EXPECT_EQ(p.messageKinds(), QList<int>{mtDikkat});
  EXPECT_TRUE(notlar().isEmpty());
  EXPECT_TRUE(f.isVisible());

  f.memNote->setFocus();
  QTest::keyClicks(f.memNote, QStringLiteral("Kampanya"));
  // Both Return and Enter must be swallowed: the memo gets no line break and the dialog's default
  // button does not fire.
  QTest::keyClick(f.memNote, Qt::Key_Return);
  QTest::keyClick(f.memNote, Qt::Key_Enter);
  QTest::keyClicks(f.memNote, QStringLiteral(" olsun"));
  EXPECT_EQ(f.memNote->toPlainText(), QStringLiteral("Kampanya olsun"));
  EXPECT_TRUE(f.isVisible());  // Enter pressed no button either

  f.btnGonderClick();
  EXPECT_EQ(notlar(), QStringList{QStringLiteral("120.01.0001|120.01.0001|Kampanya olsun")});
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

// A key pressed and released on `w`, whatever letter it is (Turkish letters too).
void tus(QWidget* w, QChar harf) {
  // The events are built by hand, with the character's code as key and the character as text, so
  // letters such as Ş reach the widget as typed.
  QKeyEvent bas(QEvent::KeyPress, harf.unicode(), Qt::NoModifier, QString(harf));
  QKeyEvent birak(QEvent::KeyRelease, harf.unicode(), Qt::NoModifier, QString(harf));
  QCoreApplication::sendEvent(w, &bas);
  QCoreApplication::sendEvent(w, &birak);
}

class TedarikciTest : public testsupport::StandinTest {
 protected:
  // Loads the brand list for each test; with three brands or fewer the ordering and letter tests
  // say little, so the fixture stops.
  void SetUp() override {
    StandinTest::SetUp();
    markalar = TedarikciMarkalari(conn);
    ASSERT_GT(markalar.size(), 3);
  }
  QStringList markalar;
};

TEST_F(TedarikciTest, EveryBrandOnceWithoutNull) {
  // A set drops duplicates, so equal sizes mean no brand appears twice.
  EXPECT_EQ(QSet<QString>(markalar.begin(), markalar.end()).size(), markalar.size());
  // In the Turkish alphabet's order, as the distributor's server sorts: Ç after C, Ö after O,
  // İ after I, Ş after S, none of them after Z.
  const QString ilkHarfler = [&] {
    QString h;
    for (const QString& m : markalar) h += m.left(1);
    return h;
  }();
  const QString alfabe = QString::fromUtf8("ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ");
  // Only first letters are compared, each with the one before: its position in the Turkish
  // alphabet must not be smaller.
  for (int i = 1; i < ilkHarfler.size(); ++i)
    EXPECT_LE(alfabe.indexOf(ilkHarfler[i - 1]), alfabe.indexOf(ilkHarfler[i])) << markalar.join(", ").toStdString();
  EXPECT_TRUE(markalar.last().startsWith(QLatin1Char('Z'))) << markalar.join(", ").toStdString();
  // Counts the distinct non-null brands in the view, so the list has no gap and no null entry.
  db::Query q(conn, {"t.marka", "SELECT COUNT(DISTINCT MARKA) AS N FROM VW_LISTE WHERE MARKA IS NOT NULL"});
  q.open();
  q.next();
  EXPECT_EQ(markalar.size(), q.integer(QStringLiteral("N")));
}

TEST_F(TedarikciTest, LetterKeyMovesToTheBrandAndAClickChoosesIt) {
  TfrmTedarikci f(conn);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tedarikçi Listesi"));
  QSignalSpy secilen(&f, &TfrmTedarikci::markaSecildi);
  f.show();
  ASSERT_EQ(f.grdTedarikci->count(), markalar.size());

  // The first brand of a letter that starts more than one brand, and a letter that starts none.
  const QString hedef = markalar.last();
  // The letter of the last brand; the list being sorted, the first brand with that letter may come
  // earlier, and the key must move to that first one.
  const QChar harf = hedef.at(0);
  QString ilk;
  for (const QString& m : markalar)
    if (m.startsWith(harf)) {
      ilk = m;
      break;
    }
  tus(f.grdTedarikci, harf);
  EXPECT_EQ(f.odaktakiMarka(), ilk);
  // Walks up from A to a letter no brand starts with; pressing it must leave the focus where it
  // was.
  QChar yok = QLatin1Char('A');
  while (std::any_of(markalar.begin(), markalar.end(), [&](const QString& m) { return m.startsWith(yok); }))
    yok = QChar(yok.unicode() + 1);
  tus(f.grdTedarikci, yok);
  EXPECT_EQ(f.odaktakiMarka(), ilk);

  QListWidgetItem* item = f.grdTedarikci->item(f.grdTedarikci->count() - 1);
  const QRect r = f.grdTedarikci->visualItemRect(item);
  // Clicks the centre of the last item's rectangle in viewport coordinates, where visualItemRect
  // places it; this must emit markaSecildi once with that brand and accept the dialog.
  QTest::mouseClick(f.grdTedarikci->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(secilen.size(), 1);
  EXPECT_EQ(secilen.at(0).at(0).toString(), hedef);
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(TedarikciTest, EscapeClosesWithoutAChoice) {
  TfrmTedarikci f(conn);
  QSignalSpy secilen(&f, &TfrmTedarikci::markaSecildi);
  f.show();
  // Escape closes the dialog as rejected, with no signal and secilenMarka left empty.
  QTest::keyClick(f.grdTedarikci, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(secilen.size(), 0);
  EXPECT_TRUE(f.secilenMarka().isEmpty());
}

}  // namespace
