#pragma once
// Message boxes behind a seam: the program shows real modal boxes; tests
// install a recorder that answers at once and keeps the messages in order.

#include <QString>
#include <vector>

namespace platform {

inline constexpr int vbOKOnly = 0;
inline constexpr int vbInformation = 64;
inline constexpr int vbOK = 1;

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

// A recorder for tests: answers OK at once.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    RecordingMessageBoxes() { set_message_boxes(this); }
    ~RecordingMessageBoxes() override { set_message_boxes(nullptr); }
    int show(const Message& m) override
    {
        messages.push_back(m);
        return vbOK;
    }
    std::vector<Message> messages;
    std::vector<QString> prompts() const
    {
        std::vector<QString> p;
        for (const auto& m : messages) p.push_back(m.prompt);
        return p;
    }
};

}  // namespace platform
