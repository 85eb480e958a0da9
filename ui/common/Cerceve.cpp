/*
 * Shows or hides the window's wait window through bekleme(), and does nothing when there is none.
 */
#include "ui/common/Cerceve.h"

#include "ui/common/Preloader.h"

void TCerceve::bekle(bool acik) {
  TfrmPreloader* p = bekleme();
  if (!p) return;
  acik ? p->goster(this) : p->gizle();
}
