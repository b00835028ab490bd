#pragma once
// IAPSelectorAttribute: marks a designer field that holds a product id, so that the designers'
// tools offer the catalogue list (IAPPrime::packIds). It has no run-time behaviour.
struct IAPSelectorAttribute {};
