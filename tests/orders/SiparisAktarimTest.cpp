// The transfer of waiting orders into the ERP: the single transfer from the detail window, the
// list transfer from the queue, what the ERP order holds, and what is left behind when someone
// else got there first or the ERP fails.
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/DetayAktarim.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisKosulu.h"
#include "orders/erp/ErpAriza.h"
#include "orders/erp/ErpOturumu.h"
#include "tests/orders/AktarimFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <cmath>

namespace {

using namespace testsupport;
using aktarim::AktarimHatasi;

QString metin(const char* s) { return QString::fromUtf8(s); }

// A scripted prompter that lets the test look around while a message is on the screen.
class IzleyenPrompter : public ScriptedPrompter {
 public:
  std::function<void(const QString&)> mesajda;
  void message(const QString& text, int kind, const QString& caption) override {
    if (mesajda) mesajda(text);
    ScriptedPrompter::message(text, kind, caption);
  }
};

class SiparisAktarimTest : public AktarimTest {
 protected:
  // The detail window on order `no`, shown, with "Netsis'e Aktar" joined to the transfer.
  std::unique_ptr<siparis::TFrmSiparisDetay> detay(int no) {
    auto f = std::make_unique<siparis::TFrmSiparisDetay>(siparis::SiparisDetayBaglami{conn, user, props, {}}, no);
    f->netsiseAktar = [this](siparis::TFrmSiparisDetay& w) { aktarim::detayPenceresindenAktar(w, *aktarim); };
    f->show();
    return f;
  }
  DetayPenceresi pencere(int no) {
    DetayPenceresi w(conn, no);
    w.seriKutusu = props.SeriNo;
    return w;
  }
};

// ------------------------------------------------------------------ the whole road

TEST_F(SiparisAktarimTest, ApprovedOrderBecomesOneErpOrderWithItsLinesNoteAndTotal) {
  props.MuhasebeOnay = true;
  props.SeriOtomatik = true;
  props.Yaslandirma = false;
  const int no = bekleyenSiparisler(database, {1, 6, false})[0];
  QString not250;
  for (int i = 0; i < 250; ++i) not250 += QChar(u"Sipariş notu: çğıöşü 0123456789 "[i % 32]);
  // The order's note and general discounts as the placement writes them; the totals as the
  // detail window works them out.
  calistir("update tb_siparis set siparis_not=:n,genel_isk1o=10,genel_isk2o=5,genel_isk3o=2 where siparis_no=:no",
           {{"n", not250}, {"no", no}});
  calistir("update tb_siparisdetay set genel_isk1=10,genel_isk2=5,genel_isk3=2 where siparis_no=:no", {{"no", no}});
  siparis::SiparisDetayIslem islem(conn, user.KullaniciKodu);
  ASSERT_TRUE(islem.toplamlariYaz(islem.baslikOku(no)).tamam());

  // Refused before the accounting approval; the approval closes the window.
  auto f = detay(no);
  f->btnNetsiseAktarClick();
  EXPECT_EQ(prompter.lastMessage(), metin(aktarim::kMuhasebeOnayi));
  EXPECT_TRUE(f->isVisible());
  prompter.answer(true);
  f->btnMuhasebeOnayClick();
  EXPECT_FALSE(f->isVisible());

  f = detay(no);
  const DetayPenceresi w = pencere(no);
  f->findChild<QPlainTextEdit*>(QStringLiteral("mmCevap"))->setPlainText(QStringLiteral("Yarın kargoya verilecek"));
  f->chkBasim()->setChecked(true);
  prompter.clear();
  prompter.answer(true);
  f->btnNetsiseAktarClick();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(prompter.questions(), QStringList{metin(aktarim::kOnay)});
  EXPECT_EQ(prompter.messages(), QStringList{metin(aktarim::kAktarildi)});
  EXPECT_EQ(f->fSubeKodu, w.sube);

  db::Query s(conn, db::Statement{"test.aktarim.siparis",
                                  "select s.onaylanmis,s.entegre,s.entegre_no,s.aktaran,s.siparis_yanit,s.genel_toplam,"
                                  "s.kayit_carikodu,s.SEVKTIPI,s.SEVKFIRMA,c.PLASIYER_KODU as kart_plasiyer"
                                  " from tb_siparis s join tb_carisabit c on c.CARI_KOD=s.CARI_KODU"
                                  " where s.siparis_no=:no"});
  s.bind("no", no);
  s.open();
  ASSERT_TRUE(s.next());
  EXPECT_EQ(s.str("onaylanmis"), "E");
  EXPECT_EQ(s.str("entegre"), "E");
  EXPECT_EQ(s.str("aktaran"), user.KullaniciKodu);
  EXPECT_EQ(s.str("siparis_yanit"), QStringLiteral("Yarın kargoya verilecek"));
  const QString belgeNo = s.str("entegre_no");
  EXPECT_EQ(belgeNo.size(), erp::kBelgeNoUzunlugu);
  EXPECT_TRUE(belgeNo.startsWith(props.SeriNo));

  db::Query e(conn, db::Statement{"test.aktarim.erp",
                                  "select m.FATIRS_NO,m.CARI_KODU,m.PLA_KODU,m.GENELTOPLAM,e.ACIK3,e.ACIK4,e.ACIK8,"
                                  "e.ACIK9,e.ACIK10,e.ACIK11,e.ACIK14 from TBLSIPAMAS m"
                                  " left join TBLFATUEK e on e.FATIRSNO=m.FATIRS_NO and e.FKOD='6'"
                                  " where m.FTIRSIP='6' and m.ACIKLAMA=:aciklama"});
  e.bind("aciklama", QString::number(no));
  e.open();
  ASSERT_TRUE(e.next());
  EXPECT_EQ(e.str("FATIRS_NO"), belgeNo);
  EXPECT_EQ(e.str("CARI_KODU"), s.str("kayit_carikodu"));
  EXPECT_EQ(e.str("PLA_KODU"), s.str("kart_plasiyer"));
  EXPECT_EQ(e.str("ACIK3"), s.str("SEVKTIPI"));
  EXPECT_EQ(e.str("ACIK4"), s.str("SEVKFIRMA"));
  EXPECT_EQ(e.str("ACIK8"), not250.left(100));
  EXPECT_EQ(e.str("ACIK9"), not250.mid(100, 100));
  EXPECT_EQ(e.str("ACIK10"), not250.mid(200));
  EXPECT_EQ(e.str("ACIK11"), s.str("kayit_carikodu"));  // placed by the customer
  EXPECT_TRUE(e.str("ACIK14").isEmpty());               // no transport charge
  EXPECT_NEAR(e.real("GENELTOPLAM"), s.real("genel_toplam"), 0.01);
  EXPECT_FALSE(e.next());

  // Every line, in order, with its quantity, prices, discounts and note.
  db::Query sk(conn, db::Statement{"test.aktarim.satirlar",
                                   "select STOK_KODU,MIKTAR,BRUTFIYAT,NETFIYAT,KDV_ORANI,ISK1,ISK2,ISK3,ISK4,ISK5,ISK6,"
                                   "SP_NOT from tb_siparisdetay where siparis_no=:no order by INCKEYNO"});
  sk.bind("no", no);
  sk.open();
  db::Query ek(conn, db::Statement{"test.aktarim.erpsatirlar",
                                   "select STOK_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_KDV,STHAR_SATISK,"
                                   "STHAR_SATISK2,STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,EKALAN1"
                                   " from TBLSIPATRA where FISNO=:no and STHAR_FTIRSIP='6' order by STRA_SIPKONT"});
  ek.bind("no", belgeNo);
  ek.open();
  int satir = 0;
  while (sk.next()) {
    SCOPED_TRACE(satir);
    ASSERT_TRUE(ek.next());
    EXPECT_EQ(ek.str("STOK_KODU"), erp::erpStokKodu(sk.str("STOK_KODU")));
    EXPECT_DOUBLE_EQ(ek.real("STHAR_GCMIK"), sk.real("MIKTAR"));
    EXPECT_DOUBLE_EQ(ek.real("STHAR_BF"), sk.real("BRUTFIYAT"));
    EXPECT_NEAR(ek.real("STHAR_NF"), sk.real("NETFIYAT"), 0.005);
    EXPECT_DOUBLE_EQ(ek.real("STHAR_KDV"), sk.real("KDV_ORANI"));
    const char* erpIsk[] = {"STHAR_SATISK", "STHAR_SATISK2", "STRA_SATISK3", "STRA_SATISK4", "STRA_SATISK5",
                            "STRA_SATISK6"};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(ek.real(erpIsk[i]), sk.real(QStringLiteral("ISK%1").arg(i + 1)));
    EXPECT_EQ(ek.str("EKALAN1"), sk.str("SP_NOT"));
    ++satir;
  }
  EXPECT_EQ(satir, 6);
  EXPECT_FALSE(ek.next());

  // "Basım": the document printed for the ERP order's customer.
  const QStringList pdf = QDir(basim.path()).entryList({"*.pdf"}, QDir::Files);
  EXPECT_EQ(pdf.size(), 1);
}

TEST_F(SiparisAktarimTest, ConditionPricingGivesPaymentDaysAndDueDateOnlyWhereItApplies) {
  // The branch that prices by conditions (1) and one that does not (0), for a customer with a
  // condition code; one line of each order has a condition price.
  const QVector<int> n = bekleyenSiparisler(database, {2, 3, true});
  const QVariant cari = deger("select CARI_KOD from tb_carisabit where KOSUL_KODU='K1' order by CARI_KOD", {}, "CARI_KOD");
  const QVariant stok = deger("select STOK_KODU from TBLKOSULFIYAT where KOSUL_KODU='K1' order by STOK_KODU", {}, "STOK_KODU");
  const int odegun = deger("select ODEGUN from TBLKOSULFIYAT where KOSUL_KODU='K1' and STOK_KODU=:s", {{"s", stok}}, "ODEGUN").toInt();
  ASSERT_GT(odegun, 0);
  for (int i = 0; i < 2; ++i) {
    calistir("update tb_siparis set cari_kodu=:c,kayit_carikodu=:c,sube_kodu=:sube,depo_kodu=:sube where siparis_no=:no",
             {{"c", cari}, {"sube", 1 - i}, {"no", n[i]}});
    calistir("update tb_siparisdetay set stok_kodu=:s where inckeyno=(select min(inckeyno) from tb_siparisdetay"
             " where siparis_no=:no)",
             {{"s", stok}, {"no", n[i]}});
  }
  const aktarim::ListeSonucu r = aktarim->listeyiAktar({{n[0], "H"}, {n[1], "H"}});
  ASSERT_EQ(r.aktarilan, 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "condition pricing" : "no condition pricing");
    const QString belge = r.sonuclar[i].belgeNo;
    EXPECT_EQ(deger("select KOSULSUZ from TBLSIPAMAS where FATIRS_NO=:b and FTIRSIP='6'", {{"b", belge}}, "KOSULSUZ").toInt(),
              i == 0 ? 0 : 1);
    db::Query q(conn, db::Statement{"test.aktarim.kosul",
                                    "select t.STHAR_ODEGUN,t.VADE_TARIHI,t.DEPO_KODU,k.ODEGUN as kosul_odegun"
                                    " from TBLSIPATRA t left join TBLKOSULFIYAT k on k.KOSUL_KODU='K1'"
                                    " and k.STOK_KODU=t.STOK_KODU"
                                    " where t.FISNO=:b and t.STHAR_FTIRSIP='6' order by t.STRA_SIPKONT"});
    q.bind("b", belge);
    q.open();
    int satir = 0;
    while (q.next()) {
      // Condition pricing: the ERP's condition-priced line decides (its payment days, and the
      // due date that many days after the document date); otherwise neither is set.
      const int beklenen = i == 0 ? q.integer("kosul_odegun") : 0;
      EXPECT_EQ(q.integer("STHAR_ODEGUN"), beklenen);
      EXPECT_EQ(q.date("VADE_TARIHI"), i == 0 ? QDate::currentDate().addDays(beklenen) : QDate());
      EXPECT_EQ(q.integer("DEPO_KODU"), 1 - i);  // the order's warehouse
      ++satir;
    }
    EXPECT_EQ(satir, 3);
  }
}

TEST_F(SiparisAktarimTest, OptionsAndTheOrdersChoicesReachTheErpDocument) {
  const QVector<int> n = bekleyenSiparisler(database, {2, 2, true});
  // The second order was placed by a salesman and carries a transport charge.
  calistir("update tb_siparis set plasiyermi='E',plasiyer_kodu='PLS03',isnakliye=1,nakliye_tutar=125.5"
           " where siparis_no=:no",
           {{"no", n[1]}});
  const struct {
    bool acik;
    int no;
  } durumlar[] = {{false, n[0]}, {true, n[1]}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.acik ? "options on" : "options off");
    props.KdvDahil = props.ProjeAktif = d.acik;
    props.ProjeKodu = QStringLiteral("PRJ-7");
    props.FCompanyBr = d.acik ? QString::fromUtf8(aktarim::kVenmoral) : QStringLiteral("Selvik");
    const aktarim::ListeSonucu r = aktarim->listeyiAktar({{d.no, "H"}});
    ASSERT_EQ(r.aktarilan, 1);
    db::Query q(conn, db::Statement{"test.aktarim.secenek",
                                    "select m.KDV_DAHILMI,m.KOD1,m.PROJE_KODU,m.NAKLIYE_TUTAR,e.ACIK11,e.ACIK14,"
                                    "(select count(*) from TBLSIPATRA t where t.FISNO=m.FATIRS_NO and t.STHAR_FTIRSIP='6'"
                                    " and t.PROJE_KODU='PRJ-7') as proje_satir,s.kayit_carikodu"
                                    " from TBLSIPAMAS m join TBLFATUEK e on e.FATIRSNO=m.FATIRS_NO and e.FKOD='6'"
                                    " join tb_siparis s on s.entegre_no=m.FATIRS_NO"
                                    " where m.FATIRS_NO=:b and m.FTIRSIP='6'"});
    q.bind("b", r.sonuclar[0].belgeNo);
    q.open();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.str("KDV_DAHILMI"), d.acik ? "E" : "H");
    EXPECT_EQ(q.str("KOD1"), d.acik ? "E" : "");
    EXPECT_EQ(q.str("PROJE_KODU"), d.acik ? "PRJ-7" : "");
    EXPECT_EQ(q.integer("proje_satir"), d.acik ? 2 : 0);
    EXPECT_DOUBLE_EQ(q.real("NAKLIYE_TUTAR"), d.acik ? 125.5 : 0);
    EXPECT_EQ(q.str("ACIK14"), d.acik ? metin(aktarim::kNakliye) : QString());
    EXPECT_EQ(q.str("ACIK11"), d.acik ? QStringLiteral("PLS03") : q.str("kayit_carikodu"));
  }
}

// ------------------------------------------------------------------ what stops the single transfer

TEST_F(SiparisAktarimTest, SingleTransferStopsBeforeItsQuestion) {
  props.MuhasebeOnay = true;
  const int no = bekleyenSiparisler(database, {1, 3, true})[0];
  const struct {
    const char* ad;
    std::function<void(DetayPenceresi&)> hazirla;
    const char* mesaj;  // nullptr: none
    bool odak;
  } durumlar[] = {
      {"no accounting approval", [](DetayPenceresi& w) { w.muhasebe = "H"; }, aktarim::kMuhasebeOnayi, false},
      {"no lines", [](DetayPenceresi& w) { w.kalem = 0; }, aktarim::kKalemYok, false},
      {"typed number of 14", [](DetayPenceresi& w) { w.numara = "W0000000000001"; }, nullptr, true},
      {"typed number of 16", [](DetayPenceresi& w) { w.numara = "W000000000000001"; }, nullptr, true},
      {"no header", [](DetayPenceresi& w) { w.cari.clear(); }, aktarim::kBaslikYok, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    prompter.clear();
    DetayPenceresi w = pencere(no);
    d.hazirla(w);
    EXPECT_FALSE(aktarim->netsiseAktar(w));  // the window stays open
    EXPECT_TRUE(prompter.questions().isEmpty());
    EXPECT_EQ(prompter.messages(), d.mesaj ? QStringList{metin(d.mesaj)} : QStringList{});
    EXPECT_EQ(w.odak, d.odak ? 1 : 0);
  }
  // "No" to the question closes the window and changes nothing.
  prompter.answer(false);
  DetayPenceresi w = pencere(no);
  EXPECT_TRUE(aktarim->netsiseAktar(w));
  EXPECT_EQ(durum(no), "H");
  EXPECT_EQ(erpSiparisSayisi(no), 0);
}

// ------------------------------------------------------------------ the document number

TEST_F(SiparisAktarimTest, DocumentNumberTypedTakenFromTheSeriesOrLeftToTheErp) {
  const QVector<int> nolar = bekleyenSiparisler(database, {4, 2, true});
  const QString yazilan = QStringLiteral("K00000000000042");
  auto aktar = [&](int no, const QString& numara, bool seriOtomatik) {
    props.SeriOtomatik = seriOtomatik;
    DetayPenceresi w = pencere(no);
    w.numara = numara;
    prompter.answer(true);
    return std::make_pair(aktarim->netsiseAktar(w), w.numara);
  };
  auto entegreNo = [&](int no) {
    return deger("select entegre_no from tb_siparis where siparis_no=:no", {{"no", no}}, "entegre_no").toString();
  };

  EXPECT_TRUE(aktar(nolar[0], yazilan, true).first);
  EXPECT_EQ(entegreNo(nolar[0]), yazilan);

  // The same number again: the ERP refuses it, the order stays waiting and the number box keeps
  // the number for a second attempt.
  try {
    aktar(nolar[1], yazilan, true);
    ADD_FAILURE() << "a number already used was accepted";
  } catch (const AktarimHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("Netsis Uyari Mesajı: "))) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains(yazilan));
  }
  EXPECT_EQ(durum(nolar[1]), "H");
  EXPECT_EQ(erpSiparisSayisi(nolar[1]), 0);

  // Empty with the series option: the series' next number.
  EXPECT_TRUE(aktar(nolar[2], QString(), true).first);
  EXPECT_TRUE(entegreNo(nolar[2]).startsWith(props.SeriNo));
  EXPECT_EQ(entegreNo(nolar[2]).size(), erp::kBelgeNoUzunlugu);
  // Empty without it: whatever number the ERP gives an empty one.
  EXPECT_TRUE(aktar(nolar[3], QString(), false).first);
  const QString erpNo = entegreNo(nolar[3]);
  EXPECT_FALSE(erpNo.isEmpty());
  EXPECT_EQ(deger("select FATIRS_NO from TBLSIPAMAS where FTIRSIP='6' and ACIKLAMA=:a",
                  {{"a", QString::number(nolar[3])}}, "FATIRS_NO")
                .toString(),
            erpNo);
}

// ------------------------------------------------------------------ someone else got there first

TEST_F(SiparisAktarimTest, OrderChangedMeanwhileIsNotTransferred) {
  const struct {
    const char* ad;
    const char* degisiklik;
    siparis::Engel engel;
  } durumlar[] = {
      {"cancelled", "update tb_siparis set onaylanmis='S' where siparis_no=:no", siparis::Engel::Silinmis},
      {"transferred", "update tb_siparis set onaylanmis='E',entegre='E' where siparis_no=:no",
       siparis::Engel::Aktarilmis},
      {"locked by another user",
       "update tb_siparis set kilitli='E',kilit_kullanici='PLS02',kilit_sifre='x' where siparis_no=:no",
       siparis::Engel::Kilitli},
  };
  const QVector<int> nolar = bekleyenSiparisler(database, {4, 2, true});
  for (int i = 0; i < 3; ++i) {
    const auto& d = durumlar[i];
    SCOPED_TRACE(d.ad);
    const int no = nolar[i];
    DetayPenceresi w = pencere(no);  // loaded before the change
    calistir(d.degisiklik, {{"no", no}});
    prompter.clear();
    prompter.answer(true);
    EXPECT_TRUE(aktarim->netsiseAktar(w));  // told, and the window closes
    EXPECT_EQ(prompter.lastMessage(), siparis::engelMesaji(siparis::yazmaEngeli(conn, no, user.KullaniciKodu)));
    EXPECT_EQ(siparis::yazmaEngeli(conn, no, user.KullaniciKodu).engel, d.engel);
    EXPECT_EQ(erpSiparisSayisi(no), 0);
  }
  // An order the user locked himself is his to transfer.
  calistir("update tb_siparis set kilitli='E',kilit_kullanici=:u,kilit_sifre='x' where siparis_no=:no",
           {{"u", user.KullaniciKodu}, {"no", nolar[3]}});
  DetayPenceresi w = pencere(nolar[3]);
  prompter.answer(true);
  EXPECT_TRUE(aktarim->netsiseAktar(w));
  EXPECT_EQ(durum(nolar[3]), "E");
  EXPECT_EQ(erpSiparisSayisi(nolar[3]), 1);
}

TEST_F(SiparisAktarimTest, ChosenSalesmanMustBeKnownToTheErp) {
  props.IsPlasiyerChange = true;
  const QVector<int> nolar = bekleyenSiparisler(database, {2, 2, true});
  DetayPenceresi w = pencere(nolar[0]);
  w.plasiyer = QStringLiteral("PLS99");
  prompter.answer(true);
  EXPECT_THROW(aktarim->netsiseAktar(w), AktarimHatasi);
  EXPECT_EQ(durum(nolar[0]), "H");
  EXPECT_EQ(erpSiparisSayisi(nolar[0]), 0);

  DetayPenceresi w2 = pencere(nolar[1]);
  w2.plasiyer = QStringLiteral("PLS02");
  prompter.answer(true);
  EXPECT_TRUE(aktarim->netsiseAktar(w2));
  EXPECT_EQ(deger("select PLA_KODU from TBLSIPAMAS where FTIRSIP='6' and ACIKLAMA=:a",
                  {{"a", QString::number(nolar[1])}}, "PLA_KODU")
                .toString(),
            "PLS02");
}

// ------------------------------------------------------------------ the ERP failing

TEST_F(SiparisAktarimTest, ErpFailureBeforeOrDuringTheSaveLeavesTheOrderWaitingAfterItOnlyWarns) {
  props.SeriOtomatik = true;
  using erp::ArizaNoktasi;
  const struct {
    const char* ad;
    ArizaNoktasi nokta;
    int sonra;
    bool aktarildi;   // the order is transferred after all
    bool hataAtilir;  // "Netsis Uyari Mesajı" reaches the user
    bool numaraAlindi;  // the series gave the attempt a number, which the box keeps
    const char* onMesaj;  // what the ERP session showed first
  } durumlar[] = {
      {"kernel", ArizaNoktasi::KernelOlustur, 0, false, false, false, erp::kKernelYok},
      {"company", ArizaNoktasi::SirketAc, 0, false, true, false, erp::kSirketHatasi},
      {"next number", ArizaNoktasi::NumaraAl, 0, false, true, false, nullptr},
      {"save, before the lines", ArizaNoktasi::Kaydet, 0, false, true, true, nullptr},
      {"save, after two lines", ArizaNoktasi::Kaydet, 2, false, true, true, nullptr},
      {"print", ArizaNoktasi::Basim, 0, true, false, true, erp::kBasimHatasi},
      {"closing the kernel", ArizaNoktasi::KernelKapat, 0, true, false, true, erp::kKapatmaHatasi},
  };
  const QVector<int> nolar = bekleyenSiparisler(database, {int(std::size(durumlar)), 4, true});
  // Every message comes after the transaction: another user's write on the order goes through at
  // once while the box is open.
  db::DataSource kaynak = database.source(QStringLiteral("ikinci"));
  kaynak.commandTimeoutSec = 1;
  db::Connection ikinci;
  ikinci.open(kaynak);
  int mesajSirasi = -1;
  QStringList bekleten;
  IzleyenPrompter izleyen;
  izleyen.mesajda = [&](const QString& mesaj) {
    EXPECT_FALSE(conn.inTransaction()) << mesaj.toStdString();
    try {
      db::Query q(ikinci, db::Statement{"test.aktarim.ikinci", "update tb_siparis set siparis_yanit=siparis_yanit where siparis_no=:no"});
      q.bind("no", mesajSirasi);
      q.exec();
    } catch (const db::DbError& e) {
      bekleten << mesaj + QStringLiteral(" / ") + e.message();
    }
  };
  for (size_t i = 0; i < std::size(durumlar); ++i) {
    const auto& d = durumlar[i];
    SCOPED_TRACE(d.ad);
    const int no = nolar[int(i)];
    mesajSirasi = no;
    DetayPenceresi w = pencere(no);
    w.basimKutusu = true;
    izleyen.clear();
    izleyen.answer(true);
    bool atildi = false;
    QString hata;
    {
      erp::ErpArizasi ariza(d.nokta, d.sonra, QStringLiteral("Sınama arızası"));
      try {
        aktarim->netsiseAktar(w);
      } catch (const AktarimHatasi& e) {
        atildi = true;
        hata = e.mesaj();
        EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("Netsis Uyari Mesajı: ")));
      }
    }
    const QString gosterilen = izleyen.messages().join('|');
    EXPECT_EQ(atildi, d.hataAtilir);
    // The ERP's own text reaches the user, in the warning or in the session's message before it.
    EXPECT_TRUE((hata + gosterilen).contains(QStringLiteral("Sınama arızası"))) << (hata + gosterilen).toStdString();
    if (d.onMesaj) EXPECT_TRUE(gosterilen.contains(metin(d.onMesaj))) << gosterilen.toStdString();
    EXPECT_EQ(durum(no), d.aktarildi ? "E" : "H");
    EXPECT_EQ(erpSiparisSayisi(no), d.aktarildi ? 1 : 0);
    if (d.aktarildi) EXPECT_EQ(izleyen.messages().value(0), metin(aktarim::kAktarildi));
    if (atildi) EXPECT_EQ(w.numara.size(), d.numaraAlindi ? erp::kBelgeNoUzunlugu : 0);
  }
  EXPECT_TRUE(bekleten.isEmpty()) << bekleten.join('\n').toStdString();
}

// A backend that fails one statement, once, with `metin` (by default the link dropping between
// the ERP save and the order's status update); or that loses the link at the next commit, after
// the server committed (`sunucudaKayitli`) or before.
class KopanBaglanti : public db::Backend {
 public:
  KopanBaglanti(std::unique_ptr<db::Backend> ic, QString deyim,
                QString metin = QStringLiteral("Communication link failure"), bool kopuk = true)
      : m_ic(std::move(ic)), m_deyim(std::move(deyim)), m_metin(std::move(metin)), m_kopukMu(kopuk) {}
  void open(const db::DataSource& s) override { m_ic->open(s); }
  void close() override { m_ic->close(); }
  bool isOpen() const override { return !m_koptu && m_ic->isOpen(); }
  db::Result exec(const db::Request& r) override {
    if (!m_deyim.isEmpty() && r.statementName == m_deyim) {
      m_deyim.clear();
      throw db::DbError(r.statementName, m_metin, r.params, m_kopukMu);
    }
    return m_ic->exec(r);
  }
  db::Result call(const db::Request& r) override { return m_ic->call(r); }
  void begin() override { m_ic->begin(); }
  void commit() override {
    if (m_committe && --m_kalanCommit == 0) {
      m_committe = false;
      if (m_sunucudaKayitli) m_ic->commit();
      m_koptu = true;
      m_ic->close();
      throw db::DbError(QStringLiteral("COMMIT"), QStringLiteral("Communication link failure"), {}, true);
    }
    m_ic->commit();
  }
  void rollback() override { m_ic->rollback(); }
  // The `kacinci`th commit from now loses the link.
  void committeKopar(bool sunucudaKayitli, int kacinci = 1) {
    m_committe = true;
    m_sunucudaKayitli = sunucudaKayitli;
    m_kalanCommit = kacinci;
  }

 private:
  std::unique_ptr<db::Backend> m_ic;
  QString m_deyim, m_metin;
  bool m_kopukMu = true, m_committe = false, m_sunucudaKayitli = false, m_koptu = false;
  int m_kalanCommit = 0;
};

// The link drops while the transfer commits. After reconnecting, the order's own record tells
// what the server did: a commit that reached it is a transfer (reported with its number, printed,
// and the list goes on); one that did not leaves the order waiting and ends the list.
TEST_F(SiparisAktarimTest, LinkLostDuringTheCommitIsReportedAsWhatTheServerDid) {
  const QVector<int> nolar = bekleyenSiparisler(database, {4, 3, true});
  auto kopan = [&] {
    auto ic = db::makeBackend(conn.source().kind);
    ic->open(conn.source());
    auto b = std::make_unique<KopanBaglanti>(std::move(ic), QString());
    KopanBaglanti* p = b.get();
    conn.setBackendForTest(std::move(b));
    personelGirisi(conn, user);
    return p;
  };
  aktarim::ListeKancalari k{{}, {}, {}, nullptr, nullptr};

  // The second order's commit reached the server, its answer did not.
  kopan()->committeKopar(true, 2);
  prompter.answer(true);
  aktarim->netsiseAktarVeYazdir({{nolar[0], "H"}, {nolar[1], "H"}}, k);
  const QString entegre =
      deger("select entegre_no from tb_siparis where siparis_no=:no", {{"no", nolar[1]}}, "entegre_no").toString();
  for (int no : {nolar[0], nolar[1]}) {
    EXPECT_EQ(durum(no), "E");
    EXPECT_EQ(erpSiparisSayisi(no), 1);
  }
  EXPECT_EQ(QDir(basim.path()).entryList({"*.pdf"}, QDir::Files).size(), 2) << "the second is printed as well";
  EXPECT_TRUE(prompter.lastMessage().contains(
      QString::fromUtf8(aktarim::kKoptuAktarildi).arg(entegre) + QStringLiteral(" (Sipariş No: %1)").arg(nolar[1])))
      << prompter.lastMessage().toStdString();

  kopan()->committeKopar(false);
  prompter.clear();
  prompter.answer(true);
  try {
    aktarim->netsiseAktarVeYazdir({{nolar[2], "H"}, {nolar[3], "H"}}, k);
    ADD_FAILURE() << "a transfer the server did not commit must end the list";
  } catch (const AktarimHatasi& e) {
    EXPECT_EQ(e.mesaj(), QString::fromUtf8(aktarim::kUyariMesaji).arg(metin(aktarim::kKoptuAktarilmadi)));
  }
  for (int no : {nolar[2], nolar[3]}) {
    EXPECT_EQ(durum(no), "H");
    EXPECT_EQ(erpSiparisSayisi(no), 0);
  }
  EXPECT_EQ(QDir(basim.path()).entryList({"*.pdf"}, QDir::Files).size(), 2);
}

TEST_F(SiparisAktarimTest, BrokenTransferIsHealedByTheNextTry) {
  const QVector<int> nolar = bekleyenSiparisler(database, {2, 3, true});

  // The link drops after the save, before the status update: the save goes with it.
  {
    auto ic = db::makeBackend(conn.source().kind);
    ic->open(conn.source());
    conn.setBackendForTest(std::make_unique<KopanBaglanti>(std::move(ic), "aktarim.SiparisAktarildi"));
    personelGirisi(conn, user);
  }
  aktarim::Girdi g;
  g.seri = props.SeriNo;
  g.tarih = QDate::currentDate();
  EXPECT_EQ(aktarim->aktar(nolar[0], g).durum, aktarim::Durum::Hata);
  EXPECT_EQ(durum(nolar[0]), "H");
  EXPECT_EQ(erpSiparisSayisi(nolar[0]), 0);
  const aktarim::Sonuc ikinci = aktarim->aktar(nolar[0], g);  // the same number, as the window keeps it
  EXPECT_EQ(ikinci.durum, aktarim::Durum::Aktarildi);
  EXPECT_EQ(erpSiparisSayisi(nolar[0]), 1);

  // An ERP order of this order saved on its own (a transfer that died before writing the order's
  // status): the next try records it instead of making a second one.
  QString eski;
  {
    erp::ErpOturumu oturum(conn, erp::ErpGiris::kullanicidan(props, user, 0));
    auto belge = oturum.yeniBelge(erp::BelgeTipi::MusteriSiparisi);
    belge->ust().cariKod =
        deger("select kayit_carikodu from tb_siparis where siparis_no=:no", {{"no", nolar[1]}}, "kayit_carikodu").toString();
    belge->ust().aciklama = QString::number(nolar[1]);
    belge->ust().tarih = QDateTime::currentDateTime();
    const QString stok = deger("select stok_kodu from tb_siparisdetay where siparis_no=:no", {{"no", nolar[1]}}, "stok_kodu").toString();
    belge->yeniKalem(erp::erpStokKodu(stok)).miktar = 1;
    belge->ust().belgeNo = oturum.sonrakiNumara(erp::BelgeTipi::MusteriSiparisi, props.SeriNo);
    belge->kaydet();
    eski = belge->ust().belgeNo;
  }
  DetayPenceresi w = pencere(nolar[1]);
  prompter.answer(true);
  EXPECT_TRUE(aktarim->netsiseAktar(w));
  EXPECT_EQ(erpSiparisSayisi(nolar[1]), 1);
  EXPECT_EQ(durum(nolar[1]), "E");
  EXPECT_EQ(deger("select entegre_no from tb_siparis where siparis_no=:no", {{"no", nolar[1]}}, "entegre_no").toString(), eski);
}

// Two sessions that read the same next number of the series: the one that saves second is
// refused by the ERP's key. Its order then goes with the next free number; a typed number does
// not change behind the user's back.
TEST_F(SiparisAktarimTest, SeriesNumberSavedMeanwhileGivesWayToTheNextOne) {
  const QVector<int> nolar = bekleyenSiparisler(database, {2, 2, true});
  QString okunan;
  {
    erp::ErpOturumu oturum(conn, erp::ErpGiris::kullanicidan(props, user, 0));
    okunan = oturum.sonrakiNumara(erp::BelgeTipi::MusteriSiparisi, props.SeriNo);
  }
  // The other session's header, as the key sees it when this one saves.
  calistir("create table test_yaris (NO varchar(15))", {});
  calistir("insert into test_yaris (NO) values (:no)", {{"no", okunan}});
  calistir("create trigger test_yaris_anahtar before insert on TBLSIPAMAS"
           " when NEW.FATIRS_NO = (select NO from test_yaris)"
           " begin select raise(abort, 'UNIQUE constraint failed: TBLSIPAMAS.FATIRS_NO'); end",
           {});

  aktarim::Girdi g;
  g.seri = props.SeriNo;
  g.tarih = QDate::currentDate();
  const aktarim::Sonuc s = aktarim->aktar(nolar[0], g);
  ASSERT_EQ(s.durum, aktarim::Durum::Aktarildi) << s.mesaj.toStdString();
  const int seri = int(props.SeriNo.size());
  EXPECT_EQ(s.belgeNo, okunan.left(seri) + QString::number(okunan.mid(seri).toULongLong() + 1)
                                               .rightJustified(okunan.size() - seri, QLatin1Char('0')));
  EXPECT_EQ(erpSiparisSayisi(nolar[0]), 1);
  EXPECT_EQ(durum(nolar[0]), "E");

  aktarim::Girdi yazilan;
  yazilan.belgeNo = okunan;
  yazilan.tarih = QDate::currentDate();
  const aktarim::Sonuc r = aktarim->aktar(nolar[1], yazilan);
  EXPECT_EQ(r.durum, aktarim::Durum::Hata);
  EXPECT_TRUE(r.numaraKullanilmis);
  EXPECT_EQ(yazilan.belgeNo, okunan);
  EXPECT_EQ(durum(nolar[1]), "H");
  EXPECT_EQ(erpSiparisSayisi(nolar[1]), 0);
}

// ------------------------------------------------------------------ the list transfer

TEST_F(SiparisAktarimTest, ListTransferSkipsWhatItMustAndPrintsEveryDocument) {
  props.MuhasebeOnay = true;
  const QVector<int> n = bekleyenSiparisler(database, {6, 3, true});
  calistir("update tb_siparis set kilitli='E',kilit_kullanici='PLS02',kilit_sifre='x' where siparis_no=:no",
           {{"no", n[1]}});
  calistir("update tb_siparis set muhasebe_onay='H' where siparis_no=:no", {{"no", n[2]}});
  calistir("delete from tb_siparisdetay where siparis_no=:no", {{"no", n[3]}});
  calistir("update tb_siparis set onaylanmis='E' where siparis_no=:no", {{"no", n[5]}});
  QVector<aktarim::SeciliSatir> satirlar;
  for (int no : n) satirlar << aktarim::SeciliSatir{no, no == n[1] ? "E" : "H"};

  int durdur = 0, baslat = 0, yenile = 0;
  aktarim::ListeKancalari k{[&] { ++durdur; }, [&] { ++baslat; }, [&] { ++yenile; }, nullptr, nullptr};
  prompter.answer(true);
  aktarim->netsiseAktarVeYazdir(satirlar, k);

  EXPECT_EQ(prompter.questions(), QStringList{metin(aktarim::kOnay)});
  for (int no : {n[0], n[4]}) {
    EXPECT_EQ(durum(no), "E");
    EXPECT_EQ(erpSiparisSayisi(no), 1);
    EXPECT_TRUE(deger("select entegre_no from tb_siparis where siparis_no=:no", {{"no", no}}, "entegre_no")
                    .toString()
                    .startsWith(props.SeriNo));
  }
  for (int no : {n[1], n[2], n[3]}) {
    EXPECT_EQ(durum(no), "H");
    EXPECT_EQ(erpSiparisSayisi(no), 0);
  }
  EXPECT_EQ(erpSiparisSayisi(n[5]), 0);
  EXPECT_EQ(QDir(basim.path()).entryList({"*.pdf"}, QDir::Files).size(), 2);
  // Every order left waiting is named once, by reason: the locked row, the one transferred
  // meanwhile and those without approval or lines.
  const QString not_ = prompter.lastMessage();
  EXPECT_TRUE(not_.contains(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız... (Sipariş No: %1)").arg(n[1])))
      << not_.toStdString();
  EXPECT_TRUE(not_.contains(metin(aktarim::kMuhasebeOnayi) + QStringLiteral(" (Sipariş No: %1)").arg(n[2])));
  EXPECT_TRUE(not_.contains(metin(aktarim::kKalemYok) + QStringLiteral(" (Sipariş No: %1)").arg(n[3])));
  EXPECT_TRUE(not_.contains(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.. (Sipariş No: %1)").arg(n[5])))
      << not_.toStdString();
  EXPECT_EQ(std::make_tuple(durdur, baslat, yenile), std::make_tuple(1, 1, 1));

  // No row, or "no": nothing happens, and the queue goes on refreshing either way.
  prompter.clear();
  aktarim->netsiseAktarVeYazdir({}, k);
  EXPECT_EQ(prompter.messages(), QStringList{metin(aktarim::kSatirSecilmedi)});
  prompter.answer(false);
  aktarim->netsiseAktarVeYazdir({{n[2], "H"}}, k);
  EXPECT_EQ(std::make_tuple(durdur, baslat, yenile), std::make_tuple(3, 3, 3));
}

TEST_F(SiparisAktarimTest, ListTransferEndsAtTheFirstErpFailure) {
  const QVector<int> kisa = bekleyenSiparisler(database, {1, 3, true});
  standin::BekleyenSiparisSecenekleri uzun{1, 8, true, 7};
  const QVector<int> uzunNo = bekleyenSiparisler(database, uzun);
  const QVector<int> son = bekleyenSiparisler(database, {1, 3, true, 9});
  int yenile = 0;
  aktarim::ListeKancalari k{{}, {}, [&] { ++yenile; }, nullptr, nullptr};
  prompter.answer(true);
  {
    // The save fails after five lines: only an order with more lines reaches that point.
    erp::ErpArizasi ariza(erp::ArizaNoktasi::Kaydet, 5);
    EXPECT_THROW(aktarim->netsiseAktarVeYazdir({{kisa[0], "H"}, {uzunNo[0], "H"}, {son[0], "H"}}, k), AktarimHatasi);
  }
  EXPECT_EQ(durum(kisa[0]), "E");
  EXPECT_EQ(durum(uzunNo[0]), "H");
  EXPECT_EQ(durum(son[0]), "H");  // not tried
  EXPECT_EQ(erpSiparisSayisi(uzunNo[0]), 0);
  EXPECT_EQ(yenile, 1);
}

// A claim that waited past its time behind another transfer skips the order, and the note says
// so by number; the next order goes on.
TEST_F(SiparisAktarimTest, ListTransferNamesAnOrderWhoseClaimWasBusy) {
  const QVector<int> n = bekleyenSiparisler(database, {2, 2, true});
  {
    auto ic = db::makeBackend(conn.source().kind);
    ic->open(conn.source());
    conn.setBackendForTest(std::make_unique<KopanBaglanti>(std::move(ic), "aktarim.SiparisSahiplen",
                                                           QStringLiteral("database is locked"), false));
    personelGirisi(conn, user);
  }
  aktarim::ListeKancalari k{{}, {}, {}, nullptr, nullptr};
  prompter.answer(true);
  aktarim->netsiseAktarVeYazdir({{n[0], "H"}, {n[1], "H"}}, k);
  EXPECT_EQ(durum(n[0]), "H");
  EXPECT_EQ(durum(n[1]), "E");
  EXPECT_EQ(prompter.lastMessage(), metin(aktarim::kAktariliyor) + QStringLiteral(" (Sipariş No: %1)").arg(n[0]));
}

}  // namespace
