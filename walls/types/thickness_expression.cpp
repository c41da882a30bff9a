// Thickness expressions of the layers of a build-up: sums of products of the wall thickness,
// other layers' thicknesses and numbers in the drawing's unit.
#include <cctype>
#include <cmath>
#include <iterator>

#include "core/geometry/tolerance.h"
#include "core/number_text.h"
#include "objects/expressions/pending_operator.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

constexpr int kMaxDepth = 15;

bool isNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'; }

// The layer number after an "s" at pos (pos advances past its digits); 1 below 2 or without
// digits.
std::size_t layerNumber(const std::string& text, std::size_t& pos) {
  std::size_t n = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) {
    n = n * 10 + static_cast<std::size_t>(text[pos++] - '0');
  }
  return n < 2 ? 1 : n;
}

// The real made of the longest run of digits and points at pos; false when there is none.
bool readNumber(const std::string& text, std::size_t& pos, double& value) {
  std::size_t end = pos;
  while (end < text.size() && isNumberChar(text[end])) ++end;
  const std::string run = text.substr(pos, end - pos);
  pos = end;
  const std::optional<double> read = finiteReal(run);
  if (read) value = *read;
  return read.has_value();
}

}  // namespace

double DEFMURI::evalThicknessExpression(bool stopAtSign, int depth, std::size_t& pos, const std::string& text,
                                        const CListStrati& layers, double thickness) {
  errorFlag = 0;
  auto fail = [this] {
    errorFlag = 1;
    return 0.0;
  };
  if (depth > kMaxDepth) return fail();
  double running = 0.0;
  PendingOperator op = PendingOperator::Assign;
  bool unitTerm = true;
  // A value read right after another, with no operator between them, is an error.
  auto apply = [&](double value) {
    if (op == PendingOperator::ValuePresent) return false;
    applyPendingOperator(op, running, value);
    return true;
  };
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == ' ' || c == '\t') {
      ++pos;
    } else if (c == '$') {
      ++pos;
      if (!apply(thickness)) return fail();
    } else if (c == '*' || c == '/') {
      ++pos;
      op = c == '*' ? PendingOperator::Multiply : PendingOperator::Divide;
      unitTerm = false;
    } else if (c == '+' || c == '-') {
      if (stopAtSign) return running;
      ++pos;
      const double rest = evalThicknessExpression(true, depth + 1, pos, text, layers, thickness);
      if (errorFlag != 0) return fail();
      running += c == '+' ? rest : -rest;
      op = PendingOperator::ValuePresent;
      unitTerm = true;
    } else if (c == 's') {
      ++pos;
      const std::size_t n = layerNumber(text, pos);
      if (n > layers.size()) return fail();
      std::size_t from = 0;
      const std::string& other = std::next(layers.layers().begin(), static_cast<long>(n - 1))->thickness;
      const double value = evalThicknessExpression(false, depth + 1, from, other, layers, thickness);
      if (errorFlag != 0 || std::fabs(value) < EPS || !apply(value)) return fail();
    } else {
      double value = 0.0;
      if (!readNumber(text, pos, value)) return fail();
      if (unitTerm) value *= unitFactor;
      if (!apply(value)) return fail();
    }
  }
  return running;
}

}  // namespace trlv
