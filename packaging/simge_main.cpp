// Draws the program's icon: the PNG sizes the desktop's icon theme uses and a scalable SVG, both
// from the one shape table below, so the sizes never drift apart.
//   kavlena-simge OUTDIR     writes OUTDIR/hicolor/<n>x<n>/apps/kavlena.png and .../scalable/apps/kavlena.svg
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// On a 256 x 256 canvas: a rounded square in the firm's toolbar colours with a white "K".
constexpr int kKenar = 256;
const QColor kUst(0xe4, 0x9d, 0x9a), kAlt(0x94, 0x28, 0x26);
constexpr QPoint kCizgi[][4] = {
    {{72, 60}, {108, 60}, {108, 196}, {72, 196}},     // the stem
    {{108, 122}, {160, 60}, {204, 60}, {138, 136}},   // the upper arm
    {{130, 126}, {204, 196}, {156, 196}, {108, 150}}, // the lower arm
};

QString svg() {
  QString s = QStringLiteral(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      "  <defs>\n"
      "    <linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
      "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
      "    </linearGradient>\n"
      "  </defs>\n"
      "  <rect x=\"16\" y=\"16\" width=\"224\" height=\"224\" rx=\"40\" fill=\"url(#g)\"/>\n")
                  .arg(kUst.name(), kAlt.name());
  QString d;
  for (const auto& p : kCizgi)
    d += QStringLiteral("M%1 %2 L%3 %4 L%5 %6 L%7 %8 Z ")
             .arg(p[0].x()).arg(p[0].y()).arg(p[1].x()).arg(p[1].y())
             .arg(p[2].x()).arg(p[2].y()).arg(p[3].x()).arg(p[3].y());
  s += QStringLiteral("  <path fill=\"#ffffff\" d=\"%1\"/>\n</svg>\n").arg(d.trimmed());
  return s;
}

QImage png(int boyut) {
  QImage img(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(double(boyut) / kKenar, double(boyut) / kKenar);
  QLinearGradient g(0, 16, 0, 240);
  g.setColorAt(0, kUst);
  g.setColorAt(1, kAlt);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(16, 16, 224, 224), 40, 40);
  p.setBrush(Qt::white);
  for (const auto& c : kCizgi) p.drawPolygon(c, 4);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kavlena-simge OUTDIR\n");
    return 2;
  }
  const QDir cikti(QString::fromLocal8Bit(argv[1]));
  for (int boyut : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString klasor = cikti.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(boyut));
    if (!QDir().mkpath(klasor) || !png(boyut).save(QDir(klasor).filePath(QStringLiteral("kavlena.png")))) {
      std::fprintf(stderr, "kavlena-simge: cannot write %s\n", qPrintable(klasor));
      return 1;
    }
  }
  const QString klasor = cikti.filePath(QStringLiteral("hicolor/scalable/apps"));
  QFile f(QDir(klasor).filePath(QStringLiteral("kavlena.svg")));
  if (!QDir().mkpath(klasor) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(svg().toUtf8()) < 0) {
    std::fprintf(stderr, "kavlena-simge: cannot write %s\n", qPrintable(f.fileName()));
    return 1;
  }
  return 0;
}
