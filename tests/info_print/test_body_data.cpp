// The information window's body data: the texts' form and figures, and the pictures.

#include "info_print/body_data.h"
#include "support/warnings.h"

#include <QRegularExpression>
#include <QtTest>
#include <cmath>

namespace {

// Resource names in a fixed order: the picture test pairs each with the size at the same index of
// its own table, and both tests build ":/info/<name>.txt" and ":/info/<name>.jpg" from them.
const char* const names[] = {"sun",     "mercury", "venus",  "earth",   "moon", "mars",
                             "jupiter", "saturn",  "uranus", "neptune", "pluto"};

// A fact line: its label, the TABs after it, and the units of its value:
// the imperial (or only) one, then the metric one in parentheses (none: a
// value in one unit; a count has neither).
struct Fact {
    // Matched exactly at the start of the line, so its spelling must be the text's own.
    const char* label;
    // Exact count: the line must have these TABs and no more before its value starts.
    int tabs;
    // Null only for the count line (Number of Moons), which check_value takes before it needs a
    // unit.
    const char* imperial;
    // Null when the value has no metric figure in parentheses; check_value then accepts one part
    // only.
    const char* metric;
};

// The unit of a tilt: quantity() accepts it straight after the figure, since the space before the
// unit is optional.
const char* const degrees = "\u00b0";
// In the order the fact lines follow the blank line in the text; the count must match too.
const std::vector<Fact> planet_facts = {
    {"Diameter:", 3, "miles", "km"},
    {"Gravity:", 3, "ft/s/s", "m/s/s"},
    {"Rotation Period:", 2, "hours", nullptr},
    {"Avg. Distance from Sun:", 1, "million miles", "million km"},
    {"Revolution Period:", 2, "days", nullptr},
    {"Obrital Speed:", 2, "mi/s", "km/s"},
    {"Orbital Tilt:", 2, degrees, nullptr},
    {"Axial Tilt:", 3, degrees, nullptr},
    {"Avg. Temperature:", 2, "\u00b0F", "\u00b0C"},
    {"Surface Pressure:", 2, "atm", "bars"},
    {"Number of Moons:", 2, nullptr, nullptr}};
const std::vector<Fact> moon_facts = {
    {"Diameter:", 3, "miles", "km"},
    {"Gravity:", 3, "ft/s/s", "m/s/s"},
    {"Rotation Period:", 2, "hours", nullptr},
    {"Avg. Dist. from Earth:", 1, "miles", "km"},
    {"Revolution Period:", 2, "days", nullptr},
    {"Obrital Speed:", 2, "mi/s", "km/s"},
    {"Orbital Tilt:", 2, degrees, nullptr},
    {"Axial Tilt:", 3, degrees, nullptr},
    {"Avg. Temperature:", 2, "\u00b0F", "\u00b0C"},
    {"Surface Pressure:", 2, "atm", "bars"}};
const std::vector<Fact> sun_facts = {
    {"Diameter:", 4, "miles", "km"},
    {"Gravity:", 4, "ft/s/s", "m/s/s"},
    {"Rotation Period:", 3, "hours", nullptr},
    {"Speed Relative to Nearby Stars:", 1, "mi/s", "km/s"},
    {"Axial Tilt:", 4, degrees, nullptr},
    {"Temperature at Center:", 2, "million \u00b0F", "million \u00b0C"},
    {"Temperature in Atmosphere:", 2, "\u00b0F", "\u00b0C"}};

// Any name but the Sun and the Moon, the Earth included, gets the planets' eleven facts.
const std::vector<Fact>& facts_of(const QString& name)
{
    if (name == QLatin1String("sun")) return sun_facts;
    if (name == QLatin1String("moon")) return moon_facts;
    return planet_facts;
}

struct Quantity {
    double value;
    // Digits after the point, e.g. 2 for "9.81"; 0 when there is no point.
    int decimals;  // of the written figure: its rounding bounds the error
    QString unit;
};

// "7,926 miles" → 7926, 0 decimals, "miles".
std::optional<Quantity> quantity(const QString& text)
{
    // Optional minus, digits with thousands commas, an optional fraction captured alone for its
    // length, an optional space, then the rest as the unit. "Unknown" does not match.
    static const QRegularExpression re(QStringLiteral("^(-?[0-9,]+(?:\\.([0-9]+))?) ?(.*)$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString digits = m.captured(1);
    digits.remove(QLatin1Char(','));
    return Quantity{digits.toDouble(), static_cast<int>(m.captured(2).size()), m.captured(3)};
}

// Half the last written digit: 0 decimals gives 0.5, 2 decimals gives 0.005, the most a rounded
// figure can lie from its exact value.
double half_unit(const Quantity& q) { return 0.5 * std::pow(10.0, -q.decimals); }

// The rule between the imperial unit and the metric unit: metric = a × imperial + b.
struct Rule {
    const char* imperial;
    const char* metric;
    double a, b;
};

// Looked up by the pair of units written in a line. Fahrenheit to Celsius is C = F/1.8 − 32/1.8,
// so 59 °F gives 15 °C. The "million" form divides the offset by a million as well, because 32
// degrees is 32e-6 million degrees.
const Rule rules[] = {
    {"miles", "km", 1.609344, 0},
    {"million miles", "million km", 1.609344, 0},
    {"ft/s/s", "m/s/s", 0.3048, 0},
    {"mi/s", "km/s", 1.609344, 0},
    {"\u00b0F", "\u00b0C", 1 / 1.8, -32 / 1.8},
    {"million \u00b0F", "million \u00b0C", 1 / 1.8, -32e-6 / 1.8},
    {"atm", "bars", 1.01325, 0},
    {"atm", "bar", 1.01325, 0},
};

}  // namespace

class TestBodyData : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and cleanup after it.
    void init() { test_support::fail_on_unexpected_warnings(); }
    void cleanup() { test_support::fail_on_unexpected_warnings(); }

    void windows_1252_is_decoded_byte_by_byte()
    {
        // Each byte gives exactly one character, seven in and seven out. The expected string
        // spells out what every byte becomes, including one that passes through as its own code
        // point.
        const QByteArray bytes("A\xb0\x80\x93\x94\x81\xe9", 7);
        QCOMPARE(body_data::from_windows_1252(bytes),
                 QString::fromUtf16(u"A\u00b0\u20ac\u201c\u201d\u0081\u00e9"));
    }

    void every_text_has_its_form_and_its_figures_agree()
    {
        for (const char* name : names) {
            const QString body = QString::fromLatin1(name);
            // The raw bytes, read before any decoding, so the byte checks below see the file as
            // stored.
            const QByteArray bytes = body_data::TextHolder(QStringLiteral(":/info/%1.txt").arg(body)).bytes();
            QVERIFY2(!bytes.isEmpty(), name);
            // CR LF line ends only, and only ASCII and the degree sign.
            QVERIFY2(bytes.endsWith("\r\n"), name);
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                const auto b = static_cast<unsigned char>(bytes[i]);
                // Every CR has an LF after it and every LF a CR before it, so a lone CR or LF
                // fails.
                if (b == '\r') QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', name);
                if (b == '\n') QVERIFY2(i > 0 && bytes[i - 1] == '\r', name);
                // 0xB0 is the degree sign; the decoding test above shows it.
                QVERIFY2(b < 0x80 || b == 0xB0, name);
            }
            const QString text = body_data::TextHolder(QStringLiteral(":/info/%1.txt").arg(body)).Text();
            QStringList lines = text.split(QStringLiteral("\r\n"));
            // The text ends in CR LF, so splitting leaves one empty last item, which is dropped
            // here.
            QVERIFY(lines.takeLast().isEmpty());
            // The first blank line ends the summary. Each summary paragraph is a single long line.
            // Venus, Jupiter and Pluto have two such lines with no blank between them; the others
            // have one.
            const int blank = static_cast<int>(lines.indexOf(QString()));
            const bool two = body == QLatin1String("venus") || body == QLatin1String("jupiter") ||
                             body == QLatin1String("pluto");
            QCOMPARE(blank, two ? 2 : 1);
            for (int i = 0; i < blank; ++i) QVERIFY2(lines[i].size() > 200 && !lines[i].contains('\t'), name);
            // The fact lines start just after the blank line.
            const QStringList fact_lines = lines.mid(blank + 1);
            const std::vector<Fact>& facts = facts_of(body);
            QCOMPARE(fact_lines.size(), static_cast<qsizetype>(facts.size()));
            for (std::size_t i = 0; i < facts.size(); ++i) {
                const QString prefix = QLatin1String(facts[i].label) + QString(facts[i].tabs, QLatin1Char('\t'));
                const QString& line = fact_lines[static_cast<int>(i)];
                QVERIFY2(line.startsWith(prefix), qPrintable(body + ": " + line));
                const QString value = line.mid(prefix.size());
                // A further TAB would mean more TABs than the fact allows.
                QVERIFY2(!value.startsWith('\t') && !value.isEmpty(), qPrintable(line));
                check_value(body, facts[i], value);
            }
        }
    }

    void every_picture_is_a_baseline_jfif_of_its_size()
    {
        // Decoded size of each picture, in the order of names.
        const QSize sizes[] = {{1024, 1024}, {1300, 1300}, {643, 643}, {874, 875},   {1023, 1023}, {775, 775},
                               {605, 605},   {1080, 1080}, {1720, 1720}, {650, 650}, {949, 949}};
        qint64 total = 0;
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const QString path = QStringLiteral(":/info/%1.jpg").arg(QLatin1String(names[i]));
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), names[i]);
            const QByteArray jpeg = f.readAll();
            total += jpeg.size();
            // Start of image followed by an APP0 marker.
            QVERIFY2(jpeg.startsWith("\xff\xd8\xff\xe0"), names[i]);
            // The JFIF identifier sits after the APP0 marker and its two length bytes.
            QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
            // A baseline frame, not a progressive or extended one.
            QVERIFY2(jpeg.contains("\xff\xc0") && !jpeg.contains("\xff\xc2") && !jpeg.contains("\xff\xc1"), names[i]);
            const QImage picture = body_data::PictureHolder(path).Picture();
            QCOMPARE(picture.size(), sizes[i]);
        }
        // All of them together stay small beside the program.
        QVERIFY(total < 4 * 1024 * 1024);
    }

private:
    // Checks that a value has its fact's form, then that its imperial and metric figures describe
    // the same amount once rounding is allowed for.
    static void check_value(const QString& body, const Fact& fact, const QString& value)
    {
        const QString label = QLatin1String(fact.label);
        const QString where = body + QStringLiteral(": ") + label + QStringLiteral(" ") + value;
        // Figures are separated by five spaces. For example, "7,926 miles     (12,756 km)" gives
        // two parts.
        const QStringList parts = value.split(QStringLiteral("     "));
        // The count carries no unit: digits, with an optional trailing "+".
        if (label == QLatin1String("Number of Moons:")) {
            static const QRegularExpression count(QStringLiteral("^[0-9]+\\+?$"));
            QVERIFY2(count.match(value).hasMatch(), qPrintable(where));
            return;
        }
        // A pressure given as a single part may only be one of these two words. A pressure written
        // with units goes on to the checks below.
        if (label == QLatin1String("Surface Pressure:") && parts.size() == 1) {
            QVERIFY2(value == QLatin1String("Unknown") || value == QLatin1String("0"), qPrintable(where));
            return;
        }
        const auto single = quantity(parts[0]);
        QVERIFY2(single, qPrintable(where));
        // The first figure must carry the fact's imperial or only unit. Because of the null check,
        // a count can never reach this point.
        QVERIFY2(fact.imperial && single->unit == QString::fromUtf8(fact.imperial), qPrintable(where));
        if (parts.size() == 1) {
            QVERIFY2(!fact.metric, qPrintable(where));
            return;
        }
        // A third part is allowed only for Gravity, where it gives the value as a multiple of G.
        QVERIFY2(parts.size() == 2 || (parts.size() == 3 && label == QLatin1String("Gravity:")), qPrintable(where));
        for (int i = 1; i < parts.size(); ++i)
            QVERIFY2(parts[i].startsWith('(') && parts[i].endsWith(')'), qPrintable(where));
        const auto imperial = single;
        // The second part without its parentheses.
        const auto metric = quantity(parts[1].mid(1, parts[1].size() - 2));
        QVERIFY2(metric, qPrintable(where));
        // The Earth's pressure is in bar, being one.
        const QString metric_unit = body == QLatin1String("earth") && label == QLatin1String("Surface Pressure:")
                                        ? QStringLiteral("bar")
                                        : QString::fromUtf8(fact.metric ? fact.metric : "");
        QVERIFY2(metric->unit == metric_unit, qPrintable(where));
        // Each pair of units appears in the table at most once, so at most one entry can match.
        const Rule* rule = nullptr;
        for (const Rule& r : rules)
            if (imperial->unit == QString::fromUtf8(r.imperial) && metric->unit == QString::fromUtf8(r.metric))
                rule = &r;
        QVERIFY2(rule, qPrintable(where));
        // Both figures are rounded: they agree when the exact values can lie within their rounding.
        const double allowed = rule->a * half_unit(*imperial) + half_unit(*metric) + 1e-9;
        QVERIFY2(std::abs(rule->a * imperial->value + rule->b - metric->value) <= allowed, qPrintable(where));
        if (parts.size() == 3) {
            const QString g = parts[2];
            if (body == QLatin1String("earth")) {
                QCOMPARE(g, QStringLiteral("(1 G)"));
            } else {
                QVERIFY2(g.endsWith(QLatin1String(" G's)")), qPrintable(where));
                // Strips "(" and the five characters " G's)". For example, "(0.38 G's)" gives
                // "0.38".
                const auto multiple = quantity(g.mid(1, g.size() - 6));
                QVERIFY2(multiple, qPrintable(where));
                // The metric gravity is converted to G using standard gravity, 9.80665 m/s/s. Its
                // own rounding error is scaled the same way.
                QVERIFY2(std::abs(metric->value / 9.80665 - multiple->value) <=
                             half_unit(*multiple) + half_unit(*metric) / 9.80665 + 1e-9,
                         qPrintable(where));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestBodyData)
#include "test_body_data.moc"
