#pragma once
// One click is one click. A press on a control first moves the focus, and the
// box that loses it runs its focus-loss handler, which may run pending
// events (a layout does). The user's input that arrives meanwhile for that
// window, above all the release of that same press, waits and follows the
// press in its order: the handler first, then the click, once. After the
// handler, even one that showed a message box, the focus goes where the user
// moved it.

#include <QtCore/qnamespace.h>
#include <functional>

class QWidget;

namespace forms::detail {

// Installs the application-wide keeper of the input order (once).
void install_input_order();

// Runs a control's focus-loss handler for a focus change of `reason`.
void run_focus_loss(QWidget& control, Qt::FocusReason reason, const std::function<void()>& handler);
// Runs a control's got-focus handler; input waits as for a focus-loss handler.
void run_focus_gain(const std::function<void()>& handler);

}  // namespace forms::detail
