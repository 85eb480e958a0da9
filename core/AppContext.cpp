/*
 * Holds the one AppContext, created on the first App() call.
 */
#include "core/AppContext.h"

AppContext& App() {
  static AppContext context;
  return context;
}
