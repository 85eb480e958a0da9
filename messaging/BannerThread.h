#pragma once
// TBannerThread and TFooterThread: load one strip's pictures on a connection of their own. They
// touch no widget; the result reaches the window through the queued signal `bitti`, delivered on
// the thread of the object that connected to it (the user-interface thread).
#include "messaging/Banner.h"

#include <QThread>
#include <atomic>

class TBannerThread : public QThread {
  Q_OBJECT
 public:
  TBannerThread(const db::DataSource& fConstr, BannerKonum fBannerLR, QObject* parent = nullptr);
  // Asks the thread to stop at the next page and waits for it (at most the time a statement may
  // take; the connection's command time-out bounds that).
  ~TBannerThread() override;
  void iptalEt() { m_iptal = true; }
  BannerKonum konum() const { return m_konum; }

 signals:
  void bitti(const BannerSonucu& sonuc);

 protected:
  void run() override;

 private:
  db::DataSource m_kaynak;
  BannerKonum m_konum;
  std::atomic<bool> m_iptal{false};
};

class TFooterThread : public TBannerThread {
  Q_OBJECT
 public:
  explicit TFooterThread(const db::DataSource& fConstr, QObject* parent = nullptr)
      : TBannerThread(fConstr, BannerKonum::Alt, parent) {}
};
