// Print benchmark: the real main window's "&Print..." up to the page setup
// window's preview painted (100,000 pending-event runs included), and a
// text of about fifty pages through the text printer to a PDF file.
//
//   print_bench [runs]        (default 5; offscreen unless QT_QPA_PLATFORM is set)

#include "bench_support.h"

#include "forms/app.h"
#include "forms/form.h"
#include "info_print/c_word_wrap.h"
#include "info_print/page_setup.h"
#include "main_window/frm_solar.h"
#include "platform/printer.h"
#include "shared/general.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point a) { return std::chrono::duration<double, std::milli>(Clock::now() - a).count(); }

QString pdf_pages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed();
    return QStringLiteral("?");
}

// Counts the paints of the page setup window's preview box.
class PreviewPaints final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            if (const Page_Setup* ps = forms::loaded<Page_Setup>(); ps && o == &ps->Picture1) ++count;
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication app(argc, argv);
    bench::set_up_program();
    QTemporaryDir out;
    platform::RecordingPrintDialogs dialogs;
    platform::set_current_printer(platform::pdf_printer_name);

    frmSolar& f = forms::form<frmSolar>();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

    PreviewPaints preview;
    app.installEventFilter(&preview);
    std::vector<double> open_ms;
    for (int i = 0; i < runs; ++i) {
        const auto t = Clock::now();
        f.mnu_print_Click();
        // The preview drawn last is painted by the events that follow; the clock stops once they have run.
        const int painted = preview.count;
        const auto give_up = Clock::now() + std::chrono::seconds(5);
        while (preview.count == painted && Clock::now() < give_up) QCoreApplication::processEvents();
        open_ms.push_back(ms_since(t));
        if (preview.count == painted) std::fprintf(stderr, "run %d: no paint of the preview after the request\n", i + 1);
        forms::unload<Page_Setup>();
        QCoreApplication::processEvents();
    }
    app.removeEventFilter(&preview);
    std::sort(open_ms.begin(), open_ms.end());
    std::printf("platform %s: \"&Print...\" to the page setup window's preview painted: median %.0f ms, "
                "slowest %.0f ms (%d runs)\n",
                qPrintable(QGuiApplication::platformName()), open_ms[open_ms.size() / 2], open_ms.back(), runs);

    // Paragraphs of prose: about 57 lines a page in 10-point Times New Roman on a letter sheet.
    QString text;
    for (int i = 0; i < 430; ++i) {
        for (int w = 0; w < 120; ++w) text += QStringLiteral("orbit%1 ").arg(w % 13 == 0 ? QStringLiteral("al") : QString());
        text += QStringLiteral("\r\n\tParagraph %1.\r\n").arg(i);
    }
    std::vector<double> text_ms;
    for (int i = 0; i < runs; ++i) {
        dialogs.file_name = out.filePath(QStringLiteral("text%1.pdf").arg(i));
        platform::Printer& printer = platform::current_printer();
        const auto t = Clock::now();
        printer.Print(QStringLiteral(" "));
        printer.setFontName(QStringLiteral("Times New Roman"));
        printer.setFontSize(10);
        CWordWrap w;
        w.setHeaderText(QStringLiteral("Jupiter"));
        w.PrintText(text);
        text_ms.push_back(ms_since(t));
    }
    std::sort(text_ms.begin(), text_ms.end());
    std::printf("text printer: %lld characters, %s pages: median %.0f ms, slowest %.0f ms (%d runs)\n",
                static_cast<long long>(text.size()), qPrintable(pdf_pages(out.filePath(QStringLiteral("text0.pdf")))),
                text_ms[text_ms.size() / 2], text_ms.back(), runs);
    forms::destroy_all_forms();
    return 0;
}
