// The recursive evaluator: one level reads its part of the expression character by
// character, applying each value to its running value with the pending operator.
#include "objects/expressions/expression_tokens.h"
#include "objects/expressions/pending_operator.h"

namespace trlv {
namespace {

using namespace expr;

class LevelEvaluator {
 public:
  LevelEvaluator(int level, std::string& text, ExpressionCursor& cursor)
      : m_level(level), m_text(text), m_cursor(cursor) {}

  double run() {
    while (m_cursor.position < m_cursor.expression.size() && !m_cursor.error) {
      if (!step(current(m_cursor))) return m_running;
    }
    if (!m_cursor.error && m_cursor.depth > 0) fail(m_cursor, kUnbalanced);
    return m_running;
  }

 private:
  // Reads the token at the position; false when this level ends there.
  bool step(char c) {
    if (static_cast<unsigned char>(c) <= ' ') {
      ++m_cursor.position;
      return true;
    }
    switch (c) {
      case '$': parameter(); return true;
      case '(': group(); return true;
      case ')': return closeGroup();
      case '*': setOperator(PendingOperator::Multiply); return true;
      case '/': setOperator(PendingOperator::Divide); return true;
      case '+': return addend(true);
      case '-': return addend(false);
      case '<': case '=': case '>': comparison(c); return true;
      case 'N': case 'n': stepNumber(); return true;
      case 'd': textWidth(); return true;
      case 'e': case 'h': textFunction(c); return true;
      case 'j': characterCode(); return true;
      default:
        if (isMathFunction(c)) {
          mathFunction(c);
        } else {
          number();
        }
        return true;
    }
  }

  // A value may come here; when one was applied already the message is printed.
  bool valueAllowed(const char* message) {
    if (m_operator != PendingOperator::ValuePresent) return true;
    fail(m_cursor, message);
    return false;
  }

  void apply(double value) { applyPendingOperator(m_operator, m_running, value); }

  // The letter of a function (or the character of an operator) consumed.
  bool beginValue(const char* message) {
    if (!valueAllowed(message)) return false;
    ++m_cursor.position;
    return true;
  }

  void parameter() {
    if (!valueAllowed(kMissingOperator)) return;
    std::optional<int> number = readParameterToken(m_cursor);
    if (!number) return;
    double value = 0.0;
    getParameterValue(*number, value, m_text, m_cursor.parameters);
    apply(value);
  }

  void group() {
    if (!beginValue(kMissingOperator)) return;
    ++m_cursor.depth;
    apply(evaluateExpression(kParenthesisGroup, m_text, m_cursor));
  }

  bool closeGroup() {
    if (m_level == kAddendOperand) return false;  // the enclosing level closes it
    ++m_cursor.position;
    --m_cursor.depth;
    return false;
  }

  void setOperator(PendingOperator op) {
    m_operator = op;
    ++m_cursor.position;
  }

  // The operand after "+" (its own text, appended) or "-" (into this text).
  bool addend(bool plus) {
    if (m_level == kAddendOperand) return false;
    ++m_cursor.position;
    std::string own;
    double value = evaluateExpression(kAddendOperand, plus ? own : m_text, m_cursor);
    m_running += plus ? value : -value;
    m_text += own;
    m_operator = PendingOperator::ValuePresent;
    return true;
  }

  void comparison(char c) {
    if (!beginValue(kMissingOperator)) return;
    double result = compareParameters(c, m_cursor);
    if (!m_cursor.error) apply(result);
  }

  void stepNumber() {
    if (beginValue(kInvalidCharacter)) apply(m_cursor.step);
  }

  void mathFunction(char letter) {
    if (!beginValue(kMissingOperator)) return;
    double result = exprMathFunction(letter, m_cursor);
    if (!m_cursor.error) apply(result);
  }

  void textWidth() {
    if (!beginValue(kMissingOperator)) return;
    double width = exprTextWidth(m_cursor);
    if (!m_cursor.error) apply(width);
  }

  void textFunction(char letter) {
    if (!beginValue(kMissingOperator)) return;
    if (letter == 'e') {
      exprText(m_cursor, m_text);
    } else {
      exprChar(m_cursor, m_text);
    }
  }

  // The code replaces the running value whatever operator is pending.
  void characterCode() {
    if (!beginValue(kMissingOperator)) return;
    m_running = exprParameterValue(m_cursor);
    m_operator = PendingOperator::ValuePresent;
  }

  void number() {
    if (!valueAllowed(kInvalidCharacter)) return;
    std::optional<double> value = readNumberToken(m_cursor);
    if (value) apply(*value);
  }

  int m_level;
  std::string& m_text;
  ExpressionCursor& m_cursor;
  double m_running = 0.0;
  PendingOperator m_operator = PendingOperator::Assign;
};

}  // namespace

double evaluateExpression(int level, std::string& text, ExpressionCursor& cursor) {
  return LevelEvaluator(level, text, cursor).run();
}

}  // namespace trlv
