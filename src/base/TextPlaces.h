// Whole sentences with numbered places: a text names what is filled in as %1
// to %9 (in any order, each as often as it likes), so that a translation can
// move them; %% stands for one percent sign.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// `text` with each %N replaced by the Nth of `values` (from 1); a place
// without a value, or a % before anything else, stays as it stands.
std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> values);
