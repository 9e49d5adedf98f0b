// Test helper: files this thread may read but not write, also when the tests run as root.
#pragma once
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

// While it lives, the files are mode 0444 and the calling thread has no CAP_DAC_OVERRIDE in its
// effective set (capabilities belong to each thread), so opening them for writing fails with access
// denied as it does for another user's file; root keeps the capability in its permitted set and
// gets it back at the end. Only the calling thread is affected.
class ReadOnlyFiles {
 public:
  explicit ReadOnlyFiles(std::vector<std::string> files) : files_(std::move(files)) {
    for (const std::string &file : files_) chmod(file.c_str(), 0444);
    if (capget(&header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    lowered_ = capset(&header_, lowered) == 0;
  }
  ~ReadOnlyFiles() {
    if (lowered_) capset(&header_, saved_);
    for (const std::string &file : files_) chmod(file.c_str(), 0644);
  }
  ReadOnlyFiles(const ReadOnlyFiles &) = delete;
  ReadOnlyFiles &operator=(const ReadOnlyFiles &) = delete;

 private:
  static int capget(__user_cap_header_struct *header, __user_cap_data_struct *data) {
    return (int)syscall(SYS_capget, header, data);
  }
  static int capset(__user_cap_header_struct *header, __user_cap_data_struct *data) {
    return (int)syscall(SYS_capset, header, data);
  }

  std::vector<std::string> files_;
  __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool lowered_ = false;
};
