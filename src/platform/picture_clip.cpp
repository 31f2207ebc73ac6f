/*
 * Copies one equal-sized cell of a grid picture, chosen by its number.
 */
#include "platform/picture_clip.h"

namespace platform {

QImage PictureClip::GraphicCell(int n) const
{
    if (picture_.isNull() || rows_ < 1 || cols_ < 1 || n < 0 || n >= rows_ * cols_) return {};
    const int w = picture_.width() / cols_;
    const int h = picture_.height() / rows_;
    // n = 5 with 3 columns: column 2, row 1.
    return picture_.copy((n % cols_) * w, (n / cols_) * h, w, h);
}

}  // namespace platform
