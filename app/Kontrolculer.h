#pragma once
// The features' controllers of the main window, in the order the login sequence calls them, and
// the few links between features that neither may make itself.
#include <memory>
#include <vector>

class TKontrolcu;
class TfrmListeMain;

std::vector<std::unique_ptr<TKontrolcu>> KontrolculeriKur(TfrmListeMain& frm);
