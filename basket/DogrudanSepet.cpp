/*
 * Applies the add dialog's checks and write to a quantity typed elsewhere. dogrudanDenetle checks
 * the quantity, prepares the product in bilgi and settles the case question. dogrudanYaz then
 * stores the line using that same prepared bilgi.
 */
#include "basket/DogrudanSepet.h"

#include "basket/Sepet.h"
#include "basket/SiparisKurallari.h"
#include "basket/StokBilgi.h"
#include "core/ProgramUser.h"
#include "ui/common/Prompter.h"

namespace sepet {

DogrudanDenetim dogrudanDenetle(db::Connection& conn, const TProgramUser& user, const TProperties& props,
                                TStokBilgi& bilgi, const QString& stokKodu, const QString& miktarMetni,
                                const QString& kaynak) {
  DogrudanDenetim d;
  // Letters, nothing or a quantity below one piece: the quantity is at fault before anything is asked.
  const std::optional<double> q = miktarOku(miktarMetni);
  // For example "0", "0.5", text, or anything above kEnBuyukMiktar is refused here, before any
  // database work.
  if (!q || *q < 1 || *q > kEnBuyukMiktar) {
    d.miktarHatali = true;
    return d;
  }
  // A failed preparation gives neither a quantity nor a quantity fault.
  if (!SiparisEkleHazirla(conn, user, props, bilgi, stokKodu, kaynak)) return d;
  SiparisGirdisi g;
  g.miktar = miktarMetni;
  g.minSiparis = bilgi.MinSiparis;
  g.koliAdedi = bilgi.KoliAdedi;
  g.birim = bilgi.Birim;
  const SiparisDenetimi s = siparisDenetle(g);
  if (!s.kabul) {
    d.miktarHatali = s.odak == Odak::Miktar;
    if (!s.mesaj.isEmpty()) MesajGoster(s.mesaj, mtDikkat);
    return d;
  }
  // When there is a case question and it is confirmed, the case-rounded quantity replaces the
  // checked one.
  d.miktar = !s.koliSorusu.isEmpty() && OnayAl(s.koliSorusu) ? s.koliMiktar : s.miktar;
  return d;
}

void dogrudanYaz(db::Connection& conn, const TProgramUser& user, TStokBilgi& bilgi, double miktar) {
  // The customer's line is read again right before the write, so Yeni and the kept values reflect
  // the line as stored now.
  bilgi.SepetKotrol(conn, user.CariKodu);  // not from a list: no announcement of the old line
  SepetSatiriYaz(conn, user, bilgi, {bilgi.StokKodu, miktar, bilgi.Yeni ? 0.0 : bilgi.CepIsk,
                                     bilgi.Yeni ? QString() : bilgi.SatirNot, bilgi.Yeni ? 0.0 : bilgi.OzelFiyat});
}

}  // namespace sepet
