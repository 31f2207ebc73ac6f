// The moons window's zone list and Timezone.ini, its settings file in the
// program's folder: read once at load, written at every close.

#include "forms/app.h"
#include "moons/frm_moonsjup.h"
#include "moons/time_zones.h"
#include "platform/message_box.h"
#include "shared/general.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using forms::Val;

void frm_Moonsjup::cmb_loader()
{
    cmb_time_zone.Clear();
    for (const QString& entry : time_zones::entries()) cmb_time_zone.AddItem(entry);
    // Nothing chosen yet: the first choice (from the file) runs the list's click.
    cmb_time_zone.setCurrentIndex(-1);
    cmb_time_zone.setText(time_zones::start_text());
}

int frm_Moonsjup::zone_list_index() const
{
    const int i = cmb_time_zone.ListIndex();
    return i >= 0 && cmb_time_zone.Text() == cmb_time_zone.List(i) ? i : -1;
}

void frm_Moonsjup::report_settings_trouble(const QString& message)
{
    if (settings_trouble_reported_) return;
    settings_trouble_reported_ = true;
    platform::MsgBox(message);
}

void frm_Moonsjup::read_timezone_ini()
{
    const QString path = time_zones::file_path(GENERAL::app_path);
    QString error;
    if (!QFileInfo::exists(path) && !time_zones::write_file(path, time_zones::default_contents(), &error)) {
        report_settings_trouble(QStringLiteral("The time zone settings file %1 cannot be created (%2). "
                                               "The moons window starts with its default time zone, and "
                                               "changes to it cannot be kept.")
                                    .arg(QDir::toNativeSeparators(path), error));
    }
    QFile file(path);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        lines = time_zones::split_lines(file.readAll());
        file.close();
    } else {
        report_settings_trouble(QStringLiteral("The time zone settings file %1 cannot be read (%2). "
                                               "The moons window starts with its default time zone.")
                                    .arg(QDir::toNativeSeparators(path), file.errorString()));
        lines = time_zones::split_lines(time_zones::default_contents());
    }

    // A line that is missing or holds a value out of range is reported once;
    // its default stands in for it and the reading goes on.
    const QStringList defaults = time_zones::split_lines(time_zones::default_contents());
    int first_error = 0;
    auto line = [&](int n) -> QString {
        if (n <= lines.size()) return lines[n - 1];
        if (first_error == 0) first_error = time_zones::error_input_past_end;
        return defaults[n - 1];
    };
    auto whole_number_in = [&](int n, int low, int high) -> int {
        const double v = forms::round_even(Val(line(n)));
        if (v >= low && v <= high) return static_cast<int>(v);
        if (first_error == 0) first_error = time_zones::error_invalid_value;
        return static_cast<int>(Val(defaults[n - 1]));
    };

    line(1);
    cmb_time_zone.setListIndex(whole_number_in(2, -1, cmb_time_zone.ListCount() - 1));
    forms::DoEvents();
    chk_DST.setValue(whole_number_in(3, 0, 2));
    // The offset as saved overrides the entry's own: a typed offset survives.
    txt_time_zone.setText(time_zones::shortest(Val(line(4))));
    txt_angle2.setText(line(5));
    if (first_error != 0) platform::MsgBox(time_zones::error_message(first_error));
}

void frm_Moonsjup::write_timezone_ini()
{
    time_zones::Settings s;
    s.list_index = zone_list_index();
    s.dst = chk_DST.Value();
    s.offset_text = txt_time_zone.Text();
    s.tilt_text = txt_angle2.Text();
    const QString path = time_zones::file_path(GENERAL::app_path);
    QString error;
    if (!time_zones::write_file(path, time_zones::contents(s), &error))
        report_settings_trouble(QStringLiteral("The time zone settings cannot be saved to %1 (%2).")
                                    .arg(QDir::toNativeSeparators(path), error));
}
