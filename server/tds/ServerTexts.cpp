#include "server/tds/ServerTexts.h"

#include <QRegularExpression>
#include <QVector>

namespace standin::tds {
namespace {

struct Piece {
  const char* server;
  const char* standin;
};

// The salesman's customer list: the search over code and name, and the online customers; the
// invoice header of a day.
const Piece kPieces[] = {
    {" AND CARI_KOD + CARI_ISIM LIKE %P", " AND CARI_KOD || CARI_ISIM LIKE %P"},
    {" AND CARI_KOD IN (SELECT TB_CARISABIT.CARI_KOD FROM master.sys.dm_exec_connections"
     " inner join master.sys.sysprocesses on (spid = session_id)"
     " INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) = TB_CARISABIT.CARI_KOD)"
     " WHERE DB_NAME(dbid) = %P AND dbid > 0 AND program_name <> '' AND program_name LIKE '%.t%')",
     " AND CARI_KOD IN (SELECT substr(PROGRAM_NAME, 1, instr(PROGRAM_NAME, '.t') - 1) FROM tb_oturum"
     " WHERE AKTIF = 1 AND instr(PROGRAM_NAME, '.t') > 1)"},
    // The invoice header of a day: the stand-in keeps days and times as texts, compared as days.
    {" AND TARIH >=%P AND TARIH <%P",
     " AND date(TBLFATUIRS.TARIH) >= date(%P) AND date(TBLFATUIRS.TARIH) < date(%P)"},
};

struct Rule {
  QRegularExpression server;
  QString standin;
};

const QVector<Rule>& rules() {
  static const QVector<Rule> r = [] {
    QVector<Rule> out;
    for (const Piece& p : kPieces) {
      QStringList parts = QString::fromUtf8(p.server).split(QStringLiteral("%P"));
      for (QString& part : parts) part = QRegularExpression::escape(part);
      QString standin = QString::fromUtf8(p.standin);
      // Parameters keep the names the client gave them, in order.
      int n = 0;
      while (standin.contains(QStringLiteral("%P"))) standin.replace(standin.indexOf(QStringLiteral("%P")), 2, QStringLiteral("\\%1").arg(++n));
      out.append({QRegularExpression(parts.join(QStringLiteral("(:\\w+)")), QRegularExpression::CaseInsensitiveOption),
                  standin});
    }
    return out;
  }();
  return r;
}

}  // namespace

QString withStandinPieces(const QString& text, bool* changed) {
  QString out = text;
  bool any = false;
  for (const Rule& rule : rules()) {
    if (!out.contains(rule.server)) continue;
    out.replace(rule.server, rule.standin);
    any = true;
  }
  if (changed) *changed = any;
  return out;
}

}  // namespace standin::tds
