/*
 * Looks for the sample file upwards from the program's folder, then in the system's data folders.
 */
#include "ui/qt/bundled_sample.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zorvex::qt {

namespace {

const QString& SampleInData() {
  static const QString path = QStringLiteral("zorvex/") + QLatin1String(kBundledSampleName);
  return path;
}

// Gives an absolute path without "." or ".." parts, in the bytes the system uses for file names.
std::string SystemName(const QString& path) {
  return QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).toStdString();
}

}  // namespace

std::string BundledSample() {
  QDir folder(QCoreApplication::applicationDirPath());
  // Going up comes first, so the program's own folder is not tried; the loop ends at the root,
  // where cdUp fails. From /opt/z/bin it tries /opt/z, /opt and /.
  while (folder.cdUp()) {
    const QString candidate = folder.filePath(QStringLiteral("share/") + SampleInData());
    if (QFileInfo(candidate).isFile()) return SystemName(candidate);
  }
  const QString installed =
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, SampleInData());
  return installed.isEmpty() ? std::string() : SystemName(installed);
}

}  // namespace zorvex::qt
