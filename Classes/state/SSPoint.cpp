/*
 * Makes points through the engine's autoreleasing helper, for use as reference-counted objects.
 */
#include "Classes/state/SSPoint.h"

SSPoint* SSPoint::create()
{
    return engine::createAutoreleased<SSPoint>();
}
