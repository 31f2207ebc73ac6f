#pragma once
// A test case that prints for real: the program's windows started as the
// program does, the PDF printer current, and its save dialog answered with
// files in a folder of the case's own.

#include "platform/printer.h"
#include "support/program.h"

#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace test_support {

// A disk that fills up, while it lasts: the files of this process stop growing
// at a size, and the write that would pass it fails (its signal ignored).
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit full = old_;
        full.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFullAt()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int);
};

class PdfPrinting {
    // The printer goes back to the system's default when the case ends, after its windows.
    struct PdfPrinterCurrent {
        PdfPrinterCurrent()
        {
            platform::reset_current_printer();
            platform::set_current_printer(platform::pdf_printer_name);
        }
        ~PdfPrinterCurrent() { platform::reset_current_printer(); }
        PdfPrinterCurrent(const PdfPrinterCurrent&) = delete;
        PdfPrinterCurrent& operator=(const PdfPrinterCurrent&) = delete;
    };

public:
    // A file in the case's folder, for the save dialog to give.
    QString pdf(const QString& name) const { return out.filePath(name); }

    QTemporaryDir out;

private:
    PdfPrinterCurrent current_;

public:
    platform::RecordingPrintDialogs dialogs;
    Program program;
};

}  // namespace test_support
