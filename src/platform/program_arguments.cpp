// The command line as the system passes it: UTF-8 already.
#include "platform/program_arguments.h"

namespace platform {

void Utf8Arguments(int&, char**&) {}

}  // namespace platform
