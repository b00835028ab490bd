#pragma once
// Localize: the localisation component of a label. It writes its term's translation into the
// label's text through `target` (bound to the label at integration; a fake in tests).
//
// Contract:
// - When enabled on an active object it subscribes to the language-changed event and writes the
//   translation at once; when disabled it unsubscribes, so a disabled label is written again only
//   when it is next enabled.
// - Each language change writes the translation once (right-to-left correction applied unless
//   ignoreRTL). SetTerm writes at once when the component is active and enabled.
// - A term without a translation in the current language leaves the text as it is (a warning is
//   logged); an empty term or a missing target writes nothing.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Localize : public MonoBehaviour {
 public:
  /// Receives the translated text (the label's text setter).
  std::function<void(const std::string&)> target;
  /// Write the text without the right-to-left correction.
  bool ignoreRTL = false;

  const std::string& Term() const { return term_; }
  void SetTerm(std::string term);
  /// Writes the translation now (when active and enabled, or when forced).
  void OnLocalize(bool force = false);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string term_;
  Event<>::Id subscription_ = 0;
};

}  // namespace engine
