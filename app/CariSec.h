#pragma once
// The choice of the customer a salesman works for (or of a linked account of a customer): a
// small list of the customers he may choose. The lookup dialog replaces this chooser.
#include <QString>
#include <QStringList>

class QWidget;
namespace db {
class Connection;
}

struct CariSecimKisiti {
  QStringList satirlar;  // the salesman's restriction lines (conditions handed out by the server)
  QString ayniCari;      // not empty: only the accounts of this linked-account group
};

// The chosen customer code; empty when the user chose none.
QString CariSec(QWidget* parent, db::Connection& conn, const CariSecimKisiti& kisit);
