#pragma once
// The questions asked when the main window closes.
#include <QString>
#include <functional>

namespace db {
class Connection;
}
class TProperties;

// Whether the current customer's basket holds rows. Any error counts as an empty basket.
// Replaceable: the basket feature answers it from its own basket view.
using SepetDoluMuFn = std::function<bool()>;
bool SepetDoluMu(db::Connection& conn, const QString& cariKodu);

enum class KapanisKarari {
  Sorusuz,      // no successful login: close without a question and without a logout
  Kapat,        // the user confirmed: log out and close
  Vazgec,       // the user declined: stay open
  SepeteGit,    // the user declined because of the full basket: stay open on the basket page
};

// Asks, through OnayAl, what closing should do. The basket is asked about only when the option
// IsSepetSorgu is set.
KapanisKarari KapanisSorgusu(bool girisBasarili, const TProperties& props, const SepetDoluMuFn& sepetDoluMu);
