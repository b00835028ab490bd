#include "monetisation/AdsManager.h"

void AdsManager::Awake() { Ins = this; }
