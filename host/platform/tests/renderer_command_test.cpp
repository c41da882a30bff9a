// The renderer's Windows options translated for Debian's povray, case by case, and the
// translated start as the renderer receives it.
#include <gtest/gtest.h>

#include "platform/renderer_command.h"
#include "platform_test_env.h"
#include "testing/host_fixture.h"
#include "testing/registry_values.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

using RendererCommandTest = UiTest;

// Tests rendererRequest, which turns a renderer start with Windows options into one for povray.
// Each row of a table pairs the arguments handed in with the arguments wanted; one loop fills in
// the folders, adds the include folder and compares. A second test looks only at the working
// folder of the resulting request.
struct TranslationCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> expected;  // before the +L of the include folder
};

TEST_F(RendererCommandTest, WindowsOptionsBecomePovrayOptions) {
  const std::string documents = (tempFolder() / "My Documents").string();
  // The documents folder must be set before the first rendererRequest, since the expected +L is
  // built from it. Its name holds a space, so the option has to stay one argument.
  test::setDocumentsFolder(documents);
  const std::string include = "+L" + documents + "/POV-Ray/v3.6/include";
  const std::filesystem::path here = std::filesystem::current_path();
  const TranslationCase cases[] = {
      {"scene export", {"+I/Proj/House$.pov", "+O/Proj/House$.bmp", "+D", "-V"},
       {"+I/Proj/House$.pov", "+O/Proj/House$.bmp", "-D", "-V", "+FB"}},
      {"paths of the module's separator, relative ones in the current folder",
       {"+Iscenes\\House$.pov", "+O..\\out\\House$.bmp"},
       {"+IHERE/scenes/House$.pov", "+OTHERE/out/House$.bmp", "+FB"}},
      {"absolute paths and an upper-case extension", {"+I/p/a b/s$.pov", "+O/p/a b/s$.BMP"},
       {"+I/p/a b/s$.pov", "+O/p/a b/s$.BMP", "+FB"}},
      {"material preview ending by itself", {"/EXIT", "/exit", "+I/p/m.pov", "+O/p/m.png", "-D"},
       {"+I/p/m.pov", "+O/p/m.png", "-D"}},
      {"lower-case options", {"+i/p/s.pov", "+o/p/s.bmp"}, {"+i/p/s.pov", "+o/p/s.bmp", "+FB"}},
      {"other options untouched", {"+W320", "+H240", "+A0.3"}, {"+W320", "+H240", "+A0.3"}},
  };
  for (const TranslationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessRequest translated = rendererRequest({"pvengine64.exe", c.arguments, "", false});
    std::vector<std::string> expected;
    for (const std::string& argument : c.expected) {
      // THERE is replaced first because it contains HERE; the other way round "+OTHERE/out" would
      // turn into "+OT" and the current folder. With /w/b as the current folder the row expects
      // "+I/w/b/scenes/House$.pov" and "+O/w/out/House$.bmp".
      expected.push_back(test::replaceAll(test::replaceAll(argument, "THERE", here.parent_path().string()), "HERE",
                                          here.string()));
    }
    expected.push_back(include);
    EXPECT_EQ(translated.arguments, expected);
    EXPECT_EQ(translated.program, "pvengine64.exe");
  }
}

TEST_F(RendererCommandTest, TheRendererWorksInTheImageFolderWhenItExists) {
  const std::string folder = tempFolder().string();
  const ProcessRequest there = rendererRequest({"pvengine.exe", {"+I" + folder + "/s.pov", "+O" + folder + "/s.bmp"}, "", false});
  EXPECT_EQ(there.workingFolder, folder);
  // The folder "none" is never made, so the working folder stays empty.
  const ProcessRequest missing = rendererRequest({"pvengine.exe", {"+O" + folder + "/none/s.bmp"}, "", false});
  EXPECT_EQ(missing.workingFolder, "");
  // A working folder set by the caller wins over the image folder, even though that one exists.
  const ProcessRequest given = rendererRequest({"pvengine.exe", {"+O" + folder + "/s.bmp"}, "/tmp", false});
  EXPECT_EQ(given.workingFolder, "/tmp");
}

}  // namespace
}  // namespace trlvhost
