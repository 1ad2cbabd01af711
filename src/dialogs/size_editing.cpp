// The size step, check and question shared by the two pages that edit a field size.
#include "dialogs/size_editing.h"

#include "files/text_table.h"
#include "game/puzzle_field.h"
#include "graphics/graph.h"
#include "input/resource_startup.h"
#include "shell/shell_objects.h"
#include "ui/drawing.h"

namespace {
constexpr int16_t kAnswerNo = 3;
}

int16_t SizeStep() {
    return AltOrRightHeld(true) ? 5 : 1;
}

bool SizeIsValid(int16_t columns, int16_t rows, int16_t percent) {
    return FieldFitsScreen(columns, rows, getmaxx(), getmaxy()) && percent > 0 && percent < 100;
}

bool LeaveAfterInvalidSize() {
    const int16_t answer = messageWindow.ShowWithIcon(
        getmaxx() / 2, getmaxy() / 2, textTable.invalidParameters, textTable.continueSetting, 3,
        textTable.confirmLabels.data(), messageIcons[kIconWarning]);
    return answer == kAnswerNo;
}
