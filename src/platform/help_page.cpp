#include "platform/help_page.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Measured costs, in microseconds.
constexpr double per_char = 0.8;             // text, as one long paragraph
constexpr double per_element = 25;           // doubled for each table around it
constexpr double per_depth = 0.035;          // each element's import walks its ancestors
constexpr double per_list_item = 0.05;       // an item's insertion touches every earlier item of its list
constexpr double per_cell = 20;              // each cell of a table's grid, doubled for each table around it
constexpr double per_rule_element = 0.5;     // each style rule tried on each element
constexpr double per_rule_depth_sq = 0.04;   // a descendant selector's walk up, each step costing the depth again

// Spans beyond this change nothing in the verdict and keep the sums finite.
constexpr double most_span = 1e6;

struct Open {
    QString name;
    int tables = 0;                           // tables around its content, itself included
    double items = 0;                         // a list's items so far
    double rows = 0, widest = 0, spanned = 0;  // a table's rows, widest row, columns taken by row spans
    double columns = 0;                       // a row's columns
};

bool is_inline(const QString& name)
{
    // Qt's inline elements; any other, unknown ones included, counts as a block here.
    static const char* const names[] = {"a",    "address", "b",    "big",   "br",     "cite", "code", "dfn",
                                        "em",   "font",    "i",    "img",   "kbd",    "nobr", "s",    "samp",
                                        "small", "span",   "strong", "sub", "sup",    "tt",   "u",    "var"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == QLatin1String(n); });
}

bool is_void(const QString& name)
{
    return name == u"img" || name == u"hr" || name == u"br" || name == u"meta";
}

// Reads the page as Qt's HTML parser does (its tokens, its implicit tables,
// the elements it closes by itself), keeping the elements that are open. Where
// the two could differ, this one keeps more open, never fewer.
class Estimate {
public:
    explicit Estimate(QStringView html) : text(html)
    {
        work.micros = per_char * double(text.size());
        // Past the most shown the verdict is made: reading on would only take time.
        while (pos < text.size() && work.micros <= most_page_micros) {
            const QChar c = text[pos++];
            if (c == u'<') tag();
            else if ((c == u'{' || c == u',') && !stack.empty() && stack.back().name == u"style") ++rules;
        }
        while (!stack.empty() && work.micros <= most_page_micros) pop();
        work.micros += rules * work.per_style_rule;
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
        double colspan = 1, rowspan = 1;
        if (pos < text.size() && text[pos].isSpace()) attributes(colspan, rowspan);
        bool closed = false;
        while (pos < text.size() && text[pos] != u'>') {
            if (text[pos] == u'/') closed = true;
            ++pos;
        }
        ++pos;
        open(name, colspan, rowspan, closed || is_void(name));
    }

    void attributes(double& colspan, double& rowspan)
    {
        while (pos < text.size()) {
            eat_space();
            if (has(u'>') || has(u'/')) break;
            const QString key = word().toLower();
            if (key.isEmpty()) break;
            eat_space();
            if (!has(u'=')) continue;
            ++pos;
            eat_space();
            const QString value = word();
            if (key == u"colspan") colspan = span(value);
            if (key == u"rowspan") rowspan = span(value);
        }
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

    void open(const QString& name, double colspan, double rowspan, bool closed)
    {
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

        push(name);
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

    void push(const QString& name)
    {
        Open e;
        e.name = name;
        e.tables = (stack.empty() ? 0 : stack.back().tables) + (name == u"table" ? 1 : 0);
        const int around = stack.empty() ? 0 : stack.back().tables;
        const double depth = double(stack.size() + 1);
        work.micros += per_element * std::ldexp(1.0, around) + per_depth * depth;
        work.per_style_rule += per_rule_element + per_rule_depth_sq * depth * depth;
        if (name == u"tr")
            if (const qsizetype table = find({u"table"}); table >= 0) ++stack[size_t(table)].rows;
        stack.push_back(e);
    }

    void pop()
    {
        const Open e = stack.back();
        stack.pop_back();
        if (e.name == u"tr") {
            if (const qsizetype table = find({u"table"}); table >= 0)
                stack[size_t(table)].widest = std::max(stack[size_t(table)].widest, e.columns);
        } else if (e.name == u"table") {
            work.micros += per_cell * e.rows * (e.widest + e.spanned) * std::ldexp(1.0, e.tables);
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

    QStringView text;
    qsizetype pos = 0;
    std::vector<Open> stack;
    double rules = 0;
    PageWork work;
};

}  // namespace

PageWork estimate_page_work(QStringView html) { return Estimate(html).result(); }

int count_style_rules(QStringView css)
{
    return int(std::count_if(css.begin(), css.end(), [](QChar c) { return c == u'{' || c == u','; }));
}

}  // namespace platform
