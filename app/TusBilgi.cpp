/*
 * Shows the keyboard shortcut help. Two static methods format the general and the salesman
 * shortcuts as tab-aligned text, and the constructor puts each list in its own text box. Each
 * showing then decides, from the flag given at construction, whether the salesman box appears and
 * how wide the dialog is.
 */
#include "app/TusBilgi.h"

#include "ui_TusBilgi.h"

namespace {

// Each entry: key, tabs, text; an empty line between entries. Short keys take two tabs so that
// every text starts at the same tab stop.
QString liste(std::initializer_list<std::pair<const char*, const char*>> satirlar) {
  QStringList out;
  for (const auto& [tus, metin] : satirlar) {
    const QString t = QString::fromUtf8(tus);
    // "Enter" has 5 characters and gets two tabs; "Ctrl + F" has 8 and gets one, so both texts
    // start at the second tab stop.
    out << t + (t.size() <= 5 ? QStringLiteral("\t\t") : QStringLiteral("\t")) + QString::fromUtf8(metin);
  }
  return out.join(QStringLiteral("\n\n"));
}

}  // namespace

QString TfrmTusBilgi::GenelKisayollar() {
  return liste({{"Enter", "Bul"},
                {"F3", "Temizle"},
                {"F12", "İskonto Ekranı"},
                {"Ctrl + F", "Hızlı Arama"},
                {"Ctrl + S", "Sepet"},
                {"Ctrl + R", "Resim"},
                {"Ctrl + H", "Hesap Makinası"},
                {"Ctrl + D", "Muadil Stoklar"},
                {"F11", "Banner Ekranı"}});
}

QString TfrmTusBilgi::PlasiyerKisayollari() {
  return liste({{"Ctrl + M", "Plasiyer Açık Sepet Rehberi"},
                {"Ctrl + N", "Tüm Plasiyer Açık Sepet Rehberi"},
                {"Ctrl + B", "Müşteri Açık Sepet Rehberi"},
                {"Ctrl + 1", "Müşteri Değiştirme Rehberi"},
                {"Ctrl + X", "Müşteri Bilgileri"}});
}

TfrmTusBilgi::TfrmTusBilgi(bool plasiyer, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmTusBilgi>()), m_plasiyer(plasiyer) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmTusBilgi"));
  ui->memGenel->setPlainText(GenelKisayollar());
  ui->memPlasiyer->setPlainText(PlasiyerKisayollari());
  for (auto* m : {ui->memGenel, ui->memPlasiyer}) {
    // This tab stop distance is what lines up the texts after the key names.
    m->setTabStopDistance(50);
    m->setMinimumHeight(330);
  }
}

TfrmTusBilgi::~TfrmTusBilgi() = default;

// Applied on every showing: 541 wide with the salesman box, 235 without it.
void TfrmTusBilgi::showEvent(QShowEvent* event) {
  ui->memPlasiyer->setVisible(m_plasiyer);
  const int width = m_plasiyer ? 541 : 235;
  setFixedWidth(width);
  QDialog::showEvent(event);
}
