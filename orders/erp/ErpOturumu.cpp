/*
 * Runs one ERP session: the constructor creates the kernel and opens the company, and every later
 * call goes through sirket(). A company that failed to open therefore fails at its first use with
 * NetOpenXHatasi. kapat(), which the destructor also runs, closes the company before the kernel.
 * Every message passes through bildir: it goes to the ErpBildirimleri given at construction, or to
 * the screen when there is none.
 */
#include "orders/erp/ErpOturumu.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "orders/erp/ErpSql.h"
#include "ui/common/Prompter.h"

#include <QRegularExpression>

#include <utility>

namespace erp {

ErpGiris ErpGiris::kullanicidan(const TProperties& props, const TProgramUser& user, int sube) {
  return {props.AktarimSirketi, user.TicarisetUser, user.TicarisetPassword, sube};
}

void ErpBildirimleri::goster() {
  // The list is emptied before the first box is shown. Messages added while a box is open wait for
  // the next goster call rather than joining this loop.
  const auto liste = std::exchange(m_liste, {});
  for (const auto& [metin, tur] : liste) MesajGoster(metin, tur);
}

// m_bildirimler is not owned, and kapat() can call bildir from the destructor, so the list must
// outlive the session.
void ErpOturumu::bildir(const QString& metin) {
  if (m_bildirimler)
    m_bildirimler->ekle(metin, mtDikkat);
  else
    MesajGoster(metin, mtDikkat);
}

ErpOturumu::ErpOturumu(db::Connection& conn, const ErpGiris& giris, ErpBildirimleri* bildirimler)
    : m_bildirimler(bildirimler) {
  try {
    m_kernel = std::make_unique<IKernel>(conn);
  } catch (const NetOpenXHatasi& e) {
    bildir(QString::fromUtf8(kKernelYok) + e.mesaj());
    // The constructor throws with m_kernel still empty, so no destructor runs and nothing needs
    // closing.
    throw ErpSessizSon();
  }
  try {
    m_sirket = m_kernel->yeniSirket(0, giris.vtAdi, QStringLiteral("TEMELSET"), QString(), giris.kullanici,
                                    giris.sifre, giris.sube);
  } catch (const NetOpenXHatasi& e) {
    // The action goes on; its next ERP call fails on the closed company and is reported there.
    bildir(QString::fromUtf8(kSirketHatasi) + e.mesaj());
  }
}

ErpOturumu::~ErpOturumu() {
  try {
    kapat();
  } catch (...) {
  }
}

ISirket& ErpOturumu::sirket() {
  // yeniBelge, yeniSorgu and yazdir all come through here, so a company that did not open fails at
  // their first call with this text.
  if (!m_sirket) throw NetOpenXHatasi(QStringLiteral("Şirket açık değil"));
  return *m_sirket;
}

std::unique_ptr<IFatura> ErpOturumu::yeniBelge(BelgeTipi tip) { return m_kernel->yeniBelge(sirket(), tip); }

std::unique_ptr<ISorgu> ErpOturumu::yeniSorgu() { return m_kernel->yeniSorgu(sirket()); }

QString ErpOturumu::sonrakiNumara(BelgeTipi tip, const QString& seri) {
  try {
    // A document made only for the question, of the caller's kind.
    return yeniBelge(tip)->sonrakiNumara(seri);
  } catch (const NetOpenXHatasi& e) {
    const char* kalip = tip == BelgeTipi::MusteriSiparisi ? kNumaraHatasiSiparis : kNumaraHatasiIrsaliye;
    // Every "%s" in the template is replaced by the ERP's error text.
    throw NetOpenXHatasi(QString::fromUtf8(kalip).replace(QLatin1String("%s"), e.mesaj()));
  }
}

bool ErpOturumu::subeKosulluMu(int sube) {
  auto q = yeniSorgu();
  q->ac(sql::erp::SubeKosul, {{QStringLiteral("SUBE_KODU"), sube}});
  // A branch with no row counts as unconditioned, and only the exact value "E" counts as
  // conditioned.
  return !q->bos() && q->alan(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

bool ErpOturumu::yazdir(BelgeTipi tip, const QString& belgeNo, const QString& cariKod, const QString& klasor) {
  try {
    auto basim = m_kernel->yeniBasim(sirket());
    if (!klasor.isEmpty()) basim->setKlasor(klasor);
    basim->setYaziciKullan(m_yazici);
    basim->yazdir(tip, belgeNo, cariKod);
    // m_sonBasim changes only on success, so a failed print leaves the previous file name in
    // place.
    m_sonBasim = basim->sonDosya();
    return true;
  } catch (const NetOpenXHatasi& e) {
    bildir(QString::fromUtf8(kBasimHatasi) + e.mesaj());
  } catch (const std::exception& e) {
    // Only NetOpenXHatasi and std::exception are turned into a message and false; anything else
    // propagates to the caller.
    bildir(QString::fromUtf8(kBasimHatasi) + QString::fromUtf8(e.what()));
  }
  return false;
}

void ErpOturumu::kapat() {
  if (m_sirket) {
    m_sirket->kapat();
    // The company is closed before the kernel and then reset, so a second kapat skips it.
    m_sirket.reset();
  }
  if (!m_kernel) return;
  try {
    m_kernel->kapat();
  } catch (const NetOpenXHatasi& e) {
    bildir(QString::fromUtf8(kKapatmaHatasi) + e.mesaj());
  }
  // The kernel is released even when closing it failed, so a repeated kapat, such as the
  // destructor's, does nothing.
  m_kernel.reset();
}

QString erpStokKodu(const QString& stokKodu) {
  static const QRegularExpression isaret(QStringLiteral("_K[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
  QString kod = stokKodu.trimmed();
  const auto m = isaret.match(kod);
  // A code that would be left empty is the code itself, not a marked variant.
  if (m.hasMatch() && m.capturedStart() > 0) kod.truncate(m.capturedStart());
  return kod;
}

}  // namespace erp
