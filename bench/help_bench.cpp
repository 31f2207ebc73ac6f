// Help page benchmark: the processor time that a help file costs, shown the
// way F1 shows it (read, judged, laid out to its end and drawn), and the same
// page laid out by a bare browser that judges nothing: what the page would
// cost without the viewer's guard.
//
//   help_bench FILE...          each file through the viewer
//   help_bench --bare FILE...   each file through a bare browser
//   help_bench --largest FILE HEAD PART TAIL
//                               writes to FILE the longest page HEAD PART... TAIL
//                               that the viewer shows: the worst of its kind
//
// Prints, for each file, the seconds of processor time and the height of the
// page laid out, and whether the viewer refused it (for a bare browser, what
// the viewer's estimate says). Run it on the offscreen platform (the default)
// or on a display.

#include "platform/help.h"
#include "platform/help_page.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringDecoder>
#include <QTextBrowser>
#include <cstdio>
#include <ctime>

namespace {

double processor_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Lays the browser's page out to its end and draws what is in view.
double finish(QTextBrowser& page)
{
    const double height = page.document()->size().height();
    page.viewport()->repaint();
    QCoreApplication::processEvents();
    return height;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    if (files.size() == 5 && files.first() == QLatin1String("--largest")) {
        const QString head = files[2], part = files[3], tail = files[4];
        const auto page = [&](long long n) { return head + part.repeated(qsizetype(n)) + tail; };
        const auto shown = [&](long long n) { return platform::can_show(platform::estimate_page_work(page(n))); };
        long long low = 0, high = 1;
        while (shown(high) && high < (1LL << 24)) high *= 2;
        while (high - low > 1) (shown((low + high) / 2) ? low : high) = (low + high) / 2;
        QFile out(files[1]);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        out.write(page(low).toUtf8());
        std::printf("%lld parts\n", low);
        return 0;
    }
    const bool bare = !files.isEmpty() && files.first() == QLatin1String("--bare");
    if (bare) files.removeFirst();
    for (const QString& file : files) {
        QString verdict;
        double seconds = 0, height = 0;
        if (bare) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = f.readAll();
            QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
            if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
            const QString text = decoder.decode(bytes);
            // The estimate stops once past the most shown.
            const platform::PageWork work = platform::estimate_page_work(text);
            verdict = QStringLiteral("(estimated %1 s, %2 px high%3)")
                          .arg(work.micros / 1e6, 0, 'f', 3)
                          .arg(work.height, 0, 'f', 0)
                          .arg(platform::can_show(work) ? QString() : QStringLiteral(": refused"));
            const double start = processor_seconds();
            QTextBrowser page;
            QFont reading = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            if (reading.pointSizeF() < 10) reading.setPointSizeF(10);
            page.setFont(reading);
            page.resize(592, 480);
            page.show();
            page.setHtml(text);
            height = finish(page);
            seconds = processor_seconds() - start;
        } else {
            const double start = processor_seconds();
            platform::show_help(QFileInfo(file).absoluteFilePath(), 1000);
            auto* page = platform::help_viewer()->findChild<QTextBrowser*>(QStringLiteral("help_page"));
            height = finish(*page);
            seconds = processor_seconds() - start;
            verdict = page->toPlainText().contains(QLatin1String("too intricate")) ? QStringLiteral("refused")
                                                                                    : QStringLiteral("shown");
        }
        std::printf("%8.3f s %10.0f px high  %s  %s\n", seconds, height, qPrintable(file), qPrintable(verdict));
        std::fflush(stdout);
    }
    return 0;
}
