#pragma once
// The information window's body data: a picture and a text per body,
// compiled into the program. A holder keeps only where its data lies and
// decodes it when asked, so no picture stays decoded while nobody shows it.

#include <QByteArray>
#include <QImage>
#include <QString>

class QFontMetricsF;

namespace body_data {

// The fact lines align their values with TABs counted for the design's font.
// In a box of another font, the tab stop (pixels) at which every text's values
// still start in one column.
double fact_tab_stop(const QFontMetricsF& fm);

// Windows-1252 bytes as text (the texts carry the degree sign).
QString from_windows_1252(const QByteArray& bytes);

class PictureHolder {
public:
    explicit PictureHolder(QString resource) : resource_(std::move(resource)) {}
    // A fresh decoding of the JPEG picture.
    QImage Picture() const;
    const QString& resource() const { return resource_; }

private:
    QString resource_;
};

class TextHolder {
public:
    explicit TextHolder(QString resource) : resource_(std::move(resource)) {}
    // The summary and the facts, lines ending in CR LF.
    QString Text() const;
    // The bytes as stored.
    QByteArray bytes() const;

private:
    QString resource_;
};

}  // namespace body_data
