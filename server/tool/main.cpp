// kavlena-standin: creates the demo database of the embedded stand-in server.
//   kavlena-standin create FILE [--products N] [--customers M] [--seed S] [--if-stale]
// --if-stale leaves a file alone when this build made it (same schema and demo data version).
#include "server/StandinBackend.h"
#include "core/db/DbError.h"
#include "server/DemoData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

static int usage() {
  std::fprintf(stderr, "usage: kavlena-standin create FILE [--products N] [--customers M] [--seed S] [--if-stale]\n");
  return 2;
}

int main(int argc, char** argv) {
  standin::registerBackend();
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 2 || args[0] != QLatin1String("create")) return usage();
  standin::DemoOptions o;
  QString file;
  bool ifStale = false;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    auto number = [&](int& target) {
      bool ok = false;
      if (i + 1 < args.size()) target = args[++i].toInt(&ok);
      return ok && target >= 0;
    };
    if (a == QLatin1String("--products")) {
      if (!number(o.products)) return usage();
    } else if (a == QLatin1String("--customers")) {
      if (!number(o.customers)) return usage();
    } else if (a == QLatin1String("--seed")) {
      int s = 0;
      if (!number(s)) return usage();
      o.seed = quint32(s);
    } else if (a == QLatin1String("--if-stale")) {
      ifStale = true;
    } else if (file.isEmpty() && !a.startsWith(QLatin1String("--"))) {
      file = a;
    } else {
      return usage();
    }
  }
  if (file.isEmpty()) return usage();
  if (ifStale && standin::isCurrentDemoDatabase(file)) return 0;
  QElapsedTimer t;
  t.start();
  try {
    standin::createDemoDatabase(file, o);
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "kavlena-standin: %s\n", qPrintable(e.details()));
    return 1;
  }
  std::printf("%s: %d products, %d customers, %.1f s, %.1f MB\n", qPrintable(file), o.products, o.customers,
              t.elapsed() / 1000.0, QFileInfo(file).size() / 1048576.0);
  return 0;
}
