#pragma once
// The folder of the running executable (native path, no trailing slash),
// where the lexicons and the lookup program are kept; "." when the system
// cannot tell.
#include <string>

std::string RunningProgramFolder();
