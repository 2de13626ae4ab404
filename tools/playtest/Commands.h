#pragma once

#include <string>

class Driver;

// Carries out one line of the playtest language, and answers with one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

extern const char* const kCommandHelp;
