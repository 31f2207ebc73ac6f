#pragma once
// Line segments cut to the area they can show in: a line of a drawing may
// run millions of pixels past its window, and painting or marking it whole
// would cost as much as its length (or overflow the integer pixels).

#include <QPointF>
#include <QRectF>
#include <cmath>
#include <optional>
#include <utility>

namespace forms {

using Segment = std::pair<QPointF, QPointF>;

// The part of the segment from `a` to `b` inside `box`; nothing when it
// misses the box or an end is not a finite number. A segment inside the box
// comes back with the very same ends; a cut end lies on the box's edge
// exactly, however far the segment reached.
inline std::optional<Segment> clip_segment(QPointF a, QPointF b, const QRectF& box)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return std::nullopt;
    const QPointF d = b - a;
    enum Edge { none, left, right, top, bottom };
    double t0 = 0, t1 = 1;
    Edge e0 = none, e1 = none;
    // Keeps the part where p * t <= q, which the edge bounds.
    const auto keep = [&](double p, double q, Edge edge) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t, e0 = edge;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t, e1 = edge;
        }
        return true;
    };
    if (!keep(-d.x(), a.x() - box.left(), left) || !keep(d.x(), box.right() - a.x(), right) ||
        !keep(-d.y(), a.y() - box.top(), top) || !keep(d.y(), box.bottom() - a.y(), bottom))
        return std::nullopt;
    const auto end = [&](double t, Edge edge, QPointF kept) {
        if (edge == none) return kept;
        QPointF p = a + d * t;
        if (edge == left || edge == right) p.setX(edge == left ? box.left() : box.right());
        else p.setY(edge == top ? box.top() : box.bottom());
        return p;
    };
    return Segment{end(t0, e0, a), end(t1, e1, b)};
}

}  // namespace forms
