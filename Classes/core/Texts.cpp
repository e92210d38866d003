/*
 * Copies a string-table entry out, so the caller's text doesn't depend on the table's object.
 */
#include "Classes/core/Texts.h"

#include "engine/base/Value.h"
#include "foundation/StringResource.h"

std::string localizedText(const char* key)
{
    const engine::String* text = nembrisk::StringResource::sharedInstance()->getString(key);
    return text ? text->getString() : std::string();
}
