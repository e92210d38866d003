#pragma once
// A one-line text field. Tapping it asks the host for text input (the desktop's keyboard, the
// phone's soft keyboard) through the installed provider; the provider hands the text back.
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

enum class EditBoxInputMode { Any, Numeric, SingleLine };

class EditBox : public Layer {
public:
    static EditBox* create(const Size& size);
    bool initWithSize(const Size& size);

    // Text longer than the maximum length is cut to it (counted in UTF-8 code points).
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& placeHolder);
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setMaxLength(int maxLength);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    void setFont(const std::string& fontName, float fontSize);
    void setFontColor(const Color3B& color);
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    Label* getLabel() const { return label_.get(); }

    // Opens input for this box: the provider gets the box and calls finishEditing when done.
    void beginEditing();
    // The host's answer: sets the text (if given), then tells the delegate editBoxTextChanged
    // (when the text changed), editBoxEditingDidEnd and editBoxReturn. Ignored when not editing.
    void finishEditing(const std::string* newText);
    bool isEditing() const { return editing_; }

    // Without a provider, editing ends at once with the text unchanged (logged). Returns the
    // provider it replaces.
    using InputProvider = std::function<void(EditBox&)>;
    static InputProvider setInputProvider(InputProvider provider);

    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;

    EditBox() = default;

private:
    void refreshLabel();

    std::string text_;
    std::string placeHolder_;
    int maxLength_ = 0;  // 0: no limit
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    EditBoxDelegate* delegate_ = nullptr;
    RefPtr<Label> label_;
    Color3B fontColor_ = Color3B::white();
    bool editing_ = false;
};

} // namespace engine
