#pragma once
// AppsflyerEventRegister: the attribution SDK's in-app events (static methods). Built so far: the
// boot routine's two campaign events, which send nothing until the attribution SDK stand-in exists.
#include <string>

class AppsflyerEventRegister {
 public:
  static void get_campaign_D5(const std::string&) {}
  static void camp_startsession(const std::string&) {}
};
