#include "app/DemoVeritabani.h"

#include "ui/common/Preloader.h"
#include "core/Properties.h"
#include "server/DemoData.h"

#include <QDir>
#include <QFileInfo>

void DemoVeritabaniHazirla(const TProperties& props, TfrmPreloader* bekle) {
  if (!props.usesStandin()) return;
  const QString file = props.companyDataSource(QString()).file;
  // A file made by an older build holds demo data only: it is made anew rather than failing later
  // on a table it lacks.
  if (file.isEmpty() || standin::isCurrentDemoDatabase(file)) return;
  QDir().mkpath(QFileInfo(file).absolutePath());
  if (bekle) bekle->goster();
  standin::DemoOptions o;
  o.products = 20000;
  o.customers = 200;
  try {
    standin::createDemoDatabase(file, o);
  } catch (...) {
    if (bekle) bekle->gizle();
    throw;
  }
  if (bekle) bekle->gizle();
}
