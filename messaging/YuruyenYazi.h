#pragma once
// The running text: YuruyenYaziDongusu steps through the texts on each timer tick and says when
// they are reloaded from the server; TYuruyenYazi is the scrolling strip that shows one text.
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <functional>

struct YuruyenMetin {
  QString yazi;
  int sure = 0;  // seconds the text stays
};

class YuruyenYaziDongusu {
 public:
  using Yukleyici = std::function<QVector<YuruyenMetin>()>;
  // `tekrar`: cycles between reloads (YYaziTekrar); 0 loads once and never again.
  YuruyenYaziDongusu(int tekrar, Yukleyici yukleyici) : m_tekrar(tekrar), m_yukle(std::move(yukleyici)) {}

  struct Adim {
    bool yuklendi = false;    // the texts were read from the server on this tick
    bool goster = false;      // show `metin` (there are texts)
    QString metin;
    int aralikMs = -1;        // the timer's next interval; -1 keeps it, 0 stops the timer
  };
  // One tick. A reload that fails leaves the texts closed (the next tick tries the rule again).
  Adim tick();

  int sayac() const { return m_sayac; }  // the cycle counter (0 before the first load)
  bool acik() const { return m_acik; }

 private:
  int m_tekrar;
  Yukleyici m_yukle;
  QVector<YuruyenMetin> m_metinler;
  bool m_acik = false;
  int m_indis = 0;
  bool m_sonda = false;  // moved past the last text
  int m_sayac = 0;
};

// ledHaber: dark grey strip with yellow bold text scrolling from right to left.
class TYuruyenYazi : public QWidget {
  Q_OBJECT
 public:
  explicit TYuruyenYazi(QWidget* parent = nullptr);
  void setGecikme(int ms);  // ms per scroll step (<= 0: the default 50 ms)
  int gecikme() const { return m_zaman.interval(); }
  void setMetin(const QString& metin);
  QString metin() const { return m_metin; }
  void baslat();
  void durdur();
  bool kayiyor() const { return m_zaman.isActive(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString m_metin;
  QTimer m_zaman;
  int m_x = 0;
};
