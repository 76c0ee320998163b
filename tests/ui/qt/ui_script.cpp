/*
 * Takes queued steps in order from a 1 ms timer, at most one a tick, so a script advances only
 * while an event loop runs. One clock, restarted at each step, limits the wait for the next.
 */
#include "ui_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace zorvex::testing {

namespace {

constexpr qint64 kTimeLimitMs = 10000;

}  // namespace

UiScript::UiScript() {
  timer_.setInterval(1);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  clock_.start();
  timer_.start();
}

UiScript::~UiScript() { timer_.stop(); }

UiScript& UiScript::When(std::function<bool()> ready, std::function<void()> act) {
  steps_.push_back({std::move(ready), std::move(act)});
  return *this;
}

void UiScript::Tick() {
  if (steps_.empty()) return;
  // Checked before the condition, so a step that becomes ready too late still fails.
  if (clock_.elapsed() > kTimeLimitMs) {
    ADD_FAILURE() << steps_.size() << " step(s) of the script never came";
    steps_.clear();
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->close();
    return;
  }
  if (!steps_.front().ready()) return;
  const Step step = std::move(steps_.front());
  // Removed before acting, so Done() is already true inside the last act.
  steps_.pop_front();
  clock_.restart();
  step.act();
}

QDialog* VisibleReportDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("FATALD") && widget->isVisible()) {
      return qobject_cast<QDialog*>(widget);
    }
  }
  return nullptr;
}

}  // namespace zorvex::testing
