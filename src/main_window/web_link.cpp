/*
 * Makes a label inside a frame behave as a link, with the label's colour serving as the state:
 * black at rest, blue and underlined under the pointer, red while pressed, and blue again on
 * release. The frame's mouse events are filtered, and those over the visible label call the move,
 * press and release handlers, each of which acts only from the colour before it. Hovering starts a
 * 100 ms timer that polls the cursor and turns the label black and stops once the cursor is
 * outside the frame. A click opens the label's caption through the platform shell.
 */
#include "main_window/web_link.h"

#include "forms/app.h"
#include "platform/shell.h"

#include <QCursor>
#include <QMouseEvent>
#include <cmath>

namespace {
const forms::Color black = forms::rgb(0, 0, 0), blue = forms::rgb(0, 0, 255), red = forms::rgb(255, 0, 0);
}  // namespace

WebLink::WebLink(forms::PictureBox& frame, forms::Label& label, QTimer& timer)
    : frame_(frame), label_(label), timer_(timer)
{
    QFont font = forms::sans_serif(8);
    font.setBold(true);
    label_.setFont(font);
    label_.setAlignment(forms::Label::Center);
    label_.setForeColor(black);
    // The click comes from the label itself, while moves and presses are caught on the frame by
    // the filter.
    label_.Click = [this] { Label_1_Click(); };
    // The frame passes the pointer's moves and the button's presses on the label to us.
    frame_.setMouseTracking(true);
    frame_.installEventFilter(this);
    // The timer stays stopped until the first hover starts it.
    timer_.stop();
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { timer_3_Timer(); });
}

bool WebLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &frame_) {
        const auto on_label = [this](QEvent* e) {
            // Frame positions are shifted by the frame's inset so they match the label's own
            // coordinates for the hit test.
            return label_.Visible() && label_.hit(static_cast<QMouseEvent*>(e)->position() - QPointF(frame_.inset_px(), frame_.inset_px()));
        };
        switch (event->type()) {
        case QEvent::MouseMove:
            if (on_label(event)) Label_1_MouseMove();
            break;
        case QEvent::MouseButtonPress:
            if (on_label(event)) Label_1_MouseDown();
            break;
        case QEvent::MouseButtonRelease:
            // Before the frame turns the release into the label's click.
            if (on_label(event)) Label_1_MouseUp();
            break;
        default:
            break;
        }
    }
    // No event is consumed, so the frame still handles every event it filters.
    return QObject::eventFilter(watched, event);
}

void WebLink::set_look(forms::Color colour, bool underlined)
{
    label_.setForeColor(colour);
    QFont font = label_.font();
    // setFont runs only when the underline actually changes.
    if (font.underline() != underlined) {
        font.setUnderline(underlined);
        label_.setFont(font);
    }
}

void WebLink::set_black() { set_look(black, false); }

void WebLink::Label_1_MouseMove()
{
    // Only a black label reacts, so moves while blue or red neither restart the timer nor undo the
    // pressed red.
    if (label_.ForeColor() != black) return;
    set_look(blue, true);
    timer_.setInterval(100);
    timer_.start();
}

void WebLink::timer_3_Timer()
{
    // The cursor is converted to twips to compare with the frame's size; 10 pixels at 15 twips per
    // pixel is 150.
    const QPoint p = frame_.mapFromGlobal(QCursor::pos()) - QPoint(frame_.inset_px(), frame_.inset_px());
    const double x = std::round(p.x() * static_cast<double>(forms::Screen::TwipsPerPixelX));
    const double y = std::round(p.y() * static_cast<double>(forms::Screen::TwipsPerPixelY));
    // The right and bottom edges still count as inside.
    if (x < 0 || y < 0 || x > frame_.Width() || y > frame_.Height()) {
        set_black();
        timer_.stop();
    }
}

void WebLink::Label_1_MouseDown()
{
    // A press counts only after hovering has turned the label blue.
    if (label_.ForeColor() != blue) return;
    label_.setForeColor(red);
    // The repaint shows the new colour at once.
    frame_.repaint();
}

void WebLink::Label_1_MouseUp()
{
    if (label_.ForeColor() != red) return;
    label_.setForeColor(blue);
    frame_.repaint();
}

void WebLink::Label_1_Click() { platform::shell_open(label_.Caption()); }
