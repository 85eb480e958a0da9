#pragma once
// The stand-in as a backend of the connection layer.
#include "core/db/Backend.h"

#include <functional>

namespace standin {

// Registers the stand-in with the connection layer, so connections can open `standin` sources.
// Called once by every program that may run on the stand-in (idempotent).
void registerBackend();
// A new stand-in backend, not yet open.
std::unique_ptr<db::Backend> makeBackend();
// For a server running a client's statements on an open stand-in backend: `cancelled` is asked
// now and then while a statement runs or waits for another session's lock, in the thread running
// it; when it answers true the statement stops as an interrupted one. An empty function removes
// the check. No effect on other backends.
void setCancelCheck(db::Backend& backend, std::function<bool()> cancelled);

}  // namespace standin
