#pragma once
// The finance page of the main window ("Finans"): the statement tab with its password lock,
// the pending cheques and bonds, BA/BS, the bank accounts and the earned points; besides it the
// salesman's regional aging list and the sales-support BA/BS list of every customer. The main
// window hands over its tabs; this class fills them and owns their behaviour.
#include "account/CariHareketSayfasi.h"

#include <QObject>

class QTabWidget;
class ListPage;

struct FinansSekmeleri {
  QTabWidget* pgcFinans = nullptr;
  QWidget* tabCariHareket = nullptr;
  QWidget* tabEvrakListesi = nullptr;
  QWidget* tabBABS = nullptr;
  QWidget* tabBankaHesaplari = nullptr;
  QWidget* tabPuan = nullptr;
  QPushButton* btnYaslandirmaHesapla = nullptr;
  QTabWidget* pgcPlasiyer = nullptr;     // gets "Bölge Yaşlandırma Listesi"
  QTabWidget* pgcSatisDestek = nullptr;  // gets "BA - BS"
  TPropertyStore* store = nullptr;       // where the grids remember their layouts
  std::function<bool()> girisBasarili = [] { return true; };  // lists load only after the login
};

class TFinansSayfasi : public QObject {
  Q_OBJECT
 public:
  TFinansSayfasi(db::Connection& conn, TProgramUser& user, const TProperties& props, const FinansSekmeleri& sekmeler,
                 QObject* parent = nullptr);

  // ---- hooks of the main window ----
  std::function<bool()> finansGorunur;   // the finance page is the one shown
  std::function<void()> aramayaDon;      // back to the search page (lock refused)
  // The password dialog; true when it closed with OK. Replaceable in tests.
  std::function<bool()> IslemSorgu;

  // "Finans" pressed: relock, then show "Cari Hareket" (or "Banka Hesapları" when that tab is
  // not allowed) so that the statement asks for the password again.
  void btnFinansClick();
  // The finance page was left.
  void tabFinansHide() { m_kilitli = true; }
  // The statement tab became visible: the lock.
  void tabCariHareketShow();
  bool kilitli() const { return m_kilitli; }

  // The pending list's columns that depend on the user kind.
  void kolonlariAyarla(bool ciroTarihi, bool ciroEdilen);

  TCariHareketSayfasi* cariHareket() const { return m_cari; }
  ListPage* evrakListesi() const { return m_evrak; }
  ListPage* babs() const { return m_babs; }
  ListPage* bankaHesaplari() const { return m_banka; }
  ListPage* puanlar() const { return m_puan; }
  ListPage* bolgeYaslandirma() const { return m_bolge; }
  ListPage* babsTumu() const { return m_babsTum; }

  // The regional list's menu entries on the focused row.
  void mmCariHareketGosterClick();
  void mmYaslandirmaGosterClick();

 private:
  void sekmeGosterildi(int index);
  ListPage* sayfa(QWidget* tab, ListPage* page);

  db::Connection& m_conn;
  TProgramUser& m_user;
  const TProperties& m_props;
  FinansSekmeleri m_s;
  TCariHareketSayfasi* m_cari;
  ListPage *m_evrak, *m_babs, *m_banka, *m_puan, *m_bolge = nullptr, *m_babsTum = nullptr;
  bool m_kilitli = true;
};
