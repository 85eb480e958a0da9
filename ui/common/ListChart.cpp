/*
 * Turns the model's rows into a chart. chartData() groups the rows that have been read into
 * categories and sums one series per value field. ListChart redraws when the model is reset or
 * gains or loses rows. A burst of such signals is merged into one refresh on the next event-loop
 * turn through m_scheduled. Each refresh builds a new QChart, swaps it into the view and deletes
 * the old one. image() renders the current chart off-screen for export.
 */
#include "ui/common/ListChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMap>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

ListChartData chartData(const ListChartSpec& spec, const grid::GridModel& model) {
  ListChartData out;
  const db::RowSet* rows = model.rowSet().get();
  if (!rows) return out;
  const int etiket = rows->columnIndex(spec.labelField);
  QVector<int> degerler;
  for (const QString& f : spec.valueFields) degerler << rows->columnIndex(f);
  // A label or value field missing from the row set gives empty data, so the chart shows no
  // categories and no series.
  if (etiket < 0 || degerler.contains(-1)) return out;
  const int n = model.rowCount();

  if (spec.kind == ListChartSpec::Kind::Bars) {
    // Sums per label in the order first seen, then the largest first.
    QHash<QString, int> yer;
    QVector<QPair<QString, QVector<double>>> toplam;
    for (int r = 0; r < n; ++r) {
      const QString ad = db::value::str(rows->value(r, etiket)).trimmed();
      auto it = yer.constFind(ad);
      // A new label gets the next index. For the labels A, B, A, the indices are 0, 1, 0, and A's
      // sums collect both of its rows.
      const int i = it == yer.cend() ? int(toplam.size()) : *it;
      if (it == yer.cend()) {
        yer.insert(ad, i);
        toplam.append({ad, QVector<double>(degerler.size(), 0.0)});
      }
      for (int s = 0; s < degerler.size(); ++s) toplam[i].second[s] += db::value::real(rows->value(r, degerler[s]));
    }
    // Only the first value field decides the order. value(0) gives 0 when there are no value
    // fields, and the stable sort keeps first-seen order among equal totals.
    std::stable_sort(toplam.begin(), toplam.end(), [](const auto& a, const auto& b) { return a.second.value(0) > b.second.value(0); });
    out.series.resize(degerler.size());
    // A topN of zero or below shows every label. With 14 labels and topN 10, there are 10 bars
    // plus "Diğer", which holds the sums of the other 4.
    const int goster = spec.topN > 0 ? std::min<int>(spec.topN, toplam.size()) : int(toplam.size());
    for (int i = 0; i < goster; ++i) {
      // The labels are trimmed, so empty and blank labels merge into one "(Boş)" bar.
      out.categories << (toplam[i].first.isEmpty() ? QStringLiteral("(Boş)") : toplam[i].first);
      for (int s = 0; s < degerler.size(); ++s) out.series[s] << toplam[i].second[s];
    }
    if (goster < toplam.size()) {
      out.categories << QStringLiteral("Diğer");
      for (int s = 0; s < degerler.size(); ++s) {
        double kalan = 0;
        for (int i = goster; i < toplam.size(); ++i) kalan += toplam[i].second[s];
        out.series[s] << kalan;
      }
    }
    return out;
  }

  // Over time: per month or per day, in date order; rows without a date are left out.
  QMap<QDate, QVector<double>> donem;
  for (int r = 0; r < n; ++r) {
    QDate d = db::value::date(rows->value(r, etiket));
    if (!d.isValid()) continue;
    // Every day of a month folds into its first day. QMap keeps its keys sorted, so the categories
    // come out in date order.
    if (spec.byMonth) d = QDate(d.year(), d.month(), 1);
    QVector<double>& v = donem[d];
    // The first row of a period sizes its sums; any later rows add to them.
    if (v.isEmpty()) v.resize(degerler.size());
    for (int s = 0; s < degerler.size(); ++s) v[s] += db::value::real(rows->value(r, degerler[s]));
  }
  out.series.resize(degerler.size());
  for (auto it = donem.cbegin(); it != donem.cend(); ++it) {
    out.categories << it.key().toString(spec.byMonth ? QStringLiteral("MM.yyyy") : QStringLiteral("dd.MM.yy"));
    for (int s = 0; s < degerler.size(); ++s) out.series[s] << it.value()[s];
  }
  return out;
}

ListChart::ListChart(ListChartSpec spec, grid::GridModel* model, QWidget* parent)
    : QWidget(parent), m_spec(std::move(spec)), m_model(model) {
  m_view = new QChartView(this);
  m_view->setRenderHint(QPainter::Antialiasing);
  m_view->setMinimumWidth(320);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(m_view);
  connect(m_model, &QAbstractItemModel::modelReset, this, &ListChart::schedule);
  connect(m_model, &QAbstractItemModel::rowsInserted, this, &ListChart::schedule);
  connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ListChart::schedule);
  refresh();
}

void ListChart::schedule() {
  if (m_scheduled) return;
  m_scheduled = true;
  QTimer::singleShot(0, this, [this] {
    // refresh() clears the flag, so a direct refresh() made before this turn cancels the queued
    // one.
    if (m_scheduled) refresh();
  });
}

void ListChart::refresh() {
  m_scheduled = false;
  m_data = chartData(m_spec, *m_model);
  auto* chart = new QChart;
  chart->setTitle(m_spec.title);
  chart->setAnimationOptions(QChart::NoAnimation);
  // The legend is shown only when there is more than one value field.
  chart->legend()->setVisible(m_spec.valueFields.size() > 1);
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* x = new QBarCategoryAxis;
  x->append(m_data.categories);
  // Many categories stand upright so that whole names fit under the bars.
  x->setLabelsAngle(m_data.categories.size() > 6 ? -90 : 0);
  QFont yazi = x->labelsFont();
  yazi.setPointSizeF(yazi.pointSizeF() * 0.85);
  x->setLabelsFont(yazi);
  auto* y = new QValueAxis;
  y->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // Both bounds start at 0, so the value axis always includes zero, even when every value is
  // positive.
  double enBuyuk = 0, enKucuk = 0;
  for (const auto& s : m_data.series)
    for (double v : s) {
      enBuyuk = std::max(enBuyuk, v);
      enKucuk = std::min(enKucuk, v);
    }
  if (m_spec.kind == ListChartSpec::Kind::Bars) {
    auto* bars = new QBarSeries;
    for (int s = 0; s < m_data.series.size(); ++s) {
      // Without a name in seriesNames, the legend shows the field name.
      auto* set = new QBarSet(m_spec.seriesNames.value(s, m_spec.valueFields.value(s)));
      for (double v : m_data.series[s]) *set << v;
      bars->append(set);
    }
    chart->addSeries(bars);
    bars->attachAxis(x);
    bars->attachAxis(y);
  } else {
    for (int s = 0; s < m_data.series.size(); ++s) {
      auto* line = new QLineSeries;
      line->setName(m_spec.seriesNames.value(s, m_spec.valueFields.value(s)));
      line->setPointsVisible(true);
      // Each point's x is its category's index, so point i sits over category i.
      for (int i = 0; i < m_data.series[s].size(); ++i) line->append(i, m_data.series[s][i]);
      chart->addSeries(line);
      line->attachAxis(x);
      line->attachAxis(y);
    }
  }
  // The top gets 5% of headroom: a maximum of 200 gives a range from 0 to 210. When every value is
  // 0, the range is 0 to 1.
  y->setRange(enKucuk, enBuyuk > enKucuk ? enBuyuk * 1.05 : enKucuk + 1);
  // Round steps, each labelled with as many decimals as it needs: whole numbers for amounts, and
  // no row of equal labels ("0, 0, 1, 1") over a small range such as an empty list's.
  y->applyNiceNumbers();
  const double adim = (y->max() - y->min()) / std::max(1, y->tickCount() - 1);
  // Example: a range from 0 to 1 with 6 ticks gives a step of 0.2, so ceil(0.699) = 1 decimal; a
  // step of 0.05 gives 2. The tiny epsilon keeps a step of exactly 0.1 at 1 decimal, not 2.
  const int basamak = adim >= 1 || adim <= 0 ? 0 : int(std::ceil(-std::log10(adim) - 1e-9));
  y->setLabelFormat(QStringLiteral("%.%1f").arg(basamak));
  // setChart() releases the previous chart without freeing it, so it is deleted here, after the
  // swap.
  QChart* eski = m_view->chart();
  m_view->setChart(chart);
  delete eski;
}

QImage ListChart::image() const {
  // Each side is at least its minimum: a view of 500 x 600 gives a picture of 640 x 600.
  const QSize boyut = m_view->size().expandedTo(QSize(640, 400));
  QImage img(boyut, QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QChart* chart = m_view->chart();
  const QRectF eskiGeometri = chart->geometry();
  // Drawn at the picture's size, then given back its place in the view.
  const bool farkli = m_view->size() != boyut;
  if (farkli) chart->resize(boyut);
  m_view->scene()->render(&p, QRectF(QPointF(0, 0), boyut), QRectF(QPointF(0, 0), boyut));
  // The chart is given back its geometry in the visible view.
  if (farkli) chart->setGeometry(eskiGeometri);
  return img;
}

// Returns false when the file cannot be written.
bool ListChart::savePng(const QString& file) const { return image().save(file, "PNG"); }
