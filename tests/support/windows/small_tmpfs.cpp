// Windows mounts no tmpfs: the tests of a full disk are left out there (see run_under_wine.sh).
#include "support/small_tmpfs.h"

namespace support {

SmallTmpfs::SmallTmpfs(const std::string& mountOptions, const std::filesystem::path& at)
    : path(at), options(mountOptions) {}

SmallTmpfs::~SmallTmpfs() = default;

void SmallTmpfs::Fill() const {}

bool SmallTmpfs::MakeReadOnly() const {
    return false;
}

}  // namespace support
