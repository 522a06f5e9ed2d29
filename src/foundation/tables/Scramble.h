#pragma once

#include <string>

// XORs the bytes with the game's repeating key; doing it twice gives them back. It keeps table files and saves from
// being edited by accident, and is no protection against anyone who tries.
std::string Scramble(std::string bytes);
