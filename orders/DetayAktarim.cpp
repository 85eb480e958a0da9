/*
 * Lets the order-detail window TFrmSiparisDetay go through SiparisAktarim by wrapping it in an
 * AktarimPenceresi adapter. Each override reads the window's header row, item rows or fields, or
 * writes the document number, focus or branch back to it. detayPenceresindenAktar builds the
 * adapter on the stack for a single netsiseAktar call, so the adapter's reference to the window
 * never outlives that call.
 */
#include "orders/DetayAktarim.h"

#include "orders/SiparisAktarim.h"
#include "orders/SiparisDetay.h"

#include <QLineEdit>

namespace aktarim {
namespace {

class DetayPenceresi : public AktarimPenceresi {
 public:
  explicit DetayPenceresi(siparis::TFrmSiparisDetay& w) : m_w(w) {}
  // The header is shown read-only and written only through the window's own statements: nothing
  // is left unposted.
  void basligiKaydet() override {}
  int siparisNo() const override { return m_w.SiparisNo; }
  bool baslikVar() const override { return !m_w.baslik().bos(); }
  QString cariKodu() const override { return m_w.baslik().str(QStringLiteral("cari_kodu")); }
  QString muhasebeOnay() const override { return m_w.baslik().str(QStringLiteral("muhasebe_onay")); }
  int subeKodu() const override { return m_w.baslik().integer(QStringLiteral("SUBE_KODU")); }
  bool kalemlerAcik() const override { return bool(m_w.kalemler()); }
  int kalemSayisi() const override {
    const db::RowSetPtr k = m_w.kalemler();
    if (!k) return 0;
    // The rows are all fetched before counting, so the count covers the whole set rather than only
    // the rows fetched so far; with no row set the count is 0.
    k->fetchAll();
    return k->fetchedCount();
  }
  QString belgeNo() const override { return m_w.netsisNo(); }
  QString seri() const override { return m_w.seri(); }
  QDate tarih() const override { return m_w.belgeTarihi(); }
  bool basim() const override { return m_w.basim(); }
  QString cevap() const override { return m_w.cevap(); }
  QString plasiyerKodu() const override { return m_w.plasiyerKodu(); }
  void setBelgeNo(const QString& no) override { m_w.setNetsisNo(no); }
  void belgeNoOdakla() override { m_w.edtNetsisNo()->setFocus(); }
  void setSubeKodu(int sube) override { m_w.fSubeKodu = sube; }

 private:
  siparis::TFrmSiparisDetay& m_w;
};

}  // namespace

void detayPenceresindenAktar(siparis::TFrmSiparisDetay& pencere, SiparisAktarim& aktarim) {
  DetayPenceresi p(pencere);
  // The window closes only when netsiseAktar returns true; on false it stays open.
  if (aktarim.netsiseAktar(p)) pencere.close();
}

}  // namespace aktarim
