#pragma once
// TProperties: everything the program is configured with — the edition constants, the
// workstation's connection settings in Ayarlar.ini and the program options read from the server's
// settings table after login. One instance lives as long as the main window.
#include "core/db/Backend.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>

namespace db {
class Connection;
}

class TProperties {
 public:
  // Ayarlar.ini is read from `programFolder` (empty: the folder of the program file), or from the
  // system's settings folder when the program's folder has none (KurulumAyarDosyasi).
  explicit TProperties(const QString& programFolder = QString());

  // ---- edition constants of this edition ----
  QString FCompanyBr = QStringLiteral("Selvik");
  QString FirmaUnvan = QStringLiteral("SELVİK OTOMOTİV LTD.ŞTİ.");
  QString MesajBaslik = QStringLiteral("Selvik Otomotiv");
  QString MusteriID = QStringLiteral("25");
  QString FCompanyWeb = QStringLiteral("https://www.selvik.example");
  bool FAracMarka = false;
  bool FGirisResmi = false;
  bool FLocalConnection = false;
  bool ZEMTAHost = true;
  int EuroID = 2;
  int DolarID = 1;
  // Secrets of the edition, read from the settings file's [Edition] section in the enciphered or
  // encoded form they always had (they used to be compiled into the program).
  QString FUserName, FPassword, FDatabase;  // Triple DES under the built key
  QString FProgramKey;                      // encoded with MetinKodla
  QString FEmailPass;                       // encoded with MetinKodla

  // ---- the look (Windows colour values: bytes blue, green, red) ----
  QString FP_Skin = QStringLiteral("Caramel");
  int FP_FormColor = 15857143, FP_FormTextColor = 0;
  int FP_TopBarColorStart = 2500756, FP_TopBarColorStop = 10132708, FP_TopBarTextColor = 0;
  int FP_TopBarButtonColorStart = 12578303, FP_TopBarButtonColorStop = 5421823;
  int FP_NameBarColorStar = 16777215, FP_NameBarColorStop = 13158600, FP_NameBarTextColor = 1912888;
  int FP_HeaderTextColor = 0;
  int FP_GridFirstColor = 16777215, FP_GridNextColor = 12189695, FP_GridCostCoulmn = 6029311;
  int FP_GridKmpColor = 13041606, FP_GridActiveColor = 2500756, FP_GridActiveTextColor = 16777215;
  int FP_ComponentsFocusColor = 12582911;
  static QColor color(int windowsColor);

  // ---- program options from tb_ayarlar ----
  QString katalogAdresi, KatalogName, vtHostName, vtUserName, vtPassword, AktarimSirketi, SeriNo, Versiyon;
  // The e-document portal's base address (column EBELGE_ADRES; empty on a server without it).
  QString EBelgeAdres;
  bool IsKatalog = false;
  int YaziHizi = 0;
  QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
  bool DovizVisible = false, IsHesapPassword = false, IsIrsaliye = false;
  bool FaturaKilit = false, TumKilit = false;
  QString FaturaMesaj, TumMesaj;
  bool IsSepetSorgu = false, IsPrintCheck = false, MinSiparisGelsin = false, IsPlasiyerChange = false;
  QString Company;
  bool SiparisLimitAktif = false;
  double SiparisLimitTutar = 0;
  QString SiparisLimitMesaj;
  double KargoLimitTutar = 0;
  QString KargoLimitMesaj;
  bool Yaslandirma = false, IrsaliyeOzelBasim = false, KdvDahil = false, SiparisBakiyeGorunsun = false;
  int BannerSure = 0, BannerLeftTekrar = 0, BannerRightTekrar = 0, FootherTekrar = 0, YYaziTekrar = 0;
  bool Vade_UyariSistemi = false;
  double Vade_AltLimit = 0;
  int Vade_GecmisGun = 0;
  QString Vade_Mesaj;
  bool BakiyeTakibi = false, KalemNot = false, CokluCari = false;
  QString ProjeKodu;
  bool ProjeAktif = false, MuadilVarYok = false, EkrarKarartma = false, MuadilUygulama = false;
  QString PrgBilgi;
  bool IsCokluSube = false, PuanUygulamasi = false, PuanDeger = false, SiparisDegisim = false;
  bool SiparisIskontoDegistiremesin = false, PosExternal = false, IadeAktif = false, CekSenetBugunUyari = false;
  QString IadeUrl;
  bool SepetRehber_HizliCari = false, AylikBorcGoster = false;
  int StokDurum = 0;
  QString StokDurumCaption, StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;
  bool KampanyaSekmesi = false;
  QString KampanyaWeAdres, DuyuruWebAdres;
  bool SepetKarsilanabilir = false, YoldaSiparisMiktari = false, KatalogGorunum = false;
  QColor StyleRenk1, StyleRenk2, StyleRenk3;  // invalid: no colour
  bool SanalPos = false;
  QString SanalPosUrl, SanalPOsUrl2;
  bool SeriOtomatik = false, MuhasebeOnay = false, MusteriIsim = false, YuruyenYazi = false;
  QByteArray PosImage;
  bool FooterIsActive = false, FiyatSekmesi = false, SiparisUyarisi = false, UstBanner = false;
  QString KDatabase;  // the deciphered database name, set at login

  // Reads "select * from tb_ayarlar" (first row) into the options. An empty table changes nothing.
  // Errors reach the caller as db::DbError.
  void AyarYukle(db::Connection& connection);

  // ---- connection settings ----
  QString GetHostName() const;
  QString GetServisHost() const { return GetHostName(); }
  int GetPort() const;
  void SetLocalConnection(bool local) { FLocalConnection = local; }
  // The company connection's source: the SQL Server of the settings file, or the embedded
  // stand-in (the demo database) when that is asked for: the `--demo` option, KAVLENA_DEMO_DB
  // (the demo file; the run script sets it) or a [Connect] StandinFile in the settings file.
  // A file that names neither gives an SQL Server source with an empty host, which fails.
  db::DataSource companyDataSource(const QString& applicationName) const;
  bool usesStandin() const;
  static void setDemoIstendi(bool demo) { s_demoIstendi = demo; }
  // Ayarlar.ini exists but could not be read: its values are empty. The caller says so, once.
  bool iniHatasi() const { return m_iniHatasi; }

  // The installation's settings file that was read (it may not exist).
  QString settingsFile() const { return m_iniFile; }
  QString programFolder() const { return m_folder; }
  // Key of the settings ciphers, built from the program key.
  QByteArray settingsKey() const;

  static constexpr int kDefaultPort = 2500;

 private:
  QString readConnect(const QString& key) const;
  QString ini(const QString& key) const;  // "Section/Key" as read at construction
  QString m_folder;
  QString m_iniFile;
  QHash<QString, QString> m_ini;
  bool m_iniHatasi = false;
  static bool s_demoIstendi;
};
