/*
 * Shows a text or its placeholder in a child label and runs an editing session through the
 * installed input provider. A tap that begins and ends on the box calls beginEditing, which tells
 * the delegate and hands the box to the provider; the answer comes back through finishEditing. The
 * editing flag joins the two: while it is set, new touches and a second start are refused, and
 * without it a finish does nothing.
 */
#include "engine/scene/EditBox.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Utf8Text.h"
#include "engine/scene/WidgetTouch.h"

namespace engine {

namespace {
EditBox::InputProvider& installedProvider()
{
    static EditBox::InputProvider provider;
    return provider;
}

// No font of its own: the fallback chain draws it (there is no "Arial" among the game's fonts).
constexpr const char* kDefaultFont = "";
constexpr float kDefaultFontSize = 20;
constexpr Color3B kPlaceHolderColor{160, 160, 160};
} // namespace

EditBox* EditBox::create(const Size& size)
{
    auto* box = new EditBox();
    if (!box->initWithSize(size)) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSize(const Size& size)
{
    // Layer::init comes first because it sets the window's size and its own anchor handling, which
    // the next lines replace.
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    label_ = Label::create("", kDefaultFont, kDefaultFontSize, Size(), TextAlignment::Left);
    if (!label_) return false;
    // The text starts at the left edge, centred vertically.
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(0, size.height / 2);
    addChild(label_);
    refreshLabel();
    return true;
}

EditBox::InputProvider EditBox::setInputProvider(InputProvider provider)
{
    return std::exchange(installedProvider(), std::move(provider));
}

void EditBox::setText(const std::string& text)
{
    // The delegate is not told here; only finishEditing reports a changed text.
    text_ = maxLength_ > 0 ? utf8::truncateToCodePoints(text, static_cast<std::size_t>(maxLength_)) : text;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& placeHolder)
{
    placeHolder_ = placeHolder;
    refreshLabel();
}

void EditBox::setMaxLength(int maxLength)
{
    maxLength_ = maxLength > 0 ? maxLength : 0;
    // Applies the new limit to the text already held. Raising the limit later does not bring back
    // what was cut.
    setText(text_);
}

void EditBox::setFont(const std::string& fontName, float fontSize)
{
    if (!label_) return;
    label_->setFontName(fontName);
    label_->setFontSize(fontSize);
}

void EditBox::setFontColor(const Color3B& color)
{
    fontColor_ = color;
    refreshLabel();
}

void EditBox::refreshLabel()
{
    if (!label_) return;
    const bool showsPlaceHolder = text_.empty();
    label_->setString(showsPlaceHolder ? placeHolder_ : text_);
    label_->setColor(showsPlaceHolder ? kPlaceHolderColor : fontColor_);
}

void EditBox::beginEditing()
{
    if (editing_) return;
    // Set before the delegate is called, so that it can finish the session from its callback and a
    // nested beginEditing returns at once.
    editing_ = true;
    RefPtr<EditBox> keepAlive(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
    if (!editing_) return;  // the delegate ended it already
    // Copy: the provider may install another provider while it runs.
    InputProvider provider = installedProvider();
    if (!provider) {
        log("EditBox: no text input provider is installed; editing ends with the text unchanged");
        // Null means no new text; the delegate still gets both end callbacks.
        finishEditing(nullptr);
        return;
    }
    provider(*this);
}

void EditBox::finishEditing(const std::string* newText)
{
    if (!editing_) return;
    RefPtr<EditBox> keepAlive(this);
    if (newText) {
        const std::string before = text_;
        setText(*newText);
        // Compared after the cut: with a limit of 3, "abc" answered with "abcd" stays "abc" and no
        // change is reported.
        if (delegate_ && text_ != before) delegate_->editBoxTextChanged(this, text_);
    }
    editing_ = false;
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // The pointer is read again, since the callback before may have cleared it.
    if (delegate_) delegate_->editBoxReturn(this);
}

bool EditBox::touchBegan(Touch* touch)
{
    return !editing_ && isVisibleWithAncestors(this) && isWorldPointOnNode(this, touch->getLocation());
}

void EditBox::touchEnded(Touch* touch)
{
    // A tap opens input; a finger that slid off the box does not.
    if (isWorldPointOnNode(this, touch->getLocation())) beginEditing();
}

} // namespace engine
