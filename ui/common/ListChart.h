#pragma once
// The chart of a list page: a picture of the grid's rows, drawn again whenever the rows change
// (a new load, more rows read, the list emptied). Two shapes:
//   Bars  - one bar per value of `labelField` (a brand), summed; the `topN` largest are shown and
//           the rest are grouped into one bar "Diğer";
//   Line  - the values summed per month (or per day) of the date in `labelField`, in date order,
//           one line per value field (the order analysis and the bonuses over time).
// The figures are worked out by chartData() without a window, so that tests read them.
#include "ui/common/grid/GridModel.h"

#include <QStringList>
#include <QWidget>

class QChartView;

struct ListChartSpec {
  enum class Kind { Bars, Line };
  Kind kind = Kind::Bars;
  QString title;
  QString labelField;
  QStringList valueFields;  // one series each
  QStringList seriesNames;  // legend texts, in the order of valueFields
  int topN = 10;            // bars: the largest shown, the rest grouped
  bool byMonth = true;      // line: per month ("MM.yyyy"), else per day ("dd.MM.yyyy")
};

struct ListChartData {
  QStringList categories;
  QVector<QVector<double>> series;  // series[s][category]
};

// The chart's figures from the rows the model has read.
ListChartData chartData(const ListChartSpec& spec, const grid::GridModel& model);

class ListChart : public QWidget {
  Q_OBJECT
 public:
  ListChart(ListChartSpec spec, grid::GridModel* model, QWidget* parent = nullptr);
  const ListChartSpec& spec() const { return m_spec; }
  // The figures drawn last.
  const ListChartData& data() const { return m_data; }
  // Draws the model's rows now (otherwise on the next turn of the event loop after a change).
  void refresh();
  // The chart as a picture of its current size (at least 640 x 400), for the PNG export and
  // printing.
  QImage image() const;
  bool savePng(const QString& file) const;

 private:
  void schedule();
  ListChartSpec m_spec;
  grid::GridModel* m_model;
  QChartView* m_view;
  ListChartData m_data;
  bool m_scheduled = false;
};
