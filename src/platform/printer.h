#pragma once
// The program's one current printer, over Qt's print support: the installed
// printers, the sheet for the orientation, text output at a current
// position, pictures at a place and size, pages and the end of a document.
// All positions and sizes are twips. When the system has no printer, the
// list offers a PDF printer, which asks for the file's name when a document
// begins. A document begins with its first output.

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QComboBox;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {

// The printer the list offers when the system has none.
inline const QString pdf_printer_name = QStringLiteral("Print to PDF");

class Printer {
public:
    explicit Printer(const QString& device_name);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString DeviceName() const { return device_name_; }
    // 1 portrait, 2 landscape.
    int Orientation() const;
    void setOrientation(int orientation);

    // The whole sheet for the current orientation.
    double Width() const;
    double Height() const;
    // The printable area; text positions are measured from its top left.
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName() const { return font_.family(); }
    void setFontName(const QString& name);
    double FontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points);
    double TextWidth(const QString& text) const;
    // One line of the current font.
    double TextHeight(const QString& text = {}) const;

    // Text at the current position without a line end; the position moves on by its width.
    void Print(const QString& text);
    // A line end: the left edge of the next line.
    void NewLine();
    // A picture on the sheet, at a place measured from the sheet's top left.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    // The page being printed, from 1.
    int Page() const { return page_; }
    void NewPage();
    // Ends the document and sends it to the printer (or the file). False when
    // it did not print: no document was begun, the file's name was not given,
    // or the printer or the file failed (the user was told).
    bool EndDoc();
    // A document is open (its first output happened and it has not ended).
    bool printing() const { return painter_ != nullptr; }

    // The device under the printer, for the system's printer dialog.
    QPrinter& device() { return *printer_; }

private:
    bool begin();
    bool to_file() const;
    // What failed, for the user.
    QString failure() const;
    // Tells the user and drops the current document.
    void abandon(const QString& message);
    // A fresh device with the same settings.
    void renew_device();
    double device_per_twip() const;
    QPointF printable_offset() const;  // twips, from the sheet's corner

    QString device_name_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    int page_ = 1;
    // The current document was refused (no file name, a failure): its output goes nowhere.
    bool refused_ = false;
};

// The installed printers, in the order the system lists them (the PDF printer when there are none).
QStringList Printers();
// The current printer of the program, made from the system's default on first use.
Printer& current_printer();
// Makes the printer of that name current, with its own default settings.
void set_current_printer(const QString& device_name);
// Back to the system's default printer (tests run several program starts).
void reset_current_printer();

// ---- The dialogs printing may open, behind a seam: tests answer them at once.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The file a PDF document goes to; nothing when the user cancels.
    virtual std::optional<QString> pdf_file_name(const QString& suggested) = 0;
    // The system's printer set-up dialog on the printer's settings; false when cancelled.
    virtual bool printer_setup(QPrinter& printer, const QString& title) = 0;
};

// The set-up dialog of the PDF printer, whose only settings are the paper's
// size and its orientation: the system's page set-up dialog serves real
// printers only. Confirming applies the choice to the printer.
class PdfPageSetupDialog final : public QDialog {
public:
    PdfPageSetupDialog(QPrinter& printer, const QString& title, QWidget* parent = nullptr);

    QComboBox& paper_size() { return *paper_size_; }
    QRadioButton& portrait() { return *portrait_; }
    QRadioButton& landscape() { return *landscape_; }
    QPushButton& ok_button() { return *ok_; }

    void accept() override;

private:
    QPrinter& printer_;
    QComboBox* paper_size_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QPushButton* ok_ = nullptr;
};

// Replaces the dialogs (nullptr restores the real ones).
void set_print_dialogs(PrintDialogs* dialogs);
PrintDialogs& print_dialogs();

// A recorder for tests: gives the file name it holds (none: cancelled) and
// confirms or cancels the set-up dialog after an optional change.
class RecordingPrintDialogs final : public PrintDialogs {
public:
    RecordingPrintDialogs() { set_print_dialogs(this); }
    ~RecordingPrintDialogs() override { set_print_dialogs(nullptr); }
    std::optional<QString> pdf_file_name(const QString& suggested) override
    {
        ++file_asks;
        last_suggested = suggested;
        return file_name;
    }
    bool printer_setup(QPrinter& printer, const QString& title) override;

    std::optional<QString> file_name;
    int file_asks = 0;
    QString last_suggested;
    int setup_calls = 0;
    QString setup_title;
    bool confirm_setup = false;
    // Landscape chosen in the set-up dialog, when it confirms.
    bool setup_landscape = false;
};

}  // namespace platform
