#include "platform/help_page.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Measured costs, in microseconds.
constexpr double per_char = 0.8;             // every character of the page, read
constexpr double per_text_char = 2.6;        // a character of text on a line of its own, doubled for each table around it
constexpr double per_shaped_char = 4.5;      // more for a character past Latin (shaping, other scripts' line breaking)
constexpr double per_script_change = 9;      // a change of script or direction starts a new run of shaped text
constexpr double per_kept_line = 20;         // a line end kept as written (in <pre>), a line of its own
constexpr double per_run_char_sq = 0.04;     // a run without break point is broken again for each line it fills
constexpr double per_run_line_change = 1.2;  // and each line shapes again each change of script within the run
constexpr double per_picture_pair = 0.35;    // each picture of a paragraph is placed against every other
constexpr double per_element = 25;           // doubled for each table around it
constexpr double per_depth = 0.035;          // each element's import walks its ancestors
constexpr double per_list_item = 0.05;       // an item's insertion touches every earlier item of its list
constexpr double per_cell = 50;              // each cell of a table's grid, doubled for each table around it
constexpr double per_rule_element = 0.5;     // each style rule tried on each element
constexpr double per_rule_depth_sq = 0.04;   // a descendant selector's walk up, each step costing the depth again

// Heights, in pixels or as multiples of a line.
constexpr double block_margins = 32;         // Qt's own margins above and below a paragraph or heading, at most
constexpr double largest_font_step = 2.4;    // the largest font a tag (h1, big, font size) asks for, times the normal
constexpr double line_spacing = 1.5;         // a line's height, times its font's size in pixels, at most
constexpr double most_line_factor = 10;      // no page needs lines ten times their normal height
constexpr double indent_step = 40;           // Qt's indents, in pixels each

// Spans beyond this change nothing in the verdict and keep the sums finite.
constexpr double most_span = 1e6;

constexpr double past_reason = std::numeric_limits<double>::infinity();

bool within_reason(double pixels) { return std::isfinite(pixels) && std::abs(pixels) <= most_length; }

// A number as Qt reads it from an attribute or a style value, with its unit.
struct Length {
    double number = 0;
    QLatin1String unit;  // "", "px", "em", "ex", "pt" or "%"
    bool ok = false;

    // In pixels, an em being `em` pixels.
    double pixels(double em) const
    {
        if (unit == QLatin1String("em")) return number * em;
        if (unit == QLatin1String("ex")) return number * em / 2;
        if (unit == QLatin1String("pt")) return number * 4 / 3;
        return number;
    }
};

Length length_of(QStringView token)
{
    Length l;
    token = token.trimmed();
    for (const QLatin1String unit : {QLatin1String("px"), QLatin1String("em"), QLatin1String("ex"), QLatin1String("pt"),
                                     QLatin1String("%")}) {
        if (token.endsWith(unit, Qt::CaseInsensitive)) {
            l.unit = unit;
            token.chop(unit.size());
            break;
        }
    }
    l.number = token.toDouble(&l.ok);
    return l;
}

// Splits at the separator, but not within quotes or brackets.
std::vector<QStringView> split_outside(QStringView text, QChar separator)
{
    std::vector<QStringView> parts;
    qsizetype from = 0;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
        } else if (c == separator && depth == 0) {
            parts.push_back(text.mid(from, i - from));
            from = i + 1;
        }
    }
    parts.push_back(text.mid(from));
    return parts;
}

std::vector<QStringView> value_tokens(QStringView value)
{
    std::vector<QStringView> tokens;
    qsizetype from = -1;
    for (qsizetype i = 0; i <= value.size(); ++i) {
        const bool apart = i == value.size() || value[i].isSpace() || value[i] == u',' || value[i] == u'/';
        if (apart) {
            if (from >= 0) tokens.push_back(value.mid(from, i - from));
            from = -1;
        } else if (from < 0) {
            from = i;
        }
    }
    return tokens;
}

// What a block of style declarations (a style attribute, or a rule's) does
// to the element it styles.
struct Style {
    double line = 0;          // the height its font or line height gives a line, in pixels; 0 for none
    double line_factor = 1;   // a proportional line height
    double vertical = 0;      // its margins, paddings and borders above and below, in pixels
    bool no_wrap = false;     // spaces do not break lines
    bool keeps_space = false; // spaces and line ends are kept as written
    bool past_reason = false;
};

bool is_one_of(QStringView name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}

Style read_style(QStringView declarations, double normal_line)
{
    std::vector<std::pair<QString, QStringView>> pairs;
    for (QStringView d : split_outside(declarations, u';')) {
        const qsizetype colon = d.indexOf(u':');
        if (colon < 0) continue;
        QStringView value = d.mid(colon + 1).trimmed();
        if (const qsizetype bang = value.lastIndexOf(u'!'); bang >= 0) value = value.left(bang).trimmed();
        pairs.emplace_back(d.left(colon).trimmed().toString().toLower(), value);
    }

    Style s;
    // A font first: the ems of the same block are the size of its font.
    for (const auto& [property, value] : pairs) {
        if (property != QLatin1String("font-size") && property != QLatin1String("font")) continue;
        for (QStringView token : value_tokens(value)) {
            if (token.contains(QLatin1String("large"), Qt::CaseInsensitive)) {
                s.line = std::max(s.line, normal_line * largest_font_step);
                continue;
            }
            const Length l = length_of(token);
            if (!l.ok || (l.unit != QLatin1String("px") && l.unit != QLatin1String("pt"))) continue;
            const double pixels = l.pixels(0);
            if (!within_reason(pixels)) s.past_reason = true;
            s.line = std::max(s.line, std::abs(pixels) * line_spacing);
        }
    }
    const double em = std::max(normal_line, s.line);
    for (const auto& [property, value] : pairs) {
        const std::vector<QStringView> tokens = value_tokens(value);
        if (property == QLatin1String("line-height")) {
            for (QStringView token : tokens) {
                const Length l = length_of(token);
                if (!l.ok) continue;
                if (l.unit == QLatin1String("px")) {
                    if (!within_reason(l.number)) s.past_reason = true;
                    s.line = std::max(s.line, std::abs(l.number));
                } else if (l.unit.isEmpty() || l.unit == QLatin1String("%")) {
                    const double factor = std::abs(l.unit.isEmpty() ? l.number : l.number / 100);
                    if (!std::isfinite(factor) || factor > most_line_factor) s.past_reason = true;
                    s.line_factor = std::max(s.line_factor, factor);
                }
            }
        } else if (property == QLatin1String("white-space")) {
            const QString mode = value.toString().toLower();
            if (mode == QLatin1String("pre") || mode == QLatin1String("nowrap")) s.no_wrap = true;
            if (mode.startsWith(QLatin1String("pre"))) s.keeps_space = true;
        } else if (property == QLatin1String("-qt-block-indent") || property == QLatin1String("-qt-list-indent")) {
            for (QStringView token : tokens)
                if (const Length l = length_of(token); l.ok && !within_reason(l.number * indent_step)) s.past_reason = true;
        } else if (is_one_of(property, {"margin", "margin-top", "margin-bottom", "padding", "padding-top",
                                        "padding-bottom", "border", "border-top", "border-bottom", "border-width",
                                        "border-top-width", "border-bottom-width"})) {
            for (QStringView token : tokens) {
                const Length l = length_of(token);
                if (!l.ok) continue;
                const double pixels = l.pixels(em);
                if (!within_reason(pixels)) s.past_reason = true;
                s.vertical += std::abs(pixels);
            }
        } else if (is_one_of(property, {"margin-left", "margin-right", "padding-left", "padding-right", "border-left",
                                        "border-right", "border-left-width", "border-right-width", "text-indent",
                                        "letter-spacing", "word-spacing"})) {
            for (QStringView token : tokens)
                if (const Length l = length_of(token); l.ok && !within_reason(l.pixels(em))) s.past_reason = true;
        }
    }
    return s;
}

// A style sheet's rules, each with the names of the elements it styles
// (an empty name: it may style any element).
struct Rule {
    std::vector<QString> subjects;
    Style style;
};

// The element name a selector ends in, or none when it may match any.
QString subject_of(QStringView selector)
{
    selector = selector.trimmed();
    qsizetype from = selector.size();
    int brackets = 0;
    while (from > 0) {
        const QChar c = selector[from - 1];
        if (c == u']' || c == u')') ++brackets;
        else if (c == u'[' || c == u'(') brackets = std::max(0, brackets - 1);
        else if (brackets == 0 && (c.isSpace() || c == u'>' || c == u'+' || c == u'~')) break;
        --from;
    }
    QString name;
    for (qsizetype i = from; i < selector.size(); ++i) {
        const QChar c = selector[i];
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_')) break;
        name += c.toLower();
    }
    return !name.isEmpty() && name[0].isLetter() ? name : QString();
}

// The rules of a style sheet, and whether any of them is past reason. An
// @media block's rules count as any others; other @ blocks are skipped.
std::vector<Rule> read_sheet(QStringView css, double normal_line, bool& past)
{
    std::vector<Rule> rules;
    qsizetype pos = 0;
    const qsizetype n = css.size();
    // The end of a bracketed block that starts after `from`, quotes and comments skipped.
    const auto block_end = [&](qsizetype from) {
        int depth = 0;
        for (qsizetype i = from; i < n; ++i) {
            const QChar c = css[i];
            if (c == u'"' || c == u'\'') {
                const qsizetype close = css.indexOf(c, i + 1);
                i = close < 0 ? n : close;
            } else if (c == u'/' && i + 1 < n && css[i + 1] == u'*') {
                const qsizetype close = css.indexOf(QLatin1String("*/"), i + 2);
                i = close < 0 ? n : close + 1;
            } else if (c == u'{') {
                ++depth;
            } else if (c == u'}' && --depth == 0) {
                return i;
            }
        }
        return n;
    };
    while (pos < n) {
        const QChar c = css[pos];
        if (c.isSpace() || c == u'}' || c == u';') {
            ++pos;
        } else if (c == u'/' && pos + 1 < n && css[pos + 1] == u'*') {
            const qsizetype close = css.indexOf(QLatin1String("*/"), pos + 2);
            pos = close < 0 ? n : close + 2;
        } else if (c == u'@') {
            qsizetype i = pos;
            while (i < n && css[i] != u'{' && css[i] != u';') ++i;
            const bool media = css.mid(pos, i - pos).startsWith(QLatin1String("@media"), Qt::CaseInsensitive);
            if (i < n && css[i] == u'{' && !media) pos = block_end(pos) + 1;
            else pos = i + 1;
        } else {
            const qsizetype open = css.indexOf(u'{', pos);
            if (open < 0) break;
            const qsizetype close = block_end(pos);
            Rule rule;
            for (QStringView selector : split_outside(css.mid(pos, open - pos), u','))
                rule.subjects.push_back(subject_of(selector));
            rule.style = read_style(css.mid(open + 1, std::max<qsizetype>(0, close - open - 1)), normal_line);
            if (rule.style.past_reason) past = true;
            rules.push_back(std::move(rule));
            pos = close + 1;
        }
    }
    return rules;
}

// The selectors a style sheet can hold, counted from above.
double count_style_rules(QStringView css)
{
    return double(std::count_if(css.begin(), css.end(), [](QChar c) { return c == u'{' || c == u','; }));
}

// Adds a sheet to the page, as far as it stays within reason.
bool add_sheet(PageWork& page, QStringView css)
{
    bool past = false;
    const std::vector<Rule> rules = read_sheet(css, page.line_height, past);
    if (past) return false;
    PageWork with = page;
    with.micros += count_style_rules(css) * page.per_style_rule;
    bool unwraps = false;
    for (const Rule& rule : rules) {
        for (const QString& subject : rule.subjects) {
            const PageShare share = subject.isEmpty() ? page.all : page.by_name.value(subject);
            // Each element may be a line as well as hold one; each line may
            // take the rule's height, and stretch to its factor.
            const double lines = share.chars + share.elements;
            const double factor = rule.style.line_factor;
            with.height += share.elements * rule.style.vertical + lines * rule.style.line * factor +
                           (share.text_height + share.elements * page.line_height) * (factor - 1);
        }
        unwraps = unwraps || rule.style.no_wrap;
    }
    if (unwraps && !page.unwrapped) {
        with.unwrapped = true;
        with.micros += page.unwrapped_micros;
        if (page.longest_line > most_run) return false;
    }
    if (!can_show(with)) return false;
    page = std::move(with);
    return true;
}

bool is_inline(const QString& name)
{
    // Qt's inline elements; any other, unknown ones included, counts as a block here.
    static const char* const names[] = {"a",    "address", "b",    "big",   "br",     "cite", "code", "dfn",
                                        "em",   "font",    "i",    "img",   "kbd",    "nobr", "s",    "samp",
                                        "small", "span",   "strong", "sub", "sup",    "tt",   "u",    "var"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == QLatin1String(n); });
}

// Qt starts a new line of text at these, and only at these.
bool breaks_line(const QString& name)
{
    static const char* const names[] = {"blockquote", "body", "br",    "caption", "center", "dd",    "div",
                                        "dl",         "dt",   "h1",    "h2",      "h3",     "h4",    "h5",
                                        "h6",         "hr",   "li",    "ol",      "p",      "pre",   "qt",
                                        "table",      "tbody", "td",   "tfoot",   "th",     "thead", "tr",
                                        "ul"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == QLatin1String(n); });
}

bool is_void(const QString& name)
{
    return name == u"img" || name == u"hr" || name == u"br" || name == u"meta";
}

// Elements whose text is not laid out.
bool is_hidden(const QString& name)
{
    return name == u"style" || name == u"script" || name == u"title";
}

// How much larger than the normal text a tag makes its text, at most.
double tag_font_step(const QString& name)
{
    if (name == u"h1" || name == u"font") return largest_font_step;
    if (name == u"h2") return 1.5;
    if (name == u"h3" || name == u"big") return 1.2;
    return 1;
}

struct Attribute {
    QString key;
    QString value;
};

struct Open {
    QString name;
    int tables = 0;                           // tables around its content, itself included
    double items = 0;                         // a list's items so far
    double rows = 0, widest = 0, spanned = 0;  // a table's rows, widest row, columns taken by row spans
    double columns = 0;                       // a row's columns
    double line = 0;                          // the height of a line of its text, in pixels
    bool no_wrap = false, keeps_space = false, hidden = false;
    double pictures = 0;                      // a paragraph's pictures
    double table_rows_height = 0;             // what a table's spacing, padding and border add to each row
    qsizetype text_from = 0;                  // where a style element's text starts
};

// Reads the page as Qt's HTML parser does (its tokens, its implicit tables,
// the elements it closes by itself), keeping the elements that are open. Where
// the two could differ, this one keeps more open, never fewer.
class Estimate {
public:
    Estimate(QStringView html, double line_height) : text(html)
    {
        work.line_height = line_height;
        work.micros = per_char * double(text.size());
        // Past the most shown the verdict is made: reading on would only take time.
        while (pos < text.size() && can_show(work)) {
            const QChar c = text[pos++];
            if (c == u'<') tag();
            else if (c == u'&') entity();
            else text_char(c);
        }
        tag_from = text.size();
        while (!stack.empty() && can_show(work)) pop();
        end_line();
        for (const QStringView sheet : sheets)
            if (can_show(work) && !add_sheet(work, sheet)) work.micros = past_reason;
    }
    PageWork result() const { return work; }

private:
    bool has(QChar c, qsizetype ahead = 0) const { return pos + ahead < text.size() && text[pos + ahead] == c; }
    void eat_space()
    {
        while (pos < text.size() && text[pos].isSpace() && text[pos] != QChar::ParagraphSeparator) ++pos;
    }
    QString word()
    {
        QString w;
        if (has(u'"')) {
            ++pos;
            while (pos < text.size()) {
                const QChar c = text[pos++];
                if (c == u'"') break;
                w += c;
            }
            return w;
        }
        if (has(u'\'')) {
            ++pos;
            while (pos < text.size()) {
                const QChar c = text[pos++];
                if (c == u'\\' && has(u'\'')) ++pos;
                else if (c == u'\'') break;
                else w += c;
            }
            return w;
        }
        while (pos < text.size()) {
            const QChar c = text[pos];
            if (c == u'>' || (c == u'/' && has(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace()) break;
            w += c;
            ++pos;
        }
        return w;
    }

    void tag()
    {
        tag_from = pos - 1;
        eat_space();
        if (has(u'!')) {
            ++pos;
            if (has(u'-') && has(u'-', 1)) {
                const qsizetype end = text.indexOf(u"-->", pos + 2);
                pos = end < 0 ? text.size() : end + 3;
            } else {
                while (pos < text.size() && text[pos++] != u'>') {}
            }
            return;
        }
        if (has(u'/')) {
            ++pos;
            const QString name = word().toLower().trimmed();
            while (pos < text.size() && text[pos++] != u'>') {}
            close(name);
            return;
        }
        const QString name = word().toLower();
        std::vector<Attribute> attributes;
        if (pos < text.size() && text[pos].isSpace()) attributes = read_attributes();
        bool closed = false;
        while (pos < text.size() && text[pos] != u'>') {
            if (text[pos] == u'/') closed = true;
            ++pos;
        }
        ++pos;
        open(name, attributes, closed || is_void(name));
    }

    std::vector<Attribute> read_attributes()
    {
        std::vector<Attribute> attributes;
        while (pos < text.size()) {
            eat_space();
            if (has(u'>') || has(u'/')) break;
            const QString key = word().toLower();
            if (key.isEmpty()) break;
            eat_space();
            if (!has(u'=')) continue;
            ++pos;
            eat_space();
            attributes.push_back({key, word()});
        }
        return attributes;
    }
    static double span(const QString& value)
    {
        double n = 0;
        for (const QChar c : value) {
            if (!c.isDigit()) break;
            n = std::min(most_span, n * 10 + c.digitValue());
        }
        return std::max(1.0, n);
    }

    // A length attribute in pixels, as Qt reads it (a number, or for some a
    // percentage of `whole`), or -1 for one Qt does not read as a length; past
    // reason beyond any a page needs.
    double length_attribute(const QString& value, double whole)
    {
        bool ok = false;
        double pixels = value.toDouble(&ok);
        if (!ok) {
            const QStringView v = QStringView(value).trimmed();
            if (whole == 0 || !v.endsWith(u'%')) return -1;
            pixels = v.chopped(1).toDouble(&ok) / 100 * whole;
            if (!ok) return -1;
        }
        if (!within_reason(pixels)) work.micros = past_reason;
        return std::abs(pixels);
    }

    // Qt walks up the open elements as this does.
    qsizetype find(std::initializer_list<const char16_t*> names)
    {
        for (qsizetype i = qsizetype(stack.size()) - 1; i >= 0; --i) {
            work.micros += per_depth;
            for (const char16_t* n : names)
                if (stack[size_t(i)].name == QStringView(n)) return i;
        }
        return -1;
    }
    void pop_above(qsizetype keep)
    {
        while (qsizetype(stack.size()) > keep + 1) pop();
    }

    void open(const QString& name, const std::vector<Attribute>& attributes, bool closed)
    {
        double colspan = 1, rowspan = 1;
        for (const Attribute& a : attributes) {
            if (a.key == u"colspan") colspan = span(a.value);
            if (a.key == u"rowspan") rowspan = span(a.value);
        }
        // The parents Qt gives each element.
        if (name == u"td" || name == u"th") {
            const qsizetype row = find({u"tr"});
            if (row < 0) {
                push(QStringLiteral("table"));
                push(QStringLiteral("tr"));
            } else {
                pop_above(row);
            }
        } else if (name == u"tr") {
            const qsizetype table = find({u"table", u"thead", u"tbody", u"tfoot"});
            if (table < 0) push(QStringLiteral("table"));
            else pop_above(table);
        } else if (name == u"thead" || name == u"tbody" || name == u"tfoot" || name == u"caption") {
            if (const qsizetype table = find({u"table"}); table >= 0) pop_above(table);
        } else if (name == u"dt") {
            if (const qsizetype list = find({u"dl"}); list >= 0) pop_above(list);
        } else if (name == u"dd") {
            if (const qsizetype list = find({u"dl", u"dt"}); list >= 0) pop_above(list);
        } else if (name == u"p") {
            // A paragraph closes the inline elements of the paragraph it follows, and that paragraph.
            qsizetype block = qsizetype(stack.size()) - 1;
            while (block >= 0 && is_inline(stack[size_t(block)].name)) {
                work.micros += per_depth;
                --block;
            }
            if (block >= 0 && stack[size_t(block)].name == u"p") pop_above(block - 1);
        } else if (name == u"li") {
            if (!stack.empty() && stack.back().name == u"li") pop();
        }

        push(name, attributes);
        if (name == u"li") {
            if (const qsizetype list = find({u"ul", u"ol"}); list >= 0)
                work.micros += per_list_item * ++stack[size_t(list)].items;
        } else if (name == u"td" || name == u"th") {
            stack[stack.size() - 2].columns += colspan;
            if (rowspan > 1)
                if (const qsizetype table = find({u"table"}); table >= 0) stack[size_t(table)].spanned += colspan;
        }
        if (closed) pop();
    }

    void push(const QString& name, const std::vector<Attribute>& attributes = {})
    {
        if (breaks_line(name)) end_line();
        Open e;
        e.name = name;
        const Open* parent = stack.empty() ? nullptr : &stack.back();
        e.tables = (parent ? parent->tables : 0) + (name == u"table" ? 1 : 0);
        const int around = parent ? parent->tables : 0;
        const double depth = double(stack.size() + 1);
        work.micros += per_element * std::ldexp(1.0, around) + per_depth * depth;
        work.per_style_rule += per_rule_element + per_rule_depth_sq * depth * depth;
        if (name == u"tr")
            if (const qsizetype table = find({u"table"}); table >= 0) ++stack[size_t(table)].rows;

        e.line = std::max(parent ? parent->line : work.line_height, work.line_height * tag_font_step(name));
        e.no_wrap = (parent && parent->no_wrap) || name == u"pre" || name == u"nobr";
        e.keeps_space = (parent && parent->keeps_space) || name == u"pre";
        e.hidden = (parent && parent->hidden) || is_hidden(name);
        e.text_from = pos;
        take_attributes(e, attributes);
        if (breaks_line(name)) work.height += e.line + block_margins;
        if (name == u"img") picture(e, attributes);

        PageShare& named = work.by_name[name];
        ++named.elements;
        ++work.all.elements;
        if (open_names[name].count++ == 0) open_names[name].from = work.all;
        stack.push_back(e);
    }

    void take_attributes(Open& e, const std::vector<Attribute>& attributes)
    {
        double border = 0, spacing = 0, padding = 0;
        for (const Attribute& a : attributes) {
            if (a.key == u"style") {
                const Style s = read_style(a.value, work.line_height);
                if (s.past_reason) work.micros = past_reason;
                e.line = std::max(e.line, s.line) * s.line_factor;
                e.no_wrap = e.no_wrap || s.no_wrap;
                e.keeps_space = e.keeps_space || s.keeps_space;
                work.height += s.vertical;
            } else if (e.name == u"table") {
                if (a.key == u"border") border = std::max(0.0, length_attribute(a.value, 0));
                else if (a.key == u"cellspacing") spacing = std::max(0.0, length_attribute(a.value, 0));
                else if (a.key == u"cellpadding") padding = std::max(0.0, length_attribute(a.value, 0));
                else if (a.key == u"width") length_attribute(a.value, most_length);
                else if (a.key == u"height") work.height += std::max(0.0, length_attribute(a.value, most_length));
            } else if ((e.name == u"td" || e.name == u"th" || e.name == u"hr") && a.key == u"width") {
                length_attribute(a.value, most_length);
            }
        }
        e.table_rows_height = spacing + 2 * padding + 2 * border;
        work.height += 2 * border + spacing;
    }

    // A picture's height, from its attributes or else the most a picture may
    // measure (an attribute Qt does not read as a length counts as none).
    void picture(const Open& e, const std::vector<Attribute>& attributes)
    {
        double width = -1, height = -1;
        for (const Attribute& a : attributes) {
            if (a.key == u"width") width = length_attribute(a.value, 0);
            if (a.key == u"height") height = length_attribute(a.value, 0);
        }
        work.height += height >= 0 ? height : width >= 0 ? width * most_picture_aspect : most_picture_height;
        work.height += e.line;
        // Counted to the paragraph it is in.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (breaks_line(it->name)) {
                ++it->pictures;
                break;
            }
    }

    void pop()
    {
        const Open e = stack.back();
        stack.pop_back();
        if (breaks_line(e.name)) end_line();
        if (e.name == u"tr") {
            if (const qsizetype table = find({u"table"}); table >= 0)
                stack[size_t(table)].widest = std::max(stack[size_t(table)].widest, e.columns);
        } else if (e.name == u"table") {
            work.micros += per_cell * e.rows * (e.widest + e.spanned) * std::ldexp(1.0, e.tables);
            work.height += e.table_rows_height * (e.rows + 1);
        } else if (e.name == u"style") {
            sheets.push_back(text.mid(e.text_from, std::max<qsizetype>(0, tag_from - e.text_from)));
        }
        work.micros += per_picture_pair * e.pictures * e.pictures * std::ldexp(1.0, e.tables);
        OpenName& named = open_names[e.name];
        if (--named.count == 0) {
            PageShare& share = work.by_name[e.name];
            share.chars += work.all.chars - named.from.chars;
            share.text_height += work.all.text_height - named.from.text_height;
        }
    }

    void close(const QString& name)
    {
        if (name.isEmpty()) return;
        for (qsizetype i = qsizetype(stack.size()) - 1; i >= 0; --i) {
            work.micros += per_depth;
            if (stack[size_t(i)].name == name) {
                pop_above(i - 1);
                return;
            }
        }
    }

    // An entity is one character, one that does not break a line.
    void entity()
    {
        qsizetype end = pos;
        while (end < text.size() && end - pos < 32 && (text[end].isLetterOrNumber() || text[end] == u'#')) ++end;
        if (end < text.size() && text[end] == u';' && end > pos) pos = end + 1;
        text_char(QChar::Nbsp);
    }

    // The script a character of text belongs to, where it starts a new run
    // of shaped text; -1 for one that belongs to its neighbours'.
    int script_of(char32_t c) const
    {
        if (QChar::isDigit(c)) return right_to_left ? QChar::ScriptCount : -1;
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Unknown)
            return -1;
        return int(script);
    }

    void text_char(QChar c)
    {
        const Open* top = stack.empty() ? nullptr : &stack.back();
        if (top && top->hidden) return;
        const bool keeps_space = top && top->keeps_space;
        const bool no_wrap = top && top->no_wrap;
        const double times = std::ldexp(1.0, top ? top->tables : 0);
        const double line = top ? top->line : work.line_height;
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f') {
            if (keeps_space && c == u'\n') {
                end_line();
                work.micros += per_kept_line * times;
                work.height += line;
                return;
            }
            if (!keeps_space && after_space) return;  // spaces that Qt makes one
            after_space = true;
            ++line_length;
            if (no_wrap) ++run;
            else end_run();
            work.micros += per_text_char * times;
            if (keeps_space) count_text(line);
            return;
        }
        after_space = false;
        ++run;
        ++line_length;
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && pos < text.size() && text[pos].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[pos++]);
        double micros = per_text_char;
        if (code >= 0x300) micros += per_shaped_char;
        // Qt may break a line before and after each ideograph.
        if (breaks_around(code)) end_run();
        if (const int script = script_of(code); script >= 0 && script != last_script) {
            if (last_script != -1) {
                micros += per_script_change;
                ++run_changes;
                ++line_changes;
            }
            last_script = script;
            const QChar::Direction d = QChar::direction(code);
            right_to_left = d == QChar::DirR || d == QChar::DirAL;
        }
        work.micros += micros * times;
        run_times = times;
        count_text(line);
        if (breaks_around(code)) end_run();
    }
    static bool breaks_around(char32_t code)
    {
        if (code < 0x2e80) return false;
        const QChar::Script script = QChar::script(code);
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
    }
    void count_text(double line)
    {
        work.height += line;
        ++work.all.chars;
        work.all.text_height += line;
    }

    // A break point: the run before it is laid out as one word.
    void end_run()
    {
        if (run == 0) return;
        if (run > most_run) work.micros = past_reason;
        work.micros += (per_run_char_sq * run + per_run_line_change * run_changes) * run * run_times;
        line_runs_sq += run * run;
        run = 0;
        run_changes = 0;
    }
    // A line's end that nothing can move; up to it, the runs that spaces
    // would make were they unbreakable.
    void end_line()
    {
        end_run();
        if (line_length > 0) {
            work.unwrapped_micros += (per_run_char_sq * (line_length * line_length - line_runs_sq) +
                                      per_run_line_change * line_changes * line_length) *
                                     run_times;
            work.longest_line = std::max(work.longest_line, line_length);
        }
        line_length = 0;
        line_runs_sq = 0;
        line_changes = 0;
        after_space = false;
    }

    struct OpenName {
        int count = 0;
        PageShare from;  // the page's share when the outermost opened
    };

    QStringView text;
    qsizetype pos = 0;
    qsizetype tag_from = 0;
    std::vector<Open> stack;
    QHash<QString, OpenName> open_names;
    std::vector<QStringView> sheets;
    double run = 0, run_changes = 0, line_length = 0, line_runs_sq = 0, line_changes = 0, run_times = 1;
    bool after_space = false;
    int last_script = -1;
    bool right_to_left = false;
    PageWork work;
};

}  // namespace

PageWork estimate_page_work(QStringView html, double line_height) { return Estimate(html, line_height).result(); }

bool add_style_sheet(PageWork& page, QStringView css) { return add_sheet(page, css); }

}  // namespace platform
