#include "orders/SiparisAktarim.h"

#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "orders/AktarimSql.h"
#include "orders/SiparisDurumu.h"
#include "orders/SiparisKosulu.h"
#include "orders/erp/ErpOturumu.h"
#include "ui/common/Preloader.h"
#include "ui/common/Prompter.h"

#include <QMap>

#include <array>
#include <optional>

namespace aktarim {
namespace {

// The order's header as the document takes it.
struct Baslik {
  bool kosul = false;  // ISKOSUL: the customer card has a condition code
  QString cariKodu, kayitCariKodu, plasiyermi, plasiyerKodu, kartPlasiyerKodu, muhasebeOnay;
  QString siparisNot, sevkTipi, sevkFirma;
  bool nakliye = false;
  double nakliyeTutar = 0;
  double cariCarpan = 1;
  int subeKodu = 0;
  std::array<double, 3> genelIskonto{0, 0, 0};
};

struct Kalem {
  QString stokKodu, not_;
  double miktar = 0, brutFiyat = 0, kdvOrani = 0;
  std::array<double, 6> iskonto{0, 0, 0, 0, 0, 0};
  int depoKodu = 0;
};

std::optional<Baslik> baslikOku(db::Connection& conn, int siparisNo) {
  db::Query q(conn, sql::aktarim::SiparisBaslik);
  q.bind(QStringLiteral("siparis_no"), siparisNo);
  q.open();
  if (!q.next()) return std::nullopt;
  Baslik b;
  b.kosul = q.boolean(QStringLiteral("ISKOSUL"));
  b.cariKodu = q.str(QStringLiteral("cari_kodu")).trimmed();
  b.kayitCariKodu = q.str(QStringLiteral("kayit_carikodu")).trimmed();
  b.plasiyermi = q.str(QStringLiteral("plasiyermi")).trimmed();
  b.plasiyerKodu = q.str(QStringLiteral("plasiyer_kodu")).trimmed();
  b.kartPlasiyerKodu = q.str(QStringLiteral("kart_plasiyer_kodu")).trimmed();
  b.muhasebeOnay = q.str(QStringLiteral("muhasebe_onay")).trimmed();
  b.siparisNot = q.str(QStringLiteral("siparis_not"));
  b.sevkTipi = q.str(QStringLiteral("SEVKTIPI"));
  b.sevkFirma = q.str(QStringLiteral("SEVKFIRMA"));
  b.nakliye = q.boolean(QStringLiteral("ISNAKLIYE"));
  b.nakliyeTutar = q.real(QStringLiteral("NAKLIYE_TUTAR"));
  // A card without a multiplier multiplies by one, not by nothing.
  const QVariant carpan = q.value(QStringLiteral("CARICARPAN"));
  b.cariCarpan = carpan.isNull() ? 1.0 : db::value::real(carpan);
  b.subeKodu = q.integer(QStringLiteral("SUBE_KODU"));
  for (int i = 0; i < 3; ++i) b.genelIskonto[i] = q.real(QStringLiteral("genel_isk%1o").arg(i + 1));
  return b;
}

QVector<Kalem> kalemleriOku(db::Connection& conn, int siparisNo) {
  db::Query q(conn, sql::aktarim::SiparisKalemleri);
  q.bind(QStringLiteral("siparis_no"), siparisNo);
  q.open();
  QVector<Kalem> out;
  while (q.next()) {
    Kalem k;
    k.stokKodu = q.str(QStringLiteral("STOK_KODU"));
    k.miktar = q.real(QStringLiteral("MIKTAR"));
    k.depoKodu = q.integer(QStringLiteral("DEPO_KODU"));
    k.kdvOrani = q.real(QStringLiteral("KDV_ORANI"));
    for (int i = 0; i < 6; ++i) k.iskonto[i] = q.real(QStringLiteral("ISK%1").arg(i + 1));
    k.brutFiyat = q.real(QStringLiteral("brutfiyat"));
    k.not_ = q.str(QStringLiteral("sp_not"));
    out << k;
  }
  return out;
}

// The customer order as the ERP keeps it, filled in the order the ERP expects its settings.
void belgeyiDoldur(erp::IFatura& belge, const Baslik& b, const QVector<Kalem>& kalemler, const Girdi& g,
                   bool kosullu, int siparisNo, const TProperties& props) {
  belge.sayisalAyar = 0;
  erp::IFatUst& ust = belge.ust();
  ust.belgeNo = g.belgeNo;
  ust.cariKod = b.kayitCariKodu;
  const QDateTime tarih(g.tarih, QTime(0, 0));
  ust.tarih = ust.teslimTarihi = ust.kayitTarihi = ust.duzeltmeTarihi = ust.fiiliTarih = tarih;
  ust.kdvDahil = props.KdvDahil;
  if (kosullu) {
    belge.kosulHazirla();
    belge.kosulFiyatla();
  } else {
    belge.kosulsuz = true;
    ust.plasiyerKodu = b.kartPlasiyerKodu;
  }
  ust.plasiyerKodu = g.plasiyerDegisir ? g.plasiyerKodu.trimmed() : b.kartPlasiyerKodu;
  ust.aciklama = QString::number(siparisNo);
  ust.setAcik(3, b.sevkTipi);
  ust.setAcik(4, b.sevkFirma);
  const QStringList parcalar = notParcalari(b.siparisNot);
  for (int i = 0; i < parcalar.size(); ++i) ust.setAcik(8 + i, parcalar[i]);
  ust.setAcik(11, b.plasiyermi != QLatin1String("E") ? b.kayitCariKodu : b.plasiyerKodu);
  if (b.nakliye) {
    ust.setAcik(14, QString::fromUtf8(kNakliye));
    ust.nakliyeTutari = b.nakliyeTutar;
  }
  if (props.FCompanyBr == QLatin1String(kVenmoral)) ust.kod1 = QStringLiteral("E");
  if (props.ProjeAktif) ust.projeKodu = props.ProjeKodu;
  // The order's general discounts come along, so the ERP's total is the order's total.
  ust.genelIskonto = b.genelIskonto;

  for (int i = 0; i < kalemler.size(); ++i) {
    const Kalem& s = kalemler[i];
    erp::IFatKalem& k = belge.yeniKalem(erp::erpStokKodu(s.stokKodu));
    k.miktar = s.miktar;
    // The reference line: what the ERP priced for this line (by the customer's condition when
    // condition pricing applies). Copied first, since it may be the new line itself.
    const erp::IFatKalem ref = kosullu ? belge.kosulluKalem(i) : belge.kalem(i);
    k.depoKodu = s.depoKodu;
    k.fiyatTipi = k.kosulFiyatTipi = ref.fiyatTipi;
    k.fiyat = ref.fiyat * b.cariCarpan;
    k.kdvOrani = s.kdvOrani;
    k.iskonto = s.iskonto;
    k.brutFiyat = s.brutFiyat;
    if (kosullu) {
      k.odemeGunu = ref.odemeGunu;
      k.vadeTarihi = ref.vadeTarihi;
    }
    k.aciklama = s.not_;
    if (props.ProjeAktif) k.projeKodu = props.ProjeKodu;
  }
}

// A claim that failed because another session holds the database (the stand-in's single
// writer, or a claim that waited past the command time-out behind another transfer).
bool mesgul(const db::DbError& e) {
  if (e.connectionLost()) return false;
  const QString t = e.serverText();
  return t.contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("busy"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("timeout"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("time-out"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("timed out"), Qt::CaseInsensitive);
}

QString hataMetni(const std::exception& e) {
  if (const auto* n = dynamic_cast<const erp::NetOpenXHatasi*>(&e)) return n->mesaj();
  if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->message();
  return QString::fromUtf8(e.what());
}

}  // namespace

QStringList notParcalari(const QString& siparisNot) {
  constexpr int kParca = 100;
  return {siparisNot.mid(0, kParca), siparisNot.mid(kParca, kParca), siparisNot.mid(2 * kParca, kParca)};
}

AktarimHatasi::AktarimHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}

SiparisAktarim::SiparisAktarim(db::Connection& conn, const TProperties& props, const TProgramUser& user)
    : m_conn(conn), m_props(props), m_user(user) {}

namespace {
// The number after `no` in its series: the digits that follow the series, one up, same width.
QString numaradanSonraki(const QString& no, int seriUzunlugu) {
  const QString rakamlar = no.mid(seriUzunlugu);
  bool sayi = false;
  const qulonglong n = rakamlar.toULongLong(&sayi);
  if (!sayi) return no;
  return no.left(seriUzunlugu) + QString::number(n + 1).rightJustified(rakamlar.size(), QLatin1Char('0'));
}
}  // namespace

Sonuc SiparisAktarim::aktar(int siparisNo, Girdi& g, const std::function<void(const Sonuc&)>& kaydedildi) {
  constexpr int kNumaraDenemesi = 5;
  // Only a transfer that owns its transaction can start again: a caller's transaction holds the
  // failed attempt's claim.
  const bool seridenNumara = g.belgeNo.isEmpty() && !g.seri.isEmpty() && !m_conn.inTransaction();
  QString reddedilen;
  for (int deneme = 1;; ++deneme) {
    Sonuc s = aktarBirKez(siparisNo, g, reddedilen, kaydedildi);
    if (!seridenNumara || !s.numaraKullanilmis || deneme == kNumaraDenemesi) return s;
    reddedilen = g.belgeNo;
    g.belgeNo.clear();
  }
}

Sonuc SiparisAktarim::aktarBirKez(int siparisNo, Girdi& g, const QString& reddedilenNo,
                                  const std::function<void(const Sonuc&)>& kaydedildi) {
  // The ERP session's messages wait until the transaction has ended: a message box open inside
  // it would hold the claimed order (and on some servers every other writer) until the user
  // answers.
  erp::ErpBildirimleri bildirimler;
  Sonuc s = aktarIslemde(siparisNo, g, reddedilenNo, kaydedildi, bildirimler);
  if (m_conn.inTransaction())
    s.erpBildirimleri = std::move(bildirimler);
  else
    bildirimler.goster();
  return s;
}

void SiparisAktarim::koptuktanSonra(Sonuc& s) {
  s.baglantiKoptu = true;
  s.belgeNo.clear();
  s.cariKod.clear();
  try {
    if (!m_conn.isOpen()) m_conn.reopen();
    db::Query q(m_conn, sql::aktarim::SiparisAktarimDurumu);
    q.bind(QStringLiteral("siparis_no"), s.siparisNo);
    q.open();
    const bool okundu = q.next();
    const QString entegreNo = okundu ? q.str(QStringLiteral("entegre_no")).trimmed() : QString();
    if (okundu && q.str(QStringLiteral("onaylanmis")).trimmed() == QLatin1String("E") && !entegreNo.isEmpty()) {
      s.durum = Durum::Aktarildi;
      s.belgeNo = entegreNo;
      s.cariKod = q.str(QStringLiteral("kayit_carikodu")).trimmed();
      s.mesaj = QString::fromUtf8(kKoptuAktarildi).arg(entegreNo);
      return;
    }
    s.durum = Durum::Hata;
    s.mesaj = QString::fromUtf8(kKoptuAktarilmadi);
  } catch (const db::DbError&) {
    s.durum = Durum::Hata;
    s.mesaj = QString::fromUtf8(kKoptuBilinmiyor);
  }
}

Sonuc SiparisAktarim::aktarIslemde(int siparisNo, Girdi& g, const QString& reddedilenNo,
                                   const std::function<void(const Sonuc&)>& kaydedildi,
                                   erp::ErpBildirimleri& bildirimler) {
  Sonuc s;
  s.siparisNo = siparisNo;
  auto reddet = [&](Durum d, const QString& mesaj) {
    s.durum = d;
    s.mesaj = mesaj;
    return s;
  };

  // The claim, first of all: nothing is read or built for an order this transfer does not own.
  std::optional<db::Transaction> tx;
  try {
    if (!m_conn.inTransaction()) tx.emplace(m_conn);
    db::Query q(m_conn, sql::aktarim::SiparisSahiplen);
    q.bind(QStringLiteral("siparis_no"), siparisNo).bind(QStringLiteral("kullanici"), m_user.KullaniciKodu);
    if (q.exec() != 1) {
      tx.reset();
      const QString neden = siparis::engelMesaji(siparis::yazmaEngeli(m_conn, siparisNo, m_user.KullaniciKodu));
      return reddet(Durum::Alinamadi, neden.isEmpty() ? QString::fromUtf8(kAktariliyor) : neden);
    }
  } catch (const db::DbError& e) {
    tx.reset();
    if (mesgul(e)) return reddet(Durum::Alinamadi, QString::fromUtf8(kAktariliyor));
    if (!e.connectionLost()) return reddet(Durum::Hata, e.message());
    // Nothing was committed before the claim; the next action finds the connection open again.
    s.baglantiKoptu = true;
    try {
      if (!m_conn.isOpen()) m_conn.reopen();
    } catch (const db::DbError&) {
    }
    return reddet(Durum::Hata, QString::fromUtf8(kKoptuAktarilmadi));
  }

  std::optional<erp::ErpOturumu> oturum;
  int sube = 0;
  try {
    const std::optional<Baslik> b = baslikOku(m_conn, siparisNo);
    if (!b || b->cariKodu.isEmpty()) return reddet(Durum::BaslikYok, QString::fromUtf8(kBaslikYok));
    sube = b->subeKodu;
    if (m_props.MuhasebeOnay && b->muhasebeOnay == QLatin1String("H"))
      return reddet(Durum::MuhasebeOnayiYok, QString::fromUtf8(kMuhasebeOnayi));
    const QVector<Kalem> kalemler = kalemleriOku(m_conn, siparisNo);
    if (kalemler.isEmpty()) return reddet(Durum::KalemYok, QString::fromUtf8(kKalemYok));

    oturum.emplace(m_conn, erp::ErpGiris::kullanicidan(m_props, m_user, b->subeKodu), &bildirimler);
    {
      auto sorgu = oturum->yeniSorgu();
      sorgu->ac(sql::aktarim::ErpSiparisi, {{QStringLiteral("aciklama"), QString::number(siparisNo)},
                                            {QStringLiteral("cari_kodu"), b->kayitCariKodu}});
      if (!sorgu->bos()) {
        s.durum = Durum::KayitliBulundu;
        s.belgeNo = sorgu->alan(QStringLiteral("FATIRS_NO"));
        s.cariKod = sorgu->alan(QStringLiteral("CARI_KODU"));
      }
    }
    if (s.durum != Durum::KayitliBulundu) {
      if (g.belgeNo.isEmpty() && !g.seri.isEmpty()) {
        g.belgeNo = oturum->sonrakiNumara(erp::BelgeTipi::MusteriSiparisi, g.seri);
        // The series may not show yet the number another session just saved: never the refused
        // one again.
        if (!reddedilenNo.isEmpty() && g.belgeNo.size() == reddedilenNo.size() && g.belgeNo <= reddedilenNo)
          g.belgeNo = numaradanSonraki(reddedilenNo, int(g.seri.size()));
      }
      const bool kosullu = oturum->subeKosulluMu(b->subeKodu) && b->kosul;
      auto belge = oturum->yeniBelge(erp::BelgeTipi::MusteriSiparisi);
      belgeyiDoldur(*belge, *b, kalemler, g, kosullu, siparisNo, m_props);
      // An order must not reach the ERP under a salesman the ERP does not know (a code typed or
      // left on a customer card after the salesman left).
      if (const QString pls = belge->ust().plasiyerKodu; !pls.isEmpty()) {
        auto sorgu = oturum->yeniSorgu();
        sorgu->ac(sql::aktarim::ErpPlasiyer, {{QStringLiteral("plasiyer_kodu"), pls}});
        if (sorgu->bos()) throw erp::NetOpenXHatasi(QStringLiteral("Plasiyer kodu bulunamadı: %1").arg(pls));
      }
      belge->kaydet();
      s.durum = Durum::Aktarildi;
      s.belgeNo = belge->ust().belgeNo;
      s.cariKod = belge->ust().cariKod;
    }

    db::Query durum(m_conn, sql::aktarim::SiparisAktarildi);
    durum.bind(QStringLiteral("siparis_yanit"), g.cevap)
        .bind(QStringLiteral("onaylanmis"), QStringLiteral("E"))
        .bind(QStringLiteral("aktaran"), m_user.KullaniciKodu)
        .bind(QStringLiteral("entegre"), QStringLiteral("E"))
        .bind(QStringLiteral("entegre_no"), s.belgeNo)
        .bind(QStringLiteral("siparis_no"), siparisNo);
    if (durum.exec() != 1)
      throw db::DbError(QString::fromLatin1(sql::aktarim::SiparisAktarildi.name), QStringLiteral("Sipariş bulunamadı."));
    if (tx) tx->commit();
    tx.reset();
  } catch (const erp::ErpSessizSon&) {
    s.durum = Durum::SessizSon;
    return s;
  } catch (const db::DbError& e) {
    if (!e.connectionLost()) {
      s.belgeNo.clear();
      s.cariKod.clear();
      return reddet(Durum::Hata, hataMetni(e));
    }
    // The commit's answer may be what was lost: the order's record says whether it went.
    tx.reset();
    oturum.reset();
    koptuktanSonra(s);
    if (s.durum != Durum::Aktarildi) return s;
  } catch (const std::exception& e) {
    s.belgeNo.clear();
    s.cariKod.clear();
    s.numaraKullanilmis = dynamic_cast<const erp::BelgeNoKullanilmis*>(&e) != nullptr;
    return reddet(Durum::Hata, hataMetni(e));
  }
  g.belgeNo = s.belgeNo;

  // The order is in the ERP from here on; nothing that follows makes the transfer fail.
  if (kaydedildi) kaydedildi(s);
  if (g.yazdir && !oturum) {
    // The session went with the link; printing takes a new one.
    try {
      oturum.emplace(m_conn, erp::ErpGiris::kullanicidan(m_props, m_user, sube), &bildirimler);
    } catch (const erp::ErpSessizSon&) {
      return s;
    }
  }
  if (g.yazdir) {
    try {
      s.basildi = oturum->yazdir(erp::BelgeTipi::MusteriSiparisi, s.belgeNo, s.cariKod, m_basimKlasoru);
      if (s.basildi) s.basimDosyasi = oturum->sonBasim();
    } catch (const std::exception& e) {
      MesajGoster(QString::fromUtf8(kBasilamadi).arg(hataMetni(e)), mtDikkat);
    }
  }
  return s;
}

bool SiparisAktarim::netsiseAktar(AktarimPenceresi& w) {
  w.basligiKaydet();
  if (m_props.MuhasebeOnay && w.muhasebeOnay().trimmed() == QLatin1String("H")) {
    MesajGoster(QString::fromUtf8(kMuhasebeOnayi), mtDikkat);
    return false;
  }
  if (w.kalemlerAcik() && w.kalemSayisi() == 0) {
    MesajGoster(QString::fromUtf8(kKalemYok), mtDikkat);
    return false;
  }
  const QString yazilan = w.belgeNo();
  if (!yazilan.isEmpty() && yazilan.size() != erp::kBelgeNoUzunlugu) {
    w.belgeNoOdakla();
    return false;
  }
  if (!w.baslikVar() || w.cariKodu().trimmed().isEmpty()) {
    MesajGoster(QString::fromUtf8(kBaslikYok), mtDikkat);
    return false;
  }
  if (!OnayAl(QString::fromUtf8(kOnay))) return true;

  w.setSubeKodu(w.subeKodu());
  Girdi g;
  g.belgeNo = yazilan;
  if (m_props.SeriOtomatik) g.seri = w.seri();
  g.tarih = w.tarih();
  g.cevap = w.cevap();
  g.plasiyerDegisir = m_props.IsPlasiyerChange;
  g.plasiyerKodu = w.plasiyerKodu();
  g.yazdir = w.basim();
  const Sonuc s = aktar(w.siparisNo(), g, [](const Sonuc& r) {
    if (r.baglantiKoptu)
      MesajGoster(r.mesaj, mtDikkat);
    else if (r.durum == Durum::KayitliBulundu)
      MesajGoster(QStringLiteral("Sipariş Netsis'e daha önce %1 numarasıyla aktarılmış; sipariş bu numarayla "
                                 "işaretlendi.")
                      .arg(r.belgeNo),
                  mtOlumlu);
    else
      MesajGoster(QString::fromUtf8(kAktarildi), mtOlumlu);
  });
  switch (s.durum) {
    case Durum::Aktarildi:
    case Durum::KayitliBulundu:
      // The dispatch note follows on the ERP order's customer, as the print names it.
      if (m_props.IsIrsaliye && irsaliyeyeCevir && OnayAl(QString::fromUtf8(kIrsaliyeSorusu))) irsaliyeyeCevir(s.cariKod);
      return true;
    case Durum::Alinamadi:
      MesajGoster(s.mesaj, mtDikkat);
      return true;
    case Durum::MuhasebeOnayiYok:
    case Durum::KalemYok:
    case Durum::BaslikYok:
      MesajGoster(s.mesaj, mtDikkat);
      return false;
    case Durum::SessizSon:
      return false;
    case Durum::Hata:
      break;
  }
  w.setBelgeNo(g.belgeNo);
  throw AktarimHatasi(QString::fromUtf8(kUyariMesaji).arg(s.mesaj));
}

ListeSonucu SiparisAktarim::listeyiAktar(const QVector<SeciliSatir>& satirlar) {
  ListeSonucu out;
  for (const SeciliSatir& satir : satirlar) {
    if (siparis::kilitli(satir.kilitli)) {
      Sonuc s;
      s.siparisNo = satir.siparisNo;
      s.durum = Durum::Alinamadi;
      s.mesaj = siparis::engelMesaji({siparis::Engel::Kilitli, {}});
      out.sonuclar << s;
      ++out.atlanan;
      continue;
    }
    Girdi g;
    g.seri = m_props.SeriNo;
    g.tarih = QDate::currentDate();
    g.yazdir = true;
    const Sonuc s = aktar(satir.siparisNo, g);
    out.sonuclar << s;
    if (s.basarili()) {
      ++out.aktarilan;
    } else if (s.durum == Durum::Hata || s.durum == Durum::SessizSon) {
      out.hataIleBitti = true;
      break;
    } else {
      ++out.atlanan;
    }
  }
  return out;
}

void SiparisAktarim::netsiseAktarVeYazdir(const QVector<SeciliSatir>& satirlar, const ListeKancalari& k) {
  if (k.zamanlayiciDurdur) k.zamanlayiciDurdur();
  // Whatever happens below, the queue ends refreshed and refreshing.
  // A refresh that fails is left to the queue's next tick, as every refresh error is.
  struct Sonunda {
    const ListeKancalari& k;
    ~Sonunda() {
      if (k.bekle) k.bekle->gizle();
      try {
        if (k.kuyrukYenile) k.kuyrukYenile();
      } catch (const std::exception&) {
      }
      if (k.zamanlayiciBaslat) k.zamanlayiciBaslat();
    }
  } sonunda{k};

  if (satirlar.isEmpty()) {
    MesajGoster(QString::fromUtf8(kSatirSecilmedi), mtDikkat);
    return;
  }
  if (!OnayAl(QString::fromUtf8(kOnay))) return;
  if (k.bekle) k.bekle->goster(k.merkez);

  const ListeSonucu r = listeyiAktar(satirlar);
  if (k.bekle) k.bekle->gizle();

  // Every order left waiting (locked, claimed by another transfer, moved on meanwhile, or without
  // approval or lines) and every transfer a lost link made uncertain, one line per reason; the
  // error that ended the loop follows as its own message.
  QMap<QString, QStringList> nedenler;
  for (const Sonuc& s : r.sonuclar)
    if ((!s.basarili() && s.durum != Durum::Hata && s.durum != Durum::SessizSon) || (s.baglantiKoptu && s.basarili()))
      nedenler[s.mesaj] << QString::number(s.siparisNo);
  QStringList satirlarMetni;
  for (auto it = nedenler.cbegin(); it != nedenler.cend(); ++it)
    satirlarMetni << QStringLiteral("%1 (Sipariş No: %2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
  if (!satirlarMetni.isEmpty()) MesajGoster(satirlarMetni.join(QLatin1Char('\n')), mtDikkat);

  if (r.hataIleBitti && r.sonuclar.last().durum == Durum::Hata)
    throw AktarimHatasi(QString::fromUtf8(kUyariMesaji).arg(r.sonuclar.last().mesaj));
}

}  // namespace aktarim
