#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// Every message of the program is a box with one OK button. Code that shows messages goes
// through this interface: the desktop program shows modal boxes, the command-line tool and the
// tests collect the texts in order.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& text) = 0;
};

// Collects the texts in the order they were shown.
class MessageLog final : public MessageSink {
public:
    void show(const QString& text) override { m_texts.append(text); }
    const QStringList& texts() const { return m_texts; }
    void clear() { m_texts.clear(); }

private:
    QStringList m_texts;
};

// The sink the screens use. Until one is installed, and after nullptr is installed, messages
// are collected in a default log.
MessageSink& messages();
void setMessageSink(MessageSink* sink);

// Shows a message through the current sink.
void showMessage(const QString& text);

// The message of a box whose text Calculate cannot read as a number, naming the box (in lower
// case, as "evaporating temperature") and quoting its text; a long text is cut to its first 40
// characters with its length: The evaporating temperature "abc" is not a number.
QString notANumberMessage(const QString& box, const QString& text);

}  // namespace tav
