#pragma once
// The leave and the end of the vehicle kinds made fresh for each level (auto-move, multi-direction,
// double-decker): never pooled, destroyed when the factory recalls the board.
//   LeaveAsFresh: the plain leave (slot released, reversed out along the exit path, the
//     OnBusLeaveTheCity event) without the difficulty-trigger removal and without the level's
//     leave counters; at the end of the drive each passenger is unparented and returned to the
//     factory and the vehicle's object is hidden.
//   SelfDestructFresh: every passenger aboard unparented and returned, the move killed, the
//     vehicle's object destroyed.
namespace Game::Scripts::Bus {

class Bus;

void LeaveAsFresh(Bus& bus);
void SelfDestructFresh(Bus& bus);

}  // namespace Game::Scripts::Bus
