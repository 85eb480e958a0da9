/*
 * Builds the "Ayarlar" dialog, where the user ticks which catalogue columns they see and edits the
 * sale price caption and two multipliers. The constructor lays out the list, the form and the
 * buttons, then calls FormShow. FormShow reads the user's stored row through kolonAyarlariniOku
 * into m_okunan and fills the widgets. ayar lays the widgets' values over m_okunan, so settings
 * the window does not show keep what was read. btnKaydetClick passes that result to
 * kolonAyarlariniKaydet and then accepts.
 */
#include "catalogue/KolonAyar.h"

#include "core/Properties.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using katalog::KolonAyari;
using katalog::kolonAyarTanimlari;

// m_conn, m_user and m_props are held by reference, so the objects passed in must outlive the
// dialog.
TfrmKolonAyar::TfrmKolonAyar(db::Connection& conn, const TProgramUser& user, const TProperties& props, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_user(user), m_props(props) {
  setObjectName(QStringLiteral("frmKolonAyar"));
  setWindowTitle(QStringLiteral("Ayarlar"));
  setWindowFlags(windowFlags() | Qt::Tool);
  resize(491, 492);
  auto* v = new QVBoxLayout(this);
  m_liste = new QListWidget(this);
  m_liste->setObjectName(QStringLiteral("lstKolonlar"));
  v->addWidget(m_liste, 1);
  auto* f = new QFormLayout;
  m_edtBaslik = new QLineEdit(this);
  m_edtCarpan = new QDoubleSpinBox(this);
  m_edtIskCarpan = new QDoubleSpinBox(this);
  // Both multipliers share one setup: two decimals, a range of 0 to 1000000, and the Turkish
  // locale with group separators, so 1234.5 shows as 1.234,50.
  for (QDoubleSpinBox* s : {m_edtCarpan, m_edtIskCarpan}) {
    s->setDecimals(2);
    s->setRange(0, 1000000);
    s->setLocale(QLocale(QLocale::Turkish));
    s->setGroupSeparatorShown(true);
  }
  f->addRow(QStringLiteral("Başlık Adı"), m_edtBaslik);
  f->addRow(QStringLiteral("Çarpan"), m_edtCarpan);
  f->addRow(QStringLiteral("İsk. Çarpan"), m_edtIskCarpan);
  v->addLayout(f);
  auto* bb = new QDialogButtonBox(this);
  m_btnKaydet = bb->addButton(QStringLiteral("Kaydet"), QDialogButtonBox::AcceptRole);
  m_btnIptal = bb->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  v->addWidget(bb);
  connect(m_btnKaydet, &QPushButton::clicked, this, &TfrmKolonAyar::btnKaydetClick);
  connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
  // FormShow runs during construction, so the dialog opens already filled and the connection must
  // be usable at that point.
  FormShow();
}

void TfrmKolonAyar::FormShow() {
  m_okunan = katalog::kolonAyarlariniOku(m_conn, m_user);
  // Entry n-1 holds the caption for discount column n; the table's iskonto values run from 1 to 7,
  // so t.iskonto - 1 stays within these seven entries.
  const QString isk[] = {m_props.IskKolon1, m_props.IskKolon2, m_props.IskKolon3, m_props.IskKolon4,
                         m_props.IskKolon5, m_props.IskKolon6, m_props.IskKolon7};
  m_liste->clear();
  for (const auto& t : kolonAyarTanimlari()) {
    const QString kolon = QString::fromLatin1(t.kolon);
    // Example: kl_isk3 has iskonto 3, so its caption is IskKolon3; if that option is empty, the
    // next line falls back to "İskonto 3".
    QString baslik = t.iskonto ? isk[t.iskonto - 1] : QString::fromUtf8(t.baslik);
    if (t.iskonto && baslik.isEmpty()) baslik = QStringLiteral("İskonto %1").arg(t.iskonto);
    // Only definitions with an empty caption and no iskonto get here, such as kl_TedarikciDurum;
    // ayar still keeps their stored value because it starts from m_okunan.
    if (baslik.isEmpty()) continue;  // a column without a row in the window
    auto* item = new QListWidgetItem(baslik, m_liste);
    // The stored column name rides in UserRole, so ayar can map a row back to its setting whatever
    // its caption says.
    item->setData(Qt::UserRole, kolon);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    const int deger = m_okunan.degerOf(kolon);
    item->setCheckState(deger == 1 ? Qt::Checked : Qt::Unchecked);
    // Rows holding 2 stay in the list but hidden; ayar skips them, so they are saved back as 2.
    item->setHidden(deger == 2);  // locked: the user neither sees nor changes it
  }
  // With no stored row, the caption and both multipliers keep the widgets' defaults: empty text
  // and 0.
  if (!m_okunan.satirVar) return;
  m_edtBaslik->setText(m_okunan.baslik);
  m_edtCarpan->setValue(m_okunan.carpan);
  m_edtIskCarpan->setValue(m_okunan.iskCarpan);
}

KolonAyari TfrmKolonAyar::ayar() const {
  // Starting from the read settings keeps the values that have no row in the list.
  KolonAyari a = m_okunan;
  a.baslik = m_edtBaslik->text();
  a.carpan = m_edtCarpan->value();
  a.iskCarpan = m_edtIskCarpan->value();
  for (int i = 0; i < m_liste->count(); ++i) {
    const QListWidgetItem* item = m_liste->item(i);
    // Lower-cased to match the keys kolonAyarlariniOku stores; degerOf lowers its argument but
    // insert does not, so a mixed-case name such as KL_KOLIADEDI would otherwise land under a
    // second key.
    const QString kolon = item->data(Qt::UserRole).toString().toLower();
    if (a.degerOf(kolon) == 2) continue;  // locked values stay 2
    a.deger.insert(kolon, item->checkState() == Qt::Checked ? 1 : 0);
  }
  return a;
}

void TfrmKolonAyar::btnKaydetClick() {
  // accept runs only after the save call returns.
  katalog::kolonAyarlariniKaydet(m_conn, m_user, ayar());
  accept();
}
