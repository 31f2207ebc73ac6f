// The tooltips of the main window and the side windows, switched on and off
// together by "Show &ToolTip Help Windows"; the choice is kept in the user's
// settings store.

#include "analysis/frm_alignments.h"
#include "analysis/frm_spiro.h"
#include "forms/app.h"
#include "info_print/frm_info.h"
#include "main_window/frm_color.h"
#include "main_window/frm_solar.h"
#include "moons/frm_moonsjup.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "shared/general.h"

#include <QDir>

namespace {

// The program, section and key under which the on/off choice is read and written;
// stored_tooltip_setting and set_tool_tip_text both use these three.
const QString settings_app = QStringLiteral("Orvantis");
const QString settings_section = QStringLiteral("Settings");
const QString settings_key = QStringLiteral("Tooltiptext");

// Shared by the main window's date box and the moons window's date box.
const QString date_tip = QStringLiteral(" Enter a date between 2/23/1915 and 2/25/2086 (mm/dd/yyyy format)");

// The text when tooltips are on, else nothing.
class Tips {
public:
    // The choice is fixed when a Tips is made, so one Tips applies the same choice to every window
    // written in one call.
    explicit Tips(bool on) : on_(on) {}
    // With tooltips off, every tip comes back as an empty text, so the same write functions serve
    // both choices.
    QString operator()(const QString& text) const { return on_ ? text : QString(); }

private:
    bool on_;
};

// Writes every main-window tip through t. Some labels copy their box's tip, so each box must be
// written before the label that reads it.
void write_main_window(frmSolar& f, const Tips& t)
{
    f.Text1.setToolTipText(t(date_tip));
    // Reads the tip just written, so when tooltips are off the label receives the empty text as
    // well.
    f.lbl_date.setToolTipText(f.Text1.ToolTipText());
    f.txt_step.setToolTipText(
        t(QStringLiteral(" Enter the speed for automatic motion (Numbers between 1 and 10,000 are reasonable)")));
    f.lbl_speed.setToolTipText(f.txt_step.ToolTipText());
    f.txt_min_dia.setToolTipText(t(QStringLiteral(
        " Enter the minimum diameter to draw planets (Numbers between 1 and 25 pixels are reasonable)")));
    f.lbl_min_dia.setToolTipText(f.txt_min_dia.ToolTipText());
    f.txt_angle.setToolTipText(t(QStringLiteral(" Enter the angle at which to view the planets; 0 is from the plane "
                                                "of the orbits and 90 is from directly above")));
    f.txt_rotation.setToolTipText(
        t(QStringLiteral(" Enter a value between 0 and 360 to veiw the planets at a different rotation")));
    f.btn_test.setToolTipText(t(QStringLiteral(" Press to start/stop automatic motion of the planets")));
    f.btn_moons.setToolTipText(t(QStringLiteral(" Press to use the Galilean Moons of Jupiter Simulator")));
    f.btn_hide.setToolTipText(t(QStringLiteral(" Press to hide or show some of the less vital controls")));
    f.btn_Now.setToolTipText(t(QStringLiteral(" Press to see the planet positions for today")));
    f.Frame_scales.setToolTipText(t(QStringLiteral(
        " This panel contains controls for scaling the planets and their orbits to more accurate sizes")));
    f.chk_to_scale.setToolTipText(t(QStringLiteral(" Check box to set orbits to the scale shown in the box to the "
                                                   "right; reasonable values are between 200 and 2,000,000")));
    f.chk_planets_to_scale.setToolTipText(t(QStringLiteral(" Check box to set planets to the scale shown in the box "
                                                           "to the right; reasonable values are between 200 and "
                                                           "2,000,000")));
    f.chk_sun_to_scale.setToolTipText(t(QStringLiteral(" Check box to include sun while setting planets to scale")));
    f.btn_Zoom_In.setToolTipText(t(QStringLiteral(" Click to decrease orbit scale factor by 10%")));
    f.btn_Planets_Zoom_In.setToolTipText(t(QStringLiteral(" Click to decrease planet scale factor by 10%")));
    f.btn_Zoom_Out.setToolTipText(t(QStringLiteral(" Click to increase orbit scale factor by 10%")));
    f.btn_Planets_Zoom_Out.setToolTipText(t(QStringLiteral(" Click to increase planet scale factor by 10%")));
    f.chk_lock_scales.setToolTipText(t(QStringLiteral(" Check box to set the scale factors for the orbits and the "
                                                      "planets equal to each other, for a more accurate "
                                                      "representation of actual distances")));
    f.frame_Moon_Phase.setToolTipText(t(QStringLiteral(" Shows the phase of Earth's moon for the date shown")));
    f.cmd_help.setToolTipText(t(QStringLiteral(" Press to view the Orvantis help file")));
}

// Sets the three tips of the colour selector; the caller passes the window as forms::form gives
// it.
void write_color_selector(frm_Color& c, const Tips& t)
{
    c.Btn_change_color.setToolTipText(t(QStringLiteral(" Click to change color of selected item")));
    c.btn_restore_color.setToolTipText(t(QStringLiteral(" Click to restore all colors to default")));
    c.cmb_object.setToolTipText(t(QStringLiteral(" Click to select the object to change the color of")));
}

// Here the boxes take their labels' tooltips, the other way round from the other windows.
void write_moons_window(frm_Moonsjup& m, const Tips& t)
{
    m.btn_exit.setToolTipText(t(QStringLiteral(" Click to close this window")));
    m.btn_Now.setToolTipText(t(QStringLiteral(" Click to see the positions of the moons for the current time and date")));
    m.txt_time.setToolTipText(t(QStringLiteral(" Enter a time of day (hh:mm:ss format)")));
    m.btn_print.setToolTipText(t(QStringLiteral(" Click to print a copy of this window")));
    m.btn_test2.setToolTipText(t(QStringLiteral(" Click to start/stop automatic motion of the moons")));
    m.btn_Today.setToolTipText(t(QStringLiteral(" Click to see the positions of the moons for the current date")));
    m.txt_date.setToolTipText(t(date_tip));
    m.chk_DST.setToolTipText(t(QStringLiteral(" Click to toggle daylight savings time")));
    m.chk_labels.setToolTipText(t(QStringLiteral(" Click to toggle the moons' labels")));
    m.chk_mirror.setToolTipText(t(QStringLiteral(" Check box to see the moons as seen from a telescope")));
    m.chk_orbits.setToolTipText(t(QStringLiteral(" Click to toggle the moons' orbits around jupiter")));
    m.cmb_time_zone.setToolTipText(t(QStringLiteral(" Click to change the time zone you live in")));
    m.Command2.setToolTipText(
        t(QStringLiteral(" Click to view the help section for the Galilean Moons of Jupiter Simulator")));
    m.Label1.setToolTipText(t(QStringLiteral(" Click to manually change time offset from Greenwich Mean Time")));
    // Needs Label1 to be written on the line before, and the same holds for each label-and-box
    // pair below.
    m.txt_time_zone.setToolTipText(m.Label1.ToolTipText());
    m.Label2.setToolTipText(t(QStringLiteral(" Click to change size of moons")));
    m.txt_moon_size.setToolTipText(m.Label2.ToolTipText());
    m.lbl_speed.setToolTipText(t(QStringLiteral(" Click to change automatic motion speed")));
    m.txt_step2.setToolTipText(m.lbl_speed.ToolTipText());
    m.Picture1.setToolTipText(t(QStringLiteral(" Positions of Jupiter's moons as seen from Jupiter's North Pole")));
    m.Picture2.setToolTipText(t(QStringLiteral(" Positions of Jupiter's moons as seen from Earth")));
    m.txt_angle.setToolTipText(t(QStringLiteral(
        " Enter the angle at which to view the moons; 0 is from the plane of the orbits and 90 is from directly above")));
}

}  // namespace

// Gives the stored choice, or "<No Value>" when the store has no entry for the key.
QString frmSolar::stored_tooltip_setting()
{
    return platform::GetSetting(settings_app, settings_section, settings_key, QStringLiteral("<No Value>"));
}

// Only "On" and a missing entry give tooltips; "Off" or any other stored text gives none. A first
// start, with nothing stored, therefore shows tooltips.
bool frmSolar::tooltips_on_for(const QString& setting)
{
    return setting == QLatin1String("On") || setting == QLatin1String("<No Value>");
}

// Flips the menu check first, because set_tool_tip_text takes the choice from the check mark.
void frmSolar::mnu_tooltip_Click()
{
    mnu_tooltip.setChecked(!mnu_tooltip.Checked());
    set_tool_tip_text();
}

void frmSolar::set_tool_tip_text()
{
    // The hourglass stays until the last window is written, so any message box about saving
    // appears while it is shown.
    forms::Screen::setMousePointer(forms::vbHourglass);
    const bool on = mnu_tooltip.Checked();
    // The shared setting holds the same text that is written to the store.
    GENERAL::tooltip_setting = on ? QStringLiteral("On") : QStringLiteral("Off");
    // A successful save clears the told flag so that a later failure is reported again. On failure
    // the stored value is read back, and the user is told only when it disagrees with the new
    // choice and has not been told yet. For example, if tooltips are turned off while the store
    // keeps "On", tooltips_on_for gives true, which differs from false, so the message says the
    // next start shows them on.
    if (platform::SaveSetting(settings_app, settings_section, settings_key, GENERAL::tooltip_setting))
        tooltip_save_trouble_told_ = false;
    else if (tooltips_on_for(stored_tooltip_setting()) != on && !tooltip_save_trouble_told_) {
        // A store that cannot be written keeps the choice for this run only;
        // the user hears so when the next start would show the other choice.
        tooltip_save_trouble_told_ = true;
        // %1 is the store's file path in the system's separators; %2 is the opposite of the
        // current choice, which the store still holds.
        platform::MsgBox(QStringLiteral("The choice \"Show ToolTip Help Windows\" cannot be saved to %1. It holds "
                                        "until the program ends; the next start shows tooltips %2.")
                             .arg(QDir::toNativeSeparators(platform::SettingsFile(settings_app)),
                                  on ? QStringLiteral("off") : QStringLiteral("on")));
    }
    // One Tips for all the windows keeps their tips in step with the menu check.
    const Tips t(on);
    write_main_window(*this, t);
    // Closed for real since, it loads again, hidden.
    if (GENERAL::alignments_loaded) forms::form<frm_alignments>().apply_tool_tips();
    // Writing them loads these two windows, hidden, the first time.
    write_color_selector(forms::form<frm_Color>(), t);
    // The info and spiro windows are written only when already loaded, so switching tooltips never
    // loads them.
    if (GENERAL::info_loaded) forms::form<frm_info>().apply_tool_tips();
    if (GENERAL::spiro_loaded) forms::form<frm_spiro>().apply_tool_tips();
    write_moons_window(forms::form<frm_Moonsjup>(), t);
    // Back to the normal pointer once every window has its tips.
    forms::Screen::setMousePointer(forms::vbDefault);
}
