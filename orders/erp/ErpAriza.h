#pragma once
// Faults the ERP objects can be made to raise, so that tests can show what an action leaves
// behind when the ERP fails at a given step. One fault is armed at a time, process-wide, for the
// lifetime of an ErpArizasi; the ERP objects ask erp::ariza::tetikle() at each step.
#include <QString>

namespace erp {

enum class ArizaNoktasi {
  Yok,
  KernelOlustur,  // creating the kernel
  SirketAc,       // opening the company
  NumaraAl,       // the next number
  Kaydet,         // save, after `sonra` lines were written (0: before the first)
  Basim,          // the print job
  KernelKapat,    // closing the kernel
};

class ErpArizasi {
 public:
  // Arms the fault; `metin` is the ERP's text the failing call raises.
  explicit ErpArizasi(ArizaNoktasi nokta, int sonra = 0,
                      QString metin = QStringLiteral("Sınama arızası"));
  ~ErpArizasi();  // disarms
  ErpArizasi(const ErpArizasi&) = delete;
  ErpArizasi& operator=(const ErpArizasi&) = delete;
};

namespace ariza {
// Throws NetOpenXHatasi when the armed fault is `nokta` (for Kaydet: when `adim` equals the
// armed count). Does nothing when no fault is armed.
void tetikle(ArizaNoktasi nokta, int adim = 0);
}  // namespace ariza

}  // namespace erp
