/*
 * Plays the alert WAV kept in memory: the first non-empty call writes it to a temporary file owned
 * by the application and builds a single player, and later calls replay that player, whatever
 * bytes they pass.
 */
#include "app/Ses.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

void SesCal(const QByteArray& wav) {
  if (wav.isEmpty()) return;
  static QSoundEffect* ses = nullptr;
  if (!ses) {
    auto* dosya = new QTemporaryFile(QCoreApplication::instance());
    dosya->setFileTemplate(dosya->fileTemplate() + QStringLiteral(".wav"));
    // A failed write leaves the player unbuilt, so the next call tries again.
    if (!dosya->open() || dosya->write(wav) != wav.size() || !dosya->flush()) {
      delete dosya;
      return;
    }
    ses = new QSoundEffect(QCoreApplication::instance());
    ses->setSource(QUrl::fromLocalFile(dosya->fileName()));
  }
  ses->play();
}
