/*
 * Keeps every message and question in one ordered entry list that the query methods filter by
 * type, and answers questions from a first-in-first-out queue. Construction installs this object
 * as the prompter and destruction restores the one it replaced, so nested instances must be
 * destroyed in reverse order of creation.
 */
#include "ui/common/ScriptedPrompter.h"

#include <QDebug>

ScriptedPrompter::ScriptedPrompter() { m_previous = setPrompter(this); }

ScriptedPrompter::~ScriptedPrompter() { setPrompter(m_previous); }

void ScriptedPrompter::answer(bool yes) { m_answers.push_back(yes); }

void ScriptedPrompter::answers(std::initializer_list<bool> yes) {
  m_answers.insert(m_answers.end(), yes.begin(), yes.end());
}

QStringList ScriptedPrompter::messages() const {
  QStringList out;
  for (const Entry& e : m_entries)
    if (e.type == Entry::Message) out << e.text;
  return out;
}

QList<int> ScriptedPrompter::messageKinds() const {
  QList<int> out;
  for (const Entry& e : m_entries)
    if (e.type == Entry::Message) out << e.kind;
  return out;
}

QStringList ScriptedPrompter::questions() const {
  QStringList out;
  // Expected and unexpected questions both count, since only messages are left out.
  for (const Entry& e : m_entries)
    if (e.type != Entry::Message) out << e.text;
  return out;
}

QStringList ScriptedPrompter::unexpectedQuestions() const {
  QStringList out;
  for (const Entry& e : m_entries)
    if (e.type == Entry::UnexpectedQuestion) out << e.text;
  return out;
}

QString ScriptedPrompter::lastMessage() const {
  // Walks backwards so the newest message is found without scanning the whole list.
  for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
    if (it->type == Entry::Message) return it->text;
  return QString();
}

void ScriptedPrompter::clear() { m_entries.clear(); }

void ScriptedPrompter::message(const QString& text, int kind, const QString& caption) {
  Entry e;
  e.type = Entry::Message;
  e.text = text;
  e.kind = kind;
  e.caption = caption;
  m_entries << e;
}

bool ScriptedPrompter::confirm(const QString& text) {
  Entry e;
  e.text = text;
  // Answers are consumed from the front: after answers({true, false}) the first question gets yes
  // and the second gets no.
  if (m_answers.empty()) {
    qWarning().noquote() << "ScriptedPrompter: unexpected question:" << text;
    e.type = Entry::UnexpectedQuestion;
    e.answer = false;
  } else {
    e.type = Entry::Question;
    e.answer = m_answers.front();
    m_answers.pop_front();
  }
  m_entries << e;
  return e.answer;
}
