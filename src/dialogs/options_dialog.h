// The Game Options page: the eleven options and the default field size.
#pragma once

// Runs the page until "Apply" or "Cancel"; called with the cursor hidden.
void OptionsDialog();
