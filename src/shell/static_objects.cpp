// Every long-lived static object of the program, in one unit so their order is fixed.
#include <array>
#include <cstddef>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/pictures.h"
#include "input/mouse.h"
#include "shell/shell_objects.h"
#include "ui/message_windows.h"

namespace {

template <int First, std::size_t... I>
std::array<mBitmap, sizeof...(I)> MakePictures(std::index_sequence<I...>) {
    return {mBitmap(kPictureSizes[First - 1 + I].width, kPictureSizes[First - 1 + I].height)...};
}

template <int First, int Last>
std::array<mBitmap, Last - First + 1> PictureGroup() {
    return MakePictures<First>(std::make_index_sequence<Last - First + 1>{});
}

}  // namespace

// Constructed in this order, destroyed in the reverse.
static std::array<mBitmap, 3> firstPictures = PictureGroup<1, 3>();
ObjectMouse mouse(false);  // a missing driver is start-up's to report
static std::array<mBitmap, 32> secondPictures = PictureGroup<4, 35>();

// ---- Shell objects, in this order: the file-name entry element, the keyword table, the
// general message window, the file-name window (holding the entry element). ----
mEdit fileNameEdit(kFileNameEditRect.left, kFileNameEditRect.top, kFileNameEditRect.right,
                   kFileNameEditRect.bottom);
mStringCollection keywordTable;
mMsgWindow messageWindow;
mMsgWindow fileNameWindow(&fileNameEdit);

static std::array<mBitmap, 10> thirdPictures = PictureGroup<36, 45>();

mBitmap& Picture(int number) {
    if (number <= 3) return firstPictures[number - 1];
    if (number <= 35) return secondPictures[number - 4];
    return thirdPictures[number - 36];
}
