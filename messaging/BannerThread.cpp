#include "messaging/BannerThread.h"

namespace {
const int kKayit = qRegisterMetaType<BannerSonucu>();
}

TBannerThread::TBannerThread(const db::DataSource& fConstr, BannerKonum fBannerLR, QObject* parent)
    : QThread(parent), m_kaynak(fConstr), m_konum(fBannerLR) {
  Q_UNUSED(kKayit);
  // The pictures' own connection is told apart from the company connection on the server.
  m_kaynak.applicationName = QStringLiteral("banner");
}

TBannerThread::~TBannerThread() {
  m_iptal = true;
  wait();
}

void TBannerThread::run() {
  BannerSonucu s = banner::oku(m_kaynak, m_konum, &m_iptal);
  if (m_iptal) s.iptal = true;
  emit bitti(s);
}
