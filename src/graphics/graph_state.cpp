// The one graphics state record.
#include "graphics/graph.h"

GraphState graphState;
