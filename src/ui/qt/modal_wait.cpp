/*
 * Runs a nested event loop while other windows are disabled, then enables those again.
 */
#include "ui/qt/modal_wait.h"

#include <QApplication>
#include <QList>
#include <QPointer>

namespace zorvex::qt {

namespace {

constexpr const char* kPassive = "zorvexPassiveWindow";

QList<QPointer<QWidget>> DisableOtherWindows(const QWidget& keep) {
  QList<QPointer<QWidget>> disabled;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Windows already disabled are left out of the list, so an inner wait does not enable what an
    // outer one disabled.
    if (widget == &keep || !widget->isVisible() || !widget->isEnabled()) continue;
    if (widget->property(kPassive).toBool()) continue;
    widget->setEnabled(false);
    disabled.append(widget);
  }
  return disabled;
}

}  // namespace

void ModalWait::MarkPassive(QWidget& window) { window.setProperty(kPassive, true); }

void ModalWait::Run() {
  // quit has no effect on a loop not yet running, so an earlier Wake is remembered here.
  if (woken_) return;
  const QList<QPointer<QWidget>> disabled = DisableOtherWindows(window_);
  loop_.exec();
  for (const QPointer<QWidget>& widget : disabled) {
    // Null if the window was destroyed during the wait.
    if (widget) widget->setEnabled(true);
  }
}

void ModalWait::Wake() {
  woken_ = true;
  loop_.quit();
}

}  // namespace zorvex::qt
