#include "support/qt/ui_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace zorvex::testing {

namespace {

// Generous: many copies of a test program under the sanitizers on two cores
// take seconds to open a window.
constexpr qint64 kTimeLimitMs = 30000;

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

void CloseEveryWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) widget->close();
  }
}

}  // namespace

UiScript::UiScript() {
  timer_.setInterval(1);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  clock_.start();
  timer_.start();
}

UiScript::~UiScript() { timer_.stop(); }

UiScript& UiScript::When(std::function<bool()> ready, std::function<void()> act) {
  if (!timer_.isActive() && !gaveUp_) {
    clock_.restart();
    timer_.start();
  }
  steps_.push_back({std::move(ready), std::move(act)});
  return *this;
}

void UiScript::GiveUp(int level) {
  gaveUp_ = true;
  giveUpAt_ = level;
  steps_.clear();
  CloseEveryWindow();
}

void UiScript::Tick() {
  const int level = LoopLevel();
  if (gaveUp_) {
    // Closing a window can open another (a question before closing): go on
    // until the wait that was running has ended.
    if (level < giveUpAt_) {
      timer_.stop();
    } else {
      CloseEveryWindow();
    }
    return;
  }
  if (steps_.empty()) {
    if (WaitEnded(level)) {
      timer_.stop();  // the wait the steps acted in has ended
    } else if (clock_.elapsed() > kTimeLimitMs) {
      ADD_FAILURE() << "the wait did not end after the script's last step";
      GiveUp(actedAt_);
    }
    return;
  }
  if (clock_.elapsed() > kTimeLimitMs) {
    ADD_FAILURE() << steps_.size() << " step(s) of the script never came";
    GiveUp(actedAt_ != 0 ? actedAt_ : level);
    return;
  }
  if (!steps_.front().ready()) return;
  const Step step = std::move(steps_.front());
  steps_.pop_front();
  if (actedAt_ == 0) actedAt_ = level;
  lastModal_ = QApplication::activeModalWidget();
  lastActInModal_ = !lastModal_.isNull();
  clock_.restart();
  step.act();
}

bool UiScript::WaitEnded(int level) const {
  if (actedAt_ == 0 || level < actedAt_) return true;
  return lastActInModal_ && (lastModal_.isNull() || !lastModal_->isVisible());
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
