/*
 * Writes and manages basket lines for the current user and customer through named SQL statements.
 * A scope is identified by customer code, salesman flag, salesman code and terminal number, and
 * tumu widens it from the user's own lines to the whole customer basket. TSepet::yukle reads the
 * lines and totals. The other members change lines after a confirmation and do not reload the
 * lines themselves. SepetSatiriYaz falls back between update and insert, so a quantity entered in
 * the dialog is written even if the basket changed meanwhile.
 */
#include "basket/Sepet.h"

#include "basket/BasketSql.h"
#include "basket/StokBilgi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "ui/common/Prompter.h"
#include "ui/common/RehberTurleri.h"

namespace sepet {

namespace {

// A code as a text, never NULL: the scope of "Kullanıcı Sepeti" compares the writer's columns,
// and an empty salesman code must compare equal to itself.
QString metin(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The writer's columns of a line (the last writer is the user).
void yazanBagla(db::Query& q, const TProgramUser& u, const SepetSatiri& s) {
  // The insert and both updates share this binding, so they write the same quantity, discount,
  // note, special price and writer values.
  q.bind(QStringLiteral("miktar"), s.miktar);
  q.bind(QStringLiteral("cep_isk"), s.cepIsk);
  q.bind(QStringLiteral("plasiyermi"), u.Plasiyermi);
  q.bind(QStringLiteral("plasiyer_kodu"), metin(u.PlasiyerKodu));
  q.bind(QStringLiteral("terminal_no"), u.TerninalNo);
  q.bind(QStringLiteral("kayit_id"), u.kayitId());
  q.bind(QStringLiteral("sp_not"), s.not_);
  q.bind(QStringLiteral("OZELFIYAT"), s.ozelFiyat);
}

// Returns the affected row count; the callers treat 0 as the product already being in the basket.
int satirEkle(db::Connection& conn, const TProgramUser& u, const SepetSatiri& s) {
  db::Query q(conn, sql::basket::SepetInsert);
  q.bind(QStringLiteral("cari_kodu"), u.CariKodu);
  q.bind(QStringLiteral("stok_kodu"), s.stokKodu);
  yazanBagla(q, u, s);
  return q.exec();
}

// Updates the customer's line for the same product rather than a line picked by its key.
int urunSatiriniDegistir(db::Connection& conn, const TProgramUser& u, const SepetSatiri& s) {
  db::Query q(conn, sql::basket::SepetUpdateUrun);
  q.bind(QStringLiteral("cari_kodu"), u.CariKodu);
  q.bind(QStringLiteral("stok_kodu"), s.stokKodu);
  yazanBagla(q, u, s);
  return q.exec();
}

}  // namespace

// Returns 1 when written as intended and 2 when written by the fallback path; 3 comes only when an
// existing line vanished and the insert also found the product, so its line was updated. For
// example, bilgi.Yeni with an insert that affects 0 rows updates the product line and returns 2.
int SepetSatiriYaz(db::Connection& conn, const TProgramUser& u, const TStokBilgi& bilgi, const SepetSatiri& s) {
  if (bilgi.Yeni) {
    if (satirEkle(conn, u, s) > 0) return 1;
    urunSatiriniDegistir(conn, u, s);  // another user added it after the dialog opened
    return 2;
  }
  // An existing line is updated by its inckeyno, not by its product.
  db::Query q(conn, sql::basket::SepetUpdate);
  yazanBagla(q, u, s);
  q.bind(QStringLiteral("inckeyno"), bilgi.KayitNumarasi);
  if (q.exec() > 0) return 1;
  // The line went (deleted or moved) while the dialog was open: the user's quantity still counts.
  if (satirEkle(conn, u, s) > 0) return 2;
  // The insert was refused as well: the product is in the basket under another line, and that line
  // takes the quantity.
  urunSatiriniDegistir(conn, u, s);
  return 3;
}

// Each row gives the branch name, a key joining SUBE_KODU and DEPO_KODU as texts, and the
// warehouse number; for example, branch '01' with warehouse 2 gives the key '012'.
QVector<SevkiyatYeri> sevkiyatYerleri(db::Connection& conn, bool cokluSube) {
  db::Query q(conn, cokluSube ? sql::basket::Subeler : sql::basket::SubeAyar);
  q.open();
  QVector<SevkiyatYeri> out;
  while (q.next())
    out.append({q.str(QStringLiteral("SUBE_ADI")),
                q.str(QStringLiteral("SUBE_KODU")) + q.str(QStringLiteral("DEPO_KODU")),
                q.integer(QStringLiteral("DEPO_KODU"))});
  return out;
}

TSepet::TSepet(db::Connection& conn, const TProgramUser& user, const TProperties& props)
    : m_conn(conn), m_user(user), m_props(props) {}

db::RowSetPtr TSepet::yukle() {
  // The totals are reset first, so an empty basket or a failing call leaves them at zero.
  m_toplam = {};
  db::StoredProc sp(m_conn, sql::basket::Sepet);
  sp.addParam(QStringLiteral("@CARIKOD"), db::ftString, db::pdInput, m_user.CariKodu);
  sp.addParam(QStringLiteral("@PLASIYERMI"), db::ftString, db::pdInput, m_user.Plasiyermi);
  sp.addParam(QStringLiteral("@PLASIYERKODU"), db::ftString, db::pdInput, metin(m_user.PlasiyerKodu));
  sp.addParam(QStringLiteral("@TERMINALNO"), db::ftInteger, db::pdInput, m_user.TerninalNo);
  sp.addParam(QStringLiteral("@TUMU"), db::ftBoolean, db::pdInput, tumu);
  // Four output parameters carry the totals back.
  for (const char* out : {"@BRUTTUTAR", "@SATIRISK", "@TOPLAMISK", "@KDV"})
    sp.addParam(QLatin1String(out), db::ftFloat, db::pdOutput, 0.0);
  sp.setTimeout(90);
  sp.execProc();
  // A call that returns no row set gets an empty in-memory one, so the caller receives a row set
  // either way.
  m_satirlar = sp.rowSet() ? sp.rowSet() : std::make_shared<db::MemoryRowSet>(QStringList{});
  m_satirlar->fetchAll();  // the outputs come after the rows
  // An empty basket skips the outputs and the extra query and keeps the zero totals.
  if (bos()) return m_satirlar;
  m_toplam.brut = db::value::real(sp.output(QStringLiteral("BRUTTUTAR")));
  m_toplam.satirIsk = db::value::real(sp.output(QStringLiteral("SATIRISK")));
  m_toplam.toplamIsk = db::value::real(sp.output(QStringLiteral("TOPLAMISK")));
  m_toplam.kdv = db::value::real(sp.output(QStringLiteral("KDV")));
  // The satisfiable amount comes from a separate query over the same scope, run only when the
  // installation enables it; if it returns no row, the kars totals stay at zero.
  if (m_props.SepetKarsilanabilir) {
    db::Query q(m_conn, sql::basket::SepetKarsilanabilirTutar);
    q.bind(QStringLiteral("CARIKOD"), m_user.CariKodu);
    q.bind(QStringLiteral("PLASIYERMI"), m_user.Plasiyermi);
    q.bind(QStringLiteral("PLASIYERKODU"), metin(m_user.PlasiyerKodu));
    q.bind(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
    q.bind(QStringLiteral("TUMU"), tumu);
    q.open();
    if (q.next()) {
      m_toplam.karsToplam = q.real(QStringLiteral("TOPLAMTUTAR"));
      m_toplam.karsKdv = q.real(QStringLiteral("KDVTUTAR"));
    }
  }
  return m_satirlar;
}

void TSepet::satirOnayla(int inckeyno, bool onay) {
  db::Query q(m_conn, sql::basket::SepetOnaySatir);
  q.bind(QStringLiteral("onay"), onay ? 1 : 0);
  q.bind(QStringLiteral("inckeyno"), inckeyno);
  q.exec();
}

bool TSepet::tumunuSec(bool onay) {
  // Returns false without running a query when the basket is empty.
  if (bos()) return false;
  // With tumu, every line of the customer changes; otherwise only the lines of this user's scope
  // change.
  db::Query q(m_conn, tumu ? sql::basket::SepetOnayTumu : sql::basket::SepetOnayKullanici);
  q.bind(QStringLiteral("onay"), onay ? 1 : 0);
  q.bind(QStringLiteral("cari_kodu"), m_user.CariKodu);
  if (!tumu) {
    q.bind(QStringLiteral("plasiyermi"), m_user.Plasiyermi);
    q.bind(QStringLiteral("plasiyer_kodu"), metin(m_user.PlasiyerKodu));
    q.bind(QStringLiteral("terminal_no"), m_user.TerninalNo);
  }
  q.exec();
  return true;
}

bool TSepet::tumunuSil() {
  // An empty basket or a refused confirmation returns false and deletes nothing.
  if (bos() || !OnayAl(QStringLiteral("Sepet silinecektir,Eminmisiniz?"))) return false;
  db::Query q(m_conn, sql::basket::SepetDelete);
  q.bind(QStringLiteral("CARIKOD"), m_user.CariKodu);
  q.bind(QStringLiteral("PLASIYERMI"), m_user.Plasiyermi);
  q.bind(QStringLiteral("PLASIYERKODU"), metin(m_user.PlasiyerKodu));
  q.bind(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
  q.bind(QStringLiteral("TUMU"), tumu);
  q.exec();
  return true;
}

bool TSepet::satirSil(int inckeyno) {
  if (bos() || !OnayAl(QStringLiteral("Satır silinecek eminmisiniz..."))) return false;
  db::Query q(m_conn, sql::basket::SepetDeleteID);
  q.bind(QStringLiteral("KEY"), inckeyno);
  q.exec();
  return true;
}

// Builds the lookup from the base text, an optional salesman condition and the user's restriction
// text, runs it through DinamikSorgu, and returns an empty string when no customer matches.
QString TSepet::cariIsmi(const QString& cariKod) const {
  QString metin = QLatin1String(sql::basket::CariBul);
  QVariantMap parametreler{{QStringLiteral("CARIKOD"), cariKod.trimmed()}};
  if (!m_user.CariPlasiyerKodu.trimmed().isEmpty()) {
    metin += QLatin1String(sql::basket::CariBulPlasiyer);
    parametreler.insert(QStringLiteral("PLASIYERKODU"), m_user.CariPlasiyerKodu);
  }
  // A salesman moves lines only to customers his customer lookup offers him.
  metin += m_user.kisitText();
  DinamikSorgu s("basket.CariBul", metin);
  s.parametreler = parametreler;
  db::Query q(m_conn, s.statement());
  s.parametreleriBagla(q);
  q.open();
  return q.next() ? q.str(QStringLiteral("CARI_ISIM")) : QString();
}

bool TSepet::cariDegistir(const QString& eskiCari, const QString& yeniCari) {
  const QString yeni = yeniCari.trimmed();
  // An empty code, the same customer (ignoring case and surrounding spaces) and a customer the
  // lookup cannot find are all refused with the same message.
  if (yeni.isEmpty() || yeni.compare(eskiCari.trimmed(), Qt::CaseInsensitive) == 0 || cariIsmi(yeni).isEmpty()) {
    MesajGoster(QStringLiteral("Yeni cari Kod girmelisiniz."), mtDikkat);
    return false;
  }
  if (!OnayAl(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."))) return false;
  db::Query q(m_conn, sql::basket::SepetCariDegisim);
  q.bind(QStringLiteral("EskiCariKod"), eskiCari);
  q.bind(QStringLiteral("YeniCariKod"), yeni);
  // The salesman parameter takes the user's KullaniciKodu.
  q.bind(QStringLiteral("PLASIYERKODU"), m_user.KullaniciKodu);
  q.bind(QStringLiteral("TumSepet"), tumu);
  q.exec();
  return true;
}

bool TSepet::siparisiSepeteEkle(int siparisNo) {
  // After confirmation, copies the order's lines into this user's scope and then reports success.
  if (!OnayAl(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?"))) return false;
  db::Query q(m_conn, sql::basket::SiparisToSepet);
  q.bind(QStringLiteral("SIPNO"), siparisNo);
  q.bind(QStringLiteral("PLASIYERMI"), m_user.Plasiyermi);
  q.bind(QStringLiteral("PLASIYERKODU"), metin(m_user.PlasiyerKodu));
  q.bind(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
  q.bind(QStringLiteral("KAYITID"), m_user.kayitId());
  q.exec();
  MesajGoster(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), mtOlumlu);
  return true;
}

bool TSepet::bakiyeyiSepeteEkle(const QString& stokKodu, const QString& fisNo, double kalanMiktar, const QDate& bugun) {
  {
    // A product already in the customer's basket is refused before the question is asked; because
    // this check and the write are separate steps, the insert's count is checked again inside the
    // transaction.
    db::Query q(m_conn, sql::basket::SepetKontrol);
    q.bind(QStringLiteral("stok_kodu"), stokKodu);
    q.bind(QStringLiteral("cari_kodu"), m_user.CariKodu);
    q.open();
    if (q.next()) {
      MesajGoster(QStringLiteral("Bu ürün daha önce sepete eklenmiş.."), mtDikkat);
      return false;
    }
  }
  if (!OnayAl(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz"))) return false;
  // The action record and the line belong together: both or neither.
  const bool yazildi = [&] {
    // The transaction is committed only on the success path; returning before commit leaves it
    // uncommitted.
    db::Transaction t(m_conn);
    db::Query q(m_conn, sql::basket::SiparisBakiyeIslem);
    q.bind(QStringLiteral("cari_kod"), m_user.CariKodu);
    q.bind(QStringLiteral("islem_tarih"), bugun);
    q.bind(QStringLiteral("stok_kodu"), stokKodu);
    q.bind(QStringLiteral("siparis_no"), fisNo);
    q.bind(QStringLiteral("kalan_miktar"), kalanMiktar);
    q.bind(QStringLiteral("islem"), QStringLiteral("IPTAL"));
    q.bind(QStringLiteral("durum"), QStringLiteral("A"));
    q.bind(QStringLiteral("ACIKLAMA"), QStringLiteral("Sepete eklendi."));
    q.bind(QStringLiteral("KAYITID"), m_user.kayitId());
    q.bind(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
    q.exec();
    // Someone may have put the product into the basket after the check: then nothing is kept.
    if (satirEkle(m_conn, m_user, {stokKodu, kalanMiktar, 0, QStringLiteral("Sipariş Bakiyeden"), 0}) == 0) return false;
    t.commit();
    return true;
  }();
  if (!yazildi) {
    MesajGoster(QStringLiteral("Bu ürün daha önce sepete eklenmiş.."), mtDikkat);
    return false;
  }
  // The quantity is printed with up to 15 significant digits: 12.5 appears as '12.5' and 3 as '3'.
  MesajGoster(QStringLiteral("Sipariş Bakiyesi ") + stokKodu + QStringLiteral(" Kodlu stok ") +
                  QString::number(kalanMiktar, 'g', 15) + QStringLiteral(" adet olarak eklendi"),
              mtOlumlu);
  return true;
}

}  // namespace sepet
