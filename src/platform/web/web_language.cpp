// The page's own words follow the game's language.
#include "platform/platform.h"
#include "platform/web/web_page.h"

namespace platform {

void SetInterfaceLanguage(bool russian) {
    web_set_language(russian ? 1 : 0);
}

}  // namespace platform
