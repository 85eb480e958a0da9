#pragma once
// The shipping-information dialog of "Sipariş Gönder" (TfrmSiparisBilgi, "Sipariş Bilgi"): the
// balance tracking (option BakiyeTakibi) and the shipping type from ap_CariSepetSevkTipiGetir.
#include "basket/SiparisGonder.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QStandardItemModel;

namespace sepet {

// Whether "Tamam" may close the dialog: with rows, the first row (no choice) is refused; without
// rows, an empty typed text is refused.
bool sevkSecimiGecerli(int satirSayisi, int secili, const QString& yazilan);
// The row chosen when the dialog opens: the first, the second in the edition profile "peltaro".
int ilkSevkSatiri(int satirSayisi, const QString& surumProfili);

class TfrmSiparisBilgi : public QDialog {
  Q_OBJECT
 public:
  TfrmSiparisBilgi(db::Connection& conn, const TProgramUser& user, const TProperties& props, QWidget* parent = nullptr);

  // FormShow: loads the shipping types (already done by the constructor; kept for a reload).
  void sevkTipleriniYukle();
  void btnTamamClick();
  SevkBilgisi bilgi() const;

  QComboBox* cmbSevkSekli() const { return m_cmbSevk; }
  QComboBox* cmbBakiyeTakibi() const { return m_cmbBakiye; }

 private:
  void satirSecildi(int i);
  db::Connection& m_conn;
  const TProgramUser& m_user;
  const TProperties& m_props;
  QGroupBox* m_grpBakiye = nullptr;
  QComboBox *m_cmbBakiye = nullptr, *m_cmbSevk = nullptr;
  QLineEdit* m_sonSiparis = nullptr;
  QPlainTextEdit* m_aciklama = nullptr;
  QStandardItemModel* m_model = nullptr;
};

// SiparisBilgiAl of the main window: shows the dialog modally; true only after "Tamam".
bool SiparisBilgiAl(db::Connection& conn, const TProgramUser& user, const TProperties& props, SevkBilgisi& out,
                    QWidget* parent);

}  // namespace sepet
