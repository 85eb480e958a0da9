#include "app/HataRaporu.h"

#include "support/Hata.h"
#include "ui/common/Prompter.h"

#include <QApplication>

QString HataRaporuMetni(const QString& mesaj) {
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
  QApplication::beep();
  execModal(frm);
}
