#include "support/qt/qt_test_environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace zorvex::testing {

namespace {

// What a static of the test program asked for before main(); nullptr, which
// needs no initialiser to run, until then.
const char* testScaleFactor = nullptr;

// A folder of its own in the system's temporary folder, for the test
// program's configuration folders.
std::filesystem::path MakeConfigurationRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvex-config-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

class ScratchConfiguration final : public ::testing::EmptyTestEventListener {
 public:
  ScratchConfiguration() : root_(MakeConfigurationRoot()) { Next(); }
  ~ScratchConfiguration() override {
    std::error_code error;
    if (!root_.empty()) std::filesystem::remove_all(root_, error);
  }
  void OnTestStart(const ::testing::TestInfo&) override { Next(); }

 private:
  void Next() {
    if (root_.empty()) {
      std::fputs("no configuration folder could be made in the temporary folder\n", stderr);
      std::abort();
    }
    const std::filesystem::path folder = root_ / std::to_string(++count_);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.string()));
  }

  std::filesystem::path root_;
  int count_ = 0;
};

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
  // Before the environment, which starts the application in the first folder.
  ::testing::UnitTest::GetInstance()->listeners().Append(new zorvex::testing::ScratchConfiguration);
  ::testing::AddGlobalTestEnvironment(new zorvex::testing::QtTestEnvironment);
  return RUN_ALL_TESTS();
}
