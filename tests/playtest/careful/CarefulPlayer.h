#pragma once

#include "Careers.h"

class Session;

// Plays that many whole lives through the buttons, writes a line on each, and leaves the run's figures.
void PlayCarefully(Session& session, const Career& career, int lives);
