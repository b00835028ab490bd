/*
 * Overlays the asset's JSON on the tuning values already held, one section for the figures' jumps
 * and one for the lobby. A missing section, a missing key or a number of the wrong type leaves the
 * current value in place, and loading still reports success.
 */
#include "liveops/lavaquest/LavaQuestSettings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"

namespace {

// Integers count as numbers too, so 3 is read as 3.0, while a quoted "3" is ignored.
void ReadFloat(const nlohmann::json& j, const char* name, float& out) {
  if (auto it = j.find(name); it != j.end() && it->is_number()) out = it->get<float>();
}

}  // namespace

bool LavaQuestSettings::FromJson(const nlohmann::json& j) {
  if (auto p = j.find("playerSettings"); p != j.end() && p->is_object()) {
    PlayerSettings& s = playerSettings;
    ReadFloat(*p, "jumpPower", s.jumpPower);
    ReadFloat(*p, "jumpToLavaPower", s.jumpToLavaPower);
    ReadFloat(*p, "jumpDuration", s.jumpDuration);
    ReadFloat(*p, "scaleMultiply", s.scaleMultiply);
    ReadFloat(*p, "jumpRotationOffset", s.jumpRotationOffset);
    ReadFloat(*p, "nearCompleteThreshold", s.nearCompleteThreshold);
    if (auto e = p->find("jumpEase"); e != p->end() && e->is_string()) {
      const std::string name = e->get<std::string>();
      // An unknown ease name does not fail the load; it is logged together with the ease that
      // stays in use.
      if (!engine::ParseEase(name.c_str(), s.jumpEase))
        engine::Debug::LogWarningFormat("LavaQuestSettings: unknown ease \"{}\", {} kept", name,
                                        engine::EaseName(s.jumpEase));
    }
  }
  if (auto f = j.find("findPlayerSettings"); f != j.end() && f->is_object()) {
    FindPlayerSettings& s = findPlayerSettings;
    ReadFloat(*f, "findDuration", s.findDuration);
    ReadFloat(*f, "showPlayersDuration", s.showPlayersDuration);
    ReadFloat(*f, "delayBeforeFindText", s.delayBeforeFindText);
    ReadFloat(*f, "delayBeforeShowPlayers", s.delayBeforeShowPlayers);
    // The current curve is passed along as the fallback for the parser.
    if (auto c = f->find("findTextCurve"); c != f->end())
      s.findTextCurve = engine::AnimationCurve::FromJson(*c, s.findTextCurve);
    if (auto c = f->find("showPlayersCurve"); c != f->end())
      s.showPlayersCurve = engine::AnimationCurve::FromJson(*c, s.showPlayersCurve);
  }
  return true;
}
