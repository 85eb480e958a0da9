/*
 * Builds the dialog for changing one order line: the product's data in read-only boxes, then a
 * quantity box and six discount boxes, then Güncelle and İptal buttons. Güncelle passes the box
 * texts and the line's current values to satirGirdisiOku. A refused box gets focus and the dialog
 * stays open. Otherwise the line is written through the shared SiparisDetayIslem and the dialog
 * closes.
 */
#include "orders/SepetStokGuncel.h"

#include "ui/common/Formats.h"
#include "ui/common/Prompter.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace siparis {

namespace {
// The caller's layout takes ownership of the returned box.
QLineEdit* saltOkunur(const QString& metin) {
  auto* e = new QLineEdit(metin);
  e->setReadOnly(true);
  return e;
}
}  // namespace

TfrmSepetStokGuncel::TfrmSepetStokGuncel(SiparisDetayIslem& islem, StokGuncelSatiri satir, bool iskontoKilitli,
                                         QWidget* parent)
    : QDialog(parent, Qt::Tool), m_islem(islem), m_satir(std::move(satir)) {
  setObjectName(QStringLiteral("frmSepetStokGuncel"));
  setWindowTitle(QStringLiteral("Stok Güncelleme"));
  auto* ana = new QVBoxLayout(this);

  auto* grpUrun = new QGroupBox(QStringLiteral("Ürün Bilgileri"));
  auto* fu = new QFormLayout(grpUrun);
  fu->addRow(QStringLiteral("Stok Kodu"), saltOkunur(m_satir.stokKodu));
  fu->addRow(QStringLiteral("Ürün Adı"), saltOkunur(m_satir.stokAdi));
  fu->addRow(QStringLiteral("Brüt Fiyatı"), saltOkunur(fmt::money(m_satir.brutFiyat)));
  fu->addRow(QStringLiteral("Stok Bakiye"), saltOkunur(fmt::quantity(m_satir.stokBakiye)));
  fu->addRow(QStringLiteral("Koli Adedi"), saltOkunur(fmt::quantity(m_satir.koliAdedi)));
  ana->addWidget(grpUrun);

  auto* grpMiktar = new QGroupBox(QStringLiteral("Sipariş Miktarı"));
  auto* gm = new QGridLayout(grpMiktar);
  // Each box starts from the line's current value as kutuMetni renders it.
  m_miktar = new QLineEdit(kutuMetni(m_satir.degerler.miktar));
  m_miktar->setObjectName(QStringLiteral("edtMiktar"));
  gm->addWidget(new QLabel(QStringLiteral("Miktar")), 0, 0);
  gm->addWidget(m_miktar, 0, 1);
  for (int i = 0; i < 6; ++i) {
    m_isk[i] = new QLineEdit(kutuMetni(m_satir.degerler.isk[i]));
    m_isk[i]->setObjectName(QStringLiteral("edtIsk%1").arg(i + 1));
    // Locked discount boxes are only disabled, so their unchanged texts are still read and passed
    // along on Güncelle.
    m_isk[i]->setEnabled(!iskontoKilitli);
    // Two rows of three label/box pairs: i=4 gives row 1+4/3=2 with the label in column (4%3)*2=2
    // and the box in column 3.
    gm->addWidget(new QLabel(QStringLiteral("İsk %1").arg(i + 1)), 1 + i / 3, (i % 3) * 2);
    gm->addWidget(m_isk[i], 1 + i / 3, (i % 3) * 2 + 1);
  }
  ana->addWidget(grpMiktar);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  m_btnGuncelle = new QPushButton(QStringLiteral("Güncelle"));
  m_btnGuncelle->setObjectName(QStringLiteral("btnGuncelle"));
  m_btnGuncelle->setDefault(true);
  auto* btnIptal = new QPushButton(QStringLiteral("İptal"));
  btnIptal->setObjectName(QStringLiteral("btnIptal"));
  dugmeler->addWidget(m_btnGuncelle);
  dugmeler->addWidget(btnIptal);
  ana->addLayout(dugmeler);
  connect(m_btnGuncelle, &QPushButton::clicked, this, &TfrmSepetStokGuncel::btnGuncelleClick);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSepetStokGuncel::btnGuncelleClick() {
  std::array<QString, 6> isk;
  for (int i = 0; i < 6; ++i) isk[i] = m_isk[i]->text();
  // In g.kutu, 0 names the quantity box and 1..6 the discounts, matching m_isk[g.kutu - 1] below.
  const SatirGirdisi g = satirGirdisiOku(m_satir.degerler, m_miktar->text(), isk);
  if (!g.degerler) {
    MesajGoster(g.mesaj, mtDikkat);
    QLineEdit* kutu = g.kutu == 0 ? m_miktar : m_isk[g.kutu - 1];
    kutu->setFocus();
    kutu->selectAll();
    return;
  }
  // m_sonuc is only set here, so a cancelled dialog keeps its default value.
  m_sonuc = m_islem.satirGuncelle(m_satir.siparisNo, m_satir.inckeyno, *g.degerler);
  if (!m_sonuc.tamam()) MesajGoster(m_sonuc.mesaj, mtDikkat);
  // The dialog closes even after a failed write, once its message has been shown.
  accept();
}

}  // namespace siparis
