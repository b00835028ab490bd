#pragma once
// InputField: a one-line text entry. A click selects it (isFocused) through the event system;
// typed text (EventSystem::InjectText; "\b" deletes the last character) is filtered by
// contentType and characterLimit (0: none, counted in UTF-8 characters) and raises
// onValueChanged with the new text. The edit ends, raising onEndEdit with the text, when the
// field is deselected (a press elsewhere, DeactivateInputField) or on the submit key (Return).
// SetText raises onValueChanged when the text changes; SetTextWithoutNotify does not. The
// textComponent shows the text, the placeholder shows while it is empty.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name };
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view typed) override;
  void OnSubmit() override;
  void OnEnable() override { UpdateLabel(); }
  void OnDisable() override;

 private:
  std::string Filter(std::string value) const;
  void UpdateLabel();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
