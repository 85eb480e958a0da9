// kavlena-ayarlar: writes the [Connect] and [Edition] sections of Ayarlar.ini for a real SQL Server,
// enciphered with the key built from the edition's program key. The database password is read
// from standard input so it never appears in the shell's history or the process list; with
// --email-pass-stdin the next line of standard input is the error-report mail password.
//   kavlena-ayarlar --program-key KEY --host HOST [--host-local HOST] [--port N]
//                   --user USER --database DB [--email-pass-stdin] > Ayarlar.ini
#include "core/Cipher.h"
#include "core/Utilities.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

static int usage() {
  std::fprintf(stderr,
               "usage: kavlena-ayarlar --program-key KEY --host HOST [--host-local HOST] [--port N]\n"
               "                       --user USER --database DB [--email-pass-stdin] > Ayarlar.ini\n"
               "       (the database password is read from standard input; with --email-pass-stdin\n"
               "        the mail password of the error reports is the next line)\n");
  return 2;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString programKey, host, hostLocal, port, user, database;
  bool emailPass = false;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == "--email-pass-stdin") {
      emailPass = true;
      continue;
    }
    if (i + 1 >= args.size()) return usage();
    const QString v = args[++i];
    if (a == "--program-key") programKey = v;
    else if (a == "--host") host = v;
    else if (a == "--host-local") hostLocal = v;
    else if (a == "--port") port = v;
    else if (a == "--user") user = v;
    else if (a == "--database") database = v;
    else return usage();
  }
  if (programKey.isEmpty() || host.isEmpty() || user.isEmpty() || database.isEmpty()) return usage();
  std::string password, mailPassword;
  std::getline(std::cin, password);
  if (emailPass) std::getline(std::cin, mailPassword);

  const QByteArray key = cipher::cipherKey(cipher::keyString(programKey));
  QTextStream out(stdout);
  out << "[Connect]\n";
  out << "Host=" << cipher::aesEncrypt(host, key) << "\n";
  if (!hostLocal.isEmpty()) out << "Host_Local=" << cipher::aesEncrypt(hostLocal, key) << "\n";
  if (!port.isEmpty()) out << "Port=" << cipher::aesEncrypt(port, key) << "\n";
  out << "\n[Edition]\n";
  out << "UserName=" << cipher::tdesEncrypt(user, key) << "\n";
  out << "Password=" << cipher::tdesEncrypt(QString::fromStdString(password), key) << "\n";
  out << "Database=" << cipher::tdesEncrypt(database, key) << "\n";
  out << "ProgramKey=" << MetinKodla(programKey) << "\n";
  if (emailPass) out << "EmailPass=" << MetinKodla(QString::fromStdString(mailPassword)) << "\n";
  return 0;
}
