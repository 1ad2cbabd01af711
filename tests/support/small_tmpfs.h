// A small tmpfs of a test's own (only where the test may mount one): a full disk, no inodes left.
#pragma once

#include <filesystem>
#include <string>

namespace support {

class SmallTmpfs {
  public:
    // Mounts a tmpfs with `options` (such as "size=64k" or "nr_inodes=8") on the folder `at`,
    // or on a fresh folder of its own.
    explicit SmallTmpfs(const std::string& options, const std::filesystem::path& at = {});
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    // False where mounting is not allowed (no root, no capability); the test then skips.
    bool Mounted() const { return mounted; }
    const std::filesystem::path& Path() const { return path; }
    // Writes one file until no byte more fits.
    void Fill() const;
    // Makes the file system read-only (for root as well, unlike a folder's permissions).
    bool MakeReadOnly() const;

  private:
    std::filesystem::path path;
    std::string options;
    bool own = false;
    bool mounted = false;
};

}  // namespace support
