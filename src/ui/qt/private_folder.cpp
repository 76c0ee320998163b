#include "ui/qt/private_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/cleaned_open.h"

namespace zorvex::qt {

namespace {

std::string SystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Qt gives no temporary folder when the one it would give is not there;
// that one is then the folder that cannot be written.
QString TemporaryFolder() {
  const QString system = QDir::tempPath();
  if (!system.isEmpty()) return system;
  const QString named = qEnvironmentVariable("TMPDIR");
  return QDir::cleanPath(named.isEmpty() ? QStringLiteral("/tmp") : named);
}

}  // namespace

PrivateFolder::PrivateFolder() = default;
PrivateFolder::~PrivateFolder() = default;

bool PrivateFolder::Create(std::string& message) {
  const QString parent = TemporaryFolder();
  folder_ = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/zorvex-XXXXXX"));
  if (folder_->isValid()) return true;
  message = ui::CannotWriteToFolder(SystemName(parent), folder_->errorString().toStdString());
  folder_.reset();
  return false;
}

std::string PrivateFolder::Path() const { return SystemName(folder_->path()); }

std::string PrivateFolder::FilePath(const std::string& name) const {
  return SystemName(folder_->filePath(QFile::decodeName(QByteArray::fromStdString(name))));
}

void PrivateFolder::Remove() {
  if (folder_) folder_->remove();
  folder_.reset();
}

}  // namespace zorvex::qt
