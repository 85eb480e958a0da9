#include "core/DataListeModul.h"

#include "core/AppContext.h"
#include "core/AyarKonumlari.h"
#include "core/CoreSql.h"
#include "core/IstasyonProfili.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/text/Cp1254.h"
#include "core/Utilities.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

namespace {

// The workstation's address on the local network: the first IPv4 address of an interface that is
// up and not the loopback.
QString yerelAdres() {
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto f = i.flags();
    if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) || (f & QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& e : i.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString();
  }
  return {};
}

}  // namespace

TDataListeModul::TDataListeModul(QObject* parent) : QObject(parent) {
  tmrKontrol.setInterval(60000);
  connect(&tmrKontrol, &QTimer::timeout, this, &TDataListeModul::tmrKontrolTimer);

  m_varlikSuresi.setSingleShot(true);
  connect(&m_varlikSuresi, &QTimer::timeout, this, &TDataListeModul::varlikDusur);
  connect(&TCPClient, &QTcpSocket::connected, this, [this] {
    m_varlikSuresi.stop();
    varlikYaz(text::toCp1254(varlikSatiri()) + "\r\n");
  });
  connect(&TCPClient, &QTcpSocket::bytesWritten, this, [this] {
    if (TCPClient.bytesToWrite() == 0) m_varlikSuresi.stop();
  });
  // Errors of the presence channel never reach the user: the channel is dropped, and the next
  // keep-alive tick opens it again.
  connect(&TCPClient, &QTcpSocket::errorOccurred, this, [this] { varlikDusur(); });
}

TDataListeModul::~TDataListeModul() {
  tmrKontrol.stop();
  m_varlikSuresi.stop();
  TCPClient.abort();
}

QString TDataListeModul::programAdi(const QString& kod, int terminal) {
  return kod + QStringLiteral(".t") + QString::number(terminal) + QStringLiteral(".v") + ProgramVersiyonu();
}

QString TDataListeModul::uygulamaAdi() const {
  return programAdi(m_girisKodu, App().user ? App().user->TerninalNo : 1);
}

QString TDataListeModul::varlikSatiri() const {
  const TProgramUser* u = App().user;
  return u ? programAdi(u->kayitId(), u->TerninalNo) : QString();
}

int TDataListeModul::KullaniciGirisTest(const QString& kod, const QString& sifre, int kullaniciTipi, bool kontrol) {
  TProperties& p = *App().props;
  TProgramUser& u = *App().user;

  // 1. Without the presence service's host being reachable there is no point in going on.
  if (!p.ZEMTAHost && !PortAcikMi(p.GetServisHost(), p.GetPort(), m_sureMs)) return grPortKapali;

  // 2. The company connection, named after the user so the server can tell who is connected.
  m_girisKodu = kod;
  const db::DataSource kaynak = p.companyDataSource(uygulamaAdi());
  p.KDatabase = kaynak.database;
  dbSirket.setSessionInit(std::nullopt);  // a new login: nothing of an earlier one
  dbSirket.close();
  QCoreApplication::processEvents();
  try {
    if (m_acici)
      m_acici(dbSirket, kaynak);
    else
      dbSirket.open(kaynak);
  } catch (const db::DbError&) {
    return grBaglantiYok;
  }

  // 3. The server's verdict. Only the digest of the password travels.
  QString disIpServisi = m_disIpServisi;
  if (disIpServisi.isNull()) {
    try {
      disIpServisi = IniOku(KurulumAyarDosyasi(), QString::fromLatin1(IstasyonProfili::kBolum),
                            QStringLiteral("DisIpServisi"));
    } catch (const IniOkumaHatasi&) {
      // Reported once at start-up; without the file there is no echo service to ask.
    }
  }
  db::Query q(dbSirket, sql::core::LoginKontrol);
  q.bind(QStringLiteral("GIRISKODU"), kod)
      .bind(QStringLiteral("PASS"), SifreOzeti(sifre))
      .bind(QStringLiteral("TERMINALNO"), u.TerninalNo)
      .bind(QStringLiteral("ISPLASIYER"), kullaniciTipi == 0)
      .bind(QStringLiteral("ISKONTROL"), kontrol)
      .bind(QStringLiteral("HDDID"), QString::fromLatin1(QSysInfo::machineUniqueId()))
      .bind(QStringLiteral("CPUID"), QSysInfo::currentCpuArchitecture())
      .bind(QStringLiteral("PRODUCTID"), QSysInfo::prettyProductName())
      .bind(QStringLiteral("WANIP"), disIpServisi.isEmpty() ? QString() : DisIpAl(disIpServisi, m_sureMs))
      .bind(QStringLiteral("LANIP"), yerelAdres());
  q.open();

  // 4. No row (no terminal settings, or a server that answered nothing).
  if (!q.next()) return grTerminalYok;

  const int sonuc = q.integer(QStringLiteral("SONUC"));
  if (kullaniciTipi != 0) {
    // 5. A customer.
    u.KullaniciTipi = 0;
    u.Durumu = q.str(QStringLiteral("CARIDURUM"));
    u.Plasiyermi = QStringLiteral("H");
    u.PlasiyerKodu.clear();
    u.CepIsk = false;
  } else {
    // 6. A salesman (or sales support).
    // The ERP login is taken only from a successful login; a failed try leaves none behind.
    u.TicarisetUser.clear();
    u.TicarisetPassword.clear();
    if (sonuc == grBasarili) {
      u.TicarisetUser = q.str(QStringLiteral("NETSISADI"));
      u.TicarisetPassword = MetinCoz(q.str(QStringLiteral("NETSISFIFRE")));
    }
    u.Plasiyermi = QStringLiteral("E");
    u.PlasiyerKodu = kod;
    u.TerninalNo = 1;
    u.KullaniciTipi = q.integer(QStringLiteral("KULLANICITIPI"));
    // The restriction belongs to this login alone: a failed try before it must not leave lines.
    u.PlasiyerCariKisit.clear();
    const QString kisit = q.str(QStringLiteral("PLSKISIT"));
    if (!kisit.trimmed().isEmpty()) u.PlasiyerCariKisit << kisit;
    u.CepIsk = q.boolean(QStringLiteral("ISK_ISACTIVE"));
    u.CepIskKisit = q.boolean(QStringLiteral("ISKKISIT_ISACTIVE"));
    u.SiparisMessage = q.boolean(QStringLiteral("SIPARIS_MESSAGE"));
    u.PosMessage = q.boolean(QStringLiteral("POS_MESSAGE"));
    u.IsOzelFiyat = q.boolean(QStringLiteral("ISOZELFIYAT"));
    u.SiparisGecebilme = true;
  }
  u.CariPlasiyerKodu = q.str(QStringLiteral("PLSKODU"));
  if (kullaniciTipi != 0) u.KargoLimitAktif = q.boolean(QStringLiteral("IS_KARGOLIMIT"));
  u.bYedek = q.boolean(QStringLiteral("BYEDEK"));
  u.FYedek = q.real(QStringLiteral("FYEDEK"));
  u.SYedek = q.str(QStringLiteral("SYEDEK"));
  u.IadeYetki = q.str(QStringLiteral("IADEYETKI"));
  fBaglantiID = q.integer(QStringLiteral("BAGLANTIID"));
  if (sonuc == grBasarili) {
    u.GirisKodu = kod;
    oturumuSurdur();
  }

  // 7.
  return sonuc;
}

TDataListeModul::CariYetki TDataListeModul::YetkiYukle(const QString& cariKod, int terminalNo) {
  TProgramUser& u = *App().user;
  u.SiparisGecebilme = true;
  u.Aramayapsin = true;

  CariYetki y;
  db::Query q(dbSirket, sql::core::CariYetkiGetir);
  q.bind(QStringLiteral("CARIKOD"), cariKod).bind(QStringLiteral("TERMINALNO"), terminalNo);
  q.open();
  if (!q.next()) return y;

  y.found = true;
  y.SIPARIS_GECME = q.boolean(QStringLiteral("SIPARIS_GECME"));
  y.ARAMA_YAPSIN = q.boolean(QStringLiteral("ARAMA_YAPSIN"));
  y.HAREKET_GORME = q.boolean(QStringLiteral("HAREKET_GORME"));
  y.YASLANDIRMA_GORME = q.boolean(QStringLiteral("YASLANDIRMA_GORME"));
  y.POS_KULLANIM = q.boolean(QStringLiteral("POS_KULLANIM"));
  y.BEKLEMEVRAK_GORME = q.boolean(QStringLiteral("BEKLEMEVRAK_GORME"));
  y.ENCOKSATAN_GORME = q.boolean(QStringLiteral("ENCOKSATAN_GORME"));
  y.REPXPERT_GORME = q.boolean(QStringLiteral("REPXPERT_GORME"));
  y.RESIM_GOSTER = q.boolean(QStringLiteral("RESIM_GOSTER"));
  y.MUADIL_GOSTER = q.boolean(QStringLiteral("MUADIL_GOSTER"));
  y.MIKTAR_GOSTERME = q.boolean(QStringLiteral("MIKTAR_GOSTERME"));
  u.SiparisGecebilme = y.SIPARIS_GECME;
  u.Aramayapsin = y.ARAMA_YAPSIN;
  return y;
}

bool TDataListeModul::BaglantiKontrol() {
  try {
    dbSirket.reopen();
  } catch (const db::DbError&) {
    App().GirisBasarili = false;
    emit programSonlanmali();
    return false;
  }
  if (TCPClient.state() != QAbstractSocket::ConnectedState) AppUserKontrol();
  return true;
}

void TDataListeModul::AppUserKontrol() {
  if (!App().props || App().props->ZEMTAHost) return;
  if (TCPClient.state() != QAbstractSocket::UnconnectedState) return;  // already connected or connecting
  TCPClient.connectToHost(App().props->GetServisHost(), quint16(m_varlikPortu));
  m_varlikSuresi.start(m_sureMs);
}

void TDataListeModul::tmrKontrolTimer() {
  if (TCPClient.state() == QAbstractSocket::ConnectedState)
    varlikYaz(QByteArrayLiteral("PNG\r\n"));
  else
    AppUserKontrol();
}

void TDataListeModul::varlikYaz(const QByteArray& satir) {
  if (TCPClient.write(satir) < 0) {
    varlikDusur();
    return;
  }
  // A peer that stops reading must not keep the line forever: writing has its time-out too.
  m_varlikSuresi.start(m_sureMs);
}

void TDataListeModul::varlikDusur() {
  m_varlikSuresi.stop();
  TCPClient.abort();
}

void TDataListeModul::VarlikKapat() {
  m_varlikSuresi.stop();
  if (TCPClient.state() != QAbstractSocket::UnconnectedState) TCPClient.disconnectFromHost();
}

void TDataListeModul::Logout() {
  dbSirket.setSessionInit(std::nullopt);
  db::Query q(dbSirket, sql::core::Logout);
  q.bind(QStringLiteral("ID"), fBaglantiID);
  q.exec();
}

// The server knows who logged in by the session the login ran on. The company connection opens
// further sessions: again before a change of customer or after a lost link, and one of its own for
// a long list. Each of them shows the login's key first and so carries the login, instead of
// being refused what only this user may do (or priced as somebody else). The server gives the key
// once, on the login's own session, and keeps only its digest; the program keeps it in memory.
void TDataListeModul::oturumuSurdur() {
  try {
    db::Query q(dbSirket, sql::core::OturumAnahtari);
    q.bind(QStringLiteral("BAGLANTIID"), fBaglantiID);
    q.open();
    const QString anahtar = q.next() ? q.str(QStringLiteral("ANAHTAR")) : QString();
    if (anahtar.isEmpty()) return;
    db::Query devam(dbSirket, sql::core::OturumDevam);
    devam.bind(QStringLiteral("BAGLANTIID"), fBaglantiID).bind(QStringLiteral("ANAHTAR"), anahtar);
    dbSirket.setSessionInit(devam.request());
  } catch (const db::DbError&) {
    // A server without the procedure (its upgrade script not run): the further sessions go
    // without the login, as they did before.
  }
}
