// Linked into every test program: settings that hold for all tests.

#include "forms/motion.h"

#include <QByteArray>

namespace {

// Real windows on the offscreen platform, unless ORVANTIS_TEST_PLATFORM names
// another (xcb under Xvfb: tools/test-x). Not QT_QPA_PLATFORM itself: a
// desktop session sets that, and the tests would open windows on its screen.
const bool platform_chosen = [] {
    const QByteArray chosen = qgetenv("ORVANTIS_TEST_PLATFORM");
    return qputenv("QT_QPA_PLATFORM", chosen.isEmpty() ? QByteArrayLiteral("offscreen") : chosen);
}();

// Motions run their passes as fast as they come: a test never waits for the
// screen's frames (the pacing test switches it on for itself).
const bool unpaced = [] {
    forms::set_motion_paced(false);
    return true;
}();

}  // namespace
