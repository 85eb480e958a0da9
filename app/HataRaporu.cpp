/*
 * Builds the error report text and shows it modally in the TfrmHata window. The window is filled
 * with the company, mail settings and customer of the running program where these exist.
 */
#include "app/HataRaporu.h"

#include "core/AppContext.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "support/DestekAyarlari.h"
#include "support/Hata.h"
#include "ui/common/Prompter.h"

#include <QApplication>

QString HataRaporuMetni(const QString& mesaj) {
  // The heading uses \r\n line ends, and the message follows directly after the last one.
  return QString::fromUtf8("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\n") + mesaj;
}

void HataRaporuGoster(const HataRaporu& rapor, const std::function<void()>& cikis) {
  TfrmHata frm(QApplication::activeWindow());
  frm.fSenderClassName = rapor.gonderenSinifi;
  frm.fClassName = rapor.hataSinifi;
  frm.fCaption = rapor.pencereBasligi;
  frm.fVersion = rapor.versiyon;
  frm.fHata = rapor.metin;
  frm.cikis = cikis;
  // When App() holds no properties or no user, the matching fields of the window are left
  // untouched.
  if (const TProperties* p = App().props) {
    frm.company = p->Company;
    frm.posta = HataPostaAyarlariOku(*p);
  }
  if (const TProgramUser* u = App().user) {
    frm.cariKodu = u->CariKodu;
    frm.cariIsim = u->Cariisim;
  }
  QApplication::beep();
  execModal(frm);
}
