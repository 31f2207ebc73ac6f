#pragma once
// A window's controls as a user finds them: kind, caption or text, tick,
// place in twips and whether each is shown, set against a table of what
// each should be, written out in the test. Every difference is reported.

#include "forms/controls.h"
#include "forms/items.h"

#include <QStringList>
#include <climits>
#include <functional>
#include <vector>

namespace test_support {

// A state the table leaves open (the value of a date bar, which is today's).
inline constexpr int any_state = INT_MIN;

struct Look {
    QString kind;
    // The caption or text; a scroll bar's range and steps as "min..max, small/large".
    QString caption;
    // A check box's value, an option button's 1 or 0, a scroll bar's value; -1 where there is none.
    int state = -1;
    float left = 0, top = 0, width = 0, height = 0;
    bool shown = true;
};

template <class C>
Look look_of(const C& c, const QString& kind, const QString& caption = {}, int state = -1)
{
    return {kind, caption, state, c.Left(), c.Top(), c.Width(), c.Height(), c.Visible()};
}

inline Look look(const forms::Button& b) { return look_of(b, QStringLiteral("button"), b.Caption()); }
inline Look look(const forms::CheckBox& c) { return look_of(c, QStringLiteral("check box"), c.Caption(), c.Value()); }
inline Look look(const forms::OptionButton& o)
{
    return look_of(o, QStringLiteral("option button"), o.text(), o.Value() ? 1 : 0);
}
inline Look look(const forms::TextBox& t)
{
    const bool centred = (t.alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter;
    return look_of(t, centred ? QStringLiteral("text box, centred") : QStringLiteral("text box"), t.Text());
}
inline Look look(const forms::Label& l)
{
    QString kind = QStringLiteral("label");
    if (l.Alignment() == forms::Label::RightJustify) kind += QStringLiteral(", right-aligned");
    if (l.Alignment() == forms::Label::Center) kind += QStringLiteral(", centred");
    return look_of(l, kind, l.Caption());
}
inline Look look(const forms::ListBox& l) { return look_of(l, QStringLiteral("list box")); }
inline Look look(const forms::Frame& f) { return look_of(f, QStringLiteral("frame"), f.Caption()); }
inline Look look(const forms::PictureBox& p) { return look_of(p, QStringLiteral("picture box")); }
inline Look look(const forms::ComboBox& c)
{
    return look_of(c, c.isEditable() ? QStringLiteral("combo box") : QStringLiteral("drop-down list"), c.Text());
}
inline Look look(const forms::ScrollBar& s)
{
    const QString kind = s.orientation() == Qt::Horizontal ? QStringLiteral("horizontal scroll bar")
                                                           : QStringLiteral("vertical scroll bar");
    return look_of(s, kind, QStringLiteral("%1..%2, %3/%4").arg(s.Min()).arg(s.Max()).arg(s.SmallChange()).arg(s.LargeChange()),
                   s.Value());
}

struct Designed {
    const char* control;
    Look seen;
    Look designed;
};

// One line for each difference between what is seen and what was designed; empty when none.
inline QString differences(const std::vector<Designed>& rows)
{
    QStringList out;
    for (const Designed& r : rows) {
        const Look& s = r.seen;
        const Look& d = r.designed;
        const auto differ = [&](const char* what, const QString& seen, const QString& designed) {
            if (seen != designed)
                out << QStringLiteral("%1: %2 \"%3\", designed \"%4\"").arg(QLatin1String(r.control), QLatin1String(what),
                                                                           seen, designed);
        };
        differ("kind", s.kind, d.kind);
        differ("caption", s.caption, d.caption);
        if (d.state != any_state) differ("state", QString::number(s.state), QString::number(d.state));
        const QString place = QStringLiteral("%1, %2, %3 x %4");
        differ("place", place.arg(s.left).arg(s.top).arg(s.width).arg(s.height),
               place.arg(d.left).arg(d.top).arg(d.width).arg(d.height));
        differ("shown", s.shown ? QStringLiteral("yes") : QStringLiteral("no"),
               d.shown ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    return out.join(QLatin1Char('\n'));
}

// A control's tooltip as the table gives it while tooltips are on.
struct Tip {
    const char* control;
    std::function<QString()> read;
    QString text;
};

template <class C>
Tip tip(const char* control, const C& c, const QString& text)
{
    return {control, [&c] { return c.ToolTipText(); }, text};
}

// One line for each tooltip that is not its text (tooltips on) or not empty (off).
inline QString tip_differences(const std::vector<Tip>& tips, bool on)
{
    QStringList out;
    for (const Tip& t : tips) {
        const QString seen = t.read(), wanted = on ? t.text : QString();
        if (seen != wanted)
            out << QStringLiteral("%1: \"%2\", wanted \"%3\"").arg(QLatin1String(t.control), seen, wanted);
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace test_support
