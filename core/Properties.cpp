#include "core/Properties.h"

#include "core/AyarKonumlari.h"
#include "core/Cipher.h"
#include "core/db/Query.h"
#include "core/CoreSql.h"
#include "core/Utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The edition's former and current database server addresses: a workstation still set up for the
// former one is moved to the current one when the program starts.
const QString kFormerHost = QStringLiteral("eski.selvik.example");
const QString kCurrentHost = QStringLiteral("vt.selvik.example");

// Each helper reads one column by its Latin-1 name; eh counts only a trimmed "E" as true, so "e"
// or an empty value are false.
bool eh(const db::Query& q, const char* col) { return q.str(QString::fromLatin1(col)).trimmed() == QLatin1String("E"); }
bool b(const db::Query& q, const char* col) { return q.boolean(QString::fromLatin1(col)); }
QString s(const db::Query& q, const char* col) { return q.str(QString::fromLatin1(col)); }
int i(const db::Query& q, const char* col) { return q.integer(QString::fromLatin1(col)); }
double f(const db::Query& q, const char* col) { return q.real(QString::fromLatin1(col)); }
// A null column gives an invalid QColor, meaning no colour; any other value is read as an integer
// in the byte order that color expects.
QColor c(const db::Query& q, const char* col) {
  const QVariant v = q.value(QString::fromLatin1(col));
  return v.isNull() ? QColor() : TProperties::color(db::value::integer(v));
}

}  // namespace

// Process-wide demo request; setDemoIstendi must run before usesStandin or companyDataSource is
// asked.
bool TProperties::s_demoIstendi = false;

// m_iniFile is built from m_folder, which works only because m_folder is declared, and so
// initialised, first.
TProperties::TProperties(const QString& programFolder)
    : m_folder(programFolder.isEmpty() ? ::programFolder() : programFolder),
      m_iniFile(KurulumAyarDosyasi(m_folder)) {
  // The file is read once: a broken file is one problem, reported once by the caller, and the
  // values stay empty (an empty host makes the login report that the server cannot be reached).
  try {
    auto oku = [this](const char* section, const char* key) {
      // Keys are stored as "Section/Key", for example "Connect/Port", the form that ini() looks
      // up; each key is read with an empty default.
      const QString k = QStringLiteral("%1/%2").arg(QLatin1String(section), QLatin1String(key));
      m_ini.insert(k, IniOku(m_iniFile, QString::fromLatin1(section), QString::fromLatin1(key), QString()));
    };
    for (const char* key : {"UserName", "Password", "Database", "ProgramKey", "EmailPass", "Firma"})
      oku("Edition", key);
    for (const char* key : {"Host", "Host_Local", "Port", "StandinFile"}) oku("Connect", key);
  } catch (const IniOkumaHatasi&) {
    // A failure part-way through drops what was already read, so either every key comes from the
    // file or none does.
    m_ini.clear();
    m_iniHatasi = true;
  }
  FUserName = ini("Edition/UserName");
  FPassword = ini("Edition/Password");
  FDatabase = ini("Edition/Database");
  FProgramKey = ini("Edition/ProgramKey");
  FEmailPass = ini("Edition/EmailPass");
  // The firm this copy is set up for (its edition profile); this edition's own when not set.
  if (const QString firma = ini("Edition/Firma").trimmed(); !firma.isEmpty()) FCompanyBr = firma;

  // Move a workstation still pointing at the former server to the current one.
  const QString host = readConnect(QStringLiteral("Host"));
  // The comparison is made on the deciphered host and ignores case; an empty host skips the move.
  if (!host.isEmpty() && host.compare(kFormerHost, Qt::CaseInsensitive) == 0) {
    // The file is written where the user may write it; a read-only installation still connects
    // to the current server.
    const QString stored = cipher::aesEncrypt(kCurrentHost, settingsKey());
    IniYaz(m_iniFile, QStringLiteral("Connect"), QStringLiteral("Host"), stored);
    // GetHostName reads only this hash, never the file again, so this line decides the host used
    // in this run.
    m_ini.insert(QStringLiteral("Connect/Host"), stored);
  }
}

QString TProperties::ini(const QString& key) const { return m_ini.value(key); }

// The low byte is red, the next green, the third blue, and the top byte is ignored; for example
// 0x00FF8000 gives red 0, green 128, blue 255.
QColor TProperties::color(int w) { return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF); }

// Rebuilt on every call from the decoded program key, so the key always matches the current
// FProgramKey.
QByteArray TProperties::settingsKey() const { return cipher::cipherKey(cipher::keyString(MetinCoz(FProgramKey))); }

QString TProperties::readConnect(const QString& key) const {
  const QString stored = ini(QStringLiteral("Connect/") + key);
  // An empty entry stays empty and is not deciphered, so an unset Host gives an empty host name.
  return stored.isEmpty() ? QString() : cipher::aesDecrypt(stored, settingsKey());
}

QString TProperties::GetHostName() const {
  // FLocalConnection selects the Host_Local entry, so SetLocalConnection has to come before the
  // host is read.
  return readConnect(FLocalConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host"));
}

int TProperties::GetPort() const {
  const QString port = readConnect(QStringLiteral("Port"));
  bool ok = false;
  const int p = port.trimmed().toInt(&ok);
  // Unset, non-numeric, zero or negative ports fall back to kDefaultPort: "abc" and "0" give 2500,
  // while " 1433 " gives 1433.
  return ok && p > 0 ? p : kDefaultPort;
}

bool TProperties::usesStandin() const {
  return s_demoIstendi || !qEnvironmentVariableIsEmpty("KAVLENA_DEMO_DB") || !ini("Connect/StandinFile").isEmpty();
}

db::DataSource TProperties::companyDataSource(const QString& applicationName) const {
  db::DataSource src;
  src.applicationName = applicationName;
  if (usesStandin()) {
    src.kind = db::DataSource::Standin;
    QString file = qEnvironmentVariable("KAVLENA_DEMO_DB");
    if (file.isEmpty()) file = ini("Connect/StandinFile");
    if (file.isEmpty()) file = QDir(m_folder).filePath(QStringLiteral("kavlena-demo.sqlite"));
    src.file = file;
    return src;
  }
  // User, password and database stay enciphered in their fields and are deciphered with Triple DES
  // only here. Host and port come through readConnect, which uses AES with the same key.
  const QByteArray key = settingsKey();
  src.kind = db::DataSource::MsSql;
  src.host = GetHostName();
  src.port = GetPort();
  src.user = cipher::tdesDecrypt(FUserName, key);
  src.password = cipher::tdesDecrypt(FPassword, key);
  src.database = cipher::tdesDecrypt(FDatabase, key);
  return src;
}

void TProperties::AyarYukle(db::Connection& connection) {
  db::Query q(connection, sql::core::AyarYukle);
  q.open();
  // With no row, every option keeps its current value.
  if (!q.next()) return;
  katalogAdresi = s(q, "teccat_adres");
  IsKatalog = b(q, "ISKATALOG");
  KatalogName = s(q, "KATALOG_NAME");
  vtHostName = s(q, "VTSUNUCU_ADRES");
  vtUserName = s(q, "VTSUNUCU_USER");
  // The server password is stored encoded and is decoded with MetinCoz before it is kept.
  vtPassword = MetinCoz(s(q, "VTSUNUCU_PASSWORD"));
  AktarimSirketi = s(q, "vtsunucu_dbase");
  SeriNo = s(q, "SERINO");
  Versiyon = s(q, "VERSIYON");
  // A column of the upgrade script: a server without it has no portal address.
  EBelgeAdres = q.hasColumn(QStringLiteral("EBELGE_ADRES")) ? s(q, "EBELGE_ADRES").trimmed() : QString();
  YaziHizi = i(q, "YAZIHIZI");
  IskKolon1 = s(q, "ISK1NAME");
  IskKolon2 = s(q, "ISK2NAME");
  IskKolon3 = s(q, "ISK3NAME");
  IskKolon4 = s(q, "ISK4NAME");
  IskKolon5 = s(q, "ISK5NAME");
  IskKolon6 = s(q, "ISK6NAME");
  IskKolon7 = s(q, "ISK7NAME");
  DovizVisible = b(q, "DOVIZ_ISVISIBLE");
  IsHesapPassword = b(q, "HDOKUM_ISPASSWORD");
  IsIrsaliye = b(q, "ISIRSALIYE");
  FaturaKilit = b(q, "FATURA_KILIT");
  FaturaMesaj = s(q, "FATURA_MESAJ");
  TumKilit = b(q, "TUM_KILIT");
  TumMesaj = s(q, "TUM_MESAJ");
  IsSepetSorgu = b(q, "ISSEPETSORGU");
  IsPrintCheck = b(q, "ISPRINTCHECK");
  Company = s(q, "PRG_BASLIK");
  MinSiparisGelsin = b(q, "ISMINSIPARIS");
  IsPlasiyerChange = b(q, "ISPLSCHANGE");
  SiparisLimitAktif = b(q, "IS_SIPARISLIMIT");
  SiparisLimitTutar = f(q, "SIPARIS_LIMITTUTAR");
  SiparisLimitMesaj = s(q, "SIPARIS_LIMITMESAJ");
  KargoLimitTutar = f(q, "KARGO_LIMITTUTAR");
  KargoLimitMesaj = s(q, "KARGO_LIMITMESAJ");
  Yaslandirma = b(q, "YASLANDIRMA");
  IrsaliyeOzelBasim = b(q, "IRSALIYE_OZELDIZAYN");
  KdvDahil = b(q, "KDVDAHIL");
  SiparisBakiyeGorunsun = b(q, "ISSIPARISBAKIYE");
  BannerSure = i(q, "BANNER_SURE");
  // Repeat counts below 100 are raised to 100, so 40 becomes 100 while 250 stays 250; the same
  // count also drives the right banner and the footer.
  BannerLeftTekrar = qMax(100, i(q, "BANNER_TEKRAR"));
  BannerRightTekrar = BannerLeftTekrar;
  FootherTekrar = BannerLeftTekrar;
  YYaziTekrar = i(q, "YAZI_TEKRAR");
  Vade_UyariSistemi = b(q, "VADE_UYARI");
  Vade_AltLimit = f(q, "VADE_ALTLIMIT");
  Vade_GecmisGun = i(q, "VADE_GECMISGUN");
  Vade_Mesaj = s(q, "VADE_MESAJ");
  BakiyeTakibi = b(q, "ISBAKIYETAKIBI");
  KalemNot = b(q, "ISKALEMNOT");
  CokluCari = b(q, "COKLUCARI");
  ProjeKodu = s(q, "PROJE_KODU");
  ProjeAktif = b(q, "IS_PROJE");
  MuadilVarYok = b(q, "MUADILVARYOK");
  EkrarKarartma = b(q, "EKRAN_KARARTMA");
  MuadilUygulama = b(q, "MUADIL_AYRIEKRAN");
  PrgBilgi = s(q, "PRG_BILGI");
  IsCokluSube = b(q, "IS_COKLUSUBE");
  PuanUygulamasi = b(q, "PUAN_AKTIF");
  PuanDeger = b(q, "PUAN_URUN");
  SiparisDegisim = b(q, "SIPARIS_DEGISIM");
  SiparisIskontoDegistiremesin = b(q, "SIPARIS_ISKONTODEGISTIREMESIN");
  PosExternal = b(q, "SANALPOS_EXTERNAL");
  IadeAktif = b(q, "IADE_AKTIF");
  CekSenetBugunUyari = b(q, "CEKSENET_BUGUN_UYARI");
  IadeUrl = s(q, "IADEURL");
  SepetRehber_HizliCari = b(q, "SEPET_HIZLICARI");
  AylikBorcGoster = b(q, "AYLIKBORC_GOSTER");
  StokDurum = i(q, "STOKBAKIYECOLON");
  StokDurumCaption = s(q, "STOKBAKIYECAPTION1");
  StokDurumCaption1 = s(q, "STOKBAKIYECAPTION2");
  StokDurumCaption2 = s(q, "STOKBAKIYECAPTION3");
  StokDurumCaption3 = s(q, "STOKBAKIYECAPTION4");
  KampanyaSekmesi = b(q, "ISKAMPANYA");
  KampanyaWeAdres = s(q, "KAMPANYA_ADRES");
  DuyuruWebAdres = s(q, "DUYURU_ADRES");
  SepetKarsilanabilir = b(q, "SEPET_KARSILANABILIR");
  YoldaSiparisMiktari = b(q, "IS_YOLDASIPMIKTARI");
  KatalogGorunum = b(q, "KATALOG_GORUNUM");
  StyleRenk1 = c(q, "RENK1");
  StyleRenk2 = c(q, "RENK2");
  StyleRenk3 = c(q, "RENK3");
  SanalPos = b(q, "SANALPOS_ISACTIVE");
  SanalPosUrl = s(q, "SANALPOS_WEB_ADRESYENI");
  // These columns hold their flag as text, so they are read with eh, where only "E" means yes.
  SeriOtomatik = eh(q, "SERIOTOGELSIN");
  MuhasebeOnay = eh(q, "MUHASEBEONAY");
  Yaslandirma = eh(q, "YASLANDIRMACIKSIN");
  MusteriIsim = eh(q, "MUSTERIISIM");
  YuruyenYazi = eh(q, "YURUYENYAZI");
  // The image is taken as raw bytes; a null column gives an empty array.
  PosImage = q.value(QStringLiteral("POS_IMAGE")).toByteArray();
  FooterIsActive = eh(q, "ALTBANNER");
  FiyatSekmesi = eh(q, "FIYATSEKMESI");
  SiparisUyarisi = eh(q, "SIPARIS_UYARISI");
  UstBanner = eh(q, "USTBANNER");
}
