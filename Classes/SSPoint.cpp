/*
 * Creates an SSPoint through the engine's createAutoreleased, so callers don't delete it.
 */
#include "Classes/SSPoint.h"

SSPoint* SSPoint::create()
{
    return engine::createAutoreleased<SSPoint>();
}
