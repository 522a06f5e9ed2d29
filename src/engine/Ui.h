#pragma once

// Everything that a panel is made of.
#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/List.h"
#include "engine/Panel.h"
#include "engine/Widgets.h"
