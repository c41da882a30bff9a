// LISP functions defined by modules (acedDefun, acedRegFunc), their calls from the command
// line (kInvkSubrMsg to the defining module), and the results they give (acedRet*).
#include <strings.h>

#include <map>
#include <utility>
#include <vector>

#include "ed/command_line.h"
#include "ed/editor.h"
#include "ed/lisp.h"
#include "edapi.h"
#include "platform/host_text.h"
#include "rx/module_loader.h"

namespace trlvhost {
namespace {

// Keeps the table of functions that modules define and runs calls to them from LISP lines.
// evaluateLisp() evaluates the arguments, then callDefinition() pushes a call frame and either
// runs the handler registered for that module and code or sends the module the invoke message.
// During the call, acedGetFunCode() and acedGetArgs() read the top frame and the acedRet functions
// fill in its result. All of it lives in one process-wide state, so the frame must be in place
// before the module gets control.
struct Definition {
  std::string name;
  short code = 0;
  void* module = nullptr;
};

// One call in progress: its code, its arguments and the result given so far.
struct CallFrame {
  short code = 0;
  ResbufPtr args;
  ResbufPtr result;
};

struct LispState {
  std::vector<Definition> definitions;
  // Keyed by module as well as code, so two modules can use the same function code without
  // clashing.
  std::map<std::pair<void*, short>, int (*)()> handlers;
  // A stack, because a function may cause another LISP call before it returns; the innermost call
  // is at the back.
  std::vector<CallFrame> calls;
  LispModuleLink link = loaderLispModuleLink();
};

LispState& state() {
  static LispState s;
  return s;
}

void* currentModule() {
  return state().link.currentModule ? state().link.currentModule() : nullptr;
}

Definition* findDefinition(const std::string& name) {
  for (Definition& d : state().definitions) {
    // Names compare without regard to case. The pointer returned points into the vector, so it
    // must not be used after a definition is added or removed.
    if (strcasecmp(d.name.c_str(), name.c_str()) == 0) return &d;
  }
  return nullptr;
}

resbuf* resbufsOf(const LispValue& value);

ResbufPtr argumentList(const std::vector<LispValue>& args) {
  // A dummy head on the stack lets the first argument be appended like the rest; only the chain
  // behind it is handed over. With no arguments the result is null.
  resbuf head{};
  resbuf* tail = &head;
  for (const LispValue& a : args) tail = appendAsResbufs(a, tail);
  return ResbufPtr(head.rbnext);
}

// Calls the module that defined the function; its result is nil unless it gave one.
LispValue callDefinition(const Definition& definition, const std::vector<LispValue>& args) {
  LispState& s = state();
  // The null result stands for nil until an acedRet function replaces it.
  s.calls.push_back({definition.code, argumentList(args), nullptr});
  // A registered handler takes precedence; the message is sent only when there is none. The called
  // module may define or remove functions, so definition must not be read after it has run.
  const auto handler = s.handlers.find({definition.module, definition.code});
  if (handler != s.handlers.end()) {
    std::optional<ModuleCallScope> scope;
    if (definition.module != nullptr) scope.emplace(definition.module);
    // The handler's own status is not a LISP value: what it gave with acedRet* is.
    handler->second();
  } else if (s.link.sendInvoke) {
    s.link.sendInvoke(definition.module);
  }
  // The frame is moved out before the pop so that its result lives until it has been converted.
  CallFrame frame = std::move(s.calls.back());
  s.calls.pop_back();
  return lispFromResbufs(frame.result.get());
}

// Sets the result of the call in progress. RTERROR outside a call.
int setResult(resbuf* result) {
  // This function takes over the list in either case, so with no call in progress it has to
  // release it.
  if (state().calls.empty()) {
    acutRelRb(result);
    return RTERROR;
  }
  // A later result replaces an earlier one: the last acedRet call before the function returns
  // counts.
  state().calls.back().result.reset(result);
  return RTNORM;
}

resbuf* resbufsOf(const LispValue& value) {
  resbuf head{};
  appendAsResbufs(value, &head);
  return head.rbnext;
}

bool isSymbol(const LispValue& v, const char* name) {
  return v.type == LispValue::Type::Symbol && strcasecmp(v.text.c_str(), name) == 0;
}

bool evaluateAll(const std::vector<LispValue>& forms, std::size_t from,
                 std::vector<LispValue>& values, std::string& error) {
  // Evaluates left to right and stops at the first error. Callers pass from = 1 to skip the
  // function name at the head.
  for (std::size_t i = from; i < forms.size(); ++i) {
    LispValue v;
    if (!evaluateLisp(forms[i], v, error)) return false;
    values.push_back(std::move(v));
  }
  return true;
}

// Evaluates every form of a line; the last value. False after an error (printed).
bool evaluateLine(const std::string& line, LispValue& last) {
  std::vector<LispValue> forms;
  std::string error;
  bool ok = readLisp(line, forms, error);
  // Forms run in order until one fails; the effects of those before it remain. With several forms,
  // only the last value is kept.
  for (std::size_t i = 0; ok && i < forms.size(); ++i) ok = evaluateLisp(forms[i], last, error);
  if (!ok) {
    commandLineWrite("\n; error: " + error + "\n");
    editor().noteFailedStep("LISP error: " + error);
  }
  return ok;
}

}  // namespace

bool evaluateLisp(const LispValue& form, LispValue& result, std::string& error) {
  if (form.type == LispValue::Type::Symbol) {
    result = LispValue::nil();  // unbound symbols are nil
    return true;
  }
  if (form.type != LispValue::Type::List) {
    result = form;
    return true;
  }
  const LispValue& head = form.items.front();
  // Has to come before the arguments are evaluated, because quote returns its operand as written.
  if (isSymbol(head, "quote")) {
    result = form.items.size() > 1 ? form.items[1] : LispValue::nil();
    return true;
  }
  std::vector<LispValue> args;
  // Arguments are evaluated before the function is looked up, so in (foo (bar)) bar runs even if
  // foo turns out to be undefined.
  if (!evaluateAll(form.items, 1, args, error)) return false;
  if (isSymbol(head, "list")) {
    result = LispValue::ofList(std::move(args));
    return true;
  }
  // Looked up after the arguments, since evaluating them can change the table and leave an earlier
  // pointer dangling.
  const Definition* definition =
      head.type == LispValue::Type::Symbol ? findDefinition(head.text) : nullptr;
  if (definition == nullptr) {
    error = "no function definition: " +
            (head.type == LispValue::Type::Symbol ? upperAscii(head.text) : printLisp(head));
    return false;
  }
  result = callDefinition(*definition, args);
  return true;
}

void runLispLine(const std::string& line) {
  LispValue value;
  if (!evaluateLine(line, value)) return;
  // A Void value prints nothing at all, whereas nil is printed.
  if (value.type == LispValue::Type::Void) return;
  commandLineWrite("\n" + printLisp(value) + "\n");
}

std::optional<Answer> lispAnswer(const std::string& line) {
  LispValue value;
  if (!evaluateLine(line, value)) return std::nullopt;
  Answer a;
  // Preset for every kind, so that numbers and points also carry their printed form; strings
  // replace it with their bare text.
  a.text = printLisp(value);
  switch (value.type) {
    case LispValue::Type::String:
      a.kind = Answer::Kind::Text;
      a.text = value.text;
      break;
    case LispValue::Type::Integer:
      a.kind = Answer::Kind::Integer;
      a.integer = static_cast<int>(value.integer);
      // An integer fills both number fields, so it can be read as a real too.
      a.real = static_cast<double>(value.integer);
      break;
    case LispValue::Type::Real:
      a.kind = Answer::Kind::Real;
      a.real = value.real;
      break;
    case LispValue::Type::EntityName:
    case LispValue::Type::SelectionSet:
      a.kind = Answer::Kind::EntityName;
      // Entity names and selection sets share one answer kind; nameType tells them apart.
      a.nameType = value.type == LispValue::Type::EntityName ? RTENAME : RTPICKS;
      a.name[0] = value.name[0];
      a.name[1] = value.name[1];
      break;
    case LispValue::Type::Nil:
    case LispValue::Type::Void:
      a.kind = Answer::Kind::Enter;
      break;
    default:
      if (value.isPoint()) {
        a.kind = Answer::Kind::Point;
        // A list of two numbers gets z = 0, so (list 1 2) answers as (1,2,0). A list that is no
        // point answers as its printed text.
        a.point = AcGePoint3d(value.items[0].number(), value.items[1].number(),
                              value.items.size() == 3 ? value.items[2].number() : 0.0);
      } else {
        a.kind = Answer::Kind::Text;
      }
  }
  return a;
}

bool isLispFunctionDefined(const std::string& name) { return findDefinition(name) != nullptr; }

// An undefined name is ignored without a message.
void callLispCommand(const std::string& name) {
  if (const Definition* definition = findDefinition(name)) {
    // A command's value is not shown.
    callDefinition(*definition, {});
  }
}

void setLispModuleLink(LispModuleLink link) { state().link = std::move(link); }

LispModuleLink loaderLispModuleLink() {
  return {[] { return activeModule(); },
          [](void* module) {
            // A module that fails the message has said why in the transcript; LISP gets nil.
            deliverAppMessage(AcRx::kInvkSubrMsg, module);
          }};
}

// Leaves the call stack and the module link as they are, so a call in progress can still finish.
void clearLispFunctions() {
  state().definitions.clear();
  state().handlers.clear();
}

}  // namespace trlvhost

using trlvhost::state;

// Defining a held name again replaces its code and module in place, so the latest module to define
// it receives the calls.
int acedDefun(const char* sname, short funcno) {
  if (sname == nullptr || *sname == '\0') return RTERROR;
  void* module = trlvhost::currentModule();
  if (trlvhost::Definition* held = trlvhost::findDefinition(sname)) {
    *held = {sname, funcno, module};
  } else {
    state().definitions.push_back({sname, funcno, module});
  }
  return RTNORM;
}

int acedUndef(const char* sname, short funcno) {
  if (sname == nullptr) return RTERROR;
  void* module = trlvhost::currentModule();
  auto& definitions = state().definitions;
  const auto erased = std::erase_if(definitions, [&](const trlvhost::Definition& d) {
    // Name, code and calling module must all match, so a module cannot remove a name that another
    // has since taken over.
    return strcasecmp(d.name.c_str(), sname) == 0 && d.code == funcno && d.module == module;
  });
  return erased > 0 ? RTNORM : RTERROR;
}

int acedRegFunc(int (*fhdl)(), short fcode) {
  // Calls look the handler up under the defining module, so the function must be registered while
  // that same module is current.
  const auto key = std::make_pair(trlvhost::currentModule(), fcode);
  if (fhdl == nullptr) {
    // Null removes the handler, and calls go back to the invoke message. The result is RTNORM even
    // if none was registered.
    state().handlers.erase(key);
  } else {
    state().handlers[key] = fhdl;
  }
  return RTNORM;
}

int acedGetFunCode() { return state().calls.empty() ? RTERROR : state().calls.back().code; }

// The list still belongs to the call frame: callers must not release it or keep it past the call.
resbuf* acedGetArgs() { return state().calls.empty() ? nullptr : state().calls.back().args.get(); }

int acedRetStr(const char* s) {
  resbuf* rb = acutNewRb(RTSTR);
  // The string is copied into the resbuf; null is returned as an empty string.
  rb->resval.rstring = acutNewString(s == nullptr ? "" : s);
  return trlvhost::setResult(rb);
}

int acedRetReal(ads_real x) {
  resbuf* rb = acutNewRb(RTREAL);
  rb->resval.rreal = x;
  return trlvhost::setResult(rb);
}

int acedRetInt(int x) {
  // Goes through LispValue, leaving the choice of resbuf type to appendAsResbufs().
  return trlvhost::setResult(trlvhost::resbufsOf(trlvhost::LispValue::ofInteger(x)));
}

int acedRetVal(const resbuf* rbuf) {
  if (rbuf == nullptr) return acedRetNil();
  // Converting to a LispValue and back builds a new list, so the caller keeps ownership of rbuf.
  return trlvhost::setResult(trlvhost::resbufsOf(trlvhost::lispFromResbufs(rbuf)));
}

int acedRetNil() { return trlvhost::setResult(acutNewRb(RTNIL)); }
int acedRetT() { return trlvhost::setResult(acutNewRb(RTT)); }
int acedRetVoid() { return trlvhost::setResult(acutNewRb(RTVOID)); }

// Reads three coordinates, so a 2D point needs its z set before the call.
int acedRetPoint(const ads_point pt) {
  resbuf* rb = acutNewRb(RT3DPOINT);
  rb->resval.rpoint[0] = pt[0];
  rb->resval.rpoint[1] = pt[1];
  rb->resval.rpoint[2] = pt[2];
  return trlvhost::setResult(rb);
}
