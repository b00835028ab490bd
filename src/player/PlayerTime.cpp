#include "player/PlayerTime.h"

engine::DateTime PlayerTime::TrueNow() { return engine::DateTime::Now(); }

bool PlayerTime::IsValidTime() { return fallbackValidTime; }

double PlayerTime::RootSeconds() { return (TrueNow() - engine::DateTime(2020, 1, 1)).TotalSeconds(); }
