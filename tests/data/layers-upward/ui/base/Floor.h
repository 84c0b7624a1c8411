#pragma once
// Points down: allowed.
#include "core/Clock.h"
#include "rt/core/Object.h"
