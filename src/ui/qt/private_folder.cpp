#include "ui/qt/private_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/cleaned_open.h"

namespace zorvex::qt {

namespace {

std::string SystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace

PrivateFolder::PrivateFolder() = default;
PrivateFolder::~PrivateFolder() = default;

bool PrivateFolder::Create(std::string& message) {
  folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zorvex-XXXXXX"));
  if (folder_->isValid()) return true;
  message = ui::CannotWriteToFolder(SystemFolder(), folder_->errorString().toStdString());
  folder_.reset();
  return false;
}

std::string PrivateFolder::FilePath(const std::string& name) const {
  return SystemName(folder_->filePath(QFile::decodeName(QByteArray::fromStdString(name))));
}

void PrivateFolder::Remove() {
  if (folder_) folder_->remove();
  folder_.reset();
}

std::string PrivateFolder::SystemFolder() { return SystemName(QDir::tempPath()); }

}  // namespace zorvex::qt
