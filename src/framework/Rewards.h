#pragma once
// Prototype reward classes and components without behaviour, kept for the scenes that name them.
#include "engine/core/MonoBehaviour.h"

class RotateTexture : public engine::MonoBehaviour {};

namespace Game::Scripts::Ultilities {

class TestStuff : public engine::MonoBehaviour {};

class IReward {
 public:
  virtual ~IReward() = default;
  virtual int A() const = 0;
  virtual void SetA(int value) = 0;
};

/// Method_1 multiplies A by 10.
class InterfaceReward : public IReward {
 public:
  int A() const override { return a_; }
  void SetA(int value) override { a_ = value; }
  void Method_1() { a_ *= 10; }

 private:
  int a_ = 0;
};

class AbstractReward {
 public:
  virtual ~AbstractReward() = default;
  int A = 0;
  virtual void Method_1() = 0;
};

/// Method_1 does nothing.
class Reward : public AbstractReward {
 public:
  void Method_1() override {}
};

}  // namespace Game::Scripts::Ultilities
