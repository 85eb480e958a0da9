#pragma once
// The reports' controller: the lists and analyses on the stock, salesman and sales-support pages
// (found under the frame by their names).
// What the lists hand to other features (the basket, the pictures, the invoice window) is wired by
// app/Kontrolculer.cpp through raporlar()'s hooks.
#include "reports/RaporSayfalari.h"
#include "ui/common/Kontrolcu.h"

#include <QStringList>

class TRaporKontrolcu : public TKontrolcu {
  Q_OBJECT
 public:
  using TKontrolcu::TKontrolcu;
  void kur() override;
  void gorunurlukUygula(const Gorunurluk& g) override;
  void ekranHazirla() override;
  TRaporSayfalari* raporlar() const { return m_raporlar; }

 private:
  TRaporSayfalari* m_raporlar = nullptr;
  RaporGorunurluk m_gorunurluk;
};

