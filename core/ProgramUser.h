#pragma once
// TProgramUser: who is working and for which customer account. One instance lives as long as the
// main window; the customer changes only through MusteriYukle.
#include <QString>
#include <QStringList>

// Restriction lines (conditions beginning with AND, written by the program or the server, never
// typed) as one text to append to a statement's conditions: each line trimmed and preceded by a
// blank so that two lines can never run together; empty lines are left out.
inline QString KisitMetni(const QStringList& satirlar) {
  QString text;
  for (const QString& line : satirlar)
    if (!line.trimmed().isEmpty()) text += QLatin1Char(' ') + line.trimmed();
  return text;
}

class TProgramUser {
 public:
  int KullaniciTipi = 0;  // 0 customer, 1 salesman, 2 sales support; other values from the server
  QString KullaniciKodu;  // the workstation's user code
  QString GirisKodu;      // the code that logged in (the account the password change addresses)
  QString CariKodu;
  QString Cariisim, CariAdres, CariIl, CariIlce, CariTel, KosulKodu;
  QString Durumu;    // "B" locked for invoice operations, "C" locked for all, else open
  QString AyniCari;  // group key of linked accounts
  bool KargoLimitAktif = false;
  QString Plasiyermi = QStringLiteral("H");  // "E" for a salesman
  QString PlasiyerKodu;
  QString CariPlasiyerKodu;
  int TerninalNo = 1;
  QStringList PlasiyerCariKisit;  // condition lines that restrict the salesman's customer lists
  bool CepIsk = false, CepIskKisit = false;
  bool SiparisGecebilme = true;
  bool Aramayapsin = true;
  bool SiparisMessage = false, PosMessage = false;
  bool IsOzelFiyat = false;
  QString IadeYetki;
  bool bYedek = false;
  double FYedek = 0;
  QString SYedek;
  QString TicarisetUser, TicarisetPassword;

  bool isSalesman() const { return Plasiyermi == QLatin1String("E"); }
  // Who writes a row in the user's name (basket lines, requests): the customer's code for a
  // customer, the salesman's code for a salesman.
  QString kayitId() const { return isSalesman() ? PlasiyerKodu : CariKodu; }
  // The salesman's restriction as one text to append to a customer list's conditions.
  QString kisitText() const { return KisitMetni(PlasiyerCariKisit); }
};
