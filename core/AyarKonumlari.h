#pragma once
// Where the program's settings live, and how it was installed.
//
// The installation's Ayarlar.ini (connection, edition, workstation, support services) belongs to
// whoever set the machine up: it is read from the program's folder, or, when that folder has
// none (a packaged installation in /usr/bin), from the system's settings folder /etc/kavlena.
// What the program remembers for a user (the login window's last code, terminal and boxes, grid
// layouts, check-box states) goes to that user's configuration folder: the program's folder may
// be shared by several users of the machine, or not writable at all.
#include <QString>

// The system's settings folder (/etc/kavlena unless set otherwise at build time).
QString SistemAyarKlasoru();
// The installation's settings file: Ayarlar.ini of `programKlasoru` (empty: programFolder())
// when it exists, else Ayarlar.ini of the system's settings folder when that exists, else the
// program folder's (missing) file, which reads as empty.
QString KurulumAyarDosyasi(const QString& programKlasoru = QString());

// The current user's configuration folder for this program (~/.config/Kavlena), made on demand.
QString KullaniciAyarKlasoru();
// The user's file of remembered choices in that folder.
QString KullaniciAyarDosyasi();

// A remembered value of the current user: the user's own file first; a value only an older
// installation's Ayarlar.ini still holds (written there by earlier versions) is read from that
// file, so nothing is lost on the way; `varsayilan` when neither has it. A file that cannot be
// read counts as missing.
QString HatirlananOku(const QString& bolum, const QString& anahtar, const QString& varsayilan = QString());
// Writes a remembered value into the user's file only; false when it cannot be written.
bool HatirlananYaz(const QString& bolum, const QString& anahtar, const QString& deger);

// How this copy was installed. A package (the package manager owns the program's files; its
// marker file lies in <prefix>/share/kavlena) or a folder the user cannot write is updated by the
// administrator; a copy in a folder the user owns updates itself.
enum class KurulumTuru { KullaniciKurulumu, PaketKurulumu };
KurulumTuru KurulumTuruBul(const QString& programKlasoru = QString());
// The package's marker, relative to the program's folder.
inline constexpr const char* kPaketIsareti = "../share/kavlena/paket-kurulumu";

// Tests put the two folders somewhere of their own (an empty text restores the defaults).
void setSistemAyarKlasoru(const QString& klasor);
void setKullaniciAyarKlasoru(const QString& klasor);
