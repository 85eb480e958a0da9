#pragma once
// One ERP session around one user action: creates the kernel, opens the company and closes both
// on every way out (also when the action fails), telling the user the ERP's failures (at once, or
// through an ErpBildirimleri that the caller shows once its transaction has ended):
//   - the kernel cannot be created: "NetopenX ayarları bulunamıyor..." with the error; the
//     constructor then throws ErpSessizSon, which the caller catches to end the action without a
//     further message;
//   - the company cannot be opened: "Netsis Hata : " with the error; the session goes on with a
//     closed company, so the caller's next ERP call fails and the caller reports it;
//   - closing the kernel fails: "NetopenX Hata..." with the error; nothing else is said;
//   - the print fails: "Hata: " with the error; the caller is not told.
// A failed next number raises "Numara Alınamadı. Hata mesaji: %s" (customer order) or
// "Fatura Kaydedilemedi. Hata mesaji: %s" (dispatch note).
//
//   try {
//     erp::ErpOturumu oturum(conn, erp::ErpGiris::kullanicidan(props, user, sube));
//     auto belge = oturum.yeniBelge(erp::BelgeTipi::MusteriSiparisi);
//     ...
//     belge->kaydet();
//   } catch (const erp::ErpSessizSon&) {
//     return;  // already told
//   }
#include "orders/erp/NetOpenX.h"

#include <QList>
#include <QPair>
#include <stdexcept>

class TProperties;
class TProgramUser;

namespace erp {

// What opening the company takes.
struct ErpGiris {
  QString vtAdi;      // the ERP company's database (option AktarimSirketi)
  QString kullanici;  // the ERP user (TProgramUser::TicarisetUser)
  QString sifre;      // the ERP password (TProgramUser::TicarisetPassword)
  int sube = 0;       // the branch
  static ErpGiris kullanicidan(const TProperties& props, const TProgramUser& user, int sube);
};

// The kernel could not be created and the user was told; the action ends without a further
// message.
class ErpSessizSon : public std::runtime_error {
 public:
  ErpSessizSon() : std::runtime_error("ERP oturumu açılamadı") {}
};

inline constexpr const char* kKernelYok = "NetopenX ayarları bulunamıyor...";
inline constexpr const char* kSirketHatasi = "Netsis Hata : ";
inline constexpr const char* kKapatmaHatasi = "NetopenX Hata...";
inline constexpr const char* kNumaraHatasiSiparis = "Numara Alınamadı. Hata mesaji: %s";
inline constexpr const char* kNumaraHatasiIrsaliye = "Fatura Kaydedilemedi. Hata mesaji: %s";
inline constexpr const char* kBasimHatasi = "Hata: ";

// What a session has to tell the user, held back while the caller's transaction is open: a
// message box waits for the user, and the transaction's locks would make every other user wait
// with it.
class ErpBildirimleri {
 public:
  void ekle(const QString& metin, int tur) { m_liste.append({metin, tur}); }
  bool bos() const { return m_liste.isEmpty(); }
  // Shows each message in order through MesajGoster and forgets them.
  void goster();

 private:
  QList<QPair<QString, int>> m_liste;
};

class ErpOturumu {
 public:
  // `conn` reaches the ERP database (the company connection in this installation). Objects made
  // through the session must not outlive it. With `bildirimler` the session's messages go there
  // instead of to the screen.
  ErpOturumu(db::Connection& conn, const ErpGiris& giris, ErpBildirimleri* bildirimler = nullptr);
  ~ErpOturumu();  // closes the company and the kernel (kapat())
  ErpOturumu(const ErpOturumu&) = delete;
  ErpOturumu& operator=(const ErpOturumu&) = delete;

  IKernel& kernel() { return *m_kernel; }
  // The open company; throws NetOpenXHatasi when it could not be opened.
  ISirket& sirket();
  bool sirketAcik() const { return m_sirket && m_sirket->acik(); }

  std::unique_ptr<IFatura> yeniBelge(BelgeTipi tip);
  std::unique_ptr<ISorgu> yeniSorgu();

  // The next number of `seri` for `tip`, asked on a document made only for it. A failure raises
  // NetOpenXHatasi with kNumaraHatasiSiparis / kNumaraHatasiIrsaliye filled with the error.
  QString sonrakiNumara(BelgeTipi tip, const QString& seri);

  // The branch condition check: TBLSFATUPRM.C_YEDEK16 of `sube` reads "E". Throws
  // NetOpenXHatasi.
  bool subeKosulluMu(int sube);

  // Prints through the print job; a failure is shown as kBasimHatasi + the error and returns
  // false (the caller need not look). `klasor` empty: the print job's default folder.
  bool yazdir(BelgeTipi tip, const QString& belgeNo, const QString& cariKod, const QString& klasor = {});
  // The PDF of the last successful print.
  const QString& sonBasim() const { return m_sonBasim; }
  // Whether prints also go to the default printer where one exists (default true).
  void setYaziciKullan(bool evet) { m_yazici = evet; }

  // Closes the company and the kernel (idempotent); a failure to close the kernel is shown as
  // kKapatmaHatasi + the error.
  void kapat();

 private:
  void bildir(const QString& metin);

  ErpBildirimleri* m_bildirimler = nullptr;
  std::unique_ptr<IKernel> m_kernel;
  std::unique_ptr<ISirket> m_sirket;
  QString m_sonBasim;
  bool m_yazici = true;
};

// The ERP stock code of a program's stock code. A trailing marker "_K" followed by digits (ABC_K12)
// tells the program's own variants of one ERP product apart and is removed; a "_K" that belongs to
// the code itself (X_KAPAK, or one in the middle) stays.
QString erpStokKodu(const QString& stokKodu);

}  // namespace erp
