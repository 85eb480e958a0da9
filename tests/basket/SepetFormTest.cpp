// The add dialog and the basket page as the user drives them: what is refused stays open and
// writes nothing, change mode, the discount and price boxes, the page's totals, ticks and the
// close-time question.
#include "basket/SepetCariDegistirme.h"
#include "basket/SepetSayfasi.h"
#include "basket/SiparisEkle.h"
#include "basket/StokBilgi.h"
#include "basket/UrunSepetListesi.h"
#include "core/IstasyonProfili.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "tests/support/StandinFixture.h"
#include "ui/common/Formats.h"
#include "ui/common/ScriptedPrompter.h"
#include "ui/common/grid/Grid.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Binds every map entry by name and runs the statement without reading a result.
void calistir(db::Connection& c, const char* sql, const QVariantMap& p = {}) {
  db::Query q(c, db::Statement{"test.sql", sql});
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.exec();
}
// Returns the first column of the first row, or an invalid QVariant when there is no row, which
// converts to 0 or an empty string.
QVariant tek(db::Connection& c, const char* sql, const QVariantMap& p = {}) {
  db::Query q(c, db::Statement{"test.sql", sql});
  for (auto it = p.cbegin(); it != p.cend(); ++it) q.bind(it.key(), it.value());
  q.open();
  return q.next() ? q.rowSet()->value(0, 0) : QVariant();
}

class SepetFormTest : public testsupport::StandinTest {
 protected:
  // Customer user, empty basket, and the first product priced above 10, given minimum 5, case 12,
  // limit 10, no warning and unit ADET: the numbers the quantity, case and discount checks below
  // rely on.
  void SetUp() override {
    StandinTest::SetUp();
    user.CariKodu = QString::fromLatin1(IstasyonProfili::kDemoMusteri);
    user.Plasiyermi = "H";
    calistir(conn, "DELETE FROM tb_sepet");
    kod = tek(conn, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE LISTE_FIAT > 10 ORDER BY rowid LIMIT 1").toString();
    calistir(conn, "UPDATE TB_STOKSABIT SET BR1_PAYDA = 5, BR2_PAYDA = 12, KISIT = 10, UYARI = NULL,"
                   " OLCU_BR1 = 'ADET' WHERE STOK_KODU = :K", {{"K", kod}});
  }
  // The dialog for `kod` as SiparisEkle opens it, shown.
  std::unique_ptr<TfrmSiparisEkle> ac(const QString& yer = "liste") {
    // Returns null when the preparation refuses, so callers must check before using the dialog.
    if (!SiparisEkleHazirla(conn, user, props, bilgi, kod, yer)) return nullptr;
    auto frm = std::make_unique<TfrmSiparisEkle>(conn, user, props, bilgi, AramaKolonGorunumu{});
    frm->show();
    return frm;
  }
  // Counts every basket row whatever the customer.
  int satirlar() { return tek(conn, "SELECT COUNT(*) FROM tb_sepet").toInt(); }

  TProgramUser user;
  TProperties props;
  TStokBilgi bilgi;
  QString kod;
  ScriptedPrompter prompter;
};

TEST_F(SepetFormTest, RefusedQuantitiesKeepTheDialogOpenAndWriteNothing) {
  auto frm = ac();
  ASSERT_TRUE(frm);
  EXPECT_EQ(frm->lblSepet->text(), QStringLiteral("Sepete Ürün Ekleme"));
  EXPECT_EQ(frm->btnSepeteEkle->text(), QStringLiteral("Sepete Ekle"));
  EXPECT_FALSE(frm->numCepIsk->isVisibleTo(frm.get()));  // a customer user never sees the discount
  struct Durum {
    const char* miktar;
    QString mesaj;
  };
  // Text, a negative, zero and an oversize quantity are refused without a message; 12 is not a
  // multiple of the minimum 5, so only it gets one.
  const Durum durumlar[] = {{"abc", ""}, {"-3", ""}, {"0", ""}, {"2000000", ""},
                            {"12", QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")}};
  for (const Durum& d : durumlar) {
    // Cleared so lastMessage can only come from this attempt.
    prompter.clear();
    frm->numMiktar->setText(QString::fromLatin1(d.miktar));
    frm->btnSepeteEkleClick();
    EXPECT_TRUE(frm->isVisible()) << d.miktar;
    // A result of 0 means the dialog was neither accepted nor closed.
    EXPECT_EQ(frm->result(), 0) << d.miktar;
    EXPECT_EQ(prompter.lastMessage(), d.mesaj) << d.miktar;
    // A refusal must leave the button usable for the next try.
    EXPECT_TRUE(frm->btnSepeteEkle->isEnabled());
    EXPECT_EQ(satirlar(), 0);
  }
  // 10 is a multiple of 5; whole cases (12) would break it, so nothing is asked.
  frm->numMiktar->setText("10");
  frm->btnSepeteEkleClick();
  EXPECT_EQ(frm->result(), QDialog::Accepted);
  EXPECT_TRUE(prompter.questions().isEmpty());
  // The quantity is stored as typed, 10, without any case rounding.
  EXPECT_EQ(tek(conn, "SELECT miktar FROM tb_sepet").toDouble(), 10);

  // Picked again from the list: announced, then change mode with the stored quantity; 55 rounds
  // up to 60 on Yes.
  prompter.clear();
  // Opening the same product again finds its line: a notice starting "Bu ürün " is shown and the
  // dialog switches to change mode with the stored 10.
  frm = ac();
  EXPECT_TRUE(prompter.lastMessage().startsWith(QStringLiteral("Bu ürün ")));
  EXPECT_EQ(frm->lblSepet->text(), QStringLiteral("Siparişi Güncelle"));
  EXPECT_EQ(frm->btnSepeteEkle->text(), QStringLiteral("Sepeti Güncelle"));
  EXPECT_EQ(frm->numMiktar->text(), "10");
  frm->numMiktar->setText("55");
  prompter.answer(true);
  // 55 is not a whole number of 12-piece cases; Yes raises it to the next one, 5 × 12 = 60, also a
  // multiple of 5, and the existing line is updated rather than a second written.
  frm->btnSepeteEkleClick();
  EXPECT_EQ(prompter.questions(), QStringList{QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz..")});
  EXPECT_EQ(satirlar(), 1);
  EXPECT_EQ(tek(conn, "SELECT miktar FROM tb_sepet").toDouble(), 60);
}

TEST_F(SepetFormTest, SalesmanDiscountAndPriceWithTheLimit) {
  // A salesman with the discount right and its limit, so the discount box is shown.
  user.Plasiyermi = "E";
  user.PlasiyerKodu = "PLS01";
  user.CepIsk = user.CepIskKisit = true;
  auto frm = ac();
  ASSERT_TRUE(frm);
  ASSERT_TRUE(frm->numCepIsk->isVisibleTo(frm.get()));
  // The 10 in the label is the KISIT set in SetUp.
  EXPECT_EQ(frm->lblStok->text(), QStringLiteral("Stok Kodu  : (10)"));
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) frm->grab().save(QStringLiteral("/tmp/siparis_ekle.png"));
  // The price box starts at the product's net price.
  const double net = bilgi.NetFiat;
  ASSERT_GT(net, 0);
  EXPECT_DOUBLE_EQ(frm->numFiyat->value(), net);
  frm->numCepIsk->setValue(12.5);
  frm->numCepIskExit();
  // 12.5 off gives net × 87.5 / 100 rounded to cents; a net of 20 gives 17.50, and the tolerance
  // allows one rounding step.
  EXPECT_NEAR(frm->numFiyat->value(), std::round(net * 87.5) / 100, 0.0051);
  // A price above the net price would make the discount negative: the price goes back.
  const double once = frm->numFiyat->value();
  frm->numFiyat->setValue(net * 2);
  frm->numFiyatExit();
  EXPECT_DOUBLE_EQ(frm->numCepIsk->value(), 12.5);
  EXPECT_DOUBLE_EQ(frm->numFiyat->value(), once);
  // Over the limit: refused with the limit message, nothing written.
  frm->numMiktar->setText("5");
  frm->btnSepeteEkleClick();
  EXPECT_EQ(prompter.lastMessage(), QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır."));
  EXPECT_EQ(satirlar(), 0);
  // Exactly the limit is accepted and stored as cep_isk.
  frm->numCepIsk->setValue(10);
  frm->btnSepeteEkleClick();
  EXPECT_EQ(frm->result(), QDialog::Accepted);
  EXPECT_EQ(tek(conn, "SELECT cep_isk FROM tb_sepet").toDouble(), 10);
}

TEST_F(SepetFormTest, BasketPageTotalsTicksAndTheCloseQuestion) {
  // The page starts empty, with a zero grand total.
  sepet::TSepetSayfasi sayfa({conn, user, props, {}});
  sayfa.AyarlariUygula({});
  sayfa.resize(1200, 600);
  sayfa.show();
  EXPECT_FALSE(sayfa.SepetDoluMu());
  EXPECT_EQ(sayfa.toplamMetni(QStringLiteral("Genel Toplam")), fmt::moneyTL(0));
  // The line is written directly as the dialog would write it, then the page is made to reload.
  TStokBilgi b;
  b.StokKodu = kod;
  b.SepetKotrol(conn, user.CariKodu);
  sepet::SepetSatiriYaz(conn, user, b, {kod, 5, 0, QString(), 0});
  for (QRadioButton* r : sayfa.findChildren<QRadioButton*>())
    if (r->text() == QStringLiteral("Kullanıcı Sepeti")) r->setChecked(true);  // the scope change reloads
  // Picking the user scope unchecks the whole-basket button.
  EXPECT_FALSE(sayfa.rdoTumSepet()->isChecked());
  ASSERT_EQ(sayfa.grdSepet()->rowCount(), 1);
  EXPECT_EQ(sayfa.toplamMetni(QStringLiteral("Brüt Tutar")), fmt::moneyTL(0));  // not ticked
  // Ticking row 0 stores sp_onay = 1 and the grand total follows the basket's own totals, now
  // above zero.
  sayfa.onayDegistir(0);
  EXPECT_EQ(tek(conn, "SELECT sp_onay FROM tb_sepet").toInt(), 1);
  EXPECT_EQ(sayfa.toplamMetni(QStringLiteral("Genel Toplam")), fmt::moneyTL(sayfa.sepet().toplamlar().genelToplam()));
  EXPECT_GT(sayfa.sepet().toplamlar().genelToplam(), 0);
  // Clearing the box and running its handler unticks every line, relabels the box and puts the
  // page back on the whole-basket scope; the unticked line still makes the basket full.
  sayfa.chkSepetOnay()->setChecked(false);
  sayfa.chkSepetOnayClick();
  EXPECT_EQ(tek(conn, "SELECT sp_onay FROM tb_sepet").toInt(), 0);
  EXPECT_EQ(sayfa.chkSepetOnay()->text(), QStringLiteral("Tümünü Boşalt"));
  EXPECT_TRUE(sayfa.SepetDoluMu());
  EXPECT_TRUE(sayfa.rdoTumSepet()->isChecked());
  sayfa.SevkiyatYerleriniYukle();
  EXPECT_EQ(sayfa.sevkiyatYeri(), QStringLiteral("00"));  // the settings row's place
  // Turning multi-branch on still leaves the settings row's place selected.
  props.IsCokluSube = true;
  sayfa.SevkiyatYerleriniYukle();
  EXPECT_EQ(sayfa.sevkiyatYeri(), QStringLiteral("00"));
  // The two scope buttons plus three more after the multi-branch load.
  EXPECT_EQ(sayfa.findChildren<QRadioButton*>().size(), 2 + 3);
  if (qEnvironmentVariableIsSet("KAVLENA_SCREENSHOTS")) sayfa.grab().save(QStringLiteral("/tmp/sepet_sayfasi.png"));
  // Yes to the delete-all question empties the basket.
  prompter.answer(true);
  sayfa.actSepetSilExecute();
  EXPECT_FALSE(sayfa.SepetDoluMu());
}

TEST_F(SepetFormTest, MoveDialogAndTheBasketsOfAProduct) {
  user.Plasiyermi = "E";
  user.KullaniciKodu = user.PlasiyerKodu = "PLS01";
  // The restriction is a SQL fragment, so hedef is taken from the customers this salesman serves.
  user.PlasiyerCariKisit << QStringLiteral("AND PLASIYER_KODU = 'PLS01'");
  const QString hedef = tek(conn, "SELECT CARI_KOD FROM tb_carisabit WHERE PLASIYER_KODU = 'PLS01' AND CARI_KOD <> :C",
                            {{"C", user.CariKodu}})
                            .toString();
  TStokBilgi b;
  b.StokKodu = kod;
  b.SepetKotrol(conn, user.CariKodu);
  sepet::SepetSatiriYaz(conn, user, b, {kod, 5, 0, QString(), 0});
  calistir(conn, "UPDATE tb_sepet SET sp_onay = 1");
  sepet::TSepet s(conn, user, props);
  s.yukle();
  sepet::TfrmSepetCariDegistirme frm(s, user, true);
  frm.show();
  // An unknown code leaves the name empty; a served customer's code fills it.
  frm.txtyeniCariKod->setText("YOK-CARI");
  frm.txtyeniCariKodExit();
  EXPECT_TRUE(frm.txtYeniCariIsim->text().isEmpty());
  frm.txtyeniCariKod->setText(hedef);
  frm.txtyeniCariKodExit();
  EXPECT_FALSE(frm.txtYeniCariIsim->text().isEmpty());
  // Yes to the confirmation moves the ticked line to hedef.
  prompter.answer(true);
  frm.btnDegistirClick();
  EXPECT_EQ(frm.result(), QDialog::Accepted);
  EXPECT_EQ(tek(conn, "SELECT cari_kodu FROM tb_sepet WHERE stok_kodu = :K", {{"K", kod}}).toString(), hedef);

  // The per-product list still finds the single line of 5, now under the new customer.
  sepet::TfrmUrunSepetListesi liste(conn, kod);
  liste.show();
  ASSERT_EQ(liste.grdListe()->rowCount(), 1);
  EXPECT_EQ(liste.grdListe()->model()->row(0).str("MIKTAR"), "5");
  EXPECT_EQ(liste.windowTitle(), QStringLiteral("Stok SepetListesi"));
}

}  // namespace

namespace {

// The basket grid follows the user's column settings and the stock list's captions, his
// permissions win over both, and its footer is the count of lines and "T.Miktar": no column sum
// of all lines beside totals of the ticked ones.
TEST_F(SepetFormTest, BasketGridFollowsColumnSettingsPermissionsAndItsFooter) {
  // Read from the cases: 0 hides a column but keeps it in the chooser, 1 shows it, 2 hides it and
  // withholds it.
  calistir(conn, "UPDATE tb_carisabit SET kl_liste_fiyati = 0, kl_rafkodu = 1, kl_bakiye = 2, kl_net_maliyet = 1,"
                 " kl_kdv_dahil_net_maliyet = 0, kl_birim = 0, kl_stok_durumu = 1, kl_isk1 = 1, kl_isk2 = 0"
                 " WHERE CARI_KOD = :K", {{"K", user.CariKodu}});
  // With stock status 1 its caption heads both the stock-status and the balance column.
  props.StokDurum = 1;
  props.StokDurumCaption = QStringLiteral("MERKEZ");
  sepet::TSepetSayfasi sayfa({conn, user, props, {}});
  sepet::SepetGorunurlugu g;
  // The picture switched off hides IMG and keeps it out of the chooser.
  g.resim = false;
  sayfa.AyarlariUygula(g);
  grid::Grid* grd = sayfa.grdSepet();
  const struct {
    const char* alan;
    bool gorunur;
    bool sunulur;  // offered by the column chooser
  } durumlar[] = {
      {"Liste_fiat", false, true},   {"raf_kodu", true, true},       {"STOK_BAKIYE", false, false},
      {"NETMALIYET", true, true},    {"KDVNETMALIYET", false, true}, {"KDVLINETTOPLAM", false, true},
      {"olcu_br1", false, true},     {"stok_durum", true, true},     {"stok_durum1", false, false},
      {"ORAN1", true, true},         {"ORAN2", false, true},         {"IMG", false, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.alan);
    EXPECT_EQ(grd->isColumnVisible(d.alan), d.gorunur);
    EXPECT_EQ(!grd->isColumnLocked(d.alan), d.sunulur);
  }
  EXPECT_EQ(grd->model()->headerData(grd->columnIndex("stok_durum"), Qt::Horizontal).toString(), "MERKEZ");
  EXPECT_EQ(grd->model()->headerData(grd->columnIndex("STOK_BAKIYE"), Qt::Horizontal).toString(), "MERKEZ");

  TStokBilgi b;
  b.StokKodu = kod;
  b.SepetKotrol(conn, user.CariKodu);
  sepet::SepetSatiriYaz(conn, user, b, {kod, 5, 0, QString(), 0});
  // The footer shows the line count under the stock code and "T.Miktar" with the quantity sum; the
  // money columns stay blank.
  sayfa.actSepetOpen();
  ASSERT_EQ(grd->rowCount(), 1);
  EXPECT_EQ(grd->footerText("miktar"), "T.Miktar 5");
  EXPECT_EQ(grd->footerText("stok_kodu"), "1");
  EXPECT_EQ(grd->footerText("NETTOPLAM"), "");
  EXPECT_EQ(grd->footerText("KDVLINETTOPLAM"), "");
}

}  // namespace
