#pragma once
// A test case that prints for real: the program's windows started as the
// program does, the PDF printer current, and its save dialog answered with
// files in a folder of the case's own.

#include "platform/printer.h"
#include "support/program.h"

#include <QTemporaryDir>

namespace test_support {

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
