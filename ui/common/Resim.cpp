/*
 * Shows every stored picture of a stock as a tab of a tool dialog and steps through a grid's stock
 * list. resimleriYukle queries the pictures of the shown code and decodes each through resimCoz,
 * which checks the size limits before decoding. Each picture goes on a page that scales it or
 * shows it at natural size; a multi-frame GIF plays. Geri and İleri move the grid's current row,
 * copy its code and name into the top boxes and load again.
 */
#include "ui/common/Resim.h"

#include "core/db/Query.h"
#include "ui/common/ResimSql.h"
#include "ui/common/grid/Grid.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Only four extensions map to a reader format, compared after trimming and upper-casing; any other
// gives null, and so no picture.
const char* bicim(const QString& uzanti) {
  const QString u = uzanti.trimmed().toUpper();
  if (u == QLatin1String("BMP")) return "bmp";
  if (u == QLatin1String("JPG")) return "jpeg";
  if (u == QLatin1String("PNG")) return "png";
  if (u == QLatin1String("GIF")) return "gif";
  return nullptr;
}

// The picture of a page: fills the page stretched (keeping its proportions) or at its natural
// size; a click switches. An animated GIF plays.
class ResimAlani : public QWidget {
 public:
  ResimAlani(QImage resim, QWidget* parent) : QWidget(parent), m_resim(std::move(resim)) {
    setContextMenuPolicy(Qt::NoContextMenu);
  }
  void setFilm(QMovie* film) {
    m_film = film;
    connect(film, &QMovie::frameChanged, this, [this] {
      // Each new frame replaces the shown image, so painting works the same for stills and films.
      m_resim = m_film->currentImage();
      update();
    });
    film->start();
  }
  bool gerilmis() const { return m_gerilmis; }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) {
      m_gerilmis = !m_gerilmis;
      update();
    }
  }
  void paintEvent(QPaintEvent*) override {
    if (m_resim.isNull()) return;
    QPainter p(this);
    QSize boy = m_resim.size();
    // Stretched mode fits the size to the widget with its proportions, which can enlarge a small
    // image; either way the image is centred. A 400x300 image in an 800x800 widget becomes
    // 800x600, drawn at (0,100).
    if (m_gerilmis) boy.scale(size(), Qt::KeepAspectRatio);
    const QRect hedef(QPoint((width() - boy.width()) / 2, (height() - boy.height()) / 2), boy);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(hedef, m_resim);
  }

 private:
  QImage m_resim;
  QMovie* m_film = nullptr;
  bool m_gerilmis = true;
};

}  // namespace

QImage resimCoz(const QString& uzanti, const QByteArray& bilgi) {
  const char* f = bicim(uzanti);
  // Unknown extensions, empty data and data larger than kResimEnBuyukBayt give a null image before
  // anything is read.
  if (!f || bilgi.isEmpty() || bilgi.size() > kResimEnBuyukBayt) return {};
  QBuffer tampon;
  tampon.setData(bilgi);
  tampon.open(QIODevice::ReadOnly);
  QImageReader okuyucu(&tampon, f);
  // The reader keeps the format named by the extension instead of sniffing the bytes, so data that
  // does not match it fails to read.
  okuyucu.setDecideFormatFromContent(false);
  const QSize boy = okuyucu.size();
  // The header gives the size before any pixel is decoded: a huge picture is never allocated.
  if (!boy.isValid() || qint64(boy.width()) * boy.height() > kResimEnBuyukPiksel) return {};
  QImage resim;
  if (!okuyucu.read(&resim)) return {};
  return resim;
}

TfrmResim::TfrmResim(db::Connection& conn, const QString& sStok, const QString& sIsim, grid::Grid* fquery,
                     QWidget* parent)
    : QDialog(parent, Qt::Tool), m_conn(conn), m_liste(fquery) {
  setObjectName(QStringLiteral("frmResim"));
  setWindowTitle(QStringLiteral("Stok Resim"));
  resize(983, 654);
  auto* l = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  edtStokKodu = new QLineEdit(sStok, this);
  edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
  edtStokKodu->setReadOnly(true);
  edtStokKodu->setMaximumWidth(180);
  edtStokKodu->setAccessibleName(QStringLiteral("Stok Kodu"));
  edtStokAdi = new QLineEdit(sIsim, this);
  edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
  edtStokAdi->setReadOnly(true);
  edtStokAdi->setAccessibleName(QStringLiteral("Ürün Adı"));
  ust->addWidget(edtStokKodu);
  ust->addWidget(edtStokAdi, 1);
  l->addLayout(ust);
  pgcResim = new QTabWidget(this);
  pgcResim->setObjectName(QStringLiteral("pgcResim"));
  l->addWidget(pgcResim, 1);
  auto* alt = new QHBoxLayout;
  btnGeri = new QPushButton(QStringLiteral("Geri"), this);
  btnGeri->setObjectName(QStringLiteral("btnGeri"));
  btnIleri = new QPushButton(QStringLiteral("İleri"), this);
  btnIleri->setObjectName(QStringLiteral("btnIleri"));
  btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
  btnTamam->setObjectName(QStringLiteral("btnTamam"));
  alt->addWidget(btnGeri);
  alt->addWidget(btnIleri);
  alt->addStretch(1);
  alt->addWidget(btnTamam);
  l->addLayout(alt);
  // Without a list grid there is nothing to step through, so both step buttons stay disabled.
  btnGeri->setEnabled(fquery != nullptr);
  btnIleri->setEnabled(fquery != nullptr);
  connect(btnGeri, &QPushButton::clicked, this, &TfrmResim::btnGeriClick);
  connect(btnIleri, &QPushButton::clicked, this, &TfrmResim::btnIleriClick);
  connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmResim::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Pictures load only on the first show, not each time the dialog is shown again.
  if (m_gosterildi) return;
  m_gosterildi = true;
  FormShow();
}

void TfrmResim::FormShow() { resimleriYukle(); }

void TfrmResim::resimleriYukle() {
  // Old pages are removed and deleted before the new query, so stepping never mixes pages of two
  // stocks.
  while (pgcResim->count() > 0) {
    QWidget* w = pgcResim->widget(0);
    pgcResim->removeTab(0);
    delete w;
  }
  db::Query q(m_conn, sql::resim::Resimler);
  q.bind(QStringLiteral("KOD"), edtStokKodu->text());
  q.open();
  int n = 0;
  while (q.next()) {
    ++n;
    const QString uzanti = q.str(QStringLiteral("UZANTI"));
    const QByteArray bilgi = q.value(QStringLiteral("BILGI")).toByteArray();
    auto* sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("Page%1").arg(n));
    auto* sl = new QVBoxLayout(sayfa);
    sl->setContentsMargins(0, 0, 0, 0);
    const QImage resim = resimCoz(uzanti, bilgi);
    auto* alan = new ResimAlani(resim, sayfa);
    alan->setObjectName(QStringLiteral("Image%1").arg(n));
    sl->addWidget(alan);
    // A GIF that decoded is also given to a QMovie over its own buffer, both owned by the picture
    // widget; it plays only with more than one frame, otherwise the still image stays.
    if (!resim.isNull() && uzanti.trimmed().compare(QLatin1String("GIF"), Qt::CaseInsensitive) == 0) {
      auto* tampon = new QBuffer(alan);
      tampon->setData(bilgi);
      tampon->open(QIODevice::ReadOnly);
      auto* film = new QMovie(tampon, "gif", alan);
      if (film->isValid() && film->frameCount() > 1) alan->setFilm(film);
    }
    pgcResim->addTab(sayfa, QStringLiteral("Resim %1").arg(n));
  }
  if (pgcResim->count() > 0) pgcResim->setCurrentIndex(0);
}

void TfrmResim::btnGeriClick() { adim(-1); }
void TfrmResim::btnIleriClick() { adim(+1); }

void TfrmResim::adim(int yon) {
  if (!m_liste || m_liste->rowCount() == 0) return;
  auto* model = m_liste->model();
  int row = m_liste->currentRow() + yon;
  // Stepping past the last loaded row first asks the model for more rows, so İleri can reach rows
  // not yet fetched.
  if (row >= m_liste->rowCount() && model->canFetchMore({})) model->fetchMore({});
  // The row is clamped: Geri on the first row stays on row 0, and İleri on the last row stays
  // there.
  row = qBound(0, row, m_liste->rowCount() - 1);
  const QString alan = m_liste->currentField();
  m_liste->setCurrentCell(row, alan.isEmpty() ? QStringLiteral("stok_kodu") : alan);
  const grid::GridRow r = model->row(row);
  edtStokKodu->setText(r.str(QStringLiteral("stok_kodu")));
  edtStokAdi->setText(r.str(QStringLiteral("stok_adi")));
  resimleriYukle();
}
