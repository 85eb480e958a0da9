// The layers depend one way: core <- server and ui/common <- the feature folders <- app. The
// link lines keep Qt Widgets out of the core; this check keeps the project's own headers in line,
// since every folder can see every header through the source root.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList kFeatures = {"catalogue", "basket", "orders", "account", "messaging", "support", "reports"};

// The top folders a layer must not include from.
QStringList forbiddenFor(const QString& layer) {
  if (layer == "core") return QStringList{"ui", "server", "app"} + kFeatures;
  if (layer == "server") return QStringList{"ui", "app"} + kFeatures;
  if (layer == "ui") return QStringList{"server", "app"} + kFeatures;
  if (kFeatures.contains(layer)) return {"server", "app"};
  return {};
}

QStringList crossings(const QString& root) {
  static const QRegularExpression include(R"(^\s*#\s*include\s+"([^/"]+)/)", QRegularExpression::MultilineOption);
  QStringList found;
  for (const QString& layer : QStringList{"core", "server", "ui"} + kFeatures) {
    const QStringList forbidden = forbiddenFor(layer);
    QDirIterator it(root + '/' + layer, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromUtf8(f.readAll());
      for (auto m = include.globalMatch(text); m.hasNext();) {
        const QString target = m.next().captured(1);
        if (forbidden.contains(target)) found << path.mid(root.size() + 1) + " -> " + target + "/";
      }
    }
  }
  return found;
}

TEST(Layers, NoIncludeCrossesALayerTheWrongWay) {
  const QStringList found = crossings(QStringLiteral(KAVLENA_SOURCE_DIR));
  EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// The check itself finds a crossing when there is one.
TEST(Layers, TheCheckSeesACrossing) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("core/db");
  QDir(dir.path()).mkpath("catalogue");
  auto write = [&](const QString& name, const QByteArray& text) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  write("core/db/X.cpp", "#include \"core/db/Query.h\"\n#include \"ui/common/Prompter.h\"\n");
  write("catalogue/Y.cpp", "#include \"ui/common/grid/Grid.h\"\n  #  include \"app/ListeMain.h\"\n");
  QStringList found = crossings(dir.path());
  found.sort();
  EXPECT_EQ(found, (QStringList{"catalogue/Y.cpp -> app/", "core/db/X.cpp -> ui/"}));
}

}  // namespace
