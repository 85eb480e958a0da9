#pragma once
// The product master that sales support keeps, without a window: equivalence groups, complement
// groups and the search dictionary. Every write is one server call that changes all or nothing
// and that the server refuses to anyone but sales support; each says what it really did.
#include "core/db/Connection.h"

#include <QString>
#include <QStringList>

namespace urun {

// The dictionary's own folding of a text before it is stored: the capital Turkish letters and the
// dotless small i become their plain capitals; everything else (small ş, ğ, ç, ö, ü included)
// stays as typed. It differs from the search's folding on purpose: the search folds both sides.
QString RobotKelimeCevir(const QString& text);

// A group number typed by the user: empty (no filter) or a whole number of at least zero.
bool MuadilIdGecerli(const QString& text);

// What a group's making did: the group's number (0 when none was made) and how many products
// joined it (products removed from the catalogue meanwhile do not).
struct MuadilSonucu {
  qint64 muadilId = 0;
  int adet = 0;
};
// Makes one new group of the products; fewer than two existing products make none. Throws
// db::DbError (also the server's refusal for a user who is not sales support).
MuadilSonucu MuadilYap(db::Connection& conn, const QStringList& stokKodlari);
// The products leave their groups; gives how many were in one.
int MuadilCikar(db::Connection& conn, const QStringList& stokKodlari);

// The server's answer to a complement or dictionary write.
enum class KayitSonucu {
  Kaydedildi = 0,
  Reddedildi = 1,  // an empty text, a product not in the catalogue
  Yok = 2,         // the record was deleted by someone else meanwhile
  Tekrar = 3,      // the product is already in the group, the word already has an entry
};
struct Kayit {
  KayitSonucu sonuc = KayitSonucu::Reddedildi;
  qint64 id = 0;  // the group's or the entry's key after the save
};

// A complement group: a new one when `id` is 0.
Kayit TamamlayiciGrupKaydet(db::Connection& conn, qint64 id, const QString& aciklama);
// The group goes with its members; gives how many groups went (0: already gone).
int TamamlayiciGrupSil(db::Connection& conn, qint64 id);
// A member of group `id`: `eskiKod` the member being changed, empty for a new one.
Kayit TamamlayiciUrunKaydet(db::Connection& conn, qint64 id, const QString& eskiKod, const QString& stokKodu);
int TamamlayiciUrunSil(db::Connection& conn, qint64 id, const QString& stokKodu);

// A dictionary entry, both texts folded before they are sent: a new one when `key` is 0.
Kayit RobotKaydet(db::Connection& conn, qint64 key, const QString& dogruKelime, const QString& yanlisKelimeler);
int RobotSil(db::Connection& conn, qint64 key);

// The text of a refusal the user should read (empty for a save and for the silent refusals).
QString KayitMesaji(KayitSonucu s, bool robot);

}  // namespace urun
