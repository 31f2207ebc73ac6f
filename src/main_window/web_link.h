#pragma once
// The web link of the start-up and About windows: a label inside a frame,
// black at rest, blue and underlined under the pointer, red while the mouse
// button is held on it; a click opens its address. A polling timer turns it
// black again once the pointer has left the frame, and then stops.

#include "forms/controls.h"
#include "forms/items.h"

#include <QObject>
#include <QTimer>

// The program's web address. The program has no web page of its own yet, so
// the link shows and opens its help contents; put the page's address here
// once there is one.
inline const QString web_address = QStringLiteral("help:contents");

class WebLink final : public QObject {
public:
    WebLink(forms::PictureBox& frame, forms::Label& label, QTimer& timer);

    void Label_1_MouseMove();
    void Label_1_MouseDown();
    void Label_1_MouseUp();
    void Label_1_Click();
    void timer_3_Timer();

    // The label's look at rest.
    void set_black();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_look(forms::Color colour, bool underlined);
    forms::PictureBox& frame_;
    forms::Label& label_;
    QTimer& timer_;
};
