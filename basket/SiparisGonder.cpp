/*
 * Runs the basket page's order sending without windows. gonder refuses a second press and calls
 * gonderIc, which reloads the customer, reads the basket state and applies siparisKurallari. It
 * then asks the server whether a card payment must come first. If so, it records a payment request
 * and hands its address to the page opener; if not, it asks the shipping dialog and saves the
 * order by stored procedure, showing the server's message or error. The free functions also work
 * alone: OdemeIstekKaydet with a null SiparisDegerleri serves the direct payment page, and
 * IadeIstekKaydet records a return request.
 */
#include "basket/SiparisGonder.h"

#include "basket/BasketSql.h"
#include "basket/OdemeAdresi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"

namespace sepet {

namespace {

// Turns a null QString into an empty one, so each text parameter below is bound as an empty string
// rather than a null string.
QString metin(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Resets a flag however the scope is left.
struct Bayrak {
  // Raises the referenced flag on construction and lowers it in the destructor, so an exception
  // thrown out of gonderIc still clears m_gonderiliyor and the next press is accepted.
  explicit Bayrak(bool& b) : m_b(b) { m_b = true; }
  ~Bayrak() { m_b = false; }
  bool& m_b;
};

// The server's own text of an error: the ODBC route puts the driver's tags ("[FreeTDS][SQL
// Server]") before it, which mean nothing to the user.
QString sunucuMetni(const QString& t) {
  int i = 0;
  // Skips each leading bracketed tag in turn: "[A][B]Hata" gives "Hata". A tag must start right
  // after the previous one, so "[A] [B]x" stops at the space and returns " [B]x".
  while (i < t.size() && t.at(i) == QLatin1Char('[')) {
    const int son = t.indexOf(QLatin1Char(']'), i);
    // An opening bracket with no closing one keeps the text from that bracket on; "[x" comes back
    // unchanged.
    if (son < 0) break;
    i = son + 1;
  }
  return t.mid(i);
}

}  // namespace

bool siparisKurallari(const TProgramUser& u, const TProperties& p, const SepetDurumu& s,
                      const std::function<void()>& vadeKontrol, bool& nakliye) {
  // Cleared first, so a refusal before the cargo question never leaves the caller's old true in
  // place.
  nakliye = false;
  if (!u.SiparisGecebilme) {
    MesajGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."), mtDikkat);
    return false;
  }
  // Salesmen are not bound by the minimum amount.
  if (!u.isSalesman() && p.SiparisLimitAktif && s.genelToplam < p.SiparisLimitTutar) {
    MesajGoster(p.SiparisLimitMesaj, mtDikkat);
    return false;
  }
  // Only users with KargoLimitAktif get the cargo question. nakliye is raised before the answer,
  // but a No returns false and the caller drops the order.
  if (u.KargoLimitAktif && s.genelToplam < p.KargoLimitTutar) {
    nakliye = true;
    if (!OnayAl(p.KargoLimitMesaj)) return false;
  }
  if (p.IsCokluSube &&
      !OnayAl(QStringLiteral("Sipariş ") + s.sevkiyatBaslik + QStringLiteral(" geçilecek eminmisiniz?")))
    return false;
  // Runs only after every question so far was answered Yes, and it cannot refuse; the customer
  // locks and the zero-total check come after it.
  if (vadeKontrol) vadeKontrol();
  if (p.FaturaKilit && u.Durumu == QLatin1String("B")) {
    MesajGoster(p.FaturaMesaj, mtDikkat);
    return false;
  }
  if (p.TumKilit && u.Durumu == QLatin1String("C")) {
    MesajGoster(p.TumMesaj, mtDikkat);
    return false;
  }
  if (s.genelToplam == 0) {
    MesajGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), mtDikkat);
    return false;
  }
  return true;
}

OdemeKontrolu OdemeyeYonlendir(db::Connection& conn, const TProgramUser& u, double genelToplam, bool nakliye) {
  db::Query q(conn, sql::basket::OdemeyeYonlendir);
  q.bind(QStringLiteral("CARIKOD"), u.CariKodu);
  q.bind(QStringLiteral("TUTAR"), genelToplam);
  q.bind(QStringLiteral("NAKLIYE"), nakliye);
  q.bind(QStringLiteral("PLASIYERMI"), u.isSalesman());
  q.open();
  OdemeKontrolu k;
  auto r = q.rowSet();
  r->fetchAll();
  // Only the first row counts: column 0 says whether payment comes first and column 1 holds the
  // amount. No row or a false flag leaves the defaults: not required, amount 0.
  if (r->fetchedCount() > 0 && db::value::boolean(r->value(0, 0))) {
    k.gerekli = true;
    k.tutar = db::value::real(r->value(0, 1));
  }
  return k;
}

qint64 OdemeIstekKaydet(db::Connection& conn, const TProgramUser& u, const SiparisDegerleri* d, double tutar) {
  db::StoredProc sp(conn, sql::basket::OdemeIstekKaydet);
  using db::pdInput;
  sp.addParam(QStringLiteral("@CARIKOD"), db::ftString, pdInput, u.CariKodu);
  sp.addParam(QStringLiteral("@PLASIYERMI"), db::ftString, pdInput, u.Plasiyermi);
  // A null d means the direct payment page's request. The salesman code, branch and warehouse go
  // empty, the scope goes false, the note becomes "DIREK POS" and the amount 0, whatever tutar
  // holds.
  sp.addParam(QStringLiteral("@PLASIYERKODU"), db::ftString, pdInput, d ? metin(u.PlasiyerKodu) : QStringLiteral(""));
  sp.addParam(QStringLiteral("@TERMINALNO"), db::ftInteger, pdInput, u.TerninalNo);
  sp.addParam(QStringLiteral("@TUMU"), db::ftBoolean, pdInput, d ? d->sepet.tumu : false);
  sp.addParam(QStringLiteral("@SIPARISNOT"), db::ftString, pdInput,
              d ? metin(d->sepet.siparisNot) : QStringLiteral("DIREK POS"));
  // The shipping dialog is not shown on the way to the payment.
  sp.addParam(QStringLiteral("@SEVKTIPI"), db::ftString, pdInput, QStringLiteral(""));
  sp.addParam(QStringLiteral("@SEVKFIRMA"), db::ftString, pdInput, QStringLiteral(""));
  sp.addParam(QStringLiteral("@GONDERENID"), db::ftString, pdInput, metin(u.kayitId()));
  sp.addParam(QStringLiteral("@NAKLIYE"), db::ftFloat, pdInput, d && d->nakliye ? 1.0 : 0.0);
  sp.addParam(QStringLiteral("@SUBEKODU"), db::ftString, pdInput, d ? metin(d->subeKodu()) : QStringLiteral(""));
  sp.addParam(QStringLiteral("@DEPOKODU"), db::ftString, pdInput,
              d ? QString::number(d->sepet.depoKodu) : QStringLiteral(""));
  sp.addParam(QStringLiteral("@TUTAR"), db::ftFloat, pdInput, d ? tutar : 0.0);
  sp.addParam(QStringLiteral("@ODEMENO"), db::ftInteger, db::pdOutput, 0);
  sp.execProc();
  return db::value::integer(sp.output(QStringLiteral("ODEMENO")));
}

QString SiparisKaydet(db::Connection& conn, const TProgramUser& u, const SiparisDegerleri& d) {
  db::StoredProc sp(conn, sql::basket::SiparisKaydetDepo);
  using db::pdInput;
  sp.addParam(QStringLiteral("@CARIKOD"), db::ftString, pdInput, u.CariKodu);
  sp.addParam(QStringLiteral("@PLASIYERMI"), db::ftString, pdInput, u.Plasiyermi);
  sp.addParam(QStringLiteral("@PLASIYERKODU"), db::ftString, pdInput, metin(u.PlasiyerKodu));
  sp.addParam(QStringLiteral("@TERMINALNO"), db::ftInteger, pdInput, u.TerninalNo);
  sp.addParam(QStringLiteral("@TUMU"), db::ftBoolean, pdInput, d.sepet.tumu);
  sp.addParam(QStringLiteral("@SIPARISNOT"), db::ftString, pdInput, metin(d.sepet.siparisNot));
  sp.addParam(QStringLiteral("@SEVKTIPI"), db::ftString, pdInput, metin(d.sevk.bakiyeTakibi));
  sp.addParam(QStringLiteral("@SEVKFIRMA"), db::ftString, pdInput, metin(d.sevk.sevkTipi));
  sp.addParam(QStringLiteral("@NAKLIYE"), db::ftBoolean, pdInput, d.nakliye);
  sp.addParam(QStringLiteral("@SUBEKODU"), db::ftString, pdInput, metin(d.subeKodu()));
  sp.addParam(QStringLiteral("@DEPOKODU"), db::ftInteger, pdInput, d.sepet.depoKodu);
  sp.addParam(QStringLiteral("@MESAJ"), db::ftString, db::pdOutput, QStringLiteral(""));
  sp.addParam(QStringLiteral("@GONDERENID"), db::ftString, pdInput, metin(u.kayitId()));
  sp.execProc();
  return db::value::str(sp.output(QStringLiteral("MESAJ")));
}

qint64 IadeIstekKaydet(db::Connection& conn, const TProgramUser& u) {
  db::StoredProc sp(conn, sql::basket::IadeIstekKaydet);
  using db::pdInput;
  sp.addParam(QStringLiteral("@CARIKOD"), db::ftString, pdInput, u.CariKodu);
  sp.addParam(QStringLiteral("@ROLE"), db::ftString, pdInput, metin(u.IadeYetki));
  // A salesman is identified by his salesman code and sent with no name; any other user by the
  // terminal number as text and his customer name.
  sp.addParam(QStringLiteral("@KULLID"), db::ftString, pdInput,
              u.isSalesman() ? metin(u.PlasiyerKodu) : QString::number(u.TerninalNo));
  sp.addParam(QStringLiteral("@KULLISIM"), db::ftString, pdInput, u.isSalesman() ? QStringLiteral("") : metin(u.Cariisim));
  sp.addParam(QStringLiteral("@PLASIYERMI"), db::ftBoolean, pdInput, u.isSalesman());
  sp.addParam(QStringLiteral("@IADENO"), db::ftInteger, db::pdOutput, 0);
  sp.execProc();
  return db::value::integer(sp.output(QStringLiteral("IADENO")));
}

TSiparisGonder::Sonuc TSiparisGonder::gonder(const std::function<SepetDurumu()>& sepetDurumu) {
  if (m_gonderiliyor) return Sonuc::Mesgul;
  Bayrak b(m_gonderiliyor);
  return gonderIc(sepetDurumu);
}

TSiparisGonder::Sonuc TSiparisGonder::gonderIc(const std::function<SepetDurumu()>& sepetDurumu) {
  // The rights and locks below must be the customer's current ones.
  if (m_b.musteriYenile) m_b.musteriYenile();
  SiparisDegerleri d;
  d.sepet = sepetDurumu();
  if (!siparisKurallari(m_b.user, m_b.props, d.sepet, m_b.vadeKontrol, d.nakliye)) return Sonuc::Reddedildi;

  // The nakliye answer from the rules is bound here, so the cargo question's outcome reaches the
  // server's payment decision.
  const OdemeKontrolu odeme = OdemeyeYonlendir(m_b.conn, m_b.user, d.sepet.genelToplam, d.nakliye);
  if (odeme.gerekli) {
    if (m_b.odemeSekmesineGec) m_b.odemeSekmesineGec();
    // The number is kept for sonOdemeNo. An error from the request leaves gonder as an exception
    // rather than as a Sonuc, and Bayrak still clears the flag.
    m_sonOdemeNo = OdemeIstekKaydet(m_b.conn, m_b.user, &d, odeme.tutar);
    MesajGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), mtOlumlu);
    const QUrl adres = odemeSayfasiAdresi(m_b.props.SanalPosUrl, m_sonOdemeNo);
    // The page opens only when the address passes acilabilirAdres and an opener is set, yet the
    // result is OdemeyeYonlendirildi either way.
    if (acilabilirAdres(adres) && m_b.odemeSayfasiAc) m_b.odemeSayfasiAc(adres);
    return Sonuc::OdemeyeYonlendirildi;
  }
  // Checked only after the payment question, so a scope without lines can still be sent to
  // payment.
  if (!d.sepet.satirVar) return Sonuc::Reddedildi;
  if (!m_b.siparisBilgiAl || !m_b.siparisBilgiAl(d.sevk)) return Sonuc::Vazgecildi;
  // With the balance option off, the dialog's BVAR/BYOK choice is dropped before the save.
  if (!m_b.props.BakiyeTakibi) d.sevk.bakiyeTakibi.clear();
  try {
    const QString mesaj = SiparisKaydet(m_b.conn, m_b.user, d);
    MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + mesaj, mtOlumlu);
    return Sonuc::Kaydedildi;
  } catch (const std::exception& e) {
    // Database errors lose their driver tags through sunucuMetni; any other std::exception shows
    // its what() text.
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    MesajGoster(QStringLiteral("Sipariş Kaydedilemedi ") + (dbe ? sunucuMetni(dbe->message()) : QString::fromUtf8(e.what())),
                mtDikkat);
    return Sonuc::Kaydedilemedi;
  }
}

}  // namespace sepet
