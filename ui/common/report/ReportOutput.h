#pragma once
// Rendering a filled report: onto any paged device (printer, PDF writer, the preview's
// printer), into a PDF file, through the preview window with print and PDF export.
#include "ui/common/report/Report.h"

class QPagedPaintDevice;
class QWidget;

namespace report {

// Paints every page with its footer onto `device` (its page layout is set from the report);
// returns the number of pages.
int paint(const Report& report, QPagedPaintDevice& device);

// Writes the report as a PDF file; false with the reason in `error` when it cannot be written.
bool writePdf(const Report& report, const QString& file, QString* error = nullptr);

// The preview window (print, PDF export, zoom, page setup, navigation); modal. Without any
// printer the preview and its PDF export still work.
void preview(const Report& report, QWidget* parent = nullptr, const QString& title = QString());

}  // namespace report
