// The product master that sales support keeps: group numbers taken by two staff members at the
// same moment, the dictionary's folding, all-or-nothing writes, the server's refusal of anyone
// else, and the equivalence window's messages.
#include "basket/Robot.h"
#include "basket/StokMuadil.h"
#include "basket/Tamamlayici.h"
#include "basket/UrunTanim.h"
#include "catalogue/Arama.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "server/DemoGiris.h"
#include "tests/support/Erisilebilirlik.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/Rehber.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSemaphore>
#include <QTableView>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using standin::demo::girisYap;
using standin::demo::personelGirisi;

QVariant deger(db::Connection& conn, const char* sql, const QVariantMap& p = {}) {
  db::Query q(conn, db::Statement{"test.urunTanim", sql});
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  return q.next() ? q.rowSet()->value(0, 0) : QVariant();
}

// The first `n` product codes of the catalogue (not in a group), in catalogue order.
QStringList urunler(db::Connection& conn, int n, int atla = 0) {
  db::Query q(conn, db::Statement{"test.urunTanim.kodlar",
                                  "SELECT STOK_KODU FROM TB_STOKSABIT WHERE IFNULL(MUADILID, 0) = 0 ORDER BY rowid"});
  q.open();
  QStringList out;
  while (q.next() && out.size() < n + atla) out << q.str("STOK_KODU");
  return out.mid(atla);
}

int muadil(db::Connection& conn, const QString& kod) {
  return deger(conn, "SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :K", {{"K", kod}}).toInt();
}

class UrunTanimTest : public testsupport::StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    personelGirisi(conn, user);
  }
  TProgramUser user;
};

TEST(RobotKelimeCevir, FoldsTheCapitalsAndTheDotlessIOnly) {
  const struct {
    const char* yazilan;
    const char* saklanan;
  } cases[] = {
      {"ŞANZIMAN", "SANZIMAN"},
      {"AMORTİSÖR", "AMORTISOR"},
      {"DEĞİŞTİRİCİ", "DEGISTIRICI"},
      {"ÇÖÜ", "COU"},
      {"balatı", "balatI"},          // the dotless small i becomes a capital I
      {"şğçöü", "şğçöü"},            // the other small Turkish letters stay as typed
      {"Şaft kayışı", "Saft kayIşI"},  // mixed: only Ş and ı change
      {"i I 1 -", "i I 1 -"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(urun::RobotKelimeCevir(QString::fromUtf8(c.yazilan)), QString::fromUtf8(c.saklanan)) << c.yazilan;
}

TEST(MuadilIdGecerli, OnlyEmptyOrAWholeNumberOfAtLeastZero) {
  const struct {
    const char* metin;
    bool gecerli;
  } cases[] = {{"", true}, {" 12 ", true}, {"0", true}, {"-3", false}, {"+3", false},
               {"12a", false}, {"abc", false}, {"1.5", false}, {"99999999999", false}};
  for (const auto& c : cases) EXPECT_EQ(urun::MuadilIdGecerli(QString::fromUtf8(c.metin)), c.gecerli) << c.metin;
}

// Two staff members, each with his own connection, make a group at the same moment, on a
// catalogue where no product has a group number at all (the highest is NULL): each gets his own
// number, 1 and 2, and his own products only.
TEST_F(UrunTanimTest, TwoStaffMakingGroupsAtOnceNeverShareANumber) {
  deger(conn, "UPDATE TB_STOKSABIT SET MUADILID = NULL");
  const QStringList a = urunler(conn, 3), b = urunler(conn, 3, 3);
  struct Istemci {
    QStringList kodlar;
    urun::MuadilSonucu sonuc;
    QString hata;
  } ist[2] = {{a}, {b}};
  QSemaphore hazir, basla;
  std::mutex girisSirasi;
  auto calis = [&](Istemci& i, const QString& ad) {
    try {
      db::Connection c;
      c.open(database.source(ad));
      TProgramUser u;
      {
        std::lock_guard<std::mutex> sira(girisSirasi);
        personelGirisi(c, u);
      }
      hazir.release();
      basla.acquire();
      i.sonuc = urun::MuadilYap(c, i.kodlar);
    } catch (const std::exception& e) {
      i.hata = QString::fromUtf8(e.what());
      hazir.release();
    }
  };
  std::thread t1(calis, std::ref(ist[0]), QStringLiteral("destek-a")),
      t2(calis, std::ref(ist[1]), QStringLiteral("destek-b"));
  hazir.acquire(2);
  {
    // A third writer holds the database while both calls start, so that they surely meet: each
    // has begun before either can finish.
    db::Transaction tutan(conn);
    deger(conn, "UPDATE tb_robot SET y_kelime = y_kelime");
    basla.release(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    tutan.commit();
  }
  t1.join();
  t2.join();
  ASSERT_TRUE(ist[0].hata.isEmpty()) << ist[0].hata.toStdString();
  ASSERT_TRUE(ist[1].hata.isEmpty()) << ist[1].hata.toStdString();
  EXPECT_EQ(QSet<qint64>({ist[0].sonuc.muadilId, ist[1].sonuc.muadilId}), QSet<qint64>({1, 2}));
  for (const Istemci& i : ist) {
    EXPECT_EQ(i.sonuc.adet, 3);
    for (const QString& k : i.kodlar) EXPECT_EQ(muadil(conn, k), i.sonuc.muadilId) << k.toStdString();
  }
}

// A write changes all or nothing, and says what it did: a group of one existing product is not
// made; a group's products leave it one by one; a deleted group takes its members; a member or a
// word saved after someone else deleted its record is refused and leaves nothing behind.
TEST_F(UrunTanimTest, WritesAreAllOrNothingAndSayWhatTheyDid) {
  const QStringList k = urunler(conn, 3);
  const int enBuyuk = deger(conn, "SELECT MAX(MUADILID) FROM TB_STOKSABIT").toInt();

  const urun::MuadilSonucu yok = urun::MuadilYap(conn, {k[0], QStringLiteral("YOK-BOYLE-BIR-KOD")});
  EXPECT_EQ(yok.muadilId, 0);
  EXPECT_EQ(muadil(conn, k[0]), 0);

  const urun::MuadilSonucu grup = urun::MuadilYap(conn, {k[0], k[1], k[2], QStringLiteral("YOK-BOYLE-BIR-KOD")});
  EXPECT_EQ(grup.muadilId, enBuyuk + 1);
  EXPECT_EQ(grup.adet, 3);
  EXPECT_EQ(urun::MuadilCikar(conn, {k[1], QStringLiteral("YOK-BOYLE-BIR-KOD")}), 1);
  EXPECT_EQ(muadil(conn, k[0]), grup.muadilId);
  EXPECT_EQ(muadil(conn, k[1]), 0);
  EXPECT_EQ(muadil(conn, k[2]), grup.muadilId);

  const urun::Kayit bos = urun::TamamlayiciGrupKaydet(conn, 0, QStringLiteral("  "));
  EXPECT_EQ(bos.sonuc, urun::KayitSonucu::Reddedildi);
  const urun::Kayit tg = urun::TamamlayiciGrupKaydet(conn, 0, QStringLiteral("FREN SETİ"));
  ASSERT_EQ(tg.sonuc, urun::KayitSonucu::Kaydedildi);
  EXPECT_EQ(urun::TamamlayiciUrunKaydet(conn, tg.id, {}, k[0]).sonuc, urun::KayitSonucu::Kaydedildi);
  EXPECT_EQ(urun::TamamlayiciUrunKaydet(conn, tg.id, {}, k[0]).sonuc, urun::KayitSonucu::Tekrar);
  EXPECT_EQ(urun::TamamlayiciUrunKaydet(conn, tg.id, {}, QStringLiteral("YOK-BOYLE-BIR-KOD")).sonuc,
            urun::KayitSonucu::Reddedildi);
  EXPECT_EQ(urun::TamamlayiciGrupSil(conn, tg.id), 1);
  EXPECT_EQ(deger(conn, "SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I", {{"I", tg.id}}).toInt(), 0);
  // The other staff member's window still shows the deleted group.
  EXPECT_EQ(urun::TamamlayiciUrunKaydet(conn, tg.id, {}, k[1]).sonuc, urun::KayitSonucu::Yok);
  EXPECT_EQ(urun::TamamlayiciGrupKaydet(conn, tg.id, QStringLiteral("YENİ AD")).sonuc, urun::KayitSonucu::Yok);
  EXPECT_EQ(deger(conn, "SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I", {{"I", tg.id}}).toInt(), 0);

  const urun::Kayit w = urun::RobotKaydet(conn, 0, QStringLiteral("ŞAFT"), QStringLiteral("ŞAF SAFT şaft"));
  ASSERT_EQ(w.sonuc, urun::KayitSonucu::Kaydedildi);
  EXPECT_EQ(deger(conn, "SELECT y_kelime FROM tb_robot WHERE inckeyno = :K", {{"K", w.id}}).toString(),
            QString::fromUtf8("SAF SAFT şaft"));
  EXPECT_EQ(urun::RobotKaydet(conn, 0, QStringLiteral("SAFT"), QStringLiteral("X")).sonuc, urun::KayitSonucu::Tekrar);
  EXPECT_EQ(urun::RobotSil(conn, w.id), 1);
  EXPECT_EQ(urun::RobotKaydet(conn, w.id, QStringLiteral("SAFT"), QStringLiteral("SAF")).sonuc, urun::KayitSonucu::Yok);
  EXPECT_FALSE(deger(conn, "SELECT 1 FROM tb_robot WHERE d_kelime = 'SAFT'").isValid());
}

// Hiding the windows is not enough: the server refuses every write to a customer, a salesman and
// a connection where nobody logged in, and nothing changes.
TEST_F(UrunTanimTest, EveryoneButSalesSupportIsRefusedByTheServer) {
  const QStringList k = urunler(conn, 2);
  const qint64 grup = urun::TamamlayiciGrupKaydet(conn, 0, QStringLiteral("GRUP")).id;
  const qint64 kelime = urun::RobotKaydet(conn, 0, QStringLiteral("KELIME"), QStringLiteral("KELİME")).id;
  const std::function<void(db::Connection&)> yazmalar[] = {
      [&](db::Connection& c) { urun::MuadilYap(c, k); },
      [&](db::Connection& c) { urun::MuadilCikar(c, k); },
      [&](db::Connection& c) { urun::TamamlayiciGrupKaydet(c, grup, QStringLiteral("DEGISTI")); },
      [&](db::Connection& c) { urun::TamamlayiciGrupSil(c, grup); },
      [&](db::Connection& c) { urun::TamamlayiciUrunKaydet(c, grup, {}, k[0]); },
      [&](db::Connection& c) { urun::TamamlayiciUrunSil(c, grup, k[0]); },
      [&](db::Connection& c) { urun::RobotKaydet(c, kelime, QStringLiteral("DEGISTI"), QStringLiteral("X")); },
      [&](db::Connection& c) { urun::RobotSil(c, kelime); },
  };
  const struct {
    const char* kod;  // empty: nobody logged in
    bool plasiyer;
  } kullanicilar[] = {{standin::demo::kCustomer, false}, {standin::demo::kSalesman, true}, {"", false}};
  for (const auto& u : kullanicilar) {
    db::Connection c;
    c.open(database.source(QStringLiteral("yabanci")));
    if (*u.kod) ASSERT_EQ(girisYap(c, QString::fromLatin1(u.kod), u.plasiyer).sonuc, 0);
    for (const auto& yaz : yazmalar) {
      try {
        yaz(c);
        ADD_FAILURE() << "not refused for " << u.kod;
      } catch (const db::DbError& e) {
        EXPECT_TRUE(e.serverText().contains(QStringLiteral("yetkiniz"))) << e.serverText().toStdString();
      }
    }
  }
  EXPECT_EQ(muadil(conn, k[0]), 0);
  EXPECT_EQ(deger(conn, "SELECT aciklama FROM tb_tamamlayici_urun WHERE tamamlayici_id = :I", {{"I", grup}}).toString(),
            QStringLiteral("GRUP"));
  EXPECT_EQ(deger(conn, "SELECT d_kelime FROM tb_robot WHERE inckeyno = :K", {{"K", kelime}}).toString(),
            QStringLiteral("KELIME"));
}

// A screen reader can name every control of the three maintenance windows.
TEST_F(UrunTanimTest, MaintenanceWindowsNameEveryControl) {
  ScriptedPrompter prompter;
  TfrmStokMuadil muadil(conn);
  TfrmTamamlayici tamamlayici(conn);
  TfrmRobot robot(conn, QColor());
  for (QWidget* w : {static_cast<QWidget*>(&muadil), static_cast<QWidget*>(&tamamlayici), static_cast<QWidget*>(&robot)}) {
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::adsizKontroller(w).join(", ").toStdString(), "") << w->windowTitle().toStdString();
    w->hide();
  }
}

// The equivalence window: three selected products become one new group, one higher than the
// highest before; one of them leaves it and the others stay; a lone product makes no group.
TEST_F(UrunTanimTest, EquivalenceWindowGroupsTheSelectedRows) {
  ScriptedPrompter prompter;
  const int enBuyuk = deger(conn, "SELECT MAX(MUADILID) FROM TB_STOKSABIT").toInt();
  TfrmStokMuadil frm(conn);
  frm.FormShow();
  grid::Grid* g = frm.grdStokMuadil;
  ASSERT_GE(g->rowCount(), 4);
  const int id = g->columnIndex(QStringLiteral("MUADIL_KOD"));
  QStringList kodlar;
  auto sec = [&](std::initializer_list<int> satirlar) {
    g->view()->clearSelection();
    for (int r : satirlar)
      g->view()->selectionModel()->select(g->model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  };
  for (int r = 0; kodlar.size() < 3 && r < g->rowCount(); ++r)
    if (g->model()->row(r).integer(QStringLiteral("MUADIL_KOD")) == 0) kodlar << g->model()->row(r).str("STOK_KODU");
  ASSERT_EQ(kodlar.size(), 3);
  frm.edtHizliArama->setText(kodlar[0]);
  frm.btnBulClick();
  sec({0});
  frm.mnMuadilYapClick();
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Muadil yapmak için en az iki stok seçmelisiniz.."));
  EXPECT_TRUE(prompter.questions().isEmpty());

  frm.edtHizliArama->clear();
  frm.btnBulClick();
  QList<int> satirlar;
  for (int r = 0; r < g->rowCount(); ++r)
    if (kodlar.contains(g->model()->row(r).str("STOK_KODU"))) satirlar << r;
  ASSERT_EQ(satirlar.size(), 3);
  sec({satirlar[0], satirlar[1], satirlar[2]});
  prompter.answer(true);
  frm.mnMuadilYapClick();
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Seçilen stoklar muadil yapıldı.."));
  for (const QString& k : kodlar) EXPECT_EQ(muadil(conn, k), enBuyuk + 1);

  frm.edtMuadilId->setText(QString::number(enBuyuk + 1));
  frm.btnBulClick();
  ASSERT_EQ(g->rowCount(), 3);
  EXPECT_EQ(g->model()->displayText(0, id), QString::number(enBuyuk + 1));
  sec({0});
  const QString cikan = g->model()->row(0).str("STOK_KODU");
  prompter.answer(true);
  frm.mnMuadilCikarClick();
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."));
  EXPECT_EQ(g->rowCount(), 2);  // searched again
  EXPECT_EQ(muadil(conn, cikan), 0);
  EXPECT_TRUE(prompter.unexpectedQuestions().isEmpty());
}

// The complement window: a member needs a group; a new group is made and becomes current; a code
// from the stock lookup joins it; a code not in the catalogue is refused without a word and stays
// in the box; a deleted group takes its members.
TEST_F(UrunTanimTest, ComplementWindowEditsAGroupAndItsMembers) {
  ScriptedPrompter prompter;
  deger(conn, "DELETE FROM tb_tamamlayici_urundetay");
  deger(conn, "DELETE FROM tb_tamamlayici_urun");
  const QStringList k = urunler(conn, 1);
  TfrmTamamlayici frm(conn);
  frm.FormShow();
  frm.btnUrunYeniClick();
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."));

  frm.btnGrupYeniClick();
  frm.btnGrupKaydetClick();  // no description: refused silently
  EXPECT_EQ(frm.grdTamamlayici->rowCount(), 0);
  frm.edtAciklama->setText(QStringLiteral("DEBRİYAJ SETİ"));
  frm.btnGrupKaydetClick();
  ASSERT_EQ(frm.grdTamamlayici->rowCount(), 1);
  ASSERT_NE(frm.seciliGrup(), 0);

  TRehber::setSecici([&](TRehberListType t, bool, const RehberKisiti&) { return t == rbStok ? k[0] : QString(); });
  frm.btnUrunYeniClick();
  frm.btnStokRehberClick();
  TRehber::setSecici({});
  EXPECT_EQ(frm.edtStokKodu->text(), k[0]);
  frm.btnUrunKaydetClick();
  ASSERT_EQ(frm.grdTamamlayiciDetay->rowCount(), 1);
  EXPECT_FALSE(frm.grdTamamlayiciDetay->model()->row(0).str(QStringLiteral("Stok_adi")).isEmpty());

  frm.btnUrunYeniClick();
  frm.edtStokKodu->setText(QStringLiteral("YOK-BOYLE-BIR-KOD"));
  frm.btnUrunKaydetClick();
  EXPECT_EQ(frm.edtStokKodu->text(), QStringLiteral("YOK-BOYLE-BIR-KOD"));
  EXPECT_EQ(frm.grdTamamlayiciDetay->rowCount(), 1);

  prompter.answer(true);
  frm.btnGrupSilClick();
  EXPECT_EQ(prompter.questions().last(), QStringLiteral("Kayıt silinecek eminmisiniz...."));
  EXPECT_EQ(frm.grdTamamlayici->rowCount(), 0);
  EXPECT_EQ(deger(conn, "SELECT COUNT(*) FROM tb_tamamlayici_urundetay").toInt(), 0);
  EXPECT_EQ(prompter.messages().size(), 1);
}

// A word added in the dictionary window is stored folded, and the catalogue search finds the
// correct word's products when the misspelling is typed.
TEST_F(UrunTanimTest, DictionaryWordFromTheWindowIsUsedByTheSearch) {
  ScriptedPrompter prompter;
  QString dogru;
  for (const QString& w : deger(conn, "SELECT STOK_ADI FROM TB_STOKSABIT ORDER BY rowid LIMIT 1").toString().split(' '))
    if (w.size() > dogru.size()) dogru = w;
  ASSERT_GE(dogru.size(), 3);
  katalog::AramaKriterleri k;
  k.metin = QStringLiteral("QÜXZOR");
  auto bul = [&] {
    const db::RowSetPtr rows = katalog::stokAra(conn, false, k.parametreler(), standin::demo::kCustomer, false);
    rows->fetchAll();
    return rows->fetchedCount();
  };
  ASSERT_EQ(bul(), 0);
  TfrmRobot frm(conn, QColor());
  frm.FormShow();
  frm.edtDogruKelime->setText(dogru);
  frm.edtDogruKelimeExit();
  frm.edtYanlisKelimeler->setText(QStringLiteral("QÜXZOR QUXZR"));
  frm.btnKaydetClick();
  EXPECT_TRUE(frm.edtDogruKelime->text().isEmpty());  // saved: a new entry starts
  EXPECT_EQ(deger(conn, "SELECT y_kelime FROM tb_robot WHERE d_kelime = :D", {{"D", urun::RobotKelimeCevir(dogru)}})
                .toString(),
            QStringLiteral("QUXZOR QUXZR"));
  EXPECT_GT(bul(), 0);
  EXPECT_TRUE(prompter.messages().isEmpty());
}

}  // namespace
