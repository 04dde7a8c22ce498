// Counts the picture and sound files that the program has decoded, to show that none is decoded
// while a shot is flying.
#pragma once

#include <string>
#include <vector>

// Every picture and sound decoded so far, in order: a picture by its size in bytes, a sound by its
// path, since that is all that the library sees of each.
std::vector<std::string> decodedFiles();
