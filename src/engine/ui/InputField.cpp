/*
 * Holds the edited text, filters whatever is put into it and tracks focus. Typed input goes
 * through OnTextInput to SetText, Filter and UpdateLabel, and the change event comes last, when
 * the label is already up to date. Click and selection start an edit; deselecting, submitting or
 * disabling ends it.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void PopUtf8(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Continuation bytes look like 10xxxxxx, so popping stops after the lead byte and a whole
    // character is removed.
    if ((c & 0xC0) != 0x80) return;
  }
}

}  // namespace

std::string InputField::Filter(std::string value) const {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // The cast matters: std::isdigit and std::isalnum are undefined for negative char values.
    unsigned char c = static_cast<unsigned char>(value[i]);
    bool ok = true;
    switch (contentType) {
      case ContentType::IntegerNumber:
        ok = std::isdigit(c) || (c == '-' && out.empty());
        break;
      case ContentType::DecimalNumber:
        ok = std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos);
        break;
      case ContentType::Alphanumeric:
        ok = std::isalnum(c);
        break;
      case ContentType::Standard:
      case ContentType::Name:
        ok = c >= 0x20 || c >= 0x80;
        break;
    }
    if (!ok) continue;
    // Only a lead byte can hit the limit, so the last accepted character still receives its
    // continuation bytes.
    if (characterLimit > 0 && (c & 0xC0) != 0x80 && Utf8Length(out) >= static_cast<size_t>(characterLimit)) break;
    out.push_back(static_cast<char>(c));
  }
  return out;
}

void InputField::UpdateLabel() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::SetTextWithoutNotify(std::string value) {
  text_ = Filter(std::move(value));
  UpdateLabel();
}

void InputField::SetText(std::string value) {
  std::string old = text_;
  SetTextWithoutNotify(std::move(value));
  // Compared after filtering, so typing only rejected characters raises no event.
  if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  EventSystem::current().SetSelectedGameObject(gameObject());
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection changes: if that calls OnDeselect, the guard above returns and
  // onEndEdit is raised only once.
  focused_ = false;
  if (EventSystem::current().currentSelectedGameObject() == gameObject())
    EventSystem::current().SetSelectedGameObject(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() {
  if (isActiveAndEnabled() && IsInteractable()) focused_ = true;
}
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnSubmit() { DeactivateInputField(); }
void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) {
    focused_ = false;
    onEndEdit.Invoke(text_);
  }
}

void InputField::OnTextInput(std::string_view typed) {
  if (!focused_) return;
  // Edits collect in a copy, so one batch of input raises at most one change event.
  std::string next = text_;
  for (char c : typed) {
    if (c == '\b')
      PopUtf8(next);
    else
      next.push_back(c);
  }
  SetText(std::move(next));
}

}  // namespace engine
