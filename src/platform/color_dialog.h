#pragma once
// The system's colour dialog behind a seam: the program shows the real modal
// dialog; tests install a recorder that answers at once.

#include "forms/color.h"

#include <deque>
#include <optional>
#include <vector>

namespace platform {

class ColorDialogs {
public:
    virtual ~ColorDialogs() = default;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<forms::Color> choose(forms::Color start) = 0;
};

// Replaces the dialog (nullptr restores the real one).
void set_color_dialogs(ColorDialogs* dialogs);

// The colour page of a window's common dialog: it keeps its colour between
// showings, and a cancelled showing leaves the colour it started from.
class CommonDialog {
public:
    forms::Color Color = 0;
    void ShowColor();
};

// A recorder for tests: notes the colour each showing starts from and gives
// the queued answers in turn (nothing queued: the user cancels).
class RecordingColorDialogs final : public ColorDialogs {
public:
    RecordingColorDialogs() { set_color_dialogs(this); }
    ~RecordingColorDialogs() override { set_color_dialogs(nullptr); }
    RecordingColorDialogs(const RecordingColorDialogs&) = delete;
    RecordingColorDialogs& operator=(const RecordingColorDialogs&) = delete;

    std::optional<forms::Color> choose(forms::Color start) override
    {
        opened_on.push_back(start);
        if (answers.empty()) return std::nullopt;
        const std::optional<forms::Color> a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<forms::Color>> answers;
    std::vector<forms::Color> opened_on;
};

}  // namespace platform
