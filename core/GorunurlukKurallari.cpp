/*
 * Computes, without side effects, the main window's visibility flags from the options, the user
 * and an optional customer permission row. A customer here is anyone isSalesman() rejects, and
 * support is KullaniciTipi 2, tested separately. Permission-driven tabs and columns keep the
 * struct's defaults, mostly visible, unless a customer has a found row. Banner timers run only
 * with a positive interval.
 */
#include "core/GorunurlukKurallari.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"

Gorunurluk GorunurlukHesapla(const TProperties& p, const TProgramUser& u, const TDataListeModul::CariYetki* yetki,
                             bool cokluCariVar) {
  Gorunurluk g;
  const bool plasiyer = u.isSalesman();
  const bool destek = u.KullaniciTipi == 2;
  const bool musteri = !plasiyer;
  // A salesman ignores any permission row passed in, and a null or not-found row leaves everything
  // allowed.
  const bool yetkiVar = musteri && yetki && yetki->found;

  g.btnKampanya = p.KampanyaSekmesi;
  g.btnTaccat = p.IsKatalog;
  g.tabKazanilanPuanlar = p.PuanUygulamasi;
  g.btnTaccatCaption = p.KatalogName;
  // The card payment needs the option and, for a customer, his permission.
  g.btnSanalPos = p.SanalPos && (!yetkiVar || yetki->POS_KULLANIM);
  g.btnPlasiyer = plasiyer;
  g.btnSatisDestek = destek;
  g.btnIade = p.IadeAktif;

  // Salesmen always choose customers; a customer does so only with CokluCari set and several
  // linked accounts.
  g.ackCariSecim = plasiyer || (p.CokluCari && cokluCariVar);
  g.actMusteriBilgileri = plasiyer;

  g.pnlCariIsim = p.MusteriIsim;
  g.pnlYuruyenYazi = p.YuruyenYazi;
  g.pnlFooter = p.FooterIsActive;
  g.pnlFiyat = p.FiyatSekmesi;
  g.pnlDoviz = p.DovizVisible;
  g.pnlCari = plasiyer && p.SepetRehber_HizliCari;

  if (yetkiVar) {
    g.tabCariHareket = yetki->HAREKET_GORME;
    g.btnYaslandirmaHesapla = yetki->YASLANDIRMA_GORME;
    g.tabSanalPosIslem = yetki->POS_KULLANIM;
    g.tabBeklemeEvrak = yetki->BEKLEMEVRAK_GORME;
    g.tabEnCokSatan = yetki->ENCOKSATAN_GORME;
    g.tabMarkaSatis = yetki->REPXPERT_GORME;
    g.resimKolonlari = yetki->RESIM_GOSTER;
    g.muadilKolonlari = yetki->MUADIL_GOSTER;
    // The flag is inverted: MIKTAR_GOSTERME true hides the balance columns.
    g.bakiyeKolonlari = !yetki->MIKTAR_GOSTERME;
  }

  g.excelAktarAramaSepet = destek;
  g.ciroEdilenKolonu = destek;
  g.siparisIslemleriButonu = plasiyer;
  g.siparisBakiyeMenuleri = plasiyer;
  g.stokListeleriExcel = plasiyer;
  g.ciroTarihiKolonu = plasiyer;
  g.bugunGirenBakiyeKolonu = plasiyer;
  g.ozelFiyatKolonu = plasiyer && u.IsOzelFiyat;
  g.farkliCariyeAktarMenusu = plasiyer;
  g.urunSepetMusteriListesiMenusu = plasiyer;
  g.mobilIskontoKolonu = plasiyer;
  g.aracMarkaKolonlari = p.FAracMarka;

  // The order and card-payment message timers run only for support users who have those messages
  // on.
  g.tmrSiparisOnay = destek && u.SiparisMessage;
  g.TimerPos = destek && u.PosMessage;
  g.tmrYuruyenYazi = p.YuruyenYazi;
  // A timer with no interval never fires: without a banner time the banners stand still.
  g.bannerAraligiMs = p.BannerSure > 0 ? p.BannerSure * 1000 : 0;
  // With UstBanner on but a zero interval, the banner timers stay off.
  g.tmrBanner = p.UstBanner && g.bannerAraligiMs > 0;
  g.tmrFooter = p.FooterIsActive && g.bannerAraligiMs > 0;
  return g;
}
