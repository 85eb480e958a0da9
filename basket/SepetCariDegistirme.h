#pragma once
// TfrmSepetCariDegistirme (caption "Sepette seçili ürünleri Farklı Cariye Aktarma"): moves the
// ticked basket lines to another customer the salesman serves.
#include <QDialog>

class QLineEdit;
class QPushButton;
class TProgramUser;

namespace sepet {

class TSepet;

class TfrmSepetCariDegistirme : public QDialog {
  Q_OBJECT
 public:
  TfrmSepetCariDegistirme(TSepet& sepet, const TProgramUser& user, bool tumSepet, QWidget* parent = nullptr);

  QString fCariKod, fCariIsim;
  bool fTumSepet = true;

  void txtyeniCariKodExit();  // the name of the typed customer, or back to the box
  void btnRehberClick();      // "..." : the customer lookup with the salesman's restriction
  void btnDegistirClick();    // "Değiştir"

  QLineEdit *txtyeniCariKod, *txtYeniCariIsim;
  QPushButton *btnDegistir, *btnIptal;

 private:
  TSepet& m_sepet;
  const TProgramUser& m_user;
};

}  // namespace sepet
