#pragma once
// The optional password lock of a customer's statement tab. The password typed is turned into
// the stored digest form on the workstation and the server says whether it matches the digest
// of the login's terminal; the stored digests are never read by the client.
#include <QString>

class TProgramUser;
class TProperties;
namespace db {
class Connection;
}

enum class KilitSonucu { Dogru, Yanlis, KartYok };

// `kullaniciKodu` and `terminalNo` of the login (1 to 12). KartYok: the user code has no
// customer card.
KilitSonucu HesapSifresiKontrol(db::Connection& conn, const QString& kullaniciKodu, int terminalNo,
                                const QString& sifre);

// Whether showing the statement tab asks for the password: only a customer, only with the
// option on, only while the tab is locked. Salesmen are never asked.
bool HesapKilidiSorulur(const TProgramUser& user, const TProperties& props, bool kilitli);

inline constexpr const char* kSifreYanlis = "Gridiğiniz bilgiler yanlış tekrar deneyiniz..";
