/*
 * Adds three buttons to a box layout; each click opens a fresh modal product-master dialog on the
 * session's company connection.
 */
#include "basket/UrunTanimPencereleri.h"

#include "basket/Robot.h"
#include "basket/StokMuadil.h"
#include "basket/Tamamlayici.h"
#include "core/Oturum.h"
#include "core/Properties.h"
#include "ui/common/Prompter.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>

void urunTanimDugmeleriniKoy(QWidget* islemler, TOturum& oturum, QWidget* pencere) {
  auto* l = islemler ? qobject_cast<QBoxLayout*>(islemler->layout()) : nullptr;
  if (!l) return;
  // Held through QPointer so that, once `pencere` is destroyed, the dialogs open with a null
  // parent instead of a dangling one.
  QPointer<QWidget> ust(pencere);
  auto ekle = [&](const char* ad, const char* metin, std::function<void()> ac) {
    auto* b = new QPushButton(QString::fromUtf8(metin), islemler);
    b->setObjectName(QLatin1String(ad));
    b->setMinimumSize(200, 60);
    // Before the row's closing stretch, when it has one.
    const int yer = l->count() > 0 && l->itemAt(l->count() - 1)->spacerItem() ? l->count() - 1 : l->count();
    l->insertWidget(yer, b, 0, Qt::AlignTop);
    QObject::connect(b, &QPushButton::clicked, b, std::move(ac));
  };
  ekle("btnMuadilTanimlama", "Muadil Ürün Tanımlama", [&oturum, ust] {
    TfrmStokMuadil frm(oturum.dbSirket(), ust);
    execModal(frm);
  });
  ekle("btnTamamlayiciTanimlama", "Tamamlayıcı Ürün Tanımlama", [&oturum, ust] {
    TfrmTamamlayici frm(oturum.dbSirket(), ust);
    execModal(frm);
  });
  ekle("btnRobotKelime", "Robot Kelime Kayıtları", [&oturum, ust] {
    TfrmRobot frm(oturum.dbSirket(), TProperties::color(oturum.props().FP_FormColor), ust);
    execModal(frm);
  });
}
