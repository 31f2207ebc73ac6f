/*
 * Drives one printer through a QPrinter, and a QPainter that exists only while a document is open.
 * The first Print, NewLine, PaintPicture or NewPage calls begin, which for the PDF printer first
 * asks for a file name through the replaceable dialogs. Positions arrive in twips and are scaled
 * by the device resolution into painter units. A failure or refused file name sets refused_, so
 * later output of that document is dropped until EndDoc closes the painter, checks a PDF's tail
 * and clears the state. A function-local holder keeps the current printer, built lazily from the
 * system default.
 */
#include "platform/printer.h"

#include "platform/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGroupBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {
// Points are 1/72 inch, twips 1/1440.
constexpr double twips_per_point = 20;

// A PDF written to its end: it closes with its end marker after the offset of
// its cross-reference table, which stands at that offset. A write that failed
// (a full disk) cuts the file short or moves the table.
bool complete_pdf(const QString& path)
{
    QFile file(path);
    // A file that will not open, or holds under 32 bytes, counts as cut short.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32) return false;
    constexpr qint64 tail_size = 64;
    // Only the last 64 bytes are read, or the whole file when it is shorter; tail_at is where they
    // start in the file.
    const qint64 tail_at = std::max<qint64>(0, file.size() - tail_size);
    if (!file.seek(tail_at)) return false;
    const QByteArray tail = file.read(tail_size);
    const qsizetype marker = tail.lastIndexOf("startxref");
    // The tail needs both a startxref and, after trimming white space, a final %%EOF.
    if (marker < 0 || !tail.trimmed().endsWith("%%EOF")) return false;
    bool number = false;
    // Skips the 9 letters of startxref and takes the text up to the next '%' as the offset: a tail
    // ending "startxref\n1234\n%%EOF" gives 1234.
    const qint64 table = tail.mid(marker + 9).split('%').first().trimmed().toLongLong(&number);
    // The table must start after byte 0 and before the marker's own place in the file, and reading
    // there must give "xref"; a table moved by a failed write fails this.
    return number && table > 0 && table < tail_at + marker && file.seek(table) && file.read(4) == "xref";
}
}  // namespace

Printer::Printer(const QString& device_name)
    : device_name_(device_name), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Only the exact PDF printer name selects file output; any other name goes to the system
    // printer of that name.
    if (device_name == pdf_printer_name) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        // A file has no unprintable edge.
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    } else {
        printer_->setPrinterName(device_name);
    }
    printer_->setDocName(QStringLiteral("Orvantis"));
    // Each printer starts with Times New Roman at 10 points until setFontName or setFontSize
    // changes it.
    font_ = QFont(QStringLiteral("Times New Roman"));
    font_.setPointSizeF(10);
}

Printer::~Printer()
{
    // An open document is ended without the checks and messages EndDoc gives.
    if (painter_) painter_->end();
}

int Printer::Orientation() const
{
    // Any layout that is not landscape reads as 1.
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void Printer::setOrientation(int orientation)
{
    // Any value other than 2, not only 1, gives portrait.
    printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// Points times 20: a US Letter sheet, 612 by 792 points, is 12240 by 15840 twips.
double Printer::Width() const { return printer_->pageLayout().fullRect(QPageLayout::Point).width() * twips_per_point; }
double Printer::Height() const
{
    return printer_->pageLayout().fullRect(QPageLayout::Point).height() * twips_per_point;
}
double Printer::ScaleWidth() const
{
    // The paint rectangle leaves out the page margins, so this is at most Width.
    return printer_->pageLayout().paintRect(QPageLayout::Point).width() * twips_per_point;
}
double Printer::ScaleHeight() const
{
    return printer_->pageLayout().paintRect(QPageLayout::Point).height() * twips_per_point;
}

QPointF Printer::printable_offset() const
{
    // Where the painter's origin sits on the sheet; PaintPicture subtracts it, since its
    // coordinates are measured from the sheet's corner.
    return printer_->pageLayout().paintRect(QPageLayout::Point).topLeft() * twips_per_point;
}

// Device dots per inch over 1440 twips per inch: at 1200 dpi one twip is 0.833 device units.
double Printer::device_per_twip() const { return printer_->resolution() / 1440.0; }

void Printer::setFontName(const QString& name)
{
    font_.setFamily(name);
    // The painter gets the change too, so it holds for text inside an open document.
    if (painter_) painter_->setFont(font_);
}

void Printer::setFontSize(double points)
{
    font_.setPointSizeF(points);
    if (painter_) painter_->setFont(font_);
}

double Printer::TextWidth(const QString& text) const
{
    // Measured on the printer device, so the advance is in device units; dividing by
    // device_per_twip gives twips.
    return QFontMetricsF(font_, printer_.get()).horizontalAdvance(text) / device_per_twip();
}

double Printer::TextHeight(const QString&) const
{
    // The text is not used: every line is one line spacing of the current font, in twips.
    return QFontMetricsF(font_, printer_.get()).lineSpacing() / device_per_twip();
}

bool Printer::to_file() const { return printer_->outputFormat() == QPrinter::PdfFormat; }

bool Printer::begin()
{
    // Once a document is open, later output reuses its painter.
    if (painter_) return true;
    // A refused document stays refused until EndDoc, so one failure gives one message, not one per
    // output call.
    if (refused_) return false;
    if (to_file()) {
        // Each PDF document asks again, suggesting Orvantis.pdf in the home folder.
        const auto file = print_dialogs().pdf_file_name(QDir::home().filePath(QStringLiteral("Orvantis.pdf")));
        // A cancelled or empty name refuses the document without a message.
        if (!file || file->isEmpty()) {
            refused_ = true;
            return false;
        }
        printer_->setOutputFileName(*file);
        // Qt's PDF writer only warns on the error output when it cannot open
        // its file: find that out first and say it to the user alone.
        if (QFile probe(*file); !probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            abandon(failure());
            return false;
        }
    }
    // Page numbering restarts at 1 for each document.
    page_ = 1;
    painter_ = std::make_unique<QPainter>();
    // A painter that fails to begin is dropped, so printing() stays false.
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        abandon(failure());
        return false;
    }
    painter_->setFont(font_);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    return true;
}

QString Printer::failure() const
{
    // The file's path in the system's own separators, or the printer's name.
    return to_file() ? QStringLiteral("The file \"%1\" could not be written.")
                           .arg(QDir::toNativeSeparators(printer_->outputFileName()))
                     : QStringLiteral("The printer \"%1\" could not print.").arg(device_name_);
}

// Qt's PDF writer keeps a failed write for the device's whole life, writing
// nothing ever after: the next document needs a fresh one.
void Printer::renew_device()
{
    // Called here only for the PDF printer, which takes no printer name; the output file name is
    // not copied, since begin asks for a new one.
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFormat(printer_->outputFormat());
    fresh->setPageLayout(printer_->pageLayout());
    fresh->setDocName(printer_->docName());
    printer_ = std::move(fresh);
}

void Printer::abandon(const QString& message)
{
    // Later output of this document is dropped until EndDoc clears the flag.
    refused_ = true;
    MsgBox(message + QStringLiteral("\nNothing was printed."));
}

void Printer::Print(const QString& text)
{
    if (!begin()) return;
    // CurrentX and CurrentY are twips from the printable area's top left; k turns them into
    // painter units.
    const double k = device_per_twip();
    const QFontMetricsF metrics(font_, printer_.get());
    // drawText takes the baseline, so the ascent is added to put the top of the text at CurrentY.
    painter_->drawText(QPointF(CurrentX * k, CurrentY * k + metrics.ascent()), text);
    // Moves on by the width in twips, so the next Print continues on the same line.
    CurrentX += metrics.horizontalAdvance(text) / k;
}

void Printer::NewLine()
{
    // A line end alone also opens a document.
    if (!begin()) return;
    CurrentX = 0;
    // Moves down one line of the current font, whatever was printed on it.
    CurrentY += TextHeight();
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (!begin()) return;
    const double k = device_per_twip();
    // Sheet coordinates less the printable offset, then scaled: x = 1440 twips with a 360-twip
    // offset at 1200 dpi lands at 900 device units.
    const QPointF at = (QPointF(x, y) - printable_offset()) * k;
    // The picture is stretched to fill the given width and height.
    painter_->drawImage(QRectF(at, QSizeF(width * k, height * k)), picture);
}

void Printer::NewPage()
{
    if (!begin()) return;
    // A failed page end closes the painter and refuses the rest of the document; page_ keeps its
    // number.
    if (!printer_->newPage()) {
        painter_->end();
        painter_.reset();
        abandon(QStringLiteral("The printer \"%1\" could not start a new page.").arg(device_name_));
        return;
    }
    ++page_;
    // Each new page starts at the printable area's top left.
    CurrentX = CurrentY = 0;
}

bool Printer::EndDoc()
{
    // Taken before the painter is dropped: the result is true only when a document was open and
    // ended well.
    const bool had_document = painter_ != nullptr;
    bool ok = false;
    if (painter_) {
        ok = painter_->end();
        painter_.reset();
        // The PDF writer reports no failed write (a full disk): the file itself tells.
        if (ok && to_file()) ok = complete_pdf(printer_->outputFileName());
        if (!ok) {
            const QString message = failure();
            if (to_file()) {
                // Nothing half-written is left to be taken for the print.
                QFile::remove(printer_->outputFileName());
                renew_device();
            }
            abandon(message);
        }
    }
    // Cleared even after abandon, so the next output starts a new document and, for the PDF
    // printer, asks for a file again.
    refused_ = false;
    page_ = 1;
    CurrentX = CurrentY = 0;
    return had_document && ok;
}

// ---- The printers

QStringList Printers()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    // With no installed printer the list is the PDF printer alone, so it is never empty.
    if (names.isEmpty()) names << pdf_printer_name;
    return names;
}

namespace {
std::unique_ptr<Printer>& current()
{
    // Holds the current printer for the program's life; replacing it destroys the old one, ending
    // any open document without EndDoc's checks.
    static std::unique_ptr<Printer> printer;
    return printer;
}
}  // namespace

Printer& current_printer()
{
    if (!current()) {
        QString name = QPrinterInfo::defaultPrinterName();
        const QStringList all = Printers();
        // A default not in the list, as when only the PDF printer is listed, falls back to the
        // first name.
        if (!all.contains(name)) name = all.first();
        current() = std::make_unique<Printer>(name);
    }
    return *current();
}

// The old printer is destroyed, ending any open document; the new one has the default font and
// layout.
void set_current_printer(const QString& device_name) { current() = std::make_unique<Printer>(device_name); }

void reset_current_printer() { current().reset(); }

// ---- Dialogs

PdfPageSetupDialog::PdfPageSetupDialog(QPrinter& printer, const QString& title, QWidget* parent)
    : QDialog(parent),
      printer_(printer),
      paper_size_(new QComboBox),
      portrait_(new QRadioButton(QStringLiteral("P&ortrait"))),
      landscape_(new QRadioButton(QStringLiteral("&Landscape")))
{
    setWindowTitle(title);
    const QPageSize current = printer.pageLayout().pageSize();
    // Eight standard sizes, each stored with its size id as item data.
    for (const QPageSize::PageSizeId id : {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
                                           QPageSize::Tabloid, QPageSize::A3, QPageSize::A4, QPageSize::A5,
                                           QPageSize::B5})
        paper_size_->addItem(QPageSize::name(id), int(id));
    int at = paper_size_->findData(int(current.id()));
    // Item data -1 marks such a size, which accept leaves unchanged.
    if (at < 0) {
        // A size set elsewhere stays on offer, as it is.
        paper_size_->addItem(current.name(), -1);
        at = paper_size_->count() - 1;
    }
    paper_size_->setCurrentIndex(at);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);

    auto* paper = new QFormLayout;
    paper->addRow(QStringLiteral("&Paper size:"), paper_size_);
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"));
    auto* options = new QVBoxLayout(orientation);
    options->addWidget(portrait_);
    options->addWidget(landscape_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Kept for ok_button(), so callers can press it.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paper);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PdfPageSetupDialog::accept()
{
    // Non-negative data is a listed size id; -1 keeps the printer's own page size.
    if (const int id = paper_size_->currentData().toInt(); id >= 0)
        printer_.setPageSize(QPageSize(QPageSize::PageSizeId(id)));
    // Orientation is always written, even when unchanged.
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QDialog::accept();
}

namespace {

// A dialog that waits for the user shows the normal pointer, even inside long work.
class NormalPointer {
public:
    // Each instance pushes one arrow cursor and pops it when it goes out of scope; copying is
    // barred so no pop is doubled.
    NormalPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalPointer() { QApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;
};

class RealPrintDialogs final : public PrintDialogs {
public:
    std::optional<QString> pdf_file_name(const QString& suggested) override
    {
        const NormalPointer pointer;
        // Titled with the PDF printer's name, over the active window; only .pdf files are shown.
        const QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(), pdf_printer_name, suggested,
                                                          QStringLiteral("PDF files (*.pdf)"));
        // An empty answer means the user cancelled.
        if (file.isEmpty()) return std::nullopt;
        return file;
    }
    bool printer_setup(QPrinter& printer, const QString& title) override
    {
        const NormalPointer pointer;
        // The PDF printer gets its own dialog; system printers get Qt's page setup dialog.
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            PdfPageSetupDialog dialog(printer, title, QApplication::activeWindow());
            return dialog.exec() == QDialog::Accepted;
        }
        QPageSetupDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Null means the real dialogs; set_print_dialogs does not own what it installs.
PrintDialogs* installed = nullptr;

}  // namespace

void set_print_dialogs(PrintDialogs* dialogs) { installed = dialogs; }

PrintDialogs& print_dialogs()
{
    // Built once, on first use.
    static RealPrintDialogs real;
    return installed ? *installed : real;
}

bool RecordingPrintDialogs::printer_setup(QPrinter& printer, const QString& title)
{
    ++setup_calls;
    setup_title = title;
    // Only ever turns landscape on, and only when confirming; a cancelled setup changes nothing.
    if (confirm_setup && setup_landscape) printer.setPageOrientation(QPageLayout::Landscape);
    return confirm_setup;
}

}  // namespace platform
