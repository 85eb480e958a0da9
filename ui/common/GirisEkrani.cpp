#include "ui/common/GirisEkrani.h"

#include "core/AppContext.h"
#include "core/AyarKonumlari.h"
#include "core/DataListeModul.h"
#include "core/IstasyonProfili.h"
#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/SifreDegisimi.h"
#include "core/SifreKasasi.h"
#include "ui/common/EnterGecis.h"
#include "ui/common/Prompter.h"
#include "ui/common/Transfer.h"
#include "ui/common/UzaktanYardim.h"
#include "core/Utilities.h"
#include "ui_GirisEkrani.h"

#include <QLinearGradient>
#include <QPainter>
#include <QShowEvent>

const QString TfrmGirisEkrani::kProfilYok = QStringLiteral(
    "İstasyon ayarları bulunamadı. Ayarlar.ini dosyasının [Istasyon] bölümünü kontrol ediniz...");

namespace {

const QString kGiris = QStringLiteral("Giris");
// The window's remembered choices belong to the user, in the user's configuration folder; the
// program's folder is not written (HatirlananOku also reads what older versions left there).
QString girisAyari(const QString& key, const QString& varsayilan) { return HatirlananOku(kGiris, key, varsayilan); }
void girisAyariYaz(const QString& key, const QString& deger) { HatirlananYaz(kGiris, key, deger); }

// Boolean values of the settings file: "-1" (or any other non-zero number) and "True" are true.
bool iniBool(const QString& text) {
  const QString t = text.trimmed();
  bool ok = false;
  const int n = t.toInt(&ok);
  if (ok) return n != 0;
  return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString iniBoolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

// The built-in login picture: the firm's name on the colours of its toolbars.
QPixmap girisResmi(const QSize& size) {
  QPixmap pm(size);
  const TProperties* p = App().props;
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, p ? TProperties::color(p->FP_TopBarColorStop) : QColor(0xe4, 0x9d, 0x9a));
  g.setColorAt(1, p ? TProperties::color(p->FP_TopBarColorStart) : QColor(0x94, 0x28, 0x26));
  QPainter painter(&pm);
  painter.fillRect(pm.rect(), g);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::white);
  QFont f = painter.font();
  f.setPointSize(20);
  f.setBold(true);
  painter.setFont(f);
  painter.drawText(pm.rect().adjusted(10, 0, -10, -40), Qt::AlignCenter | Qt::TextWordWrap,
                   p ? p->MesajBaslik : QStringLiteral("Kavlena"));
  f.setPointSize(10);
  f.setBold(false);
  painter.setFont(f);
  painter.drawText(pm.rect().adjusted(10, 70, -10, -40), Qt::AlignCenter, QStringLiteral("B2B Sipariş Sistemi"));
  return pm;
}

}  // namespace

TfrmGirisEkrani::TfrmGirisEkrani(TDataListeModul& data, std::function<void(bool)> bekle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmGirisEkrani>()),
      m_data(data),
      m_bekle(std::move(bekle)) {
  ui->setupUi(this);
  setFixedSize(370, 463);
  new EnterGecis(this);
  connect(ui->btnGiris, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btnVazgec, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->lblPortKontrol, &QLabel::linkActivated, this, [this] { lblPortKontrolClick(); });
  connect(ui->lblYardim, &QLabel::linkActivated, this, [this] { lblYardimClick(); });
  m_kasa = SifreKasasi::sistem(App().props ? App().props->settingsFile() : programFolder());
  FormCreate();
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

void TfrmGirisEkrani::setSifreKasasi(std::unique_ptr<SifreKasasi> kasa) { m_kasa = std::move(kasa); }

void TfrmGirisEkrani::FormCreate() {
  ui->lblVersiyon->setText(QStringLiteral("Versiyon: ") + ProgramVersiyonu());
  const auto profil = IstasyonProfili::Oku(App().props && App().props->usesStandin());
  m_profilVar = profil.has_value();
  if (profil) {
    fGirisSekli = profil->GirisSekli;
    m_profilDemo = profil->demo;
    m_profilKodu = profil->KullaniciKodu;
    if (App().user) {
      App().user->TerninalNo = profil->Terminal;
      App().user->KullaniciKodu = profil->KullaniciKodu;
    }
  }
  ui->chkLocal->setVisible(fGirisSekli == 0);
}

int TfrmGirisEkrani::exec() {
  if (!m_profilVar) {
    MesajGoster(kProfilYok, mtDikkat);
    setResult(Rejected);
    return Rejected;
  }
  return QDialog::exec();
}

void TfrmGirisEkrani::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TfrmGirisEkrani::FormShow() {
  fGirisHazir = true;
  ui->ImageLogo->setPixmap(girisResmi(ui->ImageLogo->size()));

  // A demo workstation chosen from outside logs in with its own code, whatever was typed last.
  const QString kod = m_profilDemo ? m_profilKodu : girisAyari(QStringLiteral("bayi_kodu"), m_profilKodu);
  ui->edtKullaniciKodu->setText(kod);
  ui->chkLocal->setChecked(iniBool(girisAyari(QStringLiteral("local"), QStringLiteral("False"))));
  ui->lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(App().user ? App().user->TerninalNo : 1));

  // The remembered password lives in the system's credential store; without one nothing is kept.
  const bool kasaVar = m_kasa && m_kasa->kullanilabilir();
  ui->chkSifre->setEnabled(kasaVar);
  ui->chkSifre->setToolTip(kasaVar ? QString()
                                   : QStringLiteral("Bu bilgisayarda şifrenin güvenle saklanacağı bir kasa yok; "
                                                    "şifre hatırlanamaz."));
  ui->chkSifre->setChecked(kasaVar && iniBool(girisAyari(QStringLiteral("PassChk"), QStringLiteral("False"))));
  ui->edtKullaniciSifre->setText(ui->chkSifre->isChecked() ? m_kasa->oku() : QString());

  if (kod.isEmpty())
    ui->edtKullaniciKodu->setFocus();
  else
    ui->edtKullaniciSifre->setFocus();
}

void TfrmGirisEkrani::done(int result) {
  if (m_girisSuruyor) return;  // a second "Giriş" while the login runs does nothing
  if (!fGirisHazir) {          // never shown: nothing to log in with
    QDialog::done(result);
    return;
  }

  m_girisSuruyor = true;
  App().GirisBasarili = false;
  if (m_bekle) m_bekle(true);
  // Whatever happens below (an error of the login procedure goes on to the application's error
  // handler), the window is ready for another try afterwards.
  struct Son {
    TfrmGirisEkrani* f;
    ~Son() {
      f->m_girisSuruyor = false;
      if (f->m_bekle) f->m_bekle(false);
    }
  } son{this};

  if (App().props) App().props->SetLocalConnection(ui->chkLocal->isChecked());
  const bool kapan = result == Accepted ? GirisYap() : true;
  if (!kapan) return;
  FormClose();
  QDialog::done(result);
}

bool TfrmGirisEkrani::GirisYap() {
  if (YeniVersiyonVar && YeniVersiyonVar()) return true;  // the update wizard runs; the program ends without a login

  const QString kod = ui->edtKullaniciKodu->text();
  const QString sifre = ui->edtKullaniciSifre->text();
  m_sonSonuc = m_data.KullaniciGirisTest(kod, sifre, fGirisSekli, false);
  switch (m_sonSonuc) {
    case TDataListeModul::grBasarili:
      girisAyariYaz(QStringLiteral("bayi_kodu"), kod);
      girisAyariYaz(QStringLiteral("Terminal"), QString::number(App().user->TerninalNo));
      App().GirisBasarili = true;
      if (fGirisSekli == 1) MusteriYukle(m_data.dbSirket, *App().user, kod);
      if (SifreDegisimi::IlkSifreMi(sifre)) App().SifreDegistirilmeli = true;
      return true;
    case TDataListeModul::grBaglantiYok:
      MesajGoster(QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."), mtDikkat);
      return false;
    case TDataListeModul::grTanimHatali:
      MesajGoster(QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"), mtDikkat);
      return true;
    case TDataListeModul::grPortKapali:
      MesajGoster(QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma "
                                 "ile görüşünüz.."),
                  mtDikkat);
      return true;
    case TDataListeModul::grSifreYanlis:
      MesajGoster(QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), mtDikkat);
      return false;
    case TDataListeModul::grTerminalYok:
      MesajGoster(QStringLiteral("Terminal Ayarları bulunamadı..."), mtDikkat);
      return true;
    default:
      return true;
  }
}

void TfrmGirisEkrani::FormClose() {
  girisAyariYaz(QStringLiteral("local"), iniBoolText(ui->chkLocal->isChecked()));
  girisAyariYaz(QStringLiteral("PassChk"), iniBoolText(ui->chkSifre->isChecked()));
  // No settings file holds the password, not even encoded: a value an older version left in the
  // installation's file is wiped there (the one write into it, and only while it holds one).
  const QString kurulum = KurulumAyarDosyasi();
  if (!girisAyari(QStringLiteral("Pass"), QString()).isEmpty()) {
    girisAyariYaz(QStringLiteral("Pass"), QString());
    IniYaz(kurulum, kGiris, QStringLiteral("Pass"), QString());
  }
  if (m_kasa && m_kasa->kullanilabilir()) {
    if (ui->chkSifre->isChecked())
      m_kasa->yaz(ui->edtKullaniciSifre->text());
    else
      m_kasa->sil();
  }
}

void TfrmGirisEkrani::lblPortKontrolClick() {
  TfrmTransfer frm(this);
  execModal(frm);
}

void TfrmGirisEkrani::lblYardimClick() { UzaktanYardimBaslat(); }
