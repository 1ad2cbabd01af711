// The Color Options page: a palette of swatches and the eight colour slots.
#pragma once

// Runs the page until "Apply" or "Cancel".
void ColorOptionsDialog();
