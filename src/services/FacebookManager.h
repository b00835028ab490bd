#pragma once
// FacebookManager: the social-network SDK's app events. Built so far: the boot routine's Init,
// which does nothing until the social-network SDK stand-in exists.
class FacebookManager {
 public:
  static void Init() {}
};
