#pragma once
// The approval queue's reading and its alert, without a window: what the queue lists, whether it
// changed since the last reading, which rows to select again after a refresh, and when a refresh
// rings.
#include "core/db/Connection.h"
#include "core/db/RowSet.h"

#include <QList>
#include <QString>
#include <optional>

namespace siparis {

// What the queue would read, in three numbers; equal signatures mean an equal queue.
struct KuyrukImzasi {
  int adet = 0;
  int sonNo = 0;
  qint64 degisiklik = 0;
  bool operator==(const KuyrukImzasi&) const = default;
};

// `kilitlilerGelmesin`: "Kilitliler Gelmesin" is checked (locked orders are left out). Nothing on
// a server without the signature procedure (it comes with the upgrade script): the queue is then
// read every time, as the server contract has it.
std::optional<KuyrukImzasi> kuyrukImzasi(db::Connection& conn, bool kilitlilerGelmesin);
// Every row of the queue, read to its end (the footer totals them all).
db::RowSetPtr kuyrukOku(db::Connection& conn, bool kilitlilerGelmesin);

// What a refresh knows when it decides whether to ring.
struct UyariDurumu {
  bool programAktif = false;  // the program is the active application
  bool kuyrukGorunur = false;  // the work area shows the "Sipariş Onay" tab
  int satirSayisi = 0;        // rows of the queue after the refresh
  bool degisti = true;        // the queue was read again (its signature changed)
};
// Rings (sound and desktop alert) only for a queue that changed and holds rows, and only when the
// user is not already looking at it.
bool uyariGerekir(const UyariDurumu& d);

// The desktop alert's text for the queue's last row: customer code and name.
QString uyariMetni(const db::RowSet& kuyruk);

}  // namespace siparis
