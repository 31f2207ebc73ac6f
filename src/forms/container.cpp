#include "forms/container.h"

#include "forms/items.h"
#include "forms/segment.h"
#include "forms/twips.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace forms {

namespace {
// Several times what the longest alignment lines of a search take.
constexpr int max_drawn_pieces = 512;

// The area a line from a to b paints with `margin` pixels of pen and
// smoothing around it, in bands of rows of one rect each: a steep line in
// bands of 16 rows, a flat one in bands that hold about 16 pixels of it. A
// slanted line's box would be most of the window; the bands follow it, a rect
// for every 16 pixels or so of its length, and already make a region as they
// stand, with no merging.
QRegion line_area(QPointF a, QPointF b, double margin)
{
    constexpr double piece = 16;
    const QPointF d = b - a;
    const double dx = std::abs(d.x()), dy = std::abs(d.y());
    const int band = dy >= dx ? static_cast<int>(piece) : std::max(1, static_cast<int>(piece * dy / dx));
    const double bottom = std::max(a.y(), b.y()) + margin;
    std::vector<QRect> rects;
    for (int y = static_cast<int>(std::floor(std::min(a.y(), b.y()) - margin)); y < bottom; y += band) {
        // The stretch of the line within the margin of these rows.
        double t0 = 0, t1 = 1;
        if (d.y() != 0) {
            const double u0 = (y - margin - a.y()) / d.y(), u1 = (y + band + margin - a.y()) / d.y();
            t0 = std::max(t0, std::min(u0, u1));
            t1 = std::min(t1, std::max(u0, u1));
            if (t0 > t1) continue;
        }
        const double x0 = a.x() + d.x() * t0, x1 = a.x() + d.x() * t1;
        const int left = static_cast<int>(std::floor(std::min(x0, x1) - margin));
        const int right = static_cast<int>(std::ceil(std::max(x0, x1) + margin));
        // The rows of a flat line's margin, all alike, are one rect.
        if (!rects.empty() && rects.back().left() == left && rects.back().right() == right - 1)
            rects.back().setBottom(y + band - 1);
        else
            rects.emplace_back(left, y, right - left, band);
    }
    QRegion area;
    area.setRects(rects.data(), static_cast<int>(rects.size()));
    return area;
}
// Far more than the lines of a search.
constexpr std::size_t max_kept_lines = 256;
}  // namespace

Container::Container(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Container::~Container() = default;

void Container::setBackColor(Color c)
{
    if (c == back_color_) return;
    back_color_ = c;
    update();
}

float Container::ScaleWidth() const { return static_cast<float>(to_twips(width() - 2 * inset_)); }
float Container::ScaleHeight() const { return static_cast<float>(to_twips(height() - 2 * inset_)); }

void Container::ensure_size(QImage& img)
{
    const QSize need(std::max(1, width()), std::max(1, height()));
    if (!img.isNull() && img.width() >= need.width() && img.height() >= need.height()) return;
    QImage grown(need.expandedTo(img.size()), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!img.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, img);
    }
    img = std::move(grown);
}

QImage& Container::layer(bool persistent)
{
    QImage& img = persistent ? persistent_ : transient_;
    ensure_size(img);
    return img;
}

void Container::setAutoRedraw(bool on) { auto_redraw_ = on; }

void Container::mark_drawn(const QRegion& area)
{
    drawn_area_ += area;
    // Each addition costs as much as the pieces already there: a trace of
    // thousands of dots keeps its box instead, which a clear repaints whole.
    if (drawn_area_.rectCount() > max_drawn_pieces) drawn_area_ = drawn_area_.boundingRect();
    update(area);
}

void Container::Cls()
{
    settle();
    if (drawn_area_.isEmpty()) {
        lines_.clear();
        lines_only_ = intact_ = true;
        return;
    }
    // A search clears and draws the same lines again several times a step
    // of the motion: the clear waits for what is drawn next, and the same
    // lines drawn again leave the surface as it is.
    if (lines_only_ && intact_ && !lines_.empty()) {
        pending_ = std::move(lines_);
        lines_.clear();
        matched_ = 0;
        drawn_ = false;
        if (!settle_posted_) {
            settle_posted_ = true;
            QCoreApplication::postEvent(this, new QEvent(settle_event()), Qt::HighEventPriority);
        }
        return;
    }
    clear_drawn();
}

// Only what was drawn is cleared and repainted.
void Container::clear_drawn()
{
    for (QImage* img : {&persistent_, &transient_}) {
        if (img->isNull()) continue;
        QPainter p(img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : drawn_area_) p.fillRect(r, Qt::transparent);
    }
    drawn_ = transient_drawn_ = false;
    update(drawn_area_);
    drawn_area_ = QRegion();
    lines_.clear();
    lines_only_ = intact_ = true;
}

// A clear that waits: done now, unless the lines drawn since are all the
// lines it would have cleared; the lines drawn since are drawn again.
void Container::settle()
{
    if (pending_.empty()) return;
    const bool same = matched_ == pending_.size();
    pending_.clear();
    if (same) return;
    const std::vector<DrawnLine> kept = std::move(lines_);
    clear_drawn();
    for (const DrawnLine& l : kept) draw_line(l);
}

QEvent::Type Container::settle_event()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void Container::PSet(float x, float y, Color c)
{
    const QPointF at(to_px(x), to_px(y));
    const double w = draw_width_;
    const QRectF dot = draw_width_ <= 1 ? QRectF(at.x() - 1, at.y() - 1, 3, 3) : QRectF(at.x() - w, at.y() - w, 2 * w, 2 * w);
    // A dot off the surface (a plot far out of scale) draws nothing.
    if (on_surface(dot).isEmpty()) return;
    settle();
    lines_only_ = false;
    QImage& img = layer(auto_redraw_);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, smooth_);
    p.translate(inset_, inset_);
    if (draw_width_ <= 1) {
        p.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), to_qcolor(c));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(to_qcolor(c));
        p.drawEllipse(at, w / 2, w / 2);
    }
    drawn_ = true;
    transient_drawn_ = transient_drawn_ || !auto_redraw_;
    mark_drawn(dot.translated(inset_, inset_).toAlignedRect());
}

void Container::Line(float x1, float y1, float x2, float y2, Color c)
{
    const DrawnLine line{x1, y1, x2, y2, c, draw_width_, smooth_, auto_redraw_};
    if (!pending_.empty()) {
        if (matched_ < pending_.size() && pending_[matched_] == line) {
            // Already on the surface.
            ++matched_;
            lines_.push_back(line);
            drawn_ = true;
            return;
        }
        settle();
    }
    draw_line(line);
}

void Container::draw_line(const DrawnLine& l)
{
    if (lines_only_) lines_.push_back(l);
    if (lines_.size() > max_kept_lines) {
        // A plot of many lines: not worth keeping.
        lines_only_ = false;
        lines_.clear();
    }
    QImage& img = layer(l.persistent);
    // Only the part that can show, caps and smoothing included, is drawn and
    // marked: a line to a far planet may run millions of pixels off the image.
    const double m = l.width + 1;
    const QRectF image(-inset_, -inset_, img.width(), img.height());
    const auto seen = clip_segment({to_px(l.x1), to_px(l.y1)}, {to_px(l.x2), to_px(l.y2)}, image.adjusted(-m, -m, m, m));
    if (!seen) return;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, l.smooth);
    p.translate(inset_, inset_);
    p.setPen(QPen(to_qcolor(l.color), l.width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(seen->first, seen->second);
    drawn_ = true;
    transient_drawn_ = transient_drawn_ || !l.persistent;
    const QPointF offset(inset_, inset_);
    mark_drawn(line_area(seen->first + offset, seen->second + offset, m));
}

void Container::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    settle();
    lines_only_ = false;
    QImage& img = layer(auto_redraw_);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(inset_, inset_);
    const QRectF at = to_px_rect(x, y, width, height);
    p.drawImage(at, picture);
    drawn_ = true;
    transient_drawn_ = transient_drawn_ || !auto_redraw_;
    if (const QRect shown = on_surface(at).toAlignedRect(); !shown.isEmpty())
        mark_drawn(shown.translated(inset_, inset_).adjusted(-1, -1, 1, 1));
}

void Container::add_item(Item* item) { items_.push_back(item); }

void Container::remove_item(Item* item) { std::erase(items_, item); }

void Container::raise_item(Item* item, bool to_top)
{
    std::erase(items_, item);
    if (to_top)
        items_.push_back(item);
    else
        items_.insert(items_.begin(), item);
}

namespace {

// The whole pixels an item covers: its painted area without the pixel of
// margin kept for antialiasing, rounded to the nearest pixel edges, so an
// item smaller than a pixel covers none.
QRect covered_pixels(const QRectF& bounds_px)
{
    const QRectF r = bounds_px.adjusted(1, 1, -1, -1);
    const int left = qRound(r.left()), top = qRound(r.top());
    return {left, top, qRound(r.right()) - left, qRound(r.bottom()) - top};
}

}  // namespace

QRectF Container::on_surface(const QRectF& inner_px) const
{
    for (const double v : {inner_px.x(), inner_px.y(), inner_px.width(), inner_px.height()})
        if (!std::isfinite(v)) return {};
    // Two pixels beyond the edge keep the whole pixels an item covers there.
    return inner_px & surface_px().adjusted(-2, -2, 2, 2);
}

void Container::item_changed(const QRectF& before_px, const QRectF& after_px)
{
    const QRectF before = on_surface(before_px), after = on_surface(after_px);
    QRect dirty = before.united(after).translated(inset_, inset_).toAlignedRect();
    if (dirty.isEmpty()) return;
    // Non-persistent drawing under a moved item is lost, as on a screen; a
    // disc below a pixel (the spirograph's) takes no dot with it.
    if (transient_drawn_ && !transient_.isNull()) {
        settle();
        QPainter p(&transient_);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRectF& r : {before, after})
            if (const QRect c = covered_pixels(r); !c.isEmpty()) {
                p.fillRect(c.translated(inset_, inset_), Qt::transparent);
                intact_ = false;  // the same lines drawn again would show more
            }
    }
    update(dirty);
}

Item* Container::item_at(const QPointF& px) const
{
    const QPointF inner = px - QPointF(inset_, inset_);
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->Visible() && (*it)->hit(inner)) return *it;
    return nullptr;
}

bool Container::event(QEvent* e)
{
    if (e->type() == settle_event()) {
        settle_posted_ = false;
        settle();
        return true;
    }
    // A windowless item has no window to carry its tooltip: the container
    // shows the tooltip of the topmost item under the pointer that has one
    // (shapes such as the orbits lie over much of a window and have none).
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const QPointF inner = QPointF(help->pos()) - QPointF(inset_, inset_);
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            const Item* item = *it;
            if (item->ToolTipText().isEmpty() || !item->Visible() || !item->hit(inner)) continue;
            const QRect area = item->paint_bounds().toAlignedRect().translated(inset_, inset_);
            QToolTip::showText(help->globalPos(), item->ToolTipText(), this, area);
            return true;
        }
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
            e->ignore();
            return true;
        }
    }
    return QWidget::event(e);
}

void Container::paintEvent(QPaintEvent* e)
{
    // The dirty areas themselves, not their bounding box: bodies far apart
    // would otherwise repaint everything between them, and large fills and
    // copies are split over threads at a cost far above the work.
    settle();
    const QRegion& dirty = e->region();
    QPainter p(this);
    p.setClipRegion(dirty);
    const QColor back = to_qcolor(back_color_);
    for (const QRect& r : dirty) p.fillRect(r, back);
    painting_ = dirty.translated(-inset_, -inset_);
    paint_decoration(p);
    if (!persistent_.isNull())
        for (const QRect& r : dirty) p.drawImage(r, persistent_, r);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(inset_, inset_);
    for (const Item* item : items_) {
        if (!item->Visible() || !painting_.intersects(on_surface(item->paint_bounds()).toAlignedRect())) continue;
        p.save();
        item->paint(p);
        p.restore();
    }
    painting_ = QRegion();
    p.resetTransform();
    if (transient_drawn_ && !transient_.isNull())
        for (const QRect& r : dirty) p.drawImage(r, transient_, r);
}

void Container::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A repaint of the whole area loses what was drawn without persistence.
    if (transient_drawn_ && !transient_.isNull()) {
        settle();
        transient_.fill(Qt::transparent);
        transient_drawn_ = false;
        intact_ = false;
    }
}

void Container::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (Item* item = item_at(e->position()); item && item->DblClick) {
        item->DblClick();
        return;
    }
    QWidget::mouseDoubleClickEvent(e);
}

void Container::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        if (Item* item = item_at(e->position()); item && item->Click) {
            item->Click();
            return;
        }
        if (Click && rect().contains(e->position().toPoint())) {
            Click();
            return;
        }
    }
    QWidget::mouseReleaseEvent(e);
}

}  // namespace forms
