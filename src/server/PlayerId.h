#pragma once
// PlayerId: the result of a good "gn" reply: the new server player id (nId) and the session token
// (tk) that every later command carries as its "Authorization: Bearer" header.
#include <string>

#include "engine/json/Fields.h"

class PlayerId {
 public:
  std::string nId;
  std::string tk;
  VELORIM_FIELDS(PlayerId, nId, tk)
};
