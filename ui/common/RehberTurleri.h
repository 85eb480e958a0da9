#pragma once
// The kinds of the lookup dialog as one table, and the assembly of a lookup's search from the
// table's fixed pieces and the texts typed into the find boxes (always bound as parameters).
#include "core/db/Statement.h"
#include "ui/common/grid/GridColumn.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace db {
class Query;
}

// Lookup kinds; the values are fixed.
enum TRehberListType {
  rbCari = 0,
  rbStok = 1,
  rbPlsAcikSepet = 2,
  rbTumAcikSepet = 3,
  rbMusteriAcikSepet = 4,
  rbBekleyenSip = 5,
  rbMusteriSiparis = 6,
  rbMuadil = 7,
  rbTamamlayici = 8,
  rbMusteri = 9,
  rbMarka = 10,
};

// One find box and the grid column that goes with it.
struct RehberAlani {
  QString alan;    // column of the source; also the find box's name
  QString baslik;  // caption of the box and of the column
  int genislik = 80;
  grid::ColumnKind tur = grid::ColumnKind::Text;  // how the grid shows the column
};

struct RehberTuru {
  TRehberListType tur;
  QString baslik;      // window caption
  QString kaynak;      // TableName: the source with its base condition ("VW_CARI where 1=1")
  QString donusAlani;  // ReturnField
  QVector<RehberAlani> alanlar;
  QString sira;   // SortField; empty: no ORDER BY
  QString odak;   // FocusControlName; empty: none
  int genislik = 682;
};

// The table, in the order of TRehberListType.
const QVector<RehberTuru>& RehberTurleri();
const RehberTuru& RehberTuruBilgisi(TRehberListType tur);

// Restriction lines a caller adds to a lookup (conditions beginning with AND), with the values
// of the parameters they name. Lines come from the program or the server, never from typing.
struct RehberKisiti {
  QStringList satirlar;
  QVariantMap parametreler;
};

// A LIKE pattern that finds what was typed anywhere in a text: the letters converted as the
// server stores searched texts (TrHarfCevir), wrapped in % on both sides. Typed wildcards keep
// their meaning ("BOSCH%FİLTRE"); the pattern is always a bound value, so a quote is only a quote.
QString IcerirDeseni(const QString& yazilan);

// A statement put together at run time; the text lives as long as the object.
class DinamikSorgu {
 public:
  DinamikSorgu() = default;
  DinamikSorgu(const char* ad, const QString& metin, const QString& standin = QString());
  db::Statement statement() const;
  // Binds every parameter of the statement to `q` (a query made from statement()).
  void parametreleriBagla(db::Query& q) const;
  QString metin() const { return QString::fromUtf8(m_sql); }
  QString standinMetni() const { return QString::fromUtf8(m_standin); }
  QVariantMap parametreler;

 private:
  QByteArray m_ad, m_sql, m_standin;
};

// The search of a lookup: "select <fields> from <source>", one condition per filled box
// (bulMetinleri in the order of the fields; an empty text adds none), the restriction lines, the
// order. Lines are joined with a line break.
DinamikSorgu RehberSorgusu(const QString& kaynak, const QStringList& alanlar, const QStringList& bulMetinleri,
                           const QString& siraAlani, const RehberKisiti& kisit);
