/*
 * Turns the window's box texts and the printer's sheet into the image's scale, size and position,
 * and into which boxes stay editable; calculate reads the percent box before the margins and stops
 * early on a margin that will not fit.
 */
#include "info_print/page_setup_calc.h"

#include "forms/app.h"
#include "forms/twips.h"

#include <cmath>
#include <limits>

namespace page_setup_calc {

std::optional<std::int16_t> margin_twips(const QString& box_text)
{
    // Inches times 1440, rounded half to even: "0.5" gives 720, while "23" gives 33120, past
    // 32767, so nothing.
    const double twips = forms::round_even(forms::Val(box_text) * 1440);
    if (!(twips >= std::numeric_limits<std::int16_t>::min() && twips <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(twips);
}

namespace {
QString two_decimals(double v) { return QString::number(v, 'f', 2); }
}  // namespace

QString margin_text(std::int16_t twips)
{
    // Two decimals unless it takes more to give the margin back.
    QString text;
    // Tries two to six decimals until the text reads back to the same twips, else keeps six: 100
    // twips gives "0.07" (101), "0.069" (99), then "0.0694" (100).
    for (int decimals = 2; decimals <= 6; ++decimals) {
        text = QString::number(twips / 1440.0, 'f', decimals);
        if (margin_twips(text) == twips) break;
    }
    return text;
}

QString margin_down(const QString& box_text)
{
    const double v = forms::Val(box_text);
    // Below 0.1 the box drops to zero, so the down arrow never makes a margin negative.
    return v >= 0.1 ? two_decimals(v - 0.1) : QStringLiteral("0.00");
}

QString margin_up(const QString& box_text) { return two_decimals(forms::Val(box_text) + 0.1); }

Result calculate(const Inputs& in)
{
    Result r;
    const bool landscape_sheet = in.sheet_width > in.sheet_height;
    r.percent_enabled = !in.fit_to_page;
    if (in.center) {
        // Centering disables both margins; fitting disables the percent box and leaves only the
        // top margin on a portrait sheet, only the left on a landscape one.
        r.top_margin_enabled = r.left_margin_enabled = false;
    } else if (in.fit_to_page) {
        r.top_margin_enabled = !landscape_sheet;
        r.left_margin_enabled = landscape_sheet;
    }

    QString percent = in.percent_text;
    const double typed = forms::Val(percent);
    // A value outside 0 to 1600, such as "0" or "2000", becomes 100 and is handed back for the
    // box.
    if (!(typed > 0 && typed <= 1600)) {
        percent = QStringLiteral("100");
        r.percent_text = percent;
    }
    r.print_scale_pct = static_cast<float>(forms::Val(percent));
    r.object_width = static_cast<float>(in.print_width_twips);
    r.object_height = static_cast<float>(in.print_height_twips);
    r.page_image_width = r.object_width * r.print_scale_pct / 100;
    r.page_image_height = r.object_height * r.print_scale_pct / 100;
    const double width_share = double(r.page_image_width) / in.sheet_width;
    const double height_share = double(r.page_image_height) / in.sheet_height;

    const auto top = margin_twips(in.top_margin_text);
    // The left margin is read only when the top one fits.
    const auto left = top ? margin_twips(in.left_margin_text) : std::nullopt;
    if (!top || !left) {
        r.complete = false;
        return r;
    }
    r.page_top_margin = *top;
    r.page_left_margin = *left;

    // An object without size cannot be fitted; its image stays as scaled.
    if (in.fit_to_page && r.object_width > 0 && r.object_height > 0) {
        // The side that overruns more fills the sheet less 90 twips: a 12240 by 15840 sheet and a
        // 14400 by 9600 object give 12150 by 8100, and the box reads 84.
        if (width_share >= height_share) {
            r.page_image_width = static_cast<float>(in.sheet_width - 90);
            r.page_image_height = r.object_height * r.page_image_width / r.object_width;
            r.percent_text = QString::number(std::floor(double(r.page_image_width) / r.object_width * 100), 'f', 0);
        } else {
            r.page_image_height = static_cast<float>(in.sheet_height - 90);
            r.page_image_width = r.object_width * r.page_image_height / r.object_height;
            r.percent_text = QString::number(std::floor(double(r.page_image_height) / r.object_height * 100), 'f', 0);
        }
    }

    if (in.center) {
        // Centering ignores the margins: a 12150 wide image on a 12240 sheet starts at x 45.
        r.page_image_x = static_cast<float>(in.sheet_width) / 2 - r.page_image_width / 2;
        r.page_image_y = static_cast<float>(in.sheet_height) / 2 - r.page_image_height / 2;
    } else {
        r.page_image_x = r.page_left_margin;
        r.page_image_y = r.page_top_margin;
    }
    return r;
}

}  // namespace page_setup_calc
