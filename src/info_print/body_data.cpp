/*
 * Reads the information window's compiled-in resources on demand. Pictures decode through a JPEG
 * reader, and texts are read as raw bytes and then mapped from Windows-1252. Each read first makes
 * sure the resource data is registered. fact_tab_stop finds a tab width in pixels for a given
 * font, so that fact lines laid out with counted TABs still start their values in one column.
 */
#include "info_print/body_data.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <array>
#include <cmath>
#include <vector>

// The data is compiled into a static library: its resources need an explicit start.
static void init_info_resources()
{
    // The static initializer registers the resources once, on the first read through any holder;
    // later calls find it already done.
    static const bool done = [] {
        Q_INIT_RESOURCE(info);
        return true;
    }();
    (void)done;
}

namespace body_data {

double fact_tab_stop(const QFontMetricsF& fm)
{
    struct Fact {
        const char* label;
        int tabs;
    };
    static const std::vector<std::vector<Fact>> texts = {
        {{"Diameter:", 3}, {"Gravity:", 3}, {"Rotation Period:", 2}, {"Avg. Distance from Sun:", 1},
         {"Revolution Period:", 2}, {"Obrital Speed:", 2}, {"Orbital Tilt:", 2}, {"Axial Tilt:", 3},
         {"Avg. Temperature:", 2}, {"Surface Pressure:", 2}, {"Number of Moons:", 2}},
        {{"Avg. Dist. from Earth:", 1}, {"Avg. Temperature:", 2}, {"Axial Tilt:", 3}},
        {{"Diameter:", 4}, {"Gravity:", 4}, {"Rotation Period:", 3}, {"Speed Relative to Nearby Stars:", 1},
         {"Axial Tilt:", 4}, {"Temperature at Center:", 2}, {"Temperature in Atmosphere:", 2}}};
    // A label's value lands on the whole stops its label fills plus its TAB count. Example: a
    // label 130 px wide at a stop of 40 fills floor(3.25) = 3 stops, and 2 tabs put its value in
    // column 5.
    const auto column = [&](const Fact& f, double stop) {
        return std::floor(fm.horizontalAdvance(QLatin1String(f.label)) / stop) + f.tabs;
    };
    const double average = fm.averageCharWidth();
    // Tries each whole-pixel width from four to sixteen average characters. It returns the first
    // width at which every line of each text lands on the same column as that text's first line.
    for (double stop = std::ceil(average * 4); stop <= average * 16; stop += 1) {
        bool aligned = true;
        for (const auto& facts : texts)
            for (const Fact& f : facts) aligned = aligned && column(f, stop) == column(facts.front(), stop);
        // The Moon's own label aligns with the planets' lines it shares.
        aligned = aligned && column(texts[1][0], stop) == column(texts[0][0], stop);
        if (aligned) return stop;
    }
    // When no width in that range aligns every text, the stop falls back to eight average
    // characters.
    return average * 8;
}

QString from_windows_1252(const QByteArray& bytes)
{
    // 0x80 to 0x9F hold typographic signs where Latin-1 has control codes;
    // the five codes Windows-1252 leaves unassigned pass through unchanged.
    static constexpr std::array<char16_t, 32> high = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x80 and from 0xA0 up map to the same code point, as in Latin-1.
        text.append(b >= 0x80 && b < 0xA0 ? QChar(high[b - 0x80]) : QChar(b));
    }
    return text;
}

QImage PictureHolder::Picture() const
{
    init_info_resources();
    QImageReader reader(resource_, "jpeg");
    return reader.read();
}

QByteArray TextHolder::bytes() const
{
    init_info_resources();
    QFile f(resource_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString TextHolder::Text() const { return from_windows_1252(bytes()); }

}  // namespace body_data
