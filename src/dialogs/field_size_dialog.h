// The Size page: columns, rows and percentage of the next puzzles, for this run only.
#pragma once

// Runs the page until "Apply" or "Cancel"; called with the cursor hidden.
void FieldSizeDialog();
