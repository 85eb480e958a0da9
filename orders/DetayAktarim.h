#pragma once
// "Netsis'e Aktar" of the order detail window joined to the transfer: the window as the transfer
// reads it, and the handler whoever opens the window hands it.
namespace siparis {
class TFrmSiparisDetay;
}

namespace aktarim {

class SiparisAktarim;

// Transfers the window's order. The window closes unless the transfer stopped before its
// question; an ERP failure is thrown (AktarimHatasi) and leaves the window open with the
// attempt's number in its number box.
void detayPenceresindenAktar(siparis::TFrmSiparisDetay& pencere, SiparisAktarim& aktarim);

}  // namespace aktarim
