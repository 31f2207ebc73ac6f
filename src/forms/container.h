#pragma once
// A widget that holds windowless items and offers a drawing surface: the
// client area of a window, a frame or a picture box.

#include "forms/color.h"

#include <QEvent>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

namespace forms {

class Item;

class Container : public QWidget {
public:
    explicit Container(QWidget* parent = nullptr);
    ~Container() override;

    Color BackColor() const { return back_color_; }
    void setBackColor(Color c);
    Color ForeColor() const { return fore_color_; }
    void setForeColor(Color c) { fore_color_ = c; }

    // Inner size in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    // Drawing surface. With persistent drawing on, what is drawn is kept and
    // shown again after the area is uncovered; with it off, it shows until
    // the next repaint of the area (a move of an item over it, a resize).
    bool AutoRedraw() const { return auto_redraw_; }
    void setAutoRedraw(bool on);
    int DrawWidth() const { return draw_width_; }
    void setDrawWidth(int px) { draw_width_ = px < 1 ? 1 : px; }
    // Smoothed (antialiased) lines and dots, the default; off, they are
    // whole pixels, as a plot of many thin traces wants.
    bool SmoothDrawing() const { return smooth_; }
    void setSmoothDrawing(bool on) { smooth_ = on; }
    void Cls();
    void PSet(float x, float y, Color c);
    void Line(float x1, float y1, float x2, float y2, Color c);
    void PaintPicture(const QImage& picture, float x, float y, float width, float height);
    // True when anything has been drawn since the last clear.
    bool has_drawing() const { return drawn_; }

    // Items (called by Item).
    void add_item(Item* item);
    void remove_item(Item* item);
    void raise_item(Item* item, bool to_top);
    void item_changed(const QRectF& before_px, const QRectF& after_px);
    const std::vector<Item*>& items() const { return items_; }

    // Offset of the inner area from the widget's edge, in pixels (a border).
    int inset_px() const { return inset_; }
    // The whole area in inner pixels: what can show of items and drawing.
    QRectF surface_px() const { return QRectF(-inset_, -inset_, width(), height()); }
    // While it paints: the area being repainted, in inner pixels.
    const QRegion& painting_region() const { return painting_; }

    // A click on the area, or on an item that has no Click of its own.
    std::function<void()> Click;

protected:
    void set_inset(int px) { inset_ = px; }
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Painted below everything else (a frame's border and caption).
    virtual void paint_decoration(QPainter&) {}

private:
    QImage& layer(bool persistent);
    Item* item_at(const QPointF& px) const;
    void ensure_size(QImage& img);
    // What of an item's area (inner pixels) lies on the surface, or a little
    // beyond its edge: nothing when it is not a finite area.
    QRectF on_surface(const QRectF& inner_px) const;

    std::vector<Item*> items_;
    Color back_color_ = sys_button_face;
    Color fore_color_ = rgb(0, 0, 0);
    bool auto_redraw_ = false;
    int draw_width_ = 1;
    bool smooth_ = true;
    int inset_ = 0;
    // Marks an area drawn on, widget pixels: what the next clear repaints.
    void mark_drawn(const QRegion& area);

    // A line as drawn, with the settings it was drawn with.
    struct DrawnLine {
        float x1, y1, x2, y2;
        Color color;
        int width;
        bool smooth, persistent;
        bool operator==(const DrawnLine&) const = default;
    };
    void draw_line(const DrawnLine& l);
    void clear_drawn();
    void settle();
    static QEvent::Type settle_event();
    // The lines drawn since the last clear, while nothing else was drawn
    // (lines_only_) and nothing erased any of them (intact_).
    std::vector<DrawnLine> lines_;
    bool lines_only_ = true;
    bool intact_ = true;
    // A clear not done yet: the lines it would clear, and how many of them
    // have been drawn again since, in order.
    std::vector<DrawnLine> pending_;
    std::size_t matched_ = 0;
    bool settle_posted_ = false;

    QRegion drawn_area_;  // everything drawn since the last clear
    QImage persistent_;  // kept drawing
    QImage transient_;   // drawing shown until the next repaint of its area
    bool drawn_ = false;
    bool transient_drawn_ = false;
    QRegion painting_;
};

}  // namespace forms
