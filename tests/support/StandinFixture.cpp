#include "tests/support/StandinFixture.h"

#include <QFile>
#include <QStandardPaths>

namespace testsupport {

standin::DemoOptions StandinDatabase::small() {
  standin::DemoOptions o;
  o.products = 300;
  o.customers = 30;
  return o;
}

StandinDatabase::StandinDatabase(const standin::DemoOptions& o) {
  m_file = m_dir.filePath(QStringLiteral("standin.sqlite"));
  standin::createDemoDatabase(m_file, o);
}

db::DataSource StandinDatabase::source(const QString& applicationName) const {
  db::DataSource s;
  s.kind = db::DataSource::Standin;
  s.file = m_file;
  s.applicationName = applicationName;
  return s;
}

}  // namespace testsupport
