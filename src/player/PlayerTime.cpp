/*
 * Forwards to the trusted clock and measures trusted time from the root date as fractional
 * seconds.
 */
#include "player/PlayerTime.h"

#include "framework/UnbiasedTime.h"
#include "framework/Variables.h"

engine::DateTime PlayerTime::TrueNow() { return UnbiasedTime::TrueDateTime(); }

bool PlayerTime::IsValidTime() { return UnbiasedTime::IsValidTime(); }

double PlayerTime::RootSeconds() { return (TrueNow() - Variables::rootDate).TotalSeconds(); }
