/*
 * Keeps a process-wide atomic call counter and an optional per-call sleep. The latency starts from
 * KAVLENA_STANDIN_LATENCY_US, read with atoi so non-numeric text gives 0, and setLatencyMicros can
 * change it later.
 */
#include "server/Stats.h"

#include <QThread>
#include <atomic>
#include <cstdlib>

namespace standin::stats {
namespace {
std::atomic<qint64> g_calls{0};
std::atomic<int> g_latency{[] {
  const char* env = std::getenv("KAVLENA_STANDIN_LATENCY_US");
  return env ? std::atoi(env) : 0;
}()};
}  // namespace

qint64 calls() { return g_calls.load(); }
void resetCalls() { g_calls = 0; }
void setLatencyMicros(int us) { g_latency = us; }
int latencyMicros() { return g_latency.load(); }
void onCall() {
  ++g_calls;
  // Zero or negative latency skips the sleep.
  if (const int us = g_latency.load(); us > 0) QThread::usleep(us);
}

}  // namespace standin::stats
