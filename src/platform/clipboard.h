#pragma once
// The system clipboard for pictures, behind a seam. Another program may hold
// the clipboard open for a while: each operation then fails and is tried
// again by the caller. Tests install a double that can be busy.

#include <QImage>
#include <optional>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Each returns false (nothing) while the clipboard cannot be opened.
    virtual bool clear() = 0;
    virtual bool set_picture(const QImage& picture) = 0;
    // The picture on the clipboard; a null image when it holds none.
    virtual std::optional<QImage> picture() = 0;
};

Clipboard& clipboard();
// Replaces the clipboard (nullptr restores the system's).
void set_clipboard(Clipboard* c);

}  // namespace platform
