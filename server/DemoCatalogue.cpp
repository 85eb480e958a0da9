#include "server/DemoData.h"

namespace standin {

// The catalogue (brands, products, prices, stock, campaigns, equivalents, pictures) is written by
// its own generator; until it arrives the demo has accounts and options only.
void createDemoCatalogue(QSqlDatabase&, const DemoOptions&, Rng&) {}

}  // namespace standin
