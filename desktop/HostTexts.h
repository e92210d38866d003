#pragma once
// The desktop host's own texts (the help overlay's, the names it gives keys, the game services'
// words: the achievements' names and how to win them, the lists' titles), one property list
// per language beside the game's string file: "<lang>.lproj/desktop.plist" (dictionary of key ->
// text). They follow the language the game's string table uses now, changed in the language
// dialog or not. A key that the language's file lacks falls back to the English text, and a file
// that does not load gets the reader's one log line and the English texts; a key that no file has
// is empty text.
//
// Dependencies: FileUtils (the resource tree), the game's string table for the language; engine thread.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

namespace desktop {

class HostTexts {
public:
    // The host's file in the folder of a game string file ("ru.lproj/strings.plist" -> "ru.lproj/desktop.plist").
    static std::string fileBeside(const std::string& gameStringFile);

    // The text of `key` in the game's language now.
    const std::string& text(const std::string& key);
    // The language the texts were last read for (empty before the first text).
    const std::string& language() const { return language_; }
    // Reads the files again on the next text (the resource tree changed: tests).
    void forget();

private:
    void follow(const std::string& languageCode);

    std::string language_;
    engine::RefPtr<engine::Dictionary> texts_;
    engine::RefPtr<engine::Dictionary> english_;
    std::string empty_;
};

} // namespace desktop
