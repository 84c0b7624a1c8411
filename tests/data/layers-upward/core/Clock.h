#pragma once
// Points up: the layer check must report this include.
#include "ui/base/Floor.h"
