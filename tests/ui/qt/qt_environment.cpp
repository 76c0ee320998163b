// One QApplication for the whole test program, on the offscreen platform
// unless QT_QPA_PLATFORM asks for another (xcb, to watch the tests). A
// program built with ZORVEX_TEST_SCALE_FACTOR runs at that scale factor
// unless QT_SCALE_FACTOR names one.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>

namespace {

class QtEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef ZORVEX_TEST_SCALE_FACTOR
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
      qputenv("QT_SCALE_FACTOR", ZORVEX_TEST_SCALE_FACTOR);
    }
#endif
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[12] = "test_ui_qt";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
