#include "ui/common/report/ReportOutput.h"

#include "ui/common/Prompter.h"

#include <QAbstractTextDocumentLayout>
#include <algorithm>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QGuiApplication>
#include <QScreen>
#include <QTextOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>

namespace report {
namespace {

// Reports are laid out once at this resolution, whatever they are painted on, so that the
// preview, the printer and the PDF break pages at the same rows; the painter scales to the
// device.
constexpr double kLayoutDpi = 96.0;

QImage& layoutDevice() {
  static QImage image = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    i.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    return i;
  }();
  return image;
}

double px(double mm) { return mm / 25.4 * kLayoutDpi; }

// Where pages end: the document is laid out once without pages (a paged layout of a long table
// costs many times more) and cut in the gaps between lines and table rows, never through one.
// The vertical extents of all blocks are merged where they overlap (the cells of one row), and
// a page ends in the gap before the first extent that does not fit on it any more.
QVector<double> pageTops(QTextDocument& doc, double bodyHeight) {
  QVector<QPair<double, double>> spans;
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QRectF r = layout->blockBoundingRect(b);
    if (r.height() > 0) spans.append({r.top(), r.bottom()});
  }
  std::sort(spans.begin(), spans.end());
  QVector<QPair<double, double>> units;
  for (const auto& s : spans) {
    if (!units.isEmpty() && s.first < units.last().second - 0.5)
      units.last().second = std::max(units.last().second, s.second);
    else
      units.append(s);
  }
  QVector<double> tops{0};
  double previousBottom = 0;
  for (const auto& u : units) {
    if (u.second - tops.last() > bodyHeight && u.first > tops.last()) tops.append((previousBottom + u.first) / 2);
    previousBottom = u.second;
  }
  return tops;
}

}  // namespace

int paint(const Report& report, QPagedPaintDevice& device) {
  device.setPageLayout(report.pageLayout);
  auto doc = report.document();
  doc->documentLayout()->setPaintDevice(&layoutDevice());
  const QRectF area = report.pageLayout.paintRect(QPageLayout::Millimeter);
  const double width = px(area.width());
  const double footer = report.pageFooter.isEmpty() ? 0 : px(8);
  const double bodyHeight = px(area.height()) - footer;
  doc->setTextWidth(width);
  const double end = doc->size().height();
  const QVector<double> tops = pageTops(*doc, bodyHeight);
  const int pages = tops.size();

  QPainter p(&device);
  if (!p.isActive()) return 0;
  p.setRenderHint(QPainter::Antialiasing);
  const QFont footerFont(QStringLiteral("Arial"), 8);
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    const double top = tops[page];
    const double bottom = page + 1 < pages ? tops[page + 1] : end;
    p.save();
    p.scale(device.logicalDpiX() / kLayoutDpi, device.logicalDpiY() / kLayoutDpi);
    p.save();
    p.translate(0, -top);
    const QRectF visible(0, top, width, std::min(bottom - top, bodyHeight));
    p.setClipRect(visible);
    doc->drawContents(&p, visible);
    p.restore();
    if (footer > 0) {
      const double line = bodyHeight + px(1);
      p.setPen(QPen(Qt::black, 2.0 / 72.0 * kLayoutDpi));
      p.drawLine(QPointF(0, line), QPointF(width, line));
      // Laid out like the body, so that it scales the same way onto every device.
      QTextDocument alt;
      alt.documentLayout()->setPaintDevice(&layoutDevice());
      alt.setDocumentMargin(0);
      alt.setDefaultFont(footerFont);
      alt.setTextWidth(width);
      alt.setDefaultTextOption(QTextOption(Qt::AlignRight));
      alt.setPlainText(report.pageFooter.arg(page + 1).arg(pages));
      p.save();
      p.translate(0, line + px(1));
      alt.drawContents(&p);
      p.restore();
    }
    p.restore();
  }
  return pages;
}

bool writePdf(const Report& report, const QString& file, QString* error) {
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly)) {
    if (error) *error = out.errorString();
    return false;
  }
  QPdfWriter writer(&out);
  writer.setResolution(600);
  writer.setCreator(QStringLiteral("Kavlena"));
  const int pages = paint(report, writer);
  if (pages == 0) {
    if (error) *error = QStringLiteral("Rapor yazılamadı");
    return false;
  }
  return true;
}

void preview(const Report& report, QWidget* parent, const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(report.pageLayout);
  QPrintPreviewDialog dlg(&printer, parent);
  dlg.setWindowTitle(title.isEmpty() ? QStringLiteral("Önizleme") : title);
  // As large as a report page reads well, but never beyond the screen (800 is more than 768).
  QSize boyut(1000, 800);
  if (const QScreen* ekran = parent ? parent->screen() : QGuiApplication::primaryScreen())
    boyut = boyut.boundedTo(ekran->availableGeometry().size());
  dlg.resize(boyut);
  QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&report](QPrinter* p) { paint(report, *p); });
  // Export to PDF from the preview: it works without any printer.
  if (auto* bar = dlg.findChild<QToolBar*>()) {
    bar->addSeparator();
    QAction* pdf = bar->addAction(QStringLiteral("PDF"));
    pdf->setToolTip(QStringLiteral("PDF olarak kaydet"));
    QObject::connect(pdf, &QAction::triggered, &dlg, [&report, &dlg] {
      const QString file = QFileDialog::getSaveFileName(&dlg, QStringLiteral("PDF olarak kaydet"), QString(),
                                                        QStringLiteral("PDF (*.pdf)"));
      if (file.isEmpty()) return;
      QString error;
      if (!writePdf(report, file, &error)) MesajGoster(QStringLiteral("Hata : ") + error, mtDikkat);
    });
  }
  execModal(dlg);
}

}  // namespace report
