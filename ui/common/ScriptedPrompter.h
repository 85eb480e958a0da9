#pragma once
// A prompter for tests: installs itself for its lifetime, records every message and question,
// and answers questions from a queue. A question asked with an empty queue is answered "no"
// and recorded as unexpected, so a test sees it (unexpectedQuestions()) instead of hanging on a
// window.
#include "ui/common/Prompter.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <initializer_list>

class ScriptedPrompter : public Prompter {
 public:
  struct Entry {
    enum Type { Message, Question, UnexpectedQuestion };
    Type type = Message;
    QString text;
    int kind = -1;      // messages only
    QString caption;    // messages only
    bool answer = false;  // questions only
  };

  ScriptedPrompter();   // becomes the current prompter
  ~ScriptedPrompter() override;  // puts the previous one back
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  // Queues answers for the next questions, in order.
  void answer(bool yes);
  void answers(std::initializer_list<bool> yes);
  int pendingAnswers() const { return int(m_answers.size()); }

  const QList<Entry>& entries() const { return m_entries; }
  QStringList messages() const;      // texts of the messages, in order
  QList<int> messageKinds() const;   // their kinds
  QStringList questions() const;     // texts of all questions, expected or not
  QStringList unexpectedQuestions() const;
  QString lastMessage() const;       // empty when there was none
  void clear();                      // forgets the entries (not the queued answers)

  void message(const QString& text, int kind, const QString& caption) override;
  bool confirm(const QString& text) override;

 private:
  QList<Entry> m_entries;
  std::deque<bool> m_answers;
  Prompter* m_previous = nullptr;
};
