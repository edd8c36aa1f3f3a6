#pragma once
// A dictionary pattern in an equivalent form that the engine searches in
// linear time where the written form takes the square of a run of blanks.
//
// The catalogue's definitions end in "([\d\D]*)" followed by a run of
// blanks and a closing text: "...([\S][\d\D]*)[\s]*Nueva Búsqueda". The
// greedy "[\d\D]*" gives back one character at a time; at each place inside
// a run of blanks, "[\s]*" eats the rest of the run before the closing text
// is tried, so a run of n blanks costs n*n/2 steps when the closing text is
// missing. The blank run is redundant there: backtracking tries the places
// of the closing text from the last one back, so the first success always
// has the closing text at the last place it can be, and the run before it
// takes as few blanks as it may ("[\s]*" none, "\s+" one, "\s{5,}" five).
// Spelling the run with that fixed count finds the same match, the same
// groups, the same failures.
#include <string>
#include <string_view>

// The pattern with that run fixed, when its end has exactly the shape
// "[\d\D]*)" + a blank run ("\s" or "[\s]" with "*", "+" or "{m,}") + a
// literal text to the pattern's end, and it holds no construct that could
// make the shapes mean something else ("(?", "(*", "\Q", "|"). Any other pattern
// comes back unchanged.
std::string WithLinearEnd(std::string_view pattern);
