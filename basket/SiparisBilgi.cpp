/*
 * Runs the modal "Sipariş Bilgi" dialog, which asks for the shipping type and, when BakiyeTakibi
 * is on, the balance-tracking choice. The constructor builds the widgets and loads the customer's
 * shipping types into a three-column model. satirSecildi copies the chosen row into the read-only
 * boxes, and btnTamamClick checks the choice with sevkSecimiGecerli. SiparisBilgiAl fills the
 * caller's SevkBilgisi from bilgi only after acceptance.
 */
#include "basket/SiparisBilgi.h"

#include "basket/BasketSql.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace sepet {

// Example: with 3 rows, index 0 gives false and 2 gives true; with no rows, "  " is refused
// because it trims to empty.
bool sevkSecimiGecerli(int satirSayisi, int secili, const QString& yazilan) {
  if (satirSayisi == 0) return !yazilan.trimmed().isEmpty();
  return secili > 0 && secili < satirSayisi;
}

// Example: 3 rows with "PELTARO" give 1 (case is ignored); 1 row gives 0 in any profile; no rows
// give -1, leaving no selection.
int ilkSevkSatiri(int satirSayisi, const QString& surumProfili) {
  if (satirSayisi == 0) return -1;
  return surumProfili.compare(QLatin1String("peltaro"), Qt::CaseInsensitive) == 0 && satirSayisi > 1 ? 1 : 0;
}

TfrmSiparisBilgi::TfrmSiparisBilgi(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                                   QWidget* parent)
    : QDialog(parent, Qt::Tool), m_conn(conn), m_user(user), m_props(props) {
  setObjectName(QStringLiteral("frmSiparisBilgi"));
  setWindowTitle(QStringLiteral("Sipariş Bilgi"));
  auto* ana = new QVBoxLayout(this);

  m_grpBakiye = new QGroupBox(QStringLiteral("Bakiye Takibi"));
  auto* bl = new QVBoxLayout(m_grpBakiye);
  m_cmbBakiye = new QComboBox;
  m_cmbBakiye->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
  m_cmbBakiye->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
  m_cmbBakiye->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
  bl->addWidget(m_cmbBakiye);
  m_grpBakiye->setVisible(m_props.BakiyeTakibi);
  ana->addWidget(m_grpBakiye);

  auto* grpSevk = new QGroupBox(QStringLiteral("Sevkiyat Şekli"));
  auto* fl = new QFormLayout(grpSevk);
  m_cmbSevk = new QComboBox;
  m_cmbSevk->setObjectName(QStringLiteral("cmbSevkSekli"));
  m_cmbSevk->setMaxVisibleItems(20);
  // The combo's text is column 0 (Sevk Tipi), while the table-view popup shows all three columns
  // while choosing.
  m_model = new QStandardItemModel(0, 3, this);
  m_model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
  m_cmbSevk->setModel(m_model);
  auto* liste = new QTableView;
  liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste->verticalHeader()->hide();
  liste->horizontalHeader()->setStretchLastSection(true);
  liste->setMinimumWidth(700);
  m_cmbSevk->setView(liste);
  fl->addRow(QStringLiteral("Sevk Tipi"), m_cmbSevk);
  m_sonSiparis = new QLineEdit;
  m_sonSiparis->setObjectName(QStringLiteral("edtSonSiparis"));
  m_sonSiparis->setReadOnly(true);
  fl->addRow(QStringLiteral("Son sipariş"), m_sonSiparis);
  m_aciklama = new QPlainTextEdit;
  m_aciklama->setObjectName(QStringLiteral("mmAciklama"));
  m_aciklama->setReadOnly(true);
  m_aciklama->setMaximumHeight(70);
  fl->addRow(QStringLiteral("Açıklama"), m_aciklama);
  ana->addWidget(grpSevk);

  auto* btn = new QPushButton(QStringLiteral("Tamam"));
  btn->setObjectName(QStringLiteral("btnTamam"));
  btn->setDefault(true);
  auto* kutu = new QDialogButtonBox;
  kutu->addButton(btn, QDialogButtonBox::AcceptRole);
  ana->addWidget(kutu);
  connect(btn, &QPushButton::clicked, this, &TfrmSiparisBilgi::btnTamamClick);
  connect(m_cmbSevk, qOverload<int>(&QComboBox::currentIndexChanged), this, &TfrmSiparisBilgi::satirSecildi);
  resize(420, sizeHint().height());
  sevkTipleriniYukle();
}

void TfrmSiparisBilgi::sevkTipleriniYukle() {
  // Clearing first makes a reload replace the rows rather than append duplicates.
  m_model->removeRows(0, m_model->rowCount());
  db::Query q(m_conn, sql::basket::CariSepetSevkTipiGetir);
  q.bind(QStringLiteral("CARIKOD"), m_user.CariKodu);
  q.bind(QStringLiteral("TIP"), m_user.isSalesman());
  q.open();
  while (q.next()) {
    QList<QStandardItem*> satir;
    for (const char* ad : {"SEVK_TIPI", "SEVK_ACIKLAMA", "SEVK_DETAY"}) {
      auto* o = new QStandardItem(q.str(QLatin1String(ad)));
      o->setEditable(false);
      satir << o;
    }
    m_model->appendRow(satir);
  }
  // Without rows the user types the shipping type.
  m_cmbSevk->setEditable(m_model->rowCount() == 0);
  m_cmbSevk->setCurrentIndex(ilkSevkSatiri(m_model->rowCount(), m_props.FCompanyBr));
  // Called directly because currentIndexChanged fires only when the index changes (not when it
  // stays -1), and the boxes must still match.
  satirSecildi(m_cmbSevk->currentIndex());
}

void TfrmSiparisBilgi::satirSecildi(int i) {
  // Index -1 (no rows, or typed text) clears both boxes instead of reading outside the model.
  const bool var = i >= 0 && i < m_model->rowCount();
  m_sonSiparis->setText(var ? m_model->item(i, 2)->text() : QString());
  m_aciklama->setPlainText(var ? m_model->item(i, 1)->text() : QString());
}

void TfrmSiparisBilgi::btnTamamClick() {
  if (!sevkSecimiGecerli(m_model->rowCount(), m_cmbSevk->currentIndex(), m_cmbSevk->currentText())) {
    MesajGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), mtDikkat);
    return;
  }
  accept();
}

SevkBilgisi TfrmSiparisBilgi::bilgi() const {
  SevkBilgisi b;
  // With rows this is the chosen row's column 0; without rows it is the typed text.
  b.sevkTipi = m_cmbSevk->currentText().trimmed();
  // The stored value is the item data "BVAR" or "BYOK"; with the option off, the SevkBilgisi
  // default stays.
  if (m_props.BakiyeTakibi) b.bakiyeTakibi = m_cmbBakiye->currentData().toString();
  return b;
}

bool SiparisBilgiAl(db::Connection& conn, const TProgramUser& user, const TProperties& props, SevkBilgisi& out,
                    QWidget* parent) {
  // The dialog lives on the stack, so its values are copied out before returning; out is untouched
  // on cancel.
  TfrmSiparisBilgi frm(conn, user, props, parent);
  if (execModal(frm) != QDialog::Accepted) return false;
  out = frm.bilgi();
  return true;
}

}  // namespace sepet
