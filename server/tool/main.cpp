// kavlena-standin: the embedded stand-in server's tool.
//   kavlena-standin create FILE [--products N] [--customers M] [--seed S] [--if-stale]
//       writes the demo database; --if-stale leaves a file alone when this build made it (same
//       schema and demo data version)
//   kavlena-standin serve FILE [--port N] [--database NAME] [--user NAME] [--latency-ms N]
//                         [--max-sessions N] [--idle-timeout-sec N]
//       serves FILE over TDS on 127.0.0.1 until stopped (SIGINT/SIGTERM); the login's password is
//       taken from the environment variable KAVLENA_STANDIN_PASSWORD, never from the command line;
//       at most N client sessions (64), each closed after N seconds without a request (8 hours;
//       0: never)
#include "core/db/DbError.h"
#include "server/DemoData.h"
#include "server/StandinBackend.h"
#include "server/tds/TdsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <csignal>
#include <cstdio>

// Prints the synopsis to standard error and returns 2, which each caller hands straight back as
// the exit status for a malformed command line.
static int usage() {
  std::fprintf(stderr,
               "usage: kavlena-standin create FILE [--products N] [--customers M] [--seed S] [--if-stale]\n"
               "       kavlena-standin serve FILE [--port N] [--database NAME] [--user NAME] [--latency-ms N]\n"
               "                             [--max-sessions N] [--idle-timeout-sec N]\n"
               "       (serve reads the login's password from KAVLENA_STANDIN_PASSWORD)\n"
               "       kavlena-standin stok-giris FILE STOK_KODU MIKTAR   (a goods receipt into the main warehouse)\n");
  return 2;
}

static int create(const QStringList& args) {
  standin::DemoOptions o;
  QString file;
  bool ifStale = false;
  // Options may come in any order. The first argument not starting with "--" is the file; a second
  // bare argument, an unknown option or a bad value ends in usage().
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // Takes the argument after the option into target and succeeds only when it parses as a
    // non-negative integer. A missing value, "--products x" and "--products -5" all fail.
    auto number = [&](int& target) {
      bool ok = false;
      if (i + 1 < args.size()) target = args[++i].toInt(&ok);
      return ok && target >= 0;
    };
    if (a == QLatin1String("--products")) {
      if (!number(o.products)) return usage();
    } else if (a == QLatin1String("--customers")) {
      if (!number(o.customers)) return usage();
    } else if (a == QLatin1String("--seed")) {
      int s = 0;
      if (!number(s)) return usage();
      // Because number() rejects negatives, the seed is limited to 0..INT_MAX even though it is
      // stored as quint32.
      o.seed = quint32(s);
    } else if (a == QLatin1String("--if-stale")) {
      ifStale = true;
    } else if (file.isEmpty() && !a.startsWith(QLatin1String("--"))) {
      file = a;
    } else {
      return usage();
    }
  }
  if (file.isEmpty()) return usage();
  // With --if-stale, a file that isCurrentDemoDatabase accepts is left untouched, and the run
  // still exits 0.
  if (ifStale && standin::isCurrentDemoDatabase(file)) return 0;
  QElapsedTimer t;
  t.start();
  try {
    standin::createDemoDatabase(file, o);
  } catch (const db::DbError& e) {
    std::fprintf(stderr, "kavlena-standin: %s\n", qPrintable(e.details()));
    return 1;
  }
  // The size is printed in MiB: a 5242880-byte file prints 5.0 MB.
  std::printf("%s: %d products, %d customers, %.1f s, %.1f MB\n", qPrintable(file), o.products, o.customers,
              t.elapsed() / 1000.0, QFileInfo(file).size() / 1048576.0);
  return 0;
}

static int serve(const QStringList& args) {
  standin::tds::ServerOptions o;
  // This login name is used unless --user replaces it.
  o.user = QStringLiteral("kavlena");
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    auto value = [&](QString& target) {
      if (i + 1 >= args.size()) return false;
      target = args[++i];
      return true;
    };
    QString v;
    bool ok = true;
    if (a == QLatin1String("--port")) {
      ok = value(v);
      // toUShort overwrites ok, so the result depends on the parse alone. A missing value leaves v
      // empty, which fails, and 70000 fails as out of range.
      o.port = quint16(v.toUShort(&ok));
    } else if (a == QLatin1String("--latency-ms")) {
      ok = value(v);
      o.latencyMs = v.toInt(&ok);
      ok = ok && o.latencyMs >= 0;
    } else if (a == QLatin1String("--max-sessions")) {
      ok = value(v);
      o.maxSessions = v.toInt(&ok);
      // At least one session is required, whereas an idle timeout of 0 is accepted.
      ok = ok && o.maxSessions > 0;
    } else if (a == QLatin1String("--idle-timeout-sec")) {
      ok = value(v);
      o.idleTimeoutSec = v.toInt(&ok);
      ok = ok && o.idleTimeoutSec >= 0;
    } else if (a == QLatin1String("--database")) {
      ok = value(o.database);
    } else if (a == QLatin1String("--user")) {
      ok = value(o.user);
    } else if (o.file.isEmpty() && !a.startsWith(QLatin1String("--"))) {
      o.file = a;
    } else {
      ok = false;
    }
    if (!ok) return usage();
  }
  // The password is read after all options are parsed. An unset or empty variable exits with 2,
  // like a usage error, before the file is checked.
  o.password = qEnvironmentVariable("KAVLENA_STANDIN_PASSWORD");
  if (o.file.isEmpty()) return usage();
  if (o.password.isEmpty()) {
    std::fprintf(stderr, "kavlena-standin: set KAVLENA_STANDIN_PASSWORD to the login's password\n");
    return 2;
  }
  // The path is checked before the server starts, so a wrong path exits with 1 without listening.
  if (!QFileInfo::exists(o.file)) {
    std::fprintf(stderr, "kavlena-standin: %s does not exist\n", qPrintable(o.file));
    return 1;
  }
  // The signals are waited for below; every thread started from here on inherits the mask.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  standin::tds::Server server(o);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "kavlena-standin: cannot listen on 127.0.0.1:%u: %s\n", o.port, qPrintable(error));
    return 1;
  }
  std::printf("kavlena-standin: serving %s as database %s on 127.0.0.1:%u\n", qPrintable(o.file),
              qPrintable(o.database), server.port());
  // stdout is fully buffered when it is a pipe, so the flush lets a reader on the pipe see this
  // line at once.
  std::fflush(stdout);
  int sig = 0;
  // Both signals are blocked, so neither terminates the process. sigwait returns with whichever
  // arrives first, and the server is then stopped and its request count printed.
  sigwait(&stop, &sig);
  server.stop();
  std::printf("kavlena-standin: stopped after %lld requests\n", static_cast<long long>(server.requests()));
  return 0;
}

int main(int argc, char** argv) {
  standin::registerBackend();
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) return usage();
  if (args[0] == QLatin1String("create")) return create(args.mid(1));
  if (args[0] == QLatin1String("serve")) return serve(args.mid(1));
  // stok-giris needs exactly FILE, STOK_KODU and MIKTAR after the subcommand; any other count
  // falls through to usage().
  if (args[0] == QLatin1String("stok-giris") && args.size() == 4) {
    bool ok = false;
    const double miktar = args[3].toDouble(&ok);
    // The quantity must parse as a number above zero, so "0", "-3" and "abc" all give usage().
    if (!ok || miktar <= 0) return usage();
    try {
      standin::stokGirisi(args[1], args[2], miktar);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kavlena-standin: %s\n", e.what());
      return 1;
    }
    return 0;
  }
  return usage();
}
