// The shell's command line.
#include "options.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace trlvhost::shell {
namespace {

// Turns the argument list into ShellOptions or a single error text. The parser walks the arguments
// once, looks each option up in a table that says whether it takes a value and how to store it,
// and stops at the first error. Module and file names are checked only after the whole line has
// been read without error. An empty string means "no problem" throughout. The module names are
// repeated by hand in the unknown-module message and in the usage text, so a change here belongs
// there too.
constexpr std::array<const char*, 5> kModules{"trlv2013", "trlv2010", "trlvlt2013", "trlvlt2010",
                                              kNoModule};

using Setter = void (*)(ShellOptions&, std::string value);

struct Option {
  const char* name;
  bool takesValue;
  bool repeatable;
  Setter set;
};

// A new option needs a row here and a line in usageText(). The setters capture nothing, which is
// what lets them convert to the plain function pointer Setter.
const Option kOptions[] = {
    {"--module", true, false, [](ShellOptions& o, std::string v) { o.module = std::move(v); }},
    {"--script", true, false, [](ShellOptions& o, std::string v) { o.script = std::move(v); }},
    {"--save", true, false, [](ShellOptions& o, std::string v) { o.save = std::move(v); }},
    {"--support", true, true,
     [](ShellOptions& o, std::string v) { o.supportFolders.push_back(std::move(v)); }},
    {"--config", true, false,
     [](ShellOptions& o, std::string v) { o.configFolder = std::move(v); }},
    {"--help", false, false, [](ShellOptions& o, std::string) { o.help = true; }},
};

// Names match whole and in exact case, with no abbreviations: "--sav" gives null, which step()
// reports as an unknown option.
const Option* findOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// What is wrong with the name of a drawing file; empty when nothing is.
std::string drawingFileProblem(const std::string& path) {
  const auto dot = path.rfind('.');
  // The last dot must belong to the file name itself: in "a.dxf/b" a slash follows it, so there is
  // no extension. Letter case is ignored, so "PLAN.DXF" passes.
  const bool drawing = dot != std::string::npos && path.find('/', dot) == std::string::npos &&
                       (strcasecmp(path.c_str() + dot, ".dxf") == 0 ||
                        strcasecmp(path.c_str() + dot, ".dwg") == 0);
  if (!drawing) return "'" + path + "' is neither a .dxf nor a .dwg file";
  // Refuses ".dxf" and "out/.dwg", where the dot opens the file name. The test for 0 comes first
  // because path[dot - 1] would otherwise read before the text.
  if (dot == 0 || path[dot - 1] == '/') return "'" + path + "' has no name before its extension";
  return {};
}

// The checks that need the whole command line.
std::string checkValues(const ShellOptions& o) {
  auto named = [&o](const char* module) { return o.module == module; };
  if (std::none_of(kModules.begin(), kModules.end(), named)) {
    return "unknown module '" + o.module +
           "' (choose trlv2013, trlv2010, trlvlt2013, trlvlt2010 or none)";
  }
  if (o.drawing) {
    if (std::string problem = drawingFileProblem(*o.drawing); !problem.empty()) {
      return "the drawing " + problem;
    }
  }
  if (o.save) {
    if (std::string problem = drawingFileProblem(*o.save); !problem.empty()) {
      return "--save: " + problem;
    }
  }
  return {};
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : m_args(args) {}

  ParsedOptions run() {
    ParsedOptions result;
    while (m_next < m_args.size() && result.error.empty()) {
      result.error = step(result.options);
    }
    // Runs for --help as well, so a help request with an unknown module beside it is still an
    // error.
    if (result.error.empty()) result.error = checkValues(result.options);
    return result;
  }

 private:
  std::string step(ShellOptions& o) {
    const std::string arg = m_args[m_next++];
    // A lone "-" counts as a drawing name here and is refused later for lacking an extension.
    // After "--" everything is a drawing name, which is how a file called "-plan.dxf" can be
    // given.
    if (m_onlyDrawing || arg == "-" || arg.empty() || arg[0] != '-') return drawing(o, arg);
    if (arg == "--") {
      m_onlyDrawing = true;
      return {};
    }
    const auto equals = arg.find('=');
    // Without "=" find gives npos and substr takes the whole argument. Only the first "=" splits:
    // "--support=a=b" gives the name "--support" and the value "a=b".
    const std::string name = arg.substr(0, equals);
    const Option* option = findOption(name);
    if (option == nullptr) return "unknown option '" + name + "'";
    if (!option->repeatable && std::find(m_seen.begin(), m_seen.end(), name) != m_seen.end()) {
      return "option " + name + " given twice";
    }
    m_seen.push_back(name);
    if (!option->takesValue) {
      if (equals != std::string::npos) return "option " + name + " takes no value";
      option->set(o, {});
      return {};
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (m_next < m_args.size() && m_args[m_next].rfind("--", 0) != 0) {
      value = m_args[m_next++];
    }
    // Catches a missing value, "--save=" and an empty argument alike.
    if (value.empty()) return "option " + name + " needs a value";
    option->set(o, std::move(value));
    return {};
  }

  static std::string drawing(ShellOptions& o, const std::string& arg) {
    if (arg.empty()) return "an empty drawing name";
    if (o.drawing) return "more than one drawing given: '" + *o.drawing + "' and '" + arg + "'";
    o.drawing = arg;
    return {};
  }

  // Held by reference, so the arguments must outlive the parser; parseOptions() builds and runs it
  // within one expression.
  const std::vector<std::string>& m_args;
  // Index of the next unread argument. It only moves forward and run() does not reset it, so a
  // Parser serves for one run.
  std::size_t m_next = 0;
  bool m_onlyDrawing = false;
  std::vector<std::string> m_seen;
};

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) { return Parser(args).run(); }

const char* usageText() {
  return "Usage: tralvo [options] [DRAWING]\n"
         "Opens DRAWING (.dxf or .dwg) or makes a new drawing, loads the module, runs the\n"
         "script and saves the drawing.\n"
         "\n"
         "Options:\n"
         "  --module NAME   the module to load: trlv2013 (the default), trlv2010,\n"
         "                  trlvlt2013, trlvlt2010, or none\n"
         "  --script FILE   runs FILE through the editor; '-' reads standard input\n"
         "  --save FILE     saves the drawing when the script ends (.dxf or .dwg)\n"
         "  --support DIR   searches DIR for support files before the shipped ones (may be\n"
         "                  given more than once)\n"
         "  --config DIR    the per-user configuration folder, whose support/ keeps the\n"
         "                  support files you change (default: $XDG_CONFIG_HOME/tralvo,\n"
         "                  else ~/.config/tralvo)\n"
         "  --help          shows this text\n"
         "\n"
         "Exit status: 0 when every step succeeded, 1 when a step failed, 2 for a wrong\n"
         "command line, 3 when the module stopped the host.\n";
}

}  // namespace trlvhost::shell
