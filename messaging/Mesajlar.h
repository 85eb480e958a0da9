#pragma once
// The notification messages: who asks (the audience of every message and running-text call),
// reading the login, periodic and second-channel messages, and the display records the server
// uses to decide what has been shown. No widget here.
#include <QByteArray>
#include <QString>
#include <optional>

namespace db {
class Connection;
}
class TProgramUser;

// PLAKODU / CARIKOD / TERMINALNO of the message calls, and the code the display records carry.
struct MesajHedefi {
  QString PLAKODU, CARIKOD;
  int TERMINALNO = 1;
  QString musteriId;  // the customer's code for a customer login, the salesman's for a salesman
  static MesajHedefi kullanicidan(const TProgramUser& u);
};

// A message row: only the first row of a call is used.
struct BildirimMesaji {
  QString tip;  // "M" text, "R" picture
  QString mesaj;
  int inckeyno = 0;
  QByteArray resim;  // PNG, read only for "R"
};

namespace mesaj {

// "A" at login, "P" from the periodic timer (first channel).
std::optional<BildirimMesaji> oku(db::Connection& conn, const MesajHedefi& h, const QString& yeri);
// The second channel.
std::optional<BildirimMesaji> oku2(db::Connection& conn, const MesajHedefi& h);

// The record written when a periodic message is closed: "INSERT" for the first channel, "UPDATE"
// (display time) for the second. Nothing is written for the login message (yeri "A").
void gosterimKaydet(db::Connection& conn, const MesajHedefi& h, const QString& yeri, const QString& islem,
                    int inckeyno);

}  // namespace mesaj
