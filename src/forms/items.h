#pragma once
// Windowless items: shapes, lines, labels and images that have no window of
// their own. Their container keeps them in z-order and paints them above its
// drawn graphics and below its child widgets.

#include "forms/color.h"
#include "forms/fonts.h"
#include "forms/segment.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <functional>

class QPainter;

namespace forms {

class Container;

class Item {
public:
    explicit Item(Container& parent);
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visible_; }
    void setVisible(bool v);

    // Brings the item to the top (0) or the bottom (1) of its container's z-order.
    void ZOrder(int position = 0);

    Container& container() const { return *parent_; }
    QString name;  // for diagnostics and tests

    // Shown by the container while the pointer rests on the item.
    const QString& ToolTipText() const { return tool_tip_; }
    void setToolTipText(const QString& t) { tool_tip_ = t; }

    std::function<void()> Click;
    std::function<void()> DblClick;

    // Area the item paints, in the container's pixels.
    virtual QRectF paint_bounds() const;
    virtual bool hit(const QPointF& px) const;
    virtual void paint(QPainter& p) const = 0;

protected:
    // Call around every change that alters what is painted.
    void about_to_change();
    void changed();

    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;

private:
    Container* parent_;
    QString tool_tip_;
    QRectF before_;
    int change_depth_ = 0;
};

class Shape final : public Item {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit Shape(Container& parent, Kind kind = Rectangle);

    Kind shape() const { return kind_; }
    void setShape(Kind k);
    Color FillColor() const { return fill_color_; }
    void setFillColor(Color c);
    // 0 solid, 1 transparent (the only two styles the windows use).
    int FillStyle() const { return fill_style_; }
    void setFillStyle(int s);
    Color BorderColor() const { return border_color_; }
    void setBorderColor(Color c);
    // 0 no border, 1 solid.
    int BorderStyle() const { return border_style_; }
    void setBorderStyle(int s);
    int BorderWidth() const { return border_width_; }
    void setBorderWidth(int px);

    // A shape without handlers takes no mouse: a click goes to what lies
    // under it (an orbit drawn over a label leaves the label its double-click).
    bool hit(const QPointF& px) const override { return (Click || DblClick) && Item::hit(px); }
    void paint(QPainter& p) const override;

private:
    QRectF figure_px() const;
    void draw(QPainter& p) const;
    bool outline_misses(const QRect& area_px) const;
    Kind kind_;
    Color fill_color_ = rgb(0, 0, 0);
    int fill_style_ = 1;
    Color border_color_ = rgb(0, 0, 0);
    int border_style_ = 1;
    int border_width_ = 1;

    // A large shape (an orbit) is drawn once into an image that repaints of
    // small areas copy from: stroking a whole ellipse for a few pixels of it
    // would cost most of a redraw.
    struct CacheKey {
        QRectF figure;
        Kind kind;
        Color fill, border;
        int fill_style, border_style, border_width;
        bool operator==(const CacheKey&) const = default;
    };
    mutable QImage cache_;
    mutable CacheKey cache_key_{};
};

class Line final : public Item {
public:
    explicit Line(Container& parent);
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setPoints(float x1, float y1, float x2, float y2);
    Color BorderColor() const { return color_; }
    void setBorderColor(Color c);
    int BorderWidth() const { return width_px_; }
    void setBorderWidth(int px);

    QRectF paint_bounds() const override;
    bool hit(const QPointF&) const override { return false; }
    void paint(QPainter& p) const override;

private:
    // The part of the line on its container, which a far end would leave small.
    std::optional<Segment> shown_part() const;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = rgb(0, 0, 0);
    int width_px_ = 1;
};

class Label final : public Item {
public:
    enum Align { LeftJustify = 0, RightJustify = 1, Center = 2 };
    explicit Label(Container& parent, const QString& caption = {});

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    Color ForeColor() const { return fore_; }
    void setForeColor(Color c);
    Color BackColor() const { return back_; }
    void setBackColor(Color c);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return back_style_; }
    void setBackStyle(int s);
    Align Alignment() const { return align_; }
    void setAlignment(Align a);
    // Fits the label to its caption on one line.
    void setAutoSize(bool on);
    const QFont& font() const { return font_; }
    void setFont(const QFont& f);

    void paint(QPainter& p) const override;

private:
    void fit();
    QString caption_;
    Color fore_ = sys_button_text;
    Color back_ = sys_button_face;
    int back_style_ = 1;
    Align align_ = LeftJustify;
    bool auto_size_ = false;
    QFont font_;
    mutable QStaticText static_text_;
};

class Image final : public Item {
public:
    explicit Image(Container& parent);
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);

    void paint(QPainter& p) const override;

private:
    QImage picture_;
    bool stretch_ = false;
};


}  // namespace forms
