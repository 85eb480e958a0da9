#pragma once
// The grids' column header. A caption wider than its column is broken onto two lines at the space
// that balances them best, and the header grows to two lines while any shown caption needs it:
// narrow numeric columns ("Gönderilen Miktar" at 85 pixels) stay readable instead of losing both
// ends of their caption. A caption without a space, or in a header held lower than two lines, is
// cut at its end with "…" instead.
#include <QHeaderView>

class QFontMetrics;

namespace grid {

// `baslik` as it is shown in `genislik` pixels: unchanged when it fits or has no space, otherwise
// its two best-balanced halves joined by a line break.
QString basligiBol(const QString& baslik, const QFontMetrics& fm, int genislik);

class GridHeader : public QHeaderView {
 public:
  explicit GridHeader(QWidget* parent = nullptr);

  // The caption of a section as laid out (with its line break when it is broken).
  QString gosterilenBaslik(int logicalIndex) const;
  // What a section `yukseklik` pixels high draws: the broken caption when both lines fit, else one
  // line, cut with "…" where it is wider than the column (its hint shows it whole).
  QString cizilecekBaslik(int logicalIndex, int yukseklik) const;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  QSize sectionSizeFromContents(int logicalIndex) const override;

 private:
  QString baslik(int logicalIndex) const;  // the model's caption
  int metinGenisligi(int logicalIndex) const;
};

}  // namespace grid
