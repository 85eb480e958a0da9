#pragma once
// The queries of the main window's start-up, each as a plain function on a connection.
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

// Whether the distributor has switched the program off for this kind of user (0 customer,
// 1 salesman; every other kind is never switched off), and the text to show then.
struct PasifDurum {
  bool pasif = false;
  QString mesaj;
};
PasifDurum ProgramPasifMi(db::Connection& conn, int kullaniciTipi);

// The salesman codes that customers carry, sorted, without duplicates.
QStringList PlasiyerListesi(db::Connection& conn);

// More than one account shares the linked-account key (an empty key has none).
bool CokluCariVarMi(db::Connection& conn, const QString& ayniCari);

// The representative shown to a customer: the salesman record of `plasiyerKodu`.
struct Temsilci {
  QString ad, cepTel, email;
};
std::optional<Temsilci> TemsilciOku(db::Connection& conn, const QString& plasiyerKodu);
// The web address that opens a WhatsApp message to the representative's mobile number.
QString TemsilciMesajAdresi(const QString& cepTel);

// The program must be updated: the server names a required version and it is not this one.
// An empty required version (no settings row) asks for nothing.
bool GuncellemeGerekli(const QString& gerekenVersiyon, const QString& programVersiyonu);
