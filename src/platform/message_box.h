#pragma once
// Message boxes behind a seam: the program shows real modal boxes; tests
// install a recorder that answers at once and keeps the messages in order.

#include <QString>
#include <vector>

namespace platform {

inline constexpr int vbOKOnly = 0;
inline constexpr int vbInformation = 64;
inline constexpr int vbYesNo = 4;
inline constexpr int vbQuestion = 32;
// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

struct Message {
    QString prompt;
    QString title;
    int buttons = vbOKOnly;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const Message& m) = 0;
};

// Shows a message; the title defaults to the application's title.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

// Replaces the message boxes (nullptr restores the real ones).
void set_message_boxes(MessageBoxes* boxes);

// A recorder for tests: answers at once, a question with the next of
// `answers` (No when none is left, so that nothing a test did not ask for
// goes ahead), any other box with OK.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    RecordingMessageBoxes() { set_message_boxes(this); }
    ~RecordingMessageBoxes() override { set_message_boxes(nullptr); }
    int show(const Message& m) override
    {
        messages.push_back(m);
        if ((m.buttons & 7) != vbYesNo) return vbOK;
        if (answers.empty()) return vbNo;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    std::vector<Message> messages;
    std::vector<int> answers;
    std::vector<QString> prompts() const
    {
        std::vector<QString> p;
        for (const auto& m : messages) p.push_back(m.prompt);
        return p;
    }
};

}  // namespace platform
