/*
 * Steps a Guncelleyici through an update in a five-page QWizard: check, what is new, licence,
 * download and done. The check runs once when the wizard is first shown and again on Başlat,
 * filling the lists, notes and licence from the release description. nextId skips the notes and
 * licence pages when they are empty. Entering the download page starts Indir, which downloads and
 * installs on the GUI thread and then moves on by itself. Finishing after a successful install
 * calls the yenidenBaslat hook.
 */
#include "support/GuncellemeSihirbazi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUrl>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

// A page whose "complete" state the wizard decides.
class SihirbazSayfasi : public QWizardPage {
 public:
  // With tamam unset the page counts as complete. girildi, when set, runs each time the page is
  // entered.
  std::function<bool()> tamam;
  std::function<void()> girildi;
  bool isComplete() const override { return tamam ? tamam() : true; }
  void initializePage() override {
    // The call is deferred to the event loop, so the wizard finishes switching to the page and
    // shows it before a long action such as the download begins.
    if (girildi) QTimer::singleShot(0, this, girildi);
  }
  // Makes the wizard ask isComplete again and enable or disable Next or Finish; call it whenever
  // the state that tamam reads has changed.
  void guncelle() { emit completeChanged(); }
};

QLabel* etiket(const QString& metin) {
  auto* l = new QLabel(metin);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);  // versions and errors come from the update server
  return l;
}

}  // namespace

TGuncellemeSihirbazi::TGuncellemeSihirbazi(Guncelleyici& g, QWidget* parent) : QWizard(parent), m_g(g) {
  setObjectName(QStringLiteral("WebUpdateWizard"));
  setWindowTitle(QStringLiteral("Program Güncelleme"));
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::NoBackButtonOnStartPage);
  setOption(QWizard::NoBackButtonOnLastPage);
  setOption(QWizard::HaveCustomButton1);
  setOption(QWizard::HaveCustomButton2);
  setFont(QFont(QStringLiteral("Arial"), 10));
  resize(600, 400);
  setButtonText(QWizard::CustomButton1, QStringLiteral("Başlat"));
  setButtonText(QWizard::NextButton, QStringLiteral("Güncellemeleri Al"));
  setButtonText(QWizard::CustomButton2, QStringLiteral("View in Notepad"));
  setButtonText(QWizard::CancelButton, QStringLiteral("Vazgeç"));
  setButtonText(QWizard::FinishButton, QStringLiteral("Yeniden Başlat"));
  // Başlat reruns the check. The second custom button opens the log file through the dosyaAc hook,
  // if one is set.
  connect(this, &QWizard::customButtonClicked, this, [this](int hangi) {
    if (hangi == QWizard::CustomButton1) Kontrol();
    if (hangi == QWizard::CustomButton2 && dosyaAc) dosyaAc(logDosyasi());
  });
  // "Başlat" checks again and "Güncellemeleri Al" leaves the first page; the later pages go on
  // with "Sonraki". The log is looked at once there is something in it.
  connect(this, &QWizard::currentIdChanged, this, [this](int id) {
    button(QWizard::CustomButton1)->setVisible(id == sKontrol);
    setButtonText(QWizard::NextButton, id == sKontrol ? QStringLiteral("Güncellemeleri Al") : QStringLiteral("Sonraki"));
    button(QWizard::CustomButton2)->setVisible(id == sTamam || id == sIndirme);
  });

  auto* kontrol = new SihirbazSayfasi;
  kontrol->setTitle(QStringLiteral("Program Güncelleme"));
  auto* l1 = new QVBoxLayout(kontrol);
  l1->addWidget(etiket(QStringLiteral("Mevcut uygulama güncelleştirmelerini\n kontrol etmek için Başlat'a basın")));
  lblKontrol = etiket(QString());
  lblKontrol->setObjectName(QStringLiteral("lblKontrol"));
  l1->addWidget(lblKontrol);
  l1->addWidget(etiket(QStringLiteral("Mevcut uygulama bileşenleri")));
  lstBilesenler = new QListWidget;
  l1->addWidget(lstBilesenler);
  // Next stays disabled until a check has run and found a newer version.
  kontrol->tamam = [this] { return m_kontrolEdildi && m_durum == Guncelleyici::YeniSurum; };

  auto* notlar = new SihirbazSayfasi;
  notlar->setTitle(QStringLiteral("Neler Yeni"));
  auto* ln = new QVBoxLayout(notlar);
  memNotlar = new QPlainTextEdit;
  memNotlar->setReadOnly(true);
  ln->addWidget(memNotlar);

  auto* lisans = new SihirbazSayfasi;
  lisans->setTitle(QStringLiteral("Lisans Anlaşması"));
  auto* ll = new QVBoxLayout(lisans);
  memLisans = new QPlainTextEdit;
  memLisans->setReadOnly(true);
  ll->addWidget(memLisans);
  rdoKabul = new QRadioButton(QStringLiteral("Kabul Ediyorum"));
  rdoRet = new QRadioButton(QStringLiteral("Kabul Etmiyorum"));
  // Rejection is preselected, so the licence page stays incomplete until the user accepts. Kontrol
  // resets this each time a newer version is found.
  rdoRet->setChecked(true);
  ll->addWidget(rdoKabul);
  ll->addWidget(rdoRet);
  lisans->tamam = [this] { return rdoKabul->isChecked(); };
  // Connecting rdoKabul alone is enough, because its toggled signal also fires when choosing
  // rdoRet unchecks it.
  connect(rdoKabul, &QRadioButton::toggled, lisans, [lisans] { lisans->guncelle(); });

  auto* indirme = new SihirbazSayfasi;
  indirme->setTitle(QStringLiteral("Yüklenecek dosyalar"));
  indirme->setSubTitle(QStringLiteral("Yeni sürümü bulundu"));
  auto* l2 = new QVBoxLayout(indirme);
  lstDosyalar = new QListWidget;
  l2->addWidget(lstDosyalar);
  l2->addWidget(etiket(QStringLiteral("Geçerli dosya ilerlemesi")));
  prgDosya = new QProgressBar;
  l2->addWidget(prgDosya);
  l2->addWidget(etiket(QStringLiteral("Toplam dosya ilerlemesi")));
  prgToplam = new QProgressBar;
  l2->addWidget(prgToplam);
  lblIndirme = etiket(QString());
  lblIndirme->setObjectName(QStringLiteral("lblIndirme"));
  l2->addWidget(lblIndirme);
  indirme->tamam = [this] { return m_indirildi; };
  indirme->girildi = [this] { Indir(); };
  // As a commit page it cannot be gone back to once passed. While on it, Next waits for
  // m_indirildi.
  indirme->setCommitPage(true);

  auto* tamam = new SihirbazSayfasi;
  tamam->setTitle(QStringLiteral("Güncelleme tamamlandı ..."));
  auto* l3 = new QVBoxLayout(tamam);
  l3->addWidget(etiket(QStringLiteral("Güncelleştirilmiş uygulamayı yeniden\nbaşlatmak için Yeniden Başlat'a basın")));
  l3->addStretch();

  setPage(sKontrol, kontrol);
  setPage(sNotlar, notlar);
  setPage(sLisans, lisans);
  setPage(sIndirme, indirme);
  setPage(sTamam, tamam);
  setStartId(sKontrol);
  // done() and the custom button call whatever these members hold when the restart or the log
  // viewer is needed.
  yenidenBaslat = &TGuncellemeSihirbazi::ProgramiYenidenBaslat;
  dosyaAc = [](const QString& dosya) { QDesktopServices::openUrl(QUrl::fromLocalFile(dosya)); };
  button(QWizard::CustomButton2)->setVisible(false);
}

QString TGuncellemeSihirbazi::logDosyasi() const {
  return QDir(m_g.programKlasoru()).filePath(QString::fromLatin1(Guncelleyici::kLogAdi));
}

void TGuncellemeSihirbazi::logla(const QString& satir) { Guncelleyici::LogaYaz(m_g.programKlasoru(), satir); }

int TGuncellemeSihirbazi::nextId() const {
  // What is new and the licence only where the release carries them.
  const bool notVar = !m_g.tanim().notlar.isEmpty(), lisansVar = !m_g.tanim().lisans.isEmpty();
  switch (currentId()) {
    // For example, no notes but a licence gives sKontrol, sLisans, sIndirme, sTamam. With neither,
    // the first page leads straight to the download.
    case sKontrol: return notVar ? sNotlar : lisansVar ? sLisans : sIndirme;
    case sNotlar: return lisansVar ? sLisans : sIndirme;
    case sLisans: return sIndirme;
    case sIndirme: return sTamam;
    default: return -1;
  }
}

void TGuncellemeSihirbazi::showEvent(QShowEvent* e) {
  QWizard::showEvent(e);
  // Runs the first check automatically, once, after the window has appeared.
  if (!m_kontrolEdildi && currentId() == sKontrol) QTimer::singleShot(0, this, &TGuncellemeSihirbazi::Kontrol);
}

void TGuncellemeSihirbazi::Kontrol() {
  if (currentId() != sKontrol) return;
  lblKontrol->setText(QString());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The check blocks the GUI thread, and the wait cursor is pushed and popped around it.
  m_durum = m_g.Kontrol();
  QApplication::restoreOverrideCursor();
  m_kontrolEdildi = true;
  lblKontrol->setText(durumMetni());
  logla(durumMetni());
  if (m_durum == Guncelleyici::YeniSurum) {
    // The lists are cleared first so that repeated Başlat presses do not duplicate entries.
    lstDosyalar->clear();
    lstBilesenler->clear();
    for (const auto& d : m_g.tanim().dosyalar) {
      lstDosyalar->addItem(d.ad);
      lstBilesenler->addItem(QStringLiteral("%1 (%2 bayt)").arg(d.ad).arg(d.boyut));
    }
    memNotlar->setPlainText(m_g.tanim().notlar.join(QLatin1Char('\n')));
    memLisans->setPlainText(m_g.tanim().lisans.join(QLatin1Char('\n')));
    rdoRet->setChecked(true);
  } else {
    // Cancel is relabelled Çıkış when no update is offered or the check failed.
    setButtonText(QWizard::CancelButton, QStringLiteral("Çıkış"));
  }
  static_cast<SihirbazSayfasi*>(page(sKontrol))->guncelle();
}

QString TGuncellemeSihirbazi::durumMetni() const {
  if (currentId() == sIndirme) return lblIndirme->text();
  if (!m_kontrolEdildi) return QString();
  const QString surumler = QStringLiteral("\nGeçerli sürüm: ") + m_g.mevcutVersiyon();
  switch (m_durum) {
    case Guncelleyici::YeniSurum:
      return QStringLiteral("Yeni sürüm mevcut.") + surumler + QStringLiteral("\nYeni sürüm: ") + m_g.tanim().versiyon;
    case Guncelleyici::YeniSurumYok:
      return QStringLiteral("Yeni sürüm mevcut değil.") + surumler;
    default:
      // Any other status shows the updater's error and, when there is one, its detail in
      // parentheses on a new line.
      return m_g.hata() + (m_g.ayrinti().isEmpty() ? QString() : QStringLiteral("\n(") + m_g.ayrinti() + QLatin1Char(')'));
  }
}

void TGuncellemeSihirbazi::Indir() {
  // girildi fires each time the page is initialised, and this check ensures a completed download
  // is never repeated.
  if (currentId() != sIndirme || m_indirildi) return;
  button(QWizard::CancelButton)->setEnabled(true);
  m_iptal = false;
  // A Cancel click sets m_iptal, which the progress callback returns as false to stop the
  // transfer. The connection is removed once the download ends.
  const auto iptalBagi =
      connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this, [this] { m_iptal = true; });
  m_g.ilerleme = [this](int i, qint64 alinan, qint64 boyut, qint64 toplamAlinan, qint64 toplam) {
    lstDosyalar->setCurrentRow(i);
    // Percentages per file and overall: 512 of 2048 bytes gives 25, and a zero size counts as 100.
    prgDosya->setValue(boyut > 0 ? int(alinan * 100 / boyut) : 100);
    prgToplam->setValue(toplam > 0 ? int(toplamAlinan * 100 / toplam) : 100);
    // The download runs on the GUI thread, so events are pumped here to repaint and to deliver a
    // Cancel click.
    QCoreApplication::processEvents();
    return !m_iptal;
  };
  // "Vazgeç" during the download stops it; nothing is installed then.
  const bool tamam = m_g.Indir() && !m_iptal && m_g.Kur();
  m_g.ilerleme = nullptr;
  disconnect(iptalBagi);
  if (!tamam) {
    lblIndirme->setText(m_g.hata() + QStringLiteral("\n(") + m_g.ayrinti() + QLatin1Char(')'));
    logla(lblIndirme->text());
    setButtonText(QWizard::CancelButton, QStringLiteral("Çıkış"));
    // m_indirildi stays false, so the page stays incomplete and Next stays disabled.
    return;
  }
  for (const auto& d : m_g.tanim().dosyalar) logla(QStringLiteral("Yüklendi: ") + d.ad);
  logla(QStringLiteral("Güncelleme tamamlandı ... ") + m_g.tanim().versiyon);
  prgDosya->setValue(100);
  prgToplam->setValue(100);
  m_indirildi = true;
  lblIndirme->setText(QStringLiteral("Güncelleme tamamlandı ..."));
  static_cast<SihirbazSayfasi*>(page(sIndirme))->guncelle();
  // Moves to the last page by itself once the install has succeeded.
  next();
}

void TGuncellemeSihirbazi::done(int result) {
  // The restart happens only when the wizard is accepted after a successful install, and at most
  // once.
  if (result == QDialog::Accepted && m_indirildi && !m_yenidenBaslatildi) {
    m_yenidenBaslatildi = true;
    if (yenidenBaslat) yenidenBaslat();
  }
  QWizard::done(result);
}

void TGuncellemeSihirbazi::ProgramiYenidenBaslat() {
  // The updated program starts once this process has ended, so the single-instance check of
  // the new one does not find this one still running. Program path and process id are
  // arguments of the shell, never part of its command text.
  const QString program = QCoreApplication::applicationFilePath();
  const QString pid = QString::number(QCoreApplication::applicationPid());
  // The shell polls with kill -0 every 0.1 s, at most 300 times (about 30 s), then execs the
  // program either way. The first argument after the script becomes $0, so the pid is $1 and the
  // program path is $2.
  QProcess::startDetached(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("i=0; while kill -0 \"$1\" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; "
                                          "i=$((i+1)); done; exec \"$2\""),
                           QStringLiteral("kavlena-yeniden"), pid, program});
}
