#pragma once
// The product master windows' place in the main window: three buttons on the sales-support
// page's "İşlemler" tab, each opening its window modally.
class QWidget;
class TOturum;

// Adds "Muadil Ürün Tanımlama", "Tamamlayıcı Ürün Tanımlama" and "Robot Kelime Kayıtları" to the
// row of buttons of `islemler`; `pencere` is the windows' parent.
void urunTanimDugmeleriniKoy(QWidget* islemler, TOturum& oturum, QWidget* pencere);
