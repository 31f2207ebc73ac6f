// Linked into every test program: settings that hold for all tests.

#include "forms/motion.h"

namespace {

// Motions run their passes as fast as they come: a test never waits for the
// screen's frames (the pacing test switches it on for itself).
const bool unpaced = [] {
    forms::set_motion_paced(false);
    return true;
}();

}  // namespace
