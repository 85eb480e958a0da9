#pragma once
// A column whose top strip gives way to the contents below it. The contents keep at least their
// minimum height; the strip takes what is left, up to its full height, and none of it when less
// than its smallest useful height is left. The search page's banners sit on such a strip so that a
// short screen keeps the stock list readable: the pictures shrink, then go, before the list does.
#include <QLayout>
#include <QList>

class TSeritYerlesimi : public QLayout {
 public:
  explicit TSeritYerlesimi(QWidget* parent = nullptr);
  ~TSeritYerlesimi() override;

  // `w` becomes the strip (a child of the layout's widget), `tamYukseklik` pixels high when there
  // is room, never lower than `enAzYukseklik` while shown. A hidden strip takes no room.
  void setSerit(QWidget* w, int tamYukseklik, int enAzYukseklik);
  QWidget* serit() const;
  // The height the strip was given by the last layout (0 when there was no room for it).
  int seritYuksekligi() const { return m_verilen; }

  // Puts `serit` on top of `yer`, turning the vertical layout `yer` has into this one (its items
  // stay, in their order, below the strip).
  static TSeritYerlesimi* yerlestir(QWidget* yer, QWidget* serit, int tamYukseklik, int enAzYukseklik);

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& r) override;
  Qt::Orientations expandingDirections() const override;

 private:
  bool seritVar() const;
  // The contents' heights below the strip: the minimum, and what each gets out of `yukseklik`.
  int govdeEnAz() const;

  QLayoutItem* m_serit = nullptr;
  QList<QLayoutItem*> m_govde;
  int m_tam = 0;
  int m_enAz = 0;
  int m_verilen = 0;
};
