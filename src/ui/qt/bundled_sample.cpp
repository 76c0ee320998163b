#include "ui/qt/bundled_sample.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace zorvex::qt {

std::string BundledSample() {
  const QString name = QLatin1String(kBundledSampleName);
  QStringList places = {QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../share/zorvex/") + name};
  const QString installed =
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("zorvex/") + name);
  if (!installed.isEmpty()) places << installed;
#ifdef ZORVEX_SOURCE_SAMPLES_DIR
  places << QStringLiteral(ZORVEX_SOURCE_SAMPLES_DIR "/") + name;
#endif
  for (const QString& place : places) {
    const QFileInfo file(place);
    if (file.isFile())
      return QFile::encodeName(QDir::cleanPath(file.absoluteFilePath())).toStdString();
  }
  return {};
}

}  // namespace zorvex::qt
