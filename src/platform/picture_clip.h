#pragma once
// Cuts one cell out of a grid picture: the grid is Rows x Cols cells of equal
// size, numbered from 0 at the top left, along each row, then down.

#include <QImage>

namespace platform {

class PictureClip {
public:
    PictureClip() = default;
    PictureClip(const QImage& picture, int rows, int cols) : picture_(picture), rows_(rows), cols_(cols) {}

    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture) { picture_ = picture; }
    int Rows() const { return rows_; }
    void setRows(int rows) { rows_ = rows; }
    int Cols() const { return cols_; }
    void setCols(int cols) { cols_ = cols; }

    // Cell n; a null image when n lies outside the grid or there is no picture.
    QImage GraphicCell(int n) const;

private:
    QImage picture_;
    int rows_ = 1;
    int cols_ = 1;
};

}  // namespace platform
