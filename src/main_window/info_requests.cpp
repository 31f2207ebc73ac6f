// Requests for a body's information: the body labels' double-clicks and the
// "Planet &Info" submenu. Each names the body and fills and shows the
// information window.

#include "forms/app.h"
#include "info_print/frm_info.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

// Hooks the double-click of each of the ten body labels and the click of each of the eleven
// "Planet Info" entries to handlers that pass one fixed body name to request_info. request_info
// stores that name in GENERAL::info_body and shows the hourglass and the "Loading Images..."
// notice. It then fetches the information window, hides it and calls GENERAL::load_body_info, then
// shows and activates the window. Last, it puts the pointer and the notice back. The Moon has a
// menu entry here but no label.
void frmSolar::wire_info_requests()
{
    lbl_sun.DblClick = [this] { lbl_sun_DblClick(); };
    lbl_mercury.DblClick = [this] { lbl_mercury_DblClick(); };
    lbl_venus.DblClick = [this] { lbl_venus_DblClick(); };
    lbl_earth.DblClick = [this] { lbl_earth_DblClick(); };
    lbl_mars.DblClick = [this] { lbl_mars_DblClick(); };
    lbl_jupiter.DblClick = [this] { lbl_jupiter_DblClick(); };
    lbl_saturn.DblClick = [this] { lbl_saturn_DblClick(); };
    lbl_uranus.DblClick = [this] { lbl_uranus_DblClick(); };
    lbl_neptune.DblClick = [this] { lbl_neptune_DblClick(); };
    lbl_pluto.DblClick = [this] { lbl_pluto_DblClick(); };
    mnu_info_sun.Click = [this] { mnu_info_sun_Click(); };
    mnu_info_mercury.Click = [this] { mnu_info_mercury_Click(); };
    mnu_info_Venus.Click = [this] { mnu_info_Venus_Click(); };
    mnu_info_earth.Click = [this] { mnu_info_earth_Click(); };
    mnu_info_moon.Click = [this] { mnu_info_moon_Click(); };
    mnu_info_mars.Click = [this] { mnu_info_mars_Click(); };
    mnu_info_jupiter.Click = [this] { mnu_info_jupiter_Click(); };
    mnu_info_saturn.Click = [this] { mnu_info_saturn_Click(); };
    mnu_info_uranus.Click = [this] { mnu_info_uranus_Click(); };
    mnu_info_neptune.Click = [this] { mnu_info_neptune_Click(); };
    mnu_info_pluto.Click = [this] { mnu_info_pluto_Click(); };
}

void frmSolar::request_info(const QString& body)
{
    GENERAL::info_body = body;
    forms::Screen::setMousePointer(forms::vbHourglass);
    // The notice is painted before the picture is decoded.
    lbl_loading_images.setVisible(true);
    forms::DoEvents();
    // The first request creates the window here; its load already sees the new name.
    frm_info& info = forms::form<frm_info>();
    // A window that is already open is hidden during the refill and shown again after it, so every
    // request ends with the window visible and active.
    info.Hide();
    GENERAL::load_body_info();
    info.Show();
    info.activateWindow();
    // The pointer and notice go back only once the window is up; the DoEvents after them repaints
    // the panel without the notice.
    forms::Screen::setMousePointer(forms::vbDefault);
    lbl_loading_images.setVisible(false);
    forms::DoEvents();
}

// A label and the menu entry for the same body pass the same string, so both requests lead to the
// same information.
void frmSolar::lbl_sun_DblClick() { request_info(QStringLiteral("The Sun")); }
void frmSolar::lbl_mercury_DblClick() { request_info(QStringLiteral("Mercury")); }
void frmSolar::lbl_venus_DblClick() { request_info(QStringLiteral("Venus")); }
void frmSolar::lbl_earth_DblClick() { request_info(QStringLiteral("Earth")); }
void frmSolar::lbl_mars_DblClick() { request_info(QStringLiteral("Mars")); }
void frmSolar::lbl_jupiter_DblClick() { request_info(QStringLiteral("Jupiter")); }
void frmSolar::lbl_saturn_DblClick() { request_info(QStringLiteral("Saturn")); }
void frmSolar::lbl_uranus_DblClick() { request_info(QStringLiteral("Uranus")); }
void frmSolar::lbl_neptune_DblClick() { request_info(QStringLiteral("Neptune")); }
void frmSolar::lbl_pluto_DblClick() { request_info(QStringLiteral("Pluto")); }
void frmSolar::mnu_info_sun_Click() { request_info(QStringLiteral("The Sun")); }
void frmSolar::mnu_info_mercury_Click() { request_info(QStringLiteral("Mercury")); }
void frmSolar::mnu_info_Venus_Click() { request_info(QStringLiteral("Venus")); }
void frmSolar::mnu_info_earth_Click() { request_info(QStringLiteral("Earth")); }
// The only request that names the Moon; no label handler sends this name.
void frmSolar::mnu_info_moon_Click() { request_info(QStringLiteral("Earth's Moon")); }
void frmSolar::mnu_info_mars_Click() { request_info(QStringLiteral("Mars")); }
void frmSolar::mnu_info_jupiter_Click() { request_info(QStringLiteral("Jupiter")); }
void frmSolar::mnu_info_saturn_Click() { request_info(QStringLiteral("Saturn")); }
void frmSolar::mnu_info_uranus_Click() { request_info(QStringLiteral("Uranus")); }
void frmSolar::mnu_info_neptune_Click() { request_info(QStringLiteral("Neptune")); }
void frmSolar::mnu_info_pluto_Click() { request_info(QStringLiteral("Pluto")); }
