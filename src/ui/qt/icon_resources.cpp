#include "ui/qt/icon_resources.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/qt/resource_names.h"

// The resources live in a static library: their registration has to be
// referenced, or the linker drops it.
static void RegisterZorvexResources() { Q_INIT_RESOURCE(zorvex); }

namespace zorvex::qt {

namespace {

// Rendered ahead at the sizes window frames, task bars and dialogs ask for.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

}  // namespace

void EnsureResources() {
  static const bool registered = (RegisterZorvexResources(), true);
  (void)registered;
}

QIcon LoadIconResource(std::string_view name) {
  EnsureResources();
  const QString path = QStringLiteral(":/icons/") + ResourceKey(name);
  if (!QFileInfo(path).isFile()) return {};
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  QIcon icon;
  for (const int size : kIconSizes) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace zorvex::qt
