/*
 * Runs a customer selection through the lookup dialog and applies the chosen customer to the user.
 * Salesmen choose from rbCari, limited by their own restriction, and they always get the
 * after-selection steps and the warning hook, even without a choice. Other users choose only with
 * option CokluCari, from rbMusteri limited to their same-customer group, and get no message. The
 * customer panel also calls SecimSonrasi after a double-click.
 */
#include "ui/common/CariSecimi.h"

#include "core/MusteriYukle.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "ui/common/CommonSql.h"
#include "ui/common/Prompter.h"
#include "ui/common/Rehber.h"

TCariSecimi::TCariSecimi(db::Connection& baglanti, TProgramUser& user, const TProperties& props, Kancalar kancalar)
    : m_baglanti(baglanti), m_user(user), m_props(props), m_kancalar(std::move(kancalar)) {}

bool TCariSecimi::Calistir() {
  if (m_kancalar.aramaKriterleriniTemizle) m_kancalar.aramaKriterleriniTemizle();
  // A failed connection check stops before any dialog opens; by then the search criteria have
  // already been cleared.
  if (m_kancalar.baglantiKontrol && !m_kancalar.baglantiKontrol()) return false;

  QString kod;
  if (m_user.isSalesman()) {
    TRehber::RehberCreate(rbCari, false, kod, m_user.PlasiyerCariKisit);
    if (!kod.isEmpty()) MusteriYukle(m_baglanti, m_user, kod);
    SecimSonrasi(m_user);
    if (m_kancalar.uyariKontrol) m_kancalar.uyariKontrol();
  } else if (m_props.CokluCari) {
    TRehber::RehberCreate(rbMusteri, false, kod, AyniCariKisiti(m_user.AyniCari));
    if (!kod.isEmpty()) MusteriYukle(m_baglanti, m_user, kod);
  }
  // True only when a code came back, so a user who is neither a salesman nor under CokluCari
  // always gets false.
  return !kod.isEmpty();
}

void TCariSecimi::SecimSonrasi(const TProgramUser& user) {
  CariBildirim::instance().HesapEkstresiTemizle();
  DurumMesajiGoster(user);
}

void TCariSecimi::DurumMesajiGoster(const TProgramUser& user) {
  if (user.Durumu == QLatin1String("B"))
    MesajGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), mtDikkat);
  else if (user.Durumu == QLatin1String("C"))
    MesajGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), mtDikkat);
}

RehberKisiti TCariSecimi::AyniCariKisiti(const QString& ayniCari) {
  // Pairs the shared condition text with its AYNIKOD parameter, bound to the user's same-customer
  // value.
  return {{QString::fromLatin1(sql::common::AyniCariKisiti)}, {{QStringLiteral("AYNIKOD"), ayniCari}}};
}
