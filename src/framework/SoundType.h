#pragma once
// Sound and music keys: indexes into AudioClipSO's soundDatas and musicDatas.
enum class SoundType : int {
  Lose = 0,
  Win = 1,
  UIClick = 2,
  SpinTick = 3,
  SpinEnd = 4,
  ClaimStuff = 5,
  BusCollide = 6,
  BusClicked = 7,
  HardLevel = 8,
  SuperHardLevel = 9,
  MinionOnBoard = 10,
  NotEnoughMoney = 11,
  GainObjective = 12,
  PopMoney = 13,
  PopChestGift = 14,
  PopItem = 15,
  TreasureStart = 16,
  BoosterRefreshStart = 17,
  TextUp = 18,
  TextDown = 19,
  Siren = 20,
};

enum class MusicType : int {
  BGM = 0,
};
