#include "library/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <random>
#include <system_error>

#include "library/Errors.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace solvane {

namespace fs = std::filesystem;

namespace {

// A longer chain of links is taken for a loop, as the system takes it.
constexpr int kLinkChainLimit = 40;
// The longest name a folder entry may have, in bytes, on the systems' own
// file systems.
constexpr size_t kLongestName = 255;
constexpr int kOwnerOnly = 0600;
constexpr int kEveryone = 0666;  // less the process's umask, as for any new file

std::error_code LastError() { return {errno, std::generic_category()}; }

// The descriptor calls the writer needs, under each system's names. Windows
// keeps no owner or mode bits of this kind and raises no file-size signal.
#ifdef _WIN32
int OpenNew(const char* name, int) {
  return _open(name, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int OpenExisting(const char* name) { return _open(name, _O_WRONLY | _O_BINARY); }
long WriteSome(int fd, std::string_view bytes) {
  constexpr size_t kLargestWrite = 1 << 30;
  return _write(fd, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), kLargestWrite)));
}
int TruncateToEmpty(int fd) { return _chsize_s(fd, 0) == 0 ? 0 : -1; }
int SyncFile(int fd) { return _commit(fd); }
int CloseFile(int fd) { return _close(fd); }
std::error_code RefusalOf(const fs::path& target) {
  if (_waccess(target.c_str(), 2) != 0) return LastError();
  return {};
}
std::error_code KeepOwnerAndMode(int, const fs::path&, bool& kept) {
  kept = true;
  return {};
}

class TFileSizeSignalIgnored {};
#else
int OpenNew(const char* name, int mode) {
  return open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}
// Without blocking, so that a FIFO put in the file's place fails at once.
int OpenExisting(const char* name) { return open(name, O_WRONLY | O_NONBLOCK | O_CLOEXEC); }
long WriteSome(int fd, std::string_view bytes) { return write(fd, bytes.data(), bytes.size()); }
int TruncateToEmpty(int fd) { return ftruncate(fd, 0); }
int SyncFile(int fd) { return fsync(fd); }
int CloseFile(int fd) { return close(fd); }

// A file the user may not write is not the user's to replace, though the
// folder would let a rename do it, as the desktop's editors keep it. One
// that no one may write was made read-only to be kept, so it is refused to
// root too, whom the system lets write anything.
std::error_code RefusalOf(const fs::path& target) {
  if (access(target.c_str(), W_OK) != 0) return LastError();
  struct stat facts;
  if (stat(target.c_str(), &facts) != 0) return LastError();
  if ((facts.st_mode & 0222) == 0) return std::make_error_code(std::errc::permission_denied);
  return {};
}

// Only root may give a file away; anyone may keep a group they belong to.
// `kept` tells whether the copy has the target's owner and group now.
std::error_code KeepOwnerAndMode(int fd, const fs::path& target, bool& kept) {
  struct stat old, copy;
  if (stat(target.c_str(), &old) != 0) return LastError();
  if (fchown(fd, old.st_uid, old.st_gid) != 0 && errno == EPERM) {
    [[maybe_unused]] int groupOnly = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner, since a change of owner clears the set-ID bits.
  if (fchmod(fd, old.st_mode & 07777) != 0 || fstat(fd, &copy) != 0) return LastError();
  kept = copy.st_uid == old.st_uid && copy.st_gid == old.st_gid;
  return {};
}

// A write past the file-size limit raises SIGXFSZ, whose default action ends
// the program before its temporary file can be removed; ignored, the write
// fails with EFBIG instead. The program's own action comes back afterwards.
class TFileSizeSignalIgnored {
 public:
  TFileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previous_);
  }
  ~TFileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }
  TFileSizeSignalIgnored(const TFileSizeSignalIgnored&) = delete;
  TFileSizeSignalIgnored& operator=(const TFileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_;
};
#endif

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    long written = WriteSome(fd, bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    if (written == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (SyncFile(fd) != 0) return LastError();
  return {};
}

// The file the save lands in, and how many names it has (0: none yet).
struct TTarget {
  fs::path Path;
  uintmax_t Links = 0;
};

// Follows a chain of symbolic links, so that the link stays a link and the
// file it names gets the content.
fs::path FinalTarget(const std::string& path) {
  fs::path target(path);
  for (int step = 0; step < kLinkChainLimit; ++step) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return target;
    fs::path next = fs::read_symlink(target, error);
    if (error) throw EWriteError(path, error.message());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  throw EWriteError(path, std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

// Renaming over a folder, a FIFO, a socket or a device would put a regular
// file in the place of something else, so only a regular file is replaced.
TTarget TargetOf(const std::string& path) {
  TTarget target{FinalTarget(path)};
  std::error_code error;
  fs::file_status status = fs::status(target.Path, error);
  if (status.type() == fs::file_type::not_found) return target;
  if (error) throw EWriteError(path, error.message());
  if (status.type() != fs::file_type::regular) throw EWriteError(path, "not a regular file");
  if (std::error_code refusal = RefusalOf(target.Path))
    throw EWriteRefused(path, refusal.message());
  target.Links = fs::hard_link_count(target.Path, error);
  if (error) target.Links = 1;
  return target;
}

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The target's name with `suffix`, the name cut where it must be, at the
// start of a character, so that the whole fits in a folder entry.
fs::path NameBeside(const fs::path& target, const std::string& suffix) {
  std::string name = target.filename().string();
  size_t keep = std::min(name.size(), kLongestName - suffix.size());
  while (keep > 0 && keep < name.size() && !StartsCharacter(name[keep])) --keep;
  return target.parent_path() / (name.substr(0, keep) + suffix);
}

// The new content beside the target, under a fresh name no one else can
// open before it is complete; it is removed when it goes unless it took the
// target's place.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const TTarget& target) {
    if (!Create(target.Path, target.Links == 0 ? kEveryone : kOwnerOnly)) return;
    if (target.Links > 0) error_ = KeepOwnerAndMode(fd_, target.Path, ownerKept_);
  }
  ~TTemporaryFile() {
    if (fd_ >= 0) CloseFile(fd_);
    std::error_code ignored;
    if (!name_.empty()) fs::remove(name_, ignored);
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  // Writes the whole content and closes the file; any error on the way.
  std::error_code Write(std::string_view bytes) {
    if (error_) return error_;
    error_ = WriteAll(fd_, bytes);
    int fd = fd_;
    fd_ = -1;
    if (CloseFile(fd) != 0 && !error_) error_ = LastError();
    return error_;
  }

  std::error_code PutInPlaceOf(const fs::path& target) {
    std::error_code error;
    fs::rename(name_, target, error);
    if (!error) name_.clear();
    return error;
  }

  // False when the copy could not be given the owner and group of the file
  // it replaces, as only root may give a file away.
  bool OwnerKept() const { return ownerKept_; }

 private:
  bool Create(const fs::path& target, int mode) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
      name_ = NameBeside(target, ".tmp" + std::to_string(random() % 1000000)).string();
      fd_ = OpenNew(name_.c_str(), mode);
      if (fd_ >= 0) return true;
      if (errno != EEXIST) break;
    }
    error_ = LastError();
    name_.clear();
    return false;
  }

  std::string name_;  // empty when there is no file to remove
  int fd_ = -1;
  bool ownerKept_ = true;
  std::error_code error_;
};

// Every name of a hard-linked file must see the new content, and a file of
// another owner or group must stay theirs, so such a file is rewritten
// where it stands. That is not atomic: a failure after the file was cut
// leaves it incomplete. The complete copy then takes this name's place, so
// that the file the user saved is whole, though its other names are not;
// the error still reports the failure.
std::error_code RewriteInPlace(const fs::path& target, std::string_view bytes,
                               TTemporaryFile& copy) {
  int fd = OpenExisting(target.string().c_str());
  if (fd < 0) return LastError();  // nothing was touched
  std::error_code error;
  if (TruncateToEmpty(fd) != 0) error = LastError();
  if (!error) error = WriteAll(fd, bytes);
  if (CloseFile(fd) != 0 && !error) error = LastError();
  if (error) copy.PutInPlaceOf(target);
  return error;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  TTarget target = TargetOf(path);
  TFileSizeSignalIgnored fileSizeSignal;
  TTemporaryFile copy(target);
  std::error_code error = copy.Write(bytes);
  bool inPlace = target.Links > 1 || !copy.OwnerKept();
  if (!error)
    error = inPlace ? RewriteInPlace(target.Path, bytes, copy) : copy.PutInPlaceOf(target.Path);
  if (error) throw EWriteError(path, error.message());
}

}  // namespace solvane
