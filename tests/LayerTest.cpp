// The layers depend one way: core <- server and ui/common <- the feature folders <- app. The
// link lines keep Qt Widgets out of the core; this check keeps the project's own headers in line,
// since every folder can see every header through the source root. A feature reaches another
// feature only through the few seams declared below, and links exactly the features it includes.
#include <QDirIterator>
#include <QMultiMap>
#include <QSet>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList kFeatures = {"catalogue", "basket", "orders", "account", "messaging", "support", "reports"};

// The headers a feature may use from another feature, and why. Anything else a feature needs of
// another goes through app/ (the frame and the controllers wire features together).
const QMultiMap<QString, QString> kSeams = {
    {"basket", "catalogue/StokListesi.h"},  // the basket's lines show in the catalogue's stock list
    {"basket", "catalogue/KolonAyarlari.h"},  // the user's column settings apply to the basket grid too
    {"orders", "account/Yaslandirma.h"},    // the order detail shows the customer's aging
    {"reports", "catalogue/StokListesi.h"},  // the product lists show the catalogue's state and picture icons
};

// The top folders a layer must not include from.
QStringList forbiddenFor(const QString& layer) {
  if (layer == "core") return QStringList{"ui", "server", "app"} + kFeatures;
  if (layer == "server") return QStringList{"ui", "app"} + kFeatures;
  if (layer == "ui") return QStringList{"server", "app"} + kFeatures;
  if (kFeatures.contains(layer)) return {"server", "app"};
  return {};
}

QString readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The headers of the project each layer includes: layer -> "folder/.../Header.h".
QMultiMap<QString, QString> includes(const QString& root) {
  static const QRegularExpression include(R"re(^\s*#\s*include\s+"([^/"]+/[^"]+)")re", QRegularExpression::MultilineOption);
  QMultiMap<QString, QString> found;
  for (const QString& layer : QStringList{"core", "server", "ui"} + kFeatures) {
    QDirIterator it(root + '/' + layer, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      for (auto m = include.globalMatch(readAll(path)); m.hasNext();)
        found.insert(layer, path.mid(root.size() + 1) + " -> " + m.next().captured(1));
    }
  }
  return found;
}

QStringList crossings(const QString& root) {
  QStringList found;
  const auto all = includes(root);
  for (auto it = all.cbegin(); it != all.cend(); ++it) {
    const QString target = it.value().section(" -> ", 1);
    const QString folder = target.section('/', 0, 0);
    if (forbiddenFor(it.key()).contains(folder)) found << it.value().section(" -> ", 0, 0) + " -> " + folder + "/";
    else if (kFeatures.contains(it.key()) && kFeatures.contains(folder) && folder != it.key() &&
             !kSeams.contains(it.key(), target))
      found << it.value() + " (not a declared seam)";
  }
  return found;
}

// The features a feature's CMakeLists links, against the features it includes.
QStringList linkMismatches(const QString& root) {
  QStringList found;
  const auto all = includes(root);
  for (const QString& feature : kFeatures) {
    const QString cmake = readAll(root + '/' + feature + "/CMakeLists.txt");
    if (cmake.isEmpty()) continue;
    QSet<QString> linked, included;
    const QRegularExpression call("target_link_libraries\\(\\s*kavlena_" + feature + "\\s([^)]*)\\)");
    for (auto m = call.globalMatch(cmake); m.hasNext();) {
      static const QRegularExpression lib(R"(\bkavlena_(\w+))");
      for (auto l = lib.globalMatch(m.next().captured(1)); l.hasNext();) {
        const QString name = l.next().captured(1);
        if (kFeatures.contains(name)) linked << name;
      }
    }
    for (const QString& inc : all.values(feature)) {
      const QString folder = inc.section(" -> ", 1).section('/', 0, 0);
      if (folder != feature && kFeatures.contains(folder)) included << folder;
    }
    for (const QString& f : linked - included) found << feature + " links " + f + " without including it";
    for (const QString& f : included - linked) found << feature + " includes " + f + " without linking it";
  }
  found.sort();
  return found;
}

TEST(Layers, NoIncludeCrossesALayerTheWrongWay) {
  const QStringList found = crossings(QStringLiteral(KAVLENA_SOURCE_DIR));
  EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

TEST(Layers, FeaturesLinkExactlyTheFeaturesTheyInclude) {
  const QStringList found = linkMismatches(QStringLiteral(KAVLENA_SOURCE_DIR));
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
  QDir(dir.path()).mkpath("basket");
  QDir(dir.path()).mkpath("orders");
  write("basket/Z.cpp", "#include \"catalogue/StokListesi.h\"\n#include \"catalogue/Arama.h\"\n");
  write("orders/W.cpp", "#include \"account/Yaslandirma.h\"\n");
  QStringList found = crossings(dir.path());
  found.sort();
  EXPECT_EQ(found, (QStringList{"basket/Z.cpp -> catalogue/Arama.h (not a declared seam)", "catalogue/Y.cpp -> app/",
                                "core/db/X.cpp -> ui/"}));

  write("basket/CMakeLists.txt", "target_link_libraries(kavlena_basket PUBLIC kavlena_catalogue kavlena_ui)\n");
  write("orders/CMakeLists.txt", "target_link_libraries(kavlena_orders PUBLIC kavlena_ui kavlena_messaging)\n");
  EXPECT_EQ(linkMismatches(dir.path()),
            (QStringList{"orders includes account without linking it", "orders links messaging without including it"}));
}

}  // namespace
