// The display record, filled by start-up.
#include "graphics/display_record.h"

DisplayRecord displayRecord;
