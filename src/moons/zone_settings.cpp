// The moons window's zone list and Timezone.ini, its settings file in the
// program's folder: read once at load, written at every close.

#include "forms/app.h"
#include "moons/frm_moonsjup.h"
#include "moons/time_zones.h"
#include "platform/message_box.h"
#include "platform/small_file.h"
#include "shared/general.h"

#include <QDir>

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

void frm_Moonsjup::report_read_trouble(const QString& message)
{
    if (read_trouble_reported_) return;
    read_trouble_reported_ = true;
    platform::MsgBox(message);
}

void frm_Moonsjup::read_timezone_ini()
{
    const QString path = time_zones::file_path(GENERAL::app_path);
    const QString shown_path = QDir::toNativeSeparators(path);
    // A link in the file's place is not read: it could never be saved, and
    // changes that seem kept but are lost at the end are worse than defaults.
    auto file = platform::read_small_file(path, time_zones::most_bytes, platform::Links::refuse);
    if (file.status == platform::SmallFileRead::missing) {
        QString error;
        if (!time_zones::write_file(path, time_zones::default_contents(), &error))
            report_read_trouble(QStringLiteral("The time zone settings file %1 cannot be created (%2). "
                                               "The moons window starts with its default time zone, and "
                                               "changes to it cannot be kept.")
                                    .arg(shown_path, error));
        file = platform::read_small_file(path, time_zones::most_bytes, platform::Links::refuse);
    }

    // A line that is missing or holds a value out of range is reported once;
    // its default stands in for it and the reading goes on.
    const QStringList defaults = time_zones::split_lines(time_zones::default_contents());
    QStringList lines = defaults;
    int first_error = 0;
    switch (file.status) {
    case platform::SmallFileRead::ok:
        lines = time_zones::split_lines(file.bytes);
        break;
    case platform::SmallFileRead::not_regular:
    case platform::SmallFileRead::too_large:
        // A device, a pipe, a folder, a link or a flood: not a settings file.
        first_error = time_zones::error_file_access;
        break;
    case platform::SmallFileRead::missing:
    case platform::SmallFileRead::unreadable:
        report_read_trouble(QStringLiteral("The time zone settings file %1 cannot be read (%2). "
                                           "The moons window starts with its default time zone.")
                                .arg(shown_path, file.error));
        break;
    }
    auto line = [&](int n) -> QString {
        if (n <= lines.size()) return lines[n - 1];
        if (first_error == 0) first_error = time_zones::error_input_past_end;
        return defaults[n - 1];
    };
    // The line's text when its number is finite and within [low, high], else its default's.
    auto line_within = [&](int n, double low, double high) -> QString {
        const QString text = line(n);
        if (time_zones::number_within(text, low, high)) return text;
        if (first_error == 0) first_error = time_zones::error_invalid_value;
        return defaults[n - 1];
    };
    auto whole_number_in = [&](int n, int low, int high) -> int {
        // Rounded first: 30.4 is the last entry, 30.6 is past it.
        const QString text = line(n);
        const double v = forms::round_even(Val(text));
        if (!time_zones::names_non_finite(text) && v >= low && v <= high) return static_cast<int>(v);
        if (first_error == 0) first_error = time_zones::error_invalid_value;
        return static_cast<int>(Val(defaults[n - 1]));
    };

    line(1);
    cmb_time_zone.setListIndex(whole_number_in(2, -1, cmb_time_zone.ListCount() - 1));
    forms::DoEvents();
    chk_DST.setValue(whole_number_in(3, 0, 2));
    // The offset as saved overrides the entry's own: a typed offset survives.
    txt_time_zone.setText(time_zones::shortest(
        Val(line_within(4, time_zones::lowest_offset, time_zones::highest_offset))));
    txt_angle2.setText(line_within(5, time_zones::lowest_tilt, time_zones::highest_tilt));
    if (first_error != 0) platform::MsgBox(time_zones::error_message(first_error));
}

QString frm_Moonsjup::entry_offset_text() const
{
    const int i = zone_list_index();
    if (i >= 0)
        if (const auto offset = time_zones::entry_offset(cmb_time_zone.List(i))) return time_zones::offset_text(*offset);
    return QStringLiteral("+0");
}

void frm_Moonsjup::write_timezone_ini()
{
    time_zones::Settings s;
    s.list_index = zone_list_index();
    s.dst = chk_DST.Value();
    // A value the boxes would not accept (typed, and the window closed before
    // Enter or leaving the box) is not kept: the entry's offset, the tilt clamped.
    s.offset_text = time_zones::number_within(txt_time_zone.Text(), time_zones::lowest_offset,
                                              time_zones::highest_offset)
                        ? txt_time_zone.Text()
                        : entry_offset_text();
    s.tilt_text = txt_angle2.Text();
    if (!time_zones::number_within(s.tilt_text, time_zones::lowest_tilt, time_zones::highest_tilt))
        s.tilt_text = Val(s.tilt_text) > time_zones::highest_tilt ? QStringLiteral("90") : QStringLiteral("0");
    const QString path = time_zones::file_path(GENERAL::app_path);
    QString error;
    if (time_zones::write_file(path, time_zones::contents(s), &error)) {
        save_trouble_reported_ = false;
        return;
    }
    // Told once, whatever the reading said; again only after a save that worked.
    if (save_trouble_reported_) return;
    save_trouble_reported_ = true;
    platform::MsgBox(QStringLiteral("The time zone settings cannot be saved to %1 (%2). "
                                    "Nothing was written; the changes made in this window are lost at the end.")
                         .arg(QDir::toNativeSeparators(path), error));
}
