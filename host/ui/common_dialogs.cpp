// The file dialog, the colour dialog and the host's colour index dialog: boxes with one value
// field (IDC_COMMON_DIALOG_VALUE) answered by the dialog driver.
#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/host_path.h"
#include "platform/host_text.h"
#include "transcript.h"
#include "ui/dialog_driver.h"
#include "ui/dialog_runner.h"
#include "ui/snapshot.h"
#include "dbapi.h"
#include "cmcolor.h"
#include "uiapi.h"

namespace trlvhost {

namespace {

namespace fs = std::filesystem;

// A box with one value: the check turns the typed value into the result, or refuses it with
// the reason (the box then stays open).
class ValueBoxRunner : public DrivenWindow {
 public:
  using Check = std::function<bool(const std::string& value, std::string* why)>;
  // One object serves one run: m_result starts at 0, which means open, and nothing sets it back.
  // The check is kept for the whole run and may be called several times, once for each attempt to
  // confirm.
  ValueBoxRunner(std::string name, std::string title, std::string value, Check check)
      : m_name(std::move(name)), m_title(std::move(title)), m_value(std::move(value)), m_check(std::move(check)) {}

  std::string label() const override { return m_title; }
  // An action that names a dialog id is never for this box. One that names no box fits any of
  // them, and a named one must equal m_name.
  bool matches(const DialogAction& action) const override {
    return !action.dialogId && (action.dialogName.empty() || action.dialogName == m_name);
  }
  bool play(const DialogAction& action, std::string* why) override {
    switch (action.verb) {
      case DialogVerb::Set:
        if (action.control != IDC_COMMON_DIALOG_VALUE) {
          *why = "the value field is " + std::to_string(IDC_COMMON_DIALOG_VALUE);
          return false;
        }
        // The text is stored unchecked; only confirming judges it, so a bad value is reported at
        // ok and not at set.
        m_value = action.text;
        return true;
      // Returns true even when the check refuses the value: the action was played, and the box
      // stays open for another set or a cancel.
      case DialogVerb::Ok: confirm(); return true;
      case DialogVerb::Cancel:
      case DialogVerb::Close: m_result = IDCANCEL; return true;
      default: *why = "this box takes set " + std::to_string(IDC_COMMON_DIALOG_VALUE) + ", ok or cancel"; return false;
    }
  }
  void accept() override { confirm(); }
  bool ended() const override { return m_result != 0; }
  void abandon() override { m_result = IDCANCEL; }

  INT_PTR run() {
    // The opening line shows the value before any action has run; the closing line repeats the
    // value only after IDOK.
    transcript().write("[" + m_title + ": " + quotedText(m_value) + "]\n");
    dialogDriver().runModal(*this);
    transcript().write("[" + m_title + " ended: " + resultName(m_result) +
                       (m_result == IDOK ? " " + quotedText(m_value) : std::string()) + "]\n");
    return m_result;
  }
  const std::string& value() const { return m_value; }

 private:
  // The check may have side effects, such as storing the chosen path, so m_result becomes IDOK
  // only after it has passed. A refusal writes the reason to the transcript and leaves m_result at
  // 0.
  void confirm() {
    std::string why;
    if (m_check(m_value, &why)) {
      m_result = IDOK;
    } else {
      transcript().write("[" + m_title + ": " + why + "]\n");
    }
  }
  std::string m_name;
  std::string m_title;
  std::string m_value;
  Check m_check;
  int m_result = 0;
};

std::optional<int> toInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "R,G,B" with each part 0-255.
std::optional<COLORREF> parseRgb(const std::string& text) {
  int parts[3];
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    std::size_t comma = text.find(',', start);
    // The first two parts must end in a comma and the third must not, so "1,2" and "1,2,3,4" are
    // both refused. Blanks are refused too, because toInt takes nothing but the number.
    if ((i < 2) != (comma != std::string::npos)) return std::nullopt;
    auto value = toInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    parts[i] = *value;
    // After the last part comma is npos and start wraps round to 0, but the loop ends there and
    // start is not read again.
    start = comma + 1;
  }
  return RGB(parts[0], parts[1], parts[2]);
}

std::string rgbText(COLORREF c) {
  return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

// Colour indexes 1-255, and BYBLOCK (0) and BYLAYER (256) when allowed.
std::optional<int> parseColorIndex(const std::string& text, bool allowMeta) {
  // The two names are matched in any case and stand for 256 and 0. The same numbers typed as
  // digits are accepted only when allowMeta is set.
  std::string lower = lowerAscii(text);
  if (lower == "bylayer" || lower == "byblock") {
    if (!allowMeta) return std::nullopt;
    return lower == "bylayer" ? 256 : 0;
  }
  auto value = toInt(text);
  int low = allowMeta ? 0 : 1;
  int high = allowMeta ? 256 : 255;
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

}  // namespace

}  // namespace trlvhost

namespace fs = std::filesystem;

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* /*parent*/)
    : m_open(openFileDialog != FALSE),
      m_defaultExt(defaultExt),
      m_initialName(fileName),
      m_filter(filter) {
  m_ofn.Flags = flags;
  // These pointers refer to the dialog's own strings, so those must stay unchanged while m_ofn is
  // in use. DoModal reads the extension from m_ofn, so a pointer set there later takes effect.
  m_ofn.lpstrDefExt = m_defaultExt.IsEmpty() ? nullptr : m_defaultExt.c_str();
  m_ofn.lpstrFilter = m_filter.IsEmpty() ? nullptr : m_filter.c_str();
}

INT_PTR CFileDialog::DoModal() {
  std::string initial = trlvhost::toHostPath(m_initialName);
  // An explicit initial folder wins over the folder part of the initial name, and the current
  // directory is the last resort.
  std::string folder = m_ofn.lpstrInitialDir != nullptr ? trlvhost::toHostPath(m_ofn.lpstrInitialDir)
                       : fs::path(initial).has_parent_path() ? fs::path(initial).parent_path().string()
                                                             : fs::current_path().string();
  std::string extension = m_ofn.lpstrDefExt != nullptr ? m_ofn.lpstrDefExt : "";
  auto resolve = [&](const std::string& typed) {
    // With folder /work and extension txt, "plan" becomes /work/plan.txt, while "plan.csv" keeps
    // its own extension. The extension is expected without a dot, since one is added here.
    fs::path path(trlvhost::toHostPath(typed));
    if (path.is_relative()) path = fs::path(folder) / path;
    if (!path.has_extension() && !extension.empty()) path += "." + extension;
    return path.lexically_normal().string();
  };
  auto check = [&](const std::string& typed, std::string* why) {
    // The comma expression stores the reason and then yields false; the refusals below have the
    // same form.
    if (typed.empty()) return *why = "no file name", false;
    std::string path = resolve(typed);
    std::error_code ec;
    bool exists = fs::exists(path, ec);
    if (m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 && !exists) return *why = path + " does not exist", false;
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) != 0 && !fs::is_directory(fs::path(path).parent_path(), ec)) {
      return *why = "the folder of " + path + " does not exist", false;
    }
    if (!m_open && exists && (m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0) {
      std::string question = path + " already exists.\nDo you want to replace it?";
      // The question is a box of its own, run while the file dialog is still open, so a script
      // must answer it right after the ok. Any answer but yes returns to the file dialog.
      if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return *why = "not replaced", false;
    }
    // The path is stored only once every test has passed, so a cancelled dialog leaves m_path as
    // it was before.
    m_path = path;
    return true;
  };
  std::string title = m_ofn.lpstrTitle != nullptr ? m_ofn.lpstrTitle : (m_open ? "Open" : "Save As");
  // The field starts with the file name alone; the folder is added again when the value is
  // resolved.
  trlvhost::ValueBoxRunner box("file", std::string("file dialog ") + trlvhost::quotedText(title),
                               initial.empty() ? std::string() : fs::path(initial).filename().string(), check);
  return box.run();
}

CString CFileDialog::GetFileName() const { return fs::path(m_path.c_str()).filename().string(); }

CString CFileDialog::GetFileExt() const {
  std::string extension = fs::path(m_path.c_str()).extension().string();
  // The guard is needed because substr(1), which drops the dot, throws on an empty string.
  return extension.empty() ? std::string() : extension.substr(1);
}

CString CFileDialog::GetFileTitle() const { return fs::path(m_path.c_str()).stem().string(); }

CString CFileDialog::GetFolderPath() const { return fs::path(m_path.c_str()).parent_path().string(); }

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* /*parent*/) {
  m_cc.Flags = flags;
  m_cc.rgbResult = initial;
}

INT_PTR CColorDialog::DoModal() {
  COLORREF chosen = m_cc.rgbResult;
  auto check = [&chosen](const std::string& typed, std::string* why) {
    auto value = trlvhost::parseRgb(typed);
    if (!value) return *why = "expected R,G,B with each part 0-255", false;
    chosen = *value;
    return true;
  };
  trlvhost::ValueBoxRunner box("color", "colour dialog", trlvhost::rgbText(m_cc.rgbResult), check);
  INT_PTR result = box.run();
  // The choice is copied back only after IDOK, so cancelling keeps the colour the caller passed
  // in.
  if (result == IDOK) m_cc.rgbResult = chosen;
  return result;
}

bool acedSetColorDialog(int& color, bool allowMetaColor, int /*currentLayerColor*/) {
  // The check writes to this copy, and the caller's colour changes only after the box has ended
  // with IDOK.
  int chosen = color;
  auto check = [&chosen, allowMetaColor](const std::string& typed, std::string* why) {
    auto value = trlvhost::parseColorIndex(typed, allowMetaColor);
    if (!value) return *why = allowMetaColor ? "expected 0-256, BYLAYER or BYBLOCK" : "expected 1-255", false;
    chosen = *value;
    return true;
  };
  std::string initial = color == 256 ? "BYLAYER" : color == 0 ? "BYBLOCK" : std::to_string(color);
  trlvhost::ValueBoxRunner box("aci", "colour index dialog", initial, check);
  if (box.run() != IDOK) return false;
  color = chosen;
  return true;
}

bool acedSetColorDialogTrueColor(AcCmColor& color, bool /*allowMetaColor*/, const AcCmColor& /*currentLayerColor*/,
                                 int /*tabs*/) {
  // The box starts from the colour's red, green and blue parts, so confirming without a set stores
  // those same parts through setRGB.
  COLORREF chosen = RGB(color.red(), color.green(), color.blue());
  auto check = [&chosen](const std::string& typed, std::string* why) {
    auto value = trlvhost::parseRgb(typed);
    if (!value) return *why = "expected R,G,B with each part 0-255", false;
    chosen = *value;
    return true;
  };
  trlvhost::ValueBoxRunner box("color", "true colour dialog", trlvhost::rgbText(chosen), check);
  if (box.run() != IDOK) return false;
  color.setRGB(static_cast<std::uint8_t>(GetRValue(chosen)), static_cast<std::uint8_t>(GetGValue(chosen)),
               static_cast<std::uint8_t>(GetBValue(chosen)));
  return true;
}
