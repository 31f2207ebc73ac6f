/*
 * Implements windowless items that paint themselves on a Container and report to it which areas
 * need repainting when they change. Every setter that alters what is painted wraps its change in
 * about_to_change and changed; together they record the painted bounds before and after the change
 * and hand both to the container. Shapes draw rectangles, ellipses and rounded figures. Large
 * shapes are copied from a cached image, and repaint areas that an unfilled oval's outline misses
 * are skipped. Lines clip themselves to the container's surface, labels can fit themselves to
 * their caption, and images can size themselves to their picture.
 */
#include "forms/items.h"

#include "forms/container.h"
#include "forms/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace forms {

// The item registers with its container here and removes itself in the destructor, which
// dereferences the container, so the container must outlive the item.
Item::Item(Container& parent) : parent_(&parent) { parent_->add_item(this); }

Item::~Item() { parent_->remove_item(this); }

void Item::about_to_change()
{
    // Calls nest, and only the outermost records the old bounds. A hidden item records an empty
    // rectangle, so showing it repaints only its new area.
    if (change_depth_++ == 0) before_ = visible_ ? paint_bounds() : QRectF();
}

void Item::changed()
{
    // Only when the depth returns to zero are the old and new bounds reported. Moving a visible
    // item therefore repaints both where it was and where it now is.
    if (--change_depth_ == 0) parent_->item_changed(before_, visible_ ? paint_bounds() : QRectF());
}

void Item::setLeft(float v)
{
    // An unchanged value returns before any notification, so it asks for no repaint.
    if (v == left_) return;
    about_to_change();
    left_ = v;
    changed();
}

void Item::setTop(float v)
{
    if (v == top_) return;
    about_to_change();
    top_ = v;
    changed();
}

void Item::setWidth(float v)
{
    if (v == width_) return;
    about_to_change();
    width_ = v;
    changed();
}

void Item::setHeight(float v)
{
    if (v == height_) return;
    about_to_change();
    height_ = v;
    changed();
}

void Item::Move(float left, float top, float width, float height)
{
    // A placement run again on the same day moves nothing: nothing to repaint.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // All four values change within one notification, so the container gets a single pair of
    // bounds.
    about_to_change();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Item::setVisible(bool v)
{
    if (v == visible_) return;
    about_to_change();
    visible_ = v;
    changed();
}

void Item::ZOrder(int position)
{
    // Only 0 raises the item; any other value lowers it. The notification that follows reports the
    // same bounds twice, which repaints the item's area in its new stacking.
    parent_->raise_item(this, position == 0);
    about_to_change();
    changed();
}

QRectF Item::paint_bounds() const
{
    // One pixel of margin covers antialiased edges and pen widths.
    return to_px_rect(left_, top_, width_, height_).adjusted(-1, -1, 1, 1);
}

bool Item::hit(const QPointF& px) const
{
    // The test uses the plain figure box, without the painting margin, and a hidden item is never
    // hit.
    return visible_ && to_px_rect(left_, top_, width_, height_).contains(px);
}

// ---- Shape

Shape::Shape(Container& parent, Kind kind) : Item(parent), kind_(kind) {}

// Returns from the enclosing setter when the value is unchanged, so it fits only void member
// functions that may call about_to_change and changed.
#define FORMS_SET(member, value)                                                                   \
    do {                                                                                           \
        if ((member) == (value)) return;                                                           \
        about_to_change();                                                                         \
        (member) = (value);                                                                        \
        changed();                                                                                 \
    } while (false)

void Shape::setShape(Kind k) { FORMS_SET(kind_, k); }
void Shape::setFillColor(Color c) { FORMS_SET(fill_color_, c); }
void Shape::setFillStyle(int s) { FORMS_SET(fill_style_, s); }
void Shape::setBorderColor(Color c) { FORMS_SET(border_color_, c); }
void Shape::setBorderStyle(int s) { FORMS_SET(border_style_, s); }
void Shape::setBorderWidth(int px) { FORMS_SET(border_width_, px); }

QRectF Shape::figure_px() const
{
    QRectF r = to_px_rect(left_, top_, width_, height_);
    // These kinds use the largest square centred in the box. For example, a 100×60 px box gives a
    // 60×60 square starting 20 px in from the left.
    if (kind_ == Circle || kind_ == Square || kind_ == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r;
}

void Shape::paint(QPainter& p) const
{
    // Small shapes cost less to draw than to copy; very large ones would
    // take too much memory.
    constexpr double min_cached_area = 48 * 48;
    constexpr double max_cached_area = 640 * 640;
    const QRect box = paint_bounds().toAlignedRect();
    const QRegion& repainted = container().painting_region();
    const double area = static_cast<double>(box.width()) * box.height();
    // Outside the cached range, any old image is dropped and the shape is drawn directly, unless
    // every repaint rectangle misses its outline. An empty region counts as a full repaint. For
    // example, a 40×40 box (1600) is below 48×48 (2304).
    if (area < min_cached_area || area > max_cached_area) {
        cache_ = QImage();
        bool touched = repainted.isEmpty();
        for (const QRect& r : repainted) touched = touched || !outline_misses(r);
        if (touched) draw(p);
        return;
    }
    // The key holds everything draw uses, including the figure's pixel position, so a move by a
    // fraction of a pixel also redraws the image.
    const CacheKey key{figure_px(), kind_, fill_color_, border_color_, fill_style_, border_style_, border_width_};
    if (cache_.isNull() || cache_key_ != key) {
        // Drawn at the same fraction of a pixel as it would be on the surface.
        cache_ = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        cache_.fill(Qt::transparent);
        QPainter ip(&cache_);
        ip.setRenderHints(p.renderHints());
        // Moves the box's top-left corner to the image's origin, so draw can use surface
        // coordinates unchanged.
        ip.translate(-box.topLeft());
        draw(ip);
        cache_key_ = key;
    }
    // Only the parts being repainted: a copy of the whole image is split
    // over threads, which costs more than the copy.
    if (repainted.isEmpty()) {
        p.drawImage(box.topLeft(), cache_);
        return;
    }
    for (const QRect& r : repainted) {
        if (outline_misses(r)) continue;
        const QRect part = r & box;
        // The source rectangle is the same area shifted by the box's origin, because the image
        // starts at the box's corner.
        if (!part.isEmpty()) p.drawImage(part.topLeft(), cache_, part.translated(-box.topLeft()));
    }
}

// An unfilled oval paints only its outline: an area wholly inside it or
// wholly outside it needs nothing of it.
bool Shape::outline_misses(const QRect& r) const
{
    // Filled shapes and all kinds other than ovals and circles paint their whole area, so no
    // rectangle can be skipped.
    if (fill_style_ == 0 || (kind_ != Oval && kind_ != Circle)) return false;
    const QRectF f = figure_px();
    const QPointF c = f.center();
    // Two pixels either way cover the pen and the antialiased edge.
    const double margin = border_width_ + 2.0;
    // The outer ellipse is widened by the margin and the inner one narrowed. For example, a 100 px
    // circle with a 1 px border has margin 3, an outer semi-axis of 53 and an inner one of 47.
    const double ao = f.width() / 2 + margin, bo = f.height() / 2 + margin;
    const double ai = f.width() / 2 - margin, bi = f.height() / 2 - margin;
    // Outside: the point of the area nearest the centre, in the ellipse's own scale.
    const double nx = std::clamp(c.x(), double(r.left()), double(r.right() + 1)) - c.x();
    const double ny = std::clamp(c.y(), double(r.top()), double(r.bottom() + 1)) - c.y();
    if ((nx * nx) / (ao * ao) + (ny * ny) / (bo * bo) > 1) return true;
    // A thick border or a small figure leaves no inner ellipse, so only the outside test applies.
    if (ai <= 0 || bi <= 0) return false;
    // Inside: every corner inside the inner ellipse (an ellipse is convex).
    for (const double x : {double(r.left()), double(r.right() + 1)})
        for (const double y : {double(r.top()), double(r.bottom() + 1)}) {
            const double dx = x - c.x(), dy = y - c.y();
            if ((dx * dx) / (ai * ai) + (dy * dy) / (bi * bi) >= 1) return false;
        }
    return true;
}

void Shape::draw(QPainter& p) const
{
    QRectF r = figure_px();
    // A solid shape with a border of its own colour is its filled outline:
    // filling alone skips the stroker, which costs most of a small disc.
    if (fill_style_ == 0 && (border_style_ == 0 || border_color_ == fill_color_) &&
        (kind_ == Oval || kind_ == Circle)) {
        p.setPen(Qt::NoPen);
        p.setBrush(to_qcolor(fill_color_));
        p.drawEllipse(r);
        return;
    }
    // Without a border the pen width is zero, so the box is not shrunk.
    const bool border = border_style_ != 0;
    const double pen = border ? border_width_ : 0;
    // The border lies inside the shape's box.
    r.adjust(pen / 2, pen / 2, -pen / 2, -pen / 2);
    // A pen wider than the box would give a negative size, so the size is held at zero.
    if (r.width() < 0) r.setWidth(0);
    if (r.height() < 0) r.setHeight(0);
    p.setPen(border ? QPen(to_qcolor(border_color_), pen) : QPen(Qt::NoPen));
    p.setBrush(fill_style_ == 0 ? QBrush(to_qcolor(fill_color_)) : QBrush(Qt::NoBrush));
    switch (kind_) {
    case Oval:
    case Circle: p.drawEllipse(r); break;
    case RoundedRectangle:
    // With RelativeSize the radii are percentages of half the side, so a 200 px wide rectangle
    // gets 25 px corners.
    case RoundedSquare: p.drawRoundedRect(r, 25, 25, Qt::RelativeSize); break;
    default: p.drawRect(r); break;
    }
}

// ---- Line

Line::Line(Container& parent) : Item(parent) {}

void Line::setPoints(float x1, float y1, float x2, float y2)
{
    // Unlike the other setters, this always notifies, even when the points are the same. The box
    // spans both ends; for example, (100,50)-(20,80) gives left 20, top 50, width 80 and height
    // 30.
    about_to_change();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    left_ = std::min(x1, x2);
    top_ = std::min(y1, y2);
    width_ = std::abs(x2 - x1);
    height_ = std::abs(y2 - y1);
    changed();
}

void Line::setBorderColor(Color c) { FORMS_SET(color_, c); }
void Line::setBorderWidth(int px) { FORMS_SET(width_px_, px); }

std::optional<Segment> Line::shown_part() const
{
    // The surface is widened by the pen width plus one pixel, so a clip at its edge does not cut
    // off the line's cap.
    const double m = width_px_ + 1;
    return clip_segment({to_px(x1_), to_px(y1_)}, {to_px(x2_), to_px(y2_)},
                        container().surface_px().adjusted(-m, -m, m, m));
}

QRectF Line::paint_bounds() const
{
    // Bounds come from the clipped segment, not the stored box, so a line with a far end does not
    // ask for a huge repaint. When no part is shown, the bounds are empty.
    const auto shown = shown_part();
    if (!shown) return {};
    const double m = width_px_ + 1;
    return QRectF(shown->first, shown->second).normalized().adjusted(-m, -m, m, m);
}

void Line::paint(QPainter& p) const
{
    if (const auto shown = shown_part()) {
        p.setPen(QPen(to_qcolor(color_), width_px_));
        p.drawLine(shown->first, shown->second);
    }
}

// ---- Label

Label::Label(Container& parent, const QString& caption) : Item(parent), caption_(caption), font_(sans_serif())
{
}

void Label::fit()
{
    // The size is set directly because callers already hold a notification open. For example, an
    // advance of 37.2 px rounds up to 38, plus 2 px, before it is converted to twips.
    if (!auto_size_) return;
    const QFontMetricsF fm(font_);
    width_ = static_cast<float>(to_twips(std::ceil(fm.horizontalAdvance(caption_)) + 2));
    height_ = static_cast<float>(to_twips(std::ceil(fm.height())));
}

void Label::setCaption(const QString& c)
{
    if (c == caption_) return;
    about_to_change();
    caption_ = c;
    fit();
    changed();
}

void Label::setForeColor(Color c) { FORMS_SET(fore_, c); }
void Label::setBackColor(Color c) { FORMS_SET(back_, c); }
void Label::setBackStyle(int s) { FORMS_SET(back_style_, s); }
void Label::setAlignment(Align a) { FORMS_SET(align_, a); }

void Label::setAutoSize(bool on)
{
    // Always notifies. Turning auto-size off keeps the size last fitted.
    about_to_change();
    auto_size_ = on;
    fit();
    changed();
}

void Label::setFont(const QFont& f)
{
    about_to_change();
    font_ = f;
    fit();
    changed();
}

void Label::paint(QPainter& p) const
{
    const QRectF r = to_px_rect(left_, top_, width_, height_);
    if (back_style_ != 0) p.fillRect(r, to_qcolor(back_));
    p.setPen(to_qcolor(fore_));
    p.setFont(font_);
    // Only the one-line, left-justified case uses the cached static text. Every other case wraps
    // words within the box with the same 1 px left inset.
    if (auto_size_ && align_ == LeftJustify) {
        // One line that fits: its laid-out glyphs are kept between repaints.
        if (static_text_.text() != caption_) {
            static_text_.setText(caption_);
            static_text_.setTextFormat(Qt::PlainText);
            static_text_.setPerformanceHint(QStaticText::AggressiveCaching);
        }
        p.drawStaticText(r.topLeft() + QPointF(1, 0), static_text_);
        return;
    }
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    flags |= align_ == RightJustify ? Qt::AlignRight : align_ == Center ? Qt::AlignHCenter : Qt::AlignLeft;
    p.drawText(r.adjusted(1, 0, 0, 0), flags, caption_);
}

// ---- Image

Image::Image(Container& parent) : Item(parent) {}

void Image::setPicture(const QImage& picture)
{
    about_to_change();
    picture_ = picture;
    // A stretched item, or a null picture, keeps its box. Otherwise the box takes the picture's
    // pixel size in twips. paint always scales the picture into the box either way.
    if (!stretch_ && !picture_.isNull()) {
        width_ = static_cast<float>(to_twips(picture_.width()));
        height_ = static_cast<float>(to_twips(picture_.height()));
    }
    changed();
}

void Image::setStretch(bool on) { FORMS_SET(stretch_, on); }

void Image::paint(QPainter& p) const
{
    if (picture_.isNull()) return;
    p.drawImage(to_px_rect(left_, top_, width_, height_), picture_);
}

#undef FORMS_SET

}  // namespace forms
