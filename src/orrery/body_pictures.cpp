// The body pictures: eleven GIF files in the program's folder, read once into
// the picture controls the first time the pictures are switched on.

#include "main_window/frm_solar.h"
#include "platform/message_box.h"
#include "shared/general.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <utility>

namespace {

// The numbers reported for a file that is there but cannot be read: a file
// that holds no readable picture, and one the system refuses to open.
constexpr int invalid_picture_error = 481;
constexpr int file_access_error = 75;

}  // namespace

void frmSolar::Load_Images()
{
    image_path = QDir::toNativeSeparators(GENERAL::app_path + QLatin1Char('/'));
    const std::pair<forms::Image*, const char*> files[] = {
        {&img_Sun, "sun.gif"},         {&Img_mercury, "mercury.gif"}, {&Img_venus, "venus.gif"},
        {&img_earth, "earth.gif"},     {&img_mars, "mars.gif"},       {&img_jupiter, "jupiter.gif"},
        {&img_saturn, "saturn.gif"},   {&img_uranus, "uranus.gif"},   {&img_neptune, "neptune.gif"},
        {&img_pluto, "pluto.gif"},     {&img_luna, "luna.gif"}};
    for (const auto& [control, name] : files) {
        const QString path = image_path + QLatin1String(name);
        control->setPicture({});
        if (!QFileInfo::exists(path)) {
            platform::MsgBox(QStringLiteral("File not found: ") + path, platform::vbOKOnly,
                             QStringLiteral("Error Loading File"));
            continue;
        }
        // Opened here, not by the reader: the reader reports a file it may not
        // open (or a folder of that name) as not found.
        QFile file(path);
        QImage picture;
        if (file.open(QIODevice::ReadOnly)) picture = QImageReader(&file).read();
        if (picture.isNull()) {
            const int number = file.isOpen() ? invalid_picture_error : file_access_error;
            platform::MsgBox(QStringLiteral("Error number %1 has occurred.").arg(number));
            continue;
        }
        control->setPicture(picture);
    }
    images_loaded = true;
}
