#pragma once
// Small rules of the order transfer into the ERP that need no database: the ERP's stock code of
// a line, and the order note spread over the ERP header's three description fields.
#include <QString>
#include <QStringList>

namespace aktarim {

// The ERP's stock code of a program line. A trailing marker "_K" followed by digits (ABC_K12)
// tells the program's own variants apart and is removed; a "_K" that belongs to the code itself
// (X_KAPAK, or one in the middle) stays.
QString erpStokKodu(const QString& stokKodu);

// The note in pieces of 100 characters for the ERP's description fields 8, 9 and 10; always
// three pieces (empty where the note is shorter), anything past 300 characters is not carried.
QStringList notParcalari(const QString& siparisNot);

}  // namespace aktarim
