#pragma once

#include "core/ChartState.h"

#include <QString>
