#pragma once
// Counts the calls the stand-in serves and, for benchmarks, delays each one as a remote server
// would. The latency can also be set with KAVLENA_STANDIN_LATENCY_US.
#include <QtGlobal>

namespace standin::stats {

qint64 calls();
void resetCalls();
void setLatencyMicros(int us);
int latencyMicros();
// Counts one call and waits for the latency; called by the stand-in for every statement.
void onCall();

}  // namespace standin::stats
