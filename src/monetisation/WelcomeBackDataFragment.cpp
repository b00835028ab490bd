#include "monetisation/WelcomeBackDataFragment.h"

#include "framework/UnbiasedTime.h"

void WelcomeBackDataFragment::MarkOpenTime() { gameData.baseOpenTime = UnbiasedTime::TrueDateTime(); }
