/*
 * Traces each request's argument and forwards it to one host class, leaving null arguments for the
 * host call to turn into empty text.
 */
#include "foundation/PlatformUtils.h"

#include "foundation/HostCalls.h"
#include "foundation/Trace.h"

namespace nembrisk {

void PlatformUtils::openURL(const char* url)
{
    NEMBRISK_TRACE(url ? url : "");
    runJniMethodHasStringParamReturnVoid(kActivityUtilsClass, "openURL", url);
}

void PlatformUtils::sendFeedback(const char* subject)
{
    NEMBRISK_TRACE(subject ? subject : "");
    // The host's method name differs from this one. It is plain text that the compiler cannot
    // check, so it must match the host's spelling.
    runJniMethodHasStringParamReturnVoid(kActivityUtilsClass, "sendFeedbackByMail", subject);
}

void PlatformUtils::openFacebookPage(const char* pageId)
{
    NEMBRISK_TRACE(pageId ? pageId : "");
    runJniMethodHasStringParamReturnVoid(kActivityUtilsClass, "openFacebookPage", pageId);
}

void PlatformUtils::openTwitterPage(const char* accountId)
{
    NEMBRISK_TRACE(accountId ? accountId : "");
    runJniMethodHasStringParamReturnVoid(kActivityUtilsClass, "openTwitterPage", accountId);
}

} // namespace nembrisk
