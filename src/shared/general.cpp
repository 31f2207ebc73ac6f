/*
 * Puts each GENERAL variable that has a start value back to it, so one process can run several
 * program starts; app_path is left as it is.
 */
#include "shared/general.h"

namespace GENERAL {

void reset()
{
    day_number = 0;
    motion_running = exit_requested = app_closing = images_on = false;
    spiro_loaded = alignments_loaded = info_loaded = false;
    opening_animation = print_with_controls = false;
    min_dia_clicks = speed_clicks = 0;
    default_colors = {};
    alignment_color = forms::rgb(255, 0, 0);
    skip_alignment_entry = new_alignment_search = false;
    info_body.clear();
    print_request = {};
    page_layout = {};
    help_context = 1000;
    tooltip_setting.clear();
}

}  // namespace GENERAL
