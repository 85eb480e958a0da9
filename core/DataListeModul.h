#pragma once
// TDataListeModul (unit uDataListeModul): the program's connections to the distributor's
// database, the login test, a customer's permissions, the connection check, and the optional
// presence channel through which the running program announces its user to the presence
// service on the database server.
#include "core/db/Connection.h"

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

class TDataListeModul : public QObject {
  Q_OBJECT
 public:
  explicit TDataListeModul(QObject* parent = nullptr);
  ~TDataListeModul() override;

  db::Connection dbSirket;  // the company database; every Part queries through it
  db::Connection dbNetsis;  // the ERP's database (opened by the dispatch-note merge)
  QTcpSocket TCPClient;     // the presence channel
  QTimer tmrKontrol;        // presence keep-alive: 60 000 ms, off until the login sequence starts it

  // The session id the login returned; the logout ends that session.
  int fBaglantiID = 0;

  // Login result codes (the server may return others; they are passed on unchanged).
  enum Sonuc { grBasarili = 0, grBaglantiYok = 1, grTanimHatali = 2, grPortKapali = 3, grSifreYanlis = 7,
               grTerminalYok = 8 };

  // Opens the company connection and asks the server whether the user may log in; fills the
  // process-wide TProgramUser from the answer. `kullaniciTipi` is the workstation's login mode
  // (0 salesman, 1 customer). Errors of the login procedure on an open connection reach the
  // caller as db::DbError.
  int KullaniciGirisTest(const QString& kod, const QString& sifre, int kullaniciTipi, bool kontrol);

  // What a customer may see and do, from ap_CariYetkiGetir. Without a row everything stays
  // allowed and visible (found is false).
  struct CariYetki {
    bool found = false;
    bool SIPARIS_GECME = true, ARAMA_YAPSIN = true, HAREKET_GORME = true, YASLANDIRMA_GORME = true,
         POS_KULLANIM = true, BEKLEMEVRAK_GORME = true, ENCOKSATAN_GORME = true, REPXPERT_GORME = true,
         RESIM_GOSTER = true, MUADIL_GOSTER = true;
    bool MIKTAR_GOSTERME = false;  // true hides the balance columns
  };
  // Sets TProgramUser::SiparisGecebilme and Aramayapsin and returns the flags for the main
  // window to apply to its pages, buttons and columns.
  CariYetki YetkiYukle(const QString& cariKod, int terminalNo);

  // Reopens the company connection. When that fails GirisBasarili is cleared and
  // programSonlanmali is emitted (the main window closes on it); the result is false and the
  // caller tells the user kBaglantiKoptu.
  bool BaglantiKontrol();
  static constexpr const char* kBaglantiKoptu = "Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz";

  // Opens the presence channel and sends the presence line (only when ZEMTAHost is false).
  // Never blocks and never reports: a peer that does not answer is dropped after the time-out.
  void AppUserKontrol();
  // Ends the login's session on the server ("exec ap_Logout :ID").
  void Logout();
  // Closes the presence channel (at program close).
  void VarlikKapat();

  // The form in which the server learns who runs the program: code.tN.vX (code, terminal,
  // program version). The online-customer lists read the code back from it.
  static QString programAdi(const QString& kod, int terminal);
  // The connection's program name: the login code in that form.
  QString uygulamaAdi() const;
  // The presence line: the customer's or salesman's code in the same form.
  QString varlikSatiri() const;

  static constexpr int kVarlikPortu = 10255;
  static constexpr int kSureMs = 5000;  // connect and write time-out of the network probes

  // ---- for tests ----
  // How the company connection is opened (default: Connection::open on the source).
  using Acici = std::function<void(db::Connection&, const db::DataSource&)>;
  void setBaglantiAcici(Acici acici) { m_acici = std::move(acici); }
  void setVarlikPortu(int port) { m_varlikPortu = port; }
  void setSure(int ms) { m_sureMs = ms; }
  // The address of the public-address echo service (empty: the public address is not sent).
  void setDisIpServisi(const QString& url) { m_disIpServisi = url; }

 public slots:
  void tmrKontrolTimer();

 signals:
  // The connection to the server is lost for good: the program must end without questions.
  void programSonlanmali();

 private:
  // Lets the connection's later sessions carry this login (see the definition).
  void oturumuSurdur();

  void varlikYaz(const QByteArray& satir);
  void varlikDusur();

  QString m_girisKodu;
  Acici m_acici;
  int m_varlikPortu = kVarlikPortu;
  int m_sureMs = kSureMs;
  QString m_disIpServisi;
  QTimer m_varlikSuresi;  // connect or write in progress too long: drop the channel
};
