#pragma once
// The remote-help program "zemtayazilimCMXD.exe" in the program folder, started by the login
// window's "Yardım" link and the main window's "Uzaktan Yardım" button.
#include <QString>

QString UzaktanYardimProgrami();
// Starts it, detached; false when it is missing or could not be started.
bool UzaktanYardimBaslat();
