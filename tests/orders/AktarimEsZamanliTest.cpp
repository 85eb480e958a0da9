// Two staff members transfer the same orders at the same moment, each from his own program (own
// connection, own thread): every order reaches the ERP exactly once and records that one
// document.
#include "core/db/Query.h"
#include "tests/orders/AktarimFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QSemaphore>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

using namespace testsupport;

struct Istemci {
  QString ad;
  aktarim::ListeSonucu sonuc;
  QString hata;
  double ms = 0;
};

int sayi(db::Connection& conn, const char* sql, const QVariantMap& params = {}) {
  db::Query q(conn, db::Statement{"test.eszamanli.sayi", sql});
  for (auto it = params.cbegin(); it != params.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  return q.next() ? q.integer("adet") : -1;
}

TEST(AktarimEsZamanliTest, TwoClientsTransferTheSameHundredOrdersExactlyOnce) {
  ScriptedPrompter prompter;  // nothing is expected to be said; a failure's message is recorded
  StandinDatabase database;
  const QVector<int> nolar = bekleyenSiparisler(database, {100, 3, true});
  QVector<aktarim::SeciliSatir> satirlar;
  for (int no : nolar) satirlar << aktarim::SeciliSatir{no, QStringLiteral("H")};

  db::Connection conn;
  conn.open(database.source());
  TProperties props;
  props.AyarYukle(conn);
  const char* kErpSayisi = "select count(*) as adet from TBLSIPAMAS where FTIRSIP='6'";
  const int erpOnce = sayi(conn, kErpSayisi);

  QTemporaryDir basim;
  QSemaphore hazir, basla;
  std::mutex girisSirasi;
  Istemci istemciler[2] = {{QStringLiteral("istemci-a")}, {QStringLiteral("istemci-b")}};
  auto calis = [&](Istemci& ist) {
    try {
      db::Connection c;
      c.open(database.source(ist.ad));
      TProgramUser u;
      {
        // The logins one after the other: what runs at the same moment is the transfer.
        std::lock_guard<std::mutex> sira(girisSirasi);
        personelGirisi(c, u);
      }
      aktarim::SiparisAktarim a(c, props, u);
      QDir(basim.path()).mkdir(ist.ad);
      a.setBasimKlasoru(QDir(basim.path()).filePath(ist.ad));
      hazir.release();
      basla.acquire();
      QElapsedTimer t;
      t.start();
      ist.sonuc = a.listeyiAktar(satirlar);
      ist.ms = double(t.nsecsElapsed()) / 1e6;
    } catch (const std::exception& e) {
      ist.hata = QString::fromUtf8(e.what());
      hazir.release();
    }
  };
  // Qt loads its printer plug-in on the first question about printers, and two threads asking
  // first at the same moment may each load one (one of them is then never freed). The program asks
  // from its window's thread only; here the plug-in is loaded before the two clients start.
  (void)QPrinterInfo::defaultPrinter();
  std::thread t1(calis, std::ref(istemciler[0])), t2(calis, std::ref(istemciler[1]));
  hazir.acquire(2);
  QElapsedTimer toplam;
  toplam.start();
  basla.release(2);
  t1.join();
  t2.join();
  const double toplamMs = double(toplam.nsecsElapsed()) / 1e6;

  int kazanilan = 0;
  for (const Istemci& ist : istemciler) {
    SCOPED_TRACE(ist.ad.toStdString());
    EXPECT_TRUE(ist.hata.isEmpty()) << ist.hata.toStdString();
    EXPECT_FALSE(ist.sonuc.hataIleBitti) << ist.sonuc.sonuclar.value(ist.sonuc.sonuclar.size() - 1).mesaj.toStdString();
    EXPECT_EQ(ist.sonuc.aktarilan + ist.sonuc.atlanan, 100);
    kazanilan += ist.sonuc.aktarilan;
    std::printf("%s: %d transferred, %d found taken, %.0f ms\n", qPrintable(ist.ad), ist.sonuc.aktarilan,
                ist.sonuc.atlanan, ist.ms);
  }
  std::printf("both: %.0f ms for 100 orders\n", toplamMs);
  RecordProperty("istemci_a", istemciler[0].sonuc.aktarilan);
  RecordProperty("istemci_b", istemciler[1].sonuc.aktarilan);
  RecordProperty("ms", int(toplamMs));
  EXPECT_EQ(kazanilan, 100);
  EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();
  // Each document printed once, by the client that transferred it.
  int pdf = 0;
  for (const Istemci& ist : istemciler) pdf += QDir(QDir(basim.path()).filePath(ist.ad)).entryList({"*.pdf"}, QDir::Files).size();
  EXPECT_EQ(pdf, 100);

  // The ERP holds one document per order, and each order records that document.
  EXPECT_EQ(sayi(conn, kErpSayisi), erpOnce + 100);
  for (int no : nolar) {
    SCOPED_TRACE(no);
    EXPECT_EQ(sayi(conn,
                   "select count(*) as adet from tb_siparis s join TBLSIPAMAS m on m.FATIRS_NO=s.entegre_no"
                   " and m.FTIRSIP='6' where s.siparis_no=:no and s.onaylanmis='E' and m.ACIKLAMA=:aciklama",
                   {{"no", no}, {"aciklama", QString::number(no)}}),
              1);
    EXPECT_EQ(sayi(conn, "select count(*) as adet from TBLSIPAMAS where FTIRSIP='6' and ACIKLAMA=:aciklama",
                   {{"aciklama", QString::number(no)}}),
              1);
  }
}

}  // namespace
