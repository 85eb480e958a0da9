#pragma once
// The stand-in as a backend of the connection layer.
#include "core/db/Backend.h"

namespace standin {

// Registers the stand-in with the connection layer, so connections can open `standin` sources.
// Called once by every program that may run on the stand-in (idempotent).
void registerBackend();
// A new stand-in backend, not yet open.
std::unique_ptr<db::Backend> makeBackend();

}  // namespace standin
