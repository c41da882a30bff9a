// The reader of LISP lines: strings with escapes, integers, reals, symbols, nil, T, lists,
// quote, and ';' comments.
#include <strings.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "ed/input_parse.h"
#include "ed/lisp.h"

namespace trlvhost {
namespace {

// Lists and quotes nested deeper than this are refused: the reader, the evaluator and the
// values recurse once a level, and a line of open parentheses must not exhaust the stack.
constexpr int kMaxNesting = 1000;

// Walks the text once with a single cursor, m_at: each read method starts on the first character
// of its form and leaves the cursor just past the last one. The text is held by reference, so it
// must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::string& text) : m_text(text) {}

  // False at the end of the text.
  bool readForm(LispValue& form, std::string& error) {
    skipBlanks();
    if (atEnd()) return false;
    const char c = m_text[m_at];
    if (c == ')') {
      error = "extra right paren on input";
      m_failed = true;
      return false;
    }
    // False from here is always an error, while the false above for the end of the text is not;
    // failed() tells the two apart.
    return readValue(form, error);
  }
  bool failed() const { return m_failed; }

 private:
  bool atEnd() const { return m_at >= m_text.size(); }

  void skipBlanks() {
    while (!atEnd()) {
      const char c = m_text[m_at];
      if (c == ';') {
        while (!atEnd() && m_text[m_at] != '\n') ++m_at;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        // The newline that ends a comment is skipped here on the next pass.
        ++m_at;
      } else {
        return;
      }
    }
  }

  bool fail(std::string& error, const char* text) {
    error = text;
    m_failed = true;
    return false;
  }

  bool readValue(LispValue& value, std::string& error) {
    // The outermost form is level 1 and a quote counts as a level of its own, so '(a) uses three:
    // the quote, the list and the atom.
    if (m_depth == kMaxNesting) return fail(error, "too deeply nested list on input");
    ++m_depth;
    const bool read = readNested(value, error);
    --m_depth;
    return read;
  }

  bool readNested(LispValue& value, std::string& error) {
    skipBlanks();
    if (atEnd()) return fail(error, "malformed list on input");
    const char c = m_text[m_at];
    if (c == '(') return readList(value, error);
    // readForm and readList deal with a right paren themselves, so one seen here follows a quote,
    // as in "(a ')".
    if (c == ')') return fail(error, "malformed list on input");
    if (c == '\'') {
      ++m_at;
      LispValue quoted;
      if (!readValue(quoted, error)) return false;
      value = LispValue::ofList({LispValue::ofSymbol("quote"), std::move(quoted)});
      return true;
    }
    if (c == '"') return readString(value, error);
    readAtom(value);
    return true;
  }

  bool readList(LispValue& value, std::string& error) {
    ++m_at;  // (
    std::vector<LispValue> items;
    for (;;) {
      skipBlanks();
      if (atEnd()) return fail(error, "malformed list on input");
      if (m_text[m_at] == ')') {
        ++m_at;
        value = LispValue::ofList(std::move(items));
        return true;
      }
      LispValue item;
      if (!readValue(item, error)) return false;
      items.push_back(std::move(item));
    }
  }

  bool readString(LispValue& value, std::string& error) {
    ++m_at;  // "
    std::string text;
    while (!atEnd()) {
      char c = m_text[m_at++];
      if (c == '"') {
        value = LispValue::ofString(std::move(text));
        return true;
      }
      // A backslash that ends the text stays a plain character, and the string then fails as
      // unclosed.
      if (c == '\\' && !atEnd()) {
        const char e = m_text[m_at++];
        switch (e) {
          case 'n': c = '\n'; break;
          case 't': c = '\t'; break;
          case 'r': c = '\r'; break;
          case 'e': c = '\x1b'; break;
          // Covers \" and \\, and drops the backslash before any other character: \q reads as q.
          default: c = e;
        }
      }
      text += c;
    }
    return fail(error, "malformed string on input");
  }

  // readNested has ruled out the end, blanks and delimiters, so the atom has at least one
  // character and the cursor moves on.
  void readAtom(LispValue& value) {
    const std::size_t start = m_at;
    while (!atEnd()) {
      const char c = m_text[m_at];
      if (std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '"' ||
          c == '\'' || c == ';') {
        break;
      }
      ++m_at;
    }
    const std::string atom = m_text.substr(start, m_at - start);
    const auto i = parseInteger(atom);
    // 2147483647 is the largest integer; 2147483648 fails the range test and is offered to
    // parseReal instead.
    if (i && *i >= INT32_MIN && *i <= INT32_MAX) {
      value = LispValue::ofInteger(*i);
    } else if (const auto r = parseReal(atom)) {
      value = LispValue::ofReal(*r);
    } else if (strcasecmp(atom.c_str(), "nil") == 0) {
      value = LispValue::nil();
    } else if (strcasecmp(atom.c_str(), "T") == 0) {
      value = LispValue::ofType(LispValue::Type::T);
    } else {
      // Symbols keep the case they were typed in.
      value = LispValue::ofSymbol(atom);
    }
  }

  const std::string& m_text;
  std::size_t m_at = 0;
  int m_depth = 0;
  bool m_failed = false;
};

}  // namespace

// Appends to forms without clearing it. After a failure the forms read before the bad one are
// still there, and error says what stopped the reading.
bool readLisp(const std::string& line, std::vector<LispValue>& forms, std::string& error) {
  Reader reader(line);
  LispValue form;
  while (reader.readForm(form, error)) forms.push_back(std::move(form));
  return !reader.failed();
}

}  // namespace trlvhost
