#pragma once
// The links around a product row that cross features: the follow-up list's entries in the stock
// list and the order balances, the equivalents window, the complement window and the picture
// viewer, from the stock list, the basket and the add dialog.
class TfrmListeMain;
class TRaporSayfalari;
namespace katalog {
class TAramaKontrolcu;
}
namespace sepet {
class TSepetKontrolcu;
class TTakipKontrolcu;
}
namespace siparis {
class TSiparisKontrolcu;
}

void urunBaglantilariniKur(TfrmListeMain& frm, katalog::TAramaKontrolcu* arama, sepet::TSepetKontrolcu* sepet,
                           sepet::TTakipKontrolcu* takip, siparis::TSiparisKontrolcu* siparis,
                           TRaporSayfalari* raporlar);
