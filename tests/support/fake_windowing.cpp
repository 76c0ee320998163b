/*
 * Plays the part of the windowing system for tests without showing anything. Calls from the
 * program are recorded in lists and counters that a test reads afterwards, while answers to
 * messages, file dialogs and template dialogs come from queues the test fills beforehand, each
 * used once and in order. Fills are also painted onto a pixel canvas; text is only recorded.
 */
#include "support/fake_windowing.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zorvex::testing {

// Counts itself in and out, so contextsOpen is above its earlier value for as long as a context is
// still held. It refers to its owner, which must outlive it.
class FakeWindowing::Context final : public ui::DrawingContext {
 public:
  explicit Context(FakeWindowing& owner) : owner_(owner) {
    ++owner_.contextsOpen;
    ++owner_.contextsTaken;
    owner_.mostContextsOpen = std::max(owner_.mostContextsOpen, owner_.contextsOpen);
  }
  ~Context() override { --owner_.contextsOpen; }
  void FillRect(const ui::Rect& rect, ui::Rgb colour) override { owner_.Fill_(rect, colour); }
  void DrawText(int x, int y, std::string_view text) override {
    owner_.texts.push_back({{x, y}, {}, std::string(text), false});
  }
  void DrawWrappedText(const ui::Rect& box, std::string_view text) override {
    owner_.texts.push_back({{box.left, box.top}, box, std::string(text), true});
  }

 private:
  FakeWindowing& owner_;
};

namespace {

// Controls of a scripted dialog, initialised from the template's texts.
class FakeControls final : public ui::DialogControls {
 public:
  explicit FakeControls(const resources::DialogTemplate& dialog) {
    for (const resources::ControlTemplate& control : dialog.controls) {
      // Controls with a negative id are left out, as they cannot be told apart by id.
      if (control.id >= 0) {
        texts_[control.id] = control.text;
        maxLength_[control.id] = control.maxLength;
      }
    }
  }
  std::string Text(std::int16_t id) const override {
    auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
  }
  void SetText(std::int16_t id, std::string_view text) override {
    std::string value(text);
    // For an id the template lacks, the lookup adds a limit of 0, which means no limit. With a
    // limit of 3, "abcd" is stored as "abc".
    const int limit = maxLength_[id];
    if (limit > 0 && value.size() > static_cast<std::size_t>(limit)) value.resize(limit);
    texts_[id] = value;
  }
  bool Checked(std::int16_t id) const override {
    auto it = checks_.find(id);
    return it != checks_.end() && it->second;
  }
  void SetChecked(std::int16_t id, bool checked) override { checks_[id] = checked; }

 private:
  std::map<std::int16_t, std::string> texts_;
  std::map<std::int16_t, int> maxLength_;
  std::map<std::int16_t, bool> checks_;
};

}  // namespace

FakeWindowing::FakeWindowing()
    : canvas_(static_cast<std::size_t>(kClientWidth * kClientHeight), kBackground) {}

void FakeWindowing::ClearCanvas(ui::Rgb colour) {
  std::fill(canvas_.begin(), canvas_.end(), colour);
}

void FakeWindowing::Fill_(const ui::Rect& rect, ui::Rgb colour) {
  // The rectangle is recorded as asked for, before clipping, so a test can see parts that lie
  // outside the client area.
  fills.push_back({rect, colour});
  // Right and bottom are exclusive. A rectangle from -5 to 3 paints columns 0 to 2, and one wholly
  // outside leaves an empty range, so the canvas index stays within bounds.
  const int left = std::max(rect.left, 0), right = std::min(rect.right, kClientWidth);
  const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, kClientHeight);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x)
      canvas_[static_cast<std::size_t>(y * kClientWidth + x)] = colour;
  }
}

std::unique_ptr<ui::DrawingContext> FakeWindowing::ClientContext() {
  return std::make_unique<Context>(*this);
}

void FakeWindowing::RequestRepaint(bool erase) { repaints.push_back(erase); }

ui::Cursor FakeWindowing::SetCursor(ui::Cursor cursor) {
  cursors.push_back(cursor);
  // Hands back the cursor that was set before, so the caller can restore it.
  return std::exchange(cursor_, cursor);
}

MessageAnswer FakeWindowing::ShowMessage(std::string_view text, std::string_view caption,
                                         MessageButtons buttons) {
  // The number of progress dialogs open at this moment is kept with the message, so a test can
  // tell whether it appeared over one.
  messages.push_back({std::string(text), std::string(caption), buttons, progressOpen});
  if (messageAnswers.empty()) return MessageAnswer::Ok;
  const MessageAnswer answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

namespace {

// An empty answer stands for a cancelled dialog: it is used up, but fileName keeps its value, just
// as when no answer is queued.
bool Answer(std::deque<std::string>& answers, std::string& fileName) {
  if (answers.empty()) return false;
  std::string answer = std::move(answers.front());
  answers.pop_front();
  if (answer.empty()) return false;
  fileName = std::move(answer);
  return true;
}

}  // namespace

bool FakeWindowing::RunOpenDialog(std::string& fileName) {
  // The proposed name is recorded first, because Answer may overwrite it.
  openDialogNames.push_back(fileName);
  return Answer(openAnswers, fileName);
}

bool FakeWindowing::RunSaveDialog(std::string& fileName) {
  saveDialogNames.push_back(fileName);
  return Answer(saveAnswers, fileName);
}

std::int16_t FakeWindowing::RunDialog(const resources::DialogTemplate& dialog,
                                      ui::DialogHandler& handler) {
  dialogsRun.push_back(dialog.name);
  FakeControls controls(dialog);
  handler.TransferIn(controls);
  // Without a script the dialog counts as cancelled, so TransferIn has run but TransferOut does
  // not.
  std::int16_t result = resources::kIdCancel;
  if (!dialogScripts.empty()) {
    DialogScript script = std::move(dialogScripts.front());
    // The script leaves the queue before it runs, so a dialog opened from within it takes the next
    // script and not the same one again.
    dialogScripts.pop_front();
    result = script(dialog, handler, controls);
  }
  if (result == resources::kIdOk) handler.TransferOut(controls);
  return result;
}

namespace {

class FakeProgress final : public ui::ProgressDialog {
 public:
  explicit FakeProgress(FakeWindowing& windowing) : windowing_(windowing) {
    ++windowing_.progressOpen;
  }
  ~FakeProgress() override { --windowing_.progressOpen; }
  bool Update(std::string_view text, int) override {
    windowing_.progressTexts.emplace_back(text);
    // The text is recorded even when the answer is false, which tells the caller to cancel.
    return !windowing_.cancelProgress;
  }

 private:
  FakeWindowing& windowing_;
};

}  // namespace

std::unique_ptr<ui::ProgressDialog> FakeWindowing::OpenProgress(std::string_view caption) {
  progressCaptions.emplace_back(caption);
  return std::make_unique<FakeProgress>(*this);
}

bool FakeWindowing::LeftButtonWaiting() {
  if (leftButtonWaitingAfter < 0) return false;
  // The count rises after the comparison: with a value of 2 the first two queries give false and
  // the third gives true; with 0 the first already does. A negative value turns this off and
  // counts no queries.
  return leftButtonQueries_++ >= leftButtonWaitingAfter;
}

}  // namespace zorvex::testing
