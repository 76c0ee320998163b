/*
 * Reads and writes one INI file through a QSettings object made afresh in each call, so no
 * settings are held between calls and a change is written out at the latest when that object is
 * destroyed. Single values and list elements pass through the same pair of conversions, one for
 * each direction. A list is kept as a QSettings array with one entry for each element.
 */
#include "ui/qt/qt_settings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace zorvex::qt {

namespace {

constexpr const char* kFolder = "zorvex";
constexpr const char* kFile = "zorvex.conf";
constexpr const char* kListEntry = "value";

QString KeyOf(std::string_view key) {
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QVariant Stored(std::string_view value) {
  const QByteArray bytes(value.data(), static_cast<qsizetype>(value.size()));
  const QString text = QString::fromUtf8(bytes);
  // Invalid bytes decode to a replacement character, so the round trip differs: the lone byte E9
  // would come back as EF BF BD, and is therefore stored raw.
  if (text.toUtf8() == bytes) return text;
  return bytes;
}

std::string Bytes(const QVariant& value) {
  const QByteArray bytes =
      value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
  return bytes.toStdString();
}

}  // namespace

QString QtSettingsStore::FilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QLatin1Char('/') + QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(kFile);
}

bool QtSettingsStore::Empty() const {
  const QSettings settings(FilePath(), QSettings::IniFormat);
  return settings.allKeys().isEmpty();
}

std::optional<std::string> QtSettingsStore::Value(std::string_view key) const {
  const QSettings settings(FilePath(), QSettings::IniFormat);
  const QVariant value = settings.value(KeyOf(key));
  if (!value.isValid()) return std::nullopt;
  return Bytes(value);
}

void QtSettingsStore::SetValue(std::string_view key, std::string_view value) {
  QSettings settings(FilePath(), QSettings::IniFormat);
  settings.setValue(KeyOf(key), Stored(value));
}

std::vector<std::string> QtSettingsStore::List(std::string_view key) const {
  QSettings settings(FilePath(), QSettings::IniFormat);
  std::vector<std::string> values;
  const int size = settings.beginReadArray(KeyOf(key));
  for (int i = 0; i < size; ++i) {
    settings.setArrayIndex(i);
    const QVariant value = settings.value(QLatin1String(kListEntry));
    // An index without an entry is skipped, so the result can be shorter than size.
    if (value.isValid()) values.push_back(Bytes(value));
  }
  settings.endArray();
  return values;
}

void QtSettingsStore::SetList(std::string_view key, const std::vector<std::string>& values) {
  QSettings settings(FilePath(), QSettings::IniFormat);
  // The old array goes first: writing two values over five would otherwise leave the entries 3 to
  // 5 in the file.
  settings.remove(KeyOf(key));
  settings.beginWriteArray(KeyOf(key), static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    settings.setArrayIndex(static_cast<int>(i));
    settings.setValue(QLatin1String(kListEntry), Stored(values[i]));
  }
  settings.endArray();
}

}  // namespace zorvex::qt
