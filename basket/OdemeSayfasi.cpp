/*
 * Builds the payment page as a refresh bar above a stacked layout whose first layer is the waiting
 * text. Checked addresses are loaded either through the yukleyici hook or into a browser view that
 * is added to the stack on first use. ac records the address before loading, so sonAdres holds the
 * latest accepted address even when a hook handles it.
 */
#include "basket/OdemeSayfasi.h"

#include "basket/OdemeAdresi.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace sepet {

TOdemeSayfasi::TOdemeSayfasi(const QString& bekleMetni, QWidget* parent) : QWidget(parent) {
  auto* ana = new QVBoxLayout(this);
  ana->setContentsMargins(0, 0, 0, 0);
  auto* ust = new QHBoxLayout;
  m_btnYenile = new QPushButton(QStringLiteral("Sayfayı Yenile"));
  m_btnYenile->setObjectName(QStringLiteral("btnSayfayiYenile"));
  ust->addWidget(m_btnYenile);
  ust->addStretch(1);
  ana->addLayout(ust);
  m_yigin = new QStackedLayout;
  auto* bekle = new QLabel(bekleMetni);
  bekle->setObjectName(QStringLiteral("lblBekle"));
  bekle->setAlignment(Qt::AlignCenter);
  m_yigin->addWidget(bekle);
  ana->addLayout(m_yigin, 1);
  connect(m_btnYenile, &QPushButton::clicked, this, &TOdemeSayfasi::yenileIstendi);
}

// An address refused by acilabilirAdres leaves m_sonAdres and the page unchanged.
bool TOdemeSayfasi::ac(const QUrl& adres) {
  if (!acilabilirAdres(adres)) return false;
  m_sonAdres = adres;
  if (yukleyici)
    yukleyici(adres);
  else
    tarayicidaYukle(adres);
  return true;
}

void TOdemeSayfasi::tarayicidaYukle(const QUrl& adres) {
  // The view is found by casting m_tarayici, so the first call creates and stacks it and later
  // calls reuse the same view.
  auto* view = qobject_cast<QWebEngineView*>(m_tarayici);
  if (!view) {
    view = new QWebEngineView;
    view->setObjectName(QStringLiteral("wbTarayici"));
    m_tarayici = view;
    m_yigin->addWidget(view);
  }
  m_yigin->setCurrentWidget(view);
  view->load(adres);
}

bool varsayilanTarayicidaAc(const QUrl& adres) {
  return acilabilirAdres(adres) && QDesktopServices::openUrl(adres);
}

}  // namespace sepet
