#pragma once
// A folder of the program's own under the system's temporary folder, which
// only the user can enter, for files the program makes for itself. It is
// removed with everything in it by Remove, or when it goes.

#include <memory>
#include <string>

class QTemporaryDir;

namespace zorvex::qt {

class PrivateFolder {
 public:
  PrivateFolder();
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // False when the system's temporary folder cannot be written; the message
  // then names it and says why.
  bool Create(std::string& message);
  std::string Path() const;
  // The path of a file of that name in it.
  std::string FilePath(const std::string& name) const;
  // Nothing when it was never created or is gone already.
  void Remove();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace zorvex::qt
