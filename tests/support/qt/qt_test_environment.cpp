#include "support/qt/qt_test_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace zorvex::testing {

namespace {

// What a static of the test program asked for before main(); nullptr, which
// needs no initialiser to run, until then.
const char* testScaleFactor = nullptr;

class QtTestEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (testScaleFactor != nullptr && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
      qputenv("QT_SCALE_FACTOR", testScaleFactor);
    }
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { application_.reset(); }

 private:
  // Qt sees none of the command line, which is GoogleTest's: every Qt test
  // program gives the application this one name.
  int argc_ = 1;
  char name_[12] = "test_ui_qt";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

}  // namespace

bool RunTestsAtScaleFactor(const char* factor) {
  testScaleFactor = factor;
  return true;
}

}  // namespace zorvex::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new zorvex::testing::QtTestEnvironment);
  return RUN_ALL_TESTS();
}
