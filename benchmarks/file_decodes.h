// Counts the picture and sound files that the program has decoded, to show that none is decoded
// while a shot is flying.
#pragma once

#include <string>
#include <vector>

// Every picture and sound decoded so far, in order, each by its size in bytes, since that is all
// that the decoders see of it.
std::vector<std::string> decodedFiles();
