#pragma once
// A sequence: a timeline of tweens and callbacks, itself a tween. Children are kept in start order
// (equal starts in the order added). Moving forward, children are moved in that order and callbacks
// run when the timeline reaches them; moving backwards (yo-yo loops, PlayBackwards) children move in
// reverse order without callbacks. A new restart loop rewinds every child to its start.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool fired = false;
  };

  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void InsertCallback(double at, std::function<void()> fn);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  double End() const { return static_cast<double>(duration); }
  double lastStart = 0;

  bool IsSequence() const override { return true; }

 protected:
  void Apply(double pos, int loopIndex, bool forward) override;

 private:
  void Place(Item item);
  std::vector<Item> items_;
  double seqTime_ = 0;
  int loop_ = 0;
};

}  // namespace engine
