#pragma once
// EnumString: an empty class kept for the names the designers' data refers to; no fields, no
// behaviour.
class EnumString {};
