/*
 * Keeps one unowned, process-wide pointer: setDriving overwrites it without deleting, driving
 * returns it.
 */
#include "engine/render/FrameSource.h"

namespace engine {

namespace {
FrameSource* gDriving = nullptr;
}

FrameSource* FrameSource::driving() { return gDriving; }

void FrameSource::setDriving(FrameSource* source) { gDriving = source; }

} // namespace engine
