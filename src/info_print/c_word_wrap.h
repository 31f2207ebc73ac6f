#pragma once
// A small text printer: lays a plain text out on the current printer page by
// page, breaking lines between words, with a header (HeaderText) and a
// footer (the date and the page number) on every page.

#include <QString>

namespace platform {
class Printer;
}

class CWordWrap {
public:
    CWordWrap() = default;

    void setHeaderText(const QString& text) { header_text_ = text; }
    QString HeaderText() const { return header_text_; }
    void setMarginLeft(float twips) { margin_left_ = twips; }
    float MarginLeft() const { return margin_left_; }
    void setMarginTop(float twips) { margin_top_ = twips; }
    float MarginTop() const { return margin_top_; }
    void setMarginRight(float twips) { margin_right_ = twips; }
    float MarginRight() const { return margin_right_; }
    void setMarginBottom(float twips) { margin_bottom_ = twips; }
    float MarginBottom() const { return margin_bottom_; }

    // Prints the text on the current printer's document, in its current
    // font, and ends the document. False when the document did not print.
    bool PrintText(const QString& text);

private:
    QString header_text_ = QStringLiteral("CWordWrap Class");
    float margin_left_ = 720;
    float margin_top_ = 1440;
    float margin_right_ = 720;
    float margin_bottom_ = 1440;
};
