/*
 * Builds the helper program's path in the program folder and, when that file exists, starts it
 * detached with the program folder as working directory.
 */
#include "ui/common/UzaktanYardim.h"

#include "core/Utilities.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString UzaktanYardimProgrami() { return QDir(programFolder()).filePath(QStringLiteral("zemtayazilimCMXD.exe")); }

bool UzaktanYardimBaslat() {
  const QString program = UzaktanYardimProgrami();
  if (!QFileInfo::exists(program)) return false;
  return QProcess::startDetached(program, {}, programFolder());
}
