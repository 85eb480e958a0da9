#pragma once
// One running copy per program file. The first instance of a program file holds a small shared
// block named after the file's path (the window id and the number of running instances) and
// listens on a local socket of the same name; a later start of the same file asks it to raise its
// window and ends. A copy of the program in another folder has another name and starts normally.
//
// A crashed instance cannot release the block. Its local socket no longer answers, though, so a
// later start that finds the block full but nobody listening takes the block over.
#include <QObject>
#include <QSharedMemory>
#include <QString>
#include <memory>

class QLocalServer;

class CheckPrevious : public QObject {
  Q_OBJECT
 public:
  // `programPath`: the program file (empty: this program's file); `maximum`: how many instances
  // may run at once.
  explicit CheckPrevious(const QString& programPath = QString(), int maximum = 1, QObject* parent = nullptr);
  // Gives this instance's place in the block back.
  ~CheckPrevious() override;

  // True when the allowed number of instances already runs: the running one was asked to bring
  // its window forward and this process should end. Throws std::runtime_error when the block
  // cannot be created at all.
  bool CheckPreviousInstance(quintptr window = 0);

  // The name the block and the local socket carry for `programPath`.
  static QString blockName(const QString& programPath);

 signals:
  // A later start of the same program asked this instance to bring its window forward.
  void raiseRequested();

 private:
  struct Block {
    quint32 window;
    quint32 count;
  };
  bool listen();
  bool askRunningToRaise();
  Block read() const;
  void write(const Block& b);
  // Stores `b` in the locked block, unlocks it, and starts answering later starts.
  void countIn(const Block& b);

  QString m_name;
  int m_maximum;
  QSharedMemory m_block;
  std::unique_ptr<QLocalServer> m_server;
  bool m_counted = false;  // this process counted itself in the block
};
