#include <QApplication>
#include <gtest/gtest.h>

// The widgets need one QApplication for the whole run. Without a display the tests run on the
// offscreen platform; CTest sets it, and so does this for a run by hand or for test discovery.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
