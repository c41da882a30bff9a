// The interactive input of a polygon's points.
#include "core/geometry/polygon_input.h"

#include <strings.h>

#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "edapi.h"

namespace trlv {

const char* const kPolygonInputKeywords = "Invisible Undo";
const char* const kFirstPointUndoAlert = "Non è possibile annullare il primo punto";

namespace {

constexpr const char* kUndoKeyword = "Undo";
constexpr const char* kInvisibleKeyword = "Invisible";
constexpr std::size_t kAnswerSize = 133;  // the platform's buffer of an answer
constexpr int kXorInk = -1;               // drawn twice, a vector disappears

// What one prompt leaves: ask again (a point was added or taken back, or nothing happened),
// the input ended with Enter, it was cancelled, or a keyword was answered.
enum class Answer { Again, Done, Cancelled, Keyword };

bool isKeyword(const std::string& answer, const char* keyword) {
  return strcasecmp(answer.c_str(), keyword) == 0;
}

// The points given so far and the prompts that add and take back points.
class PolygonInput {
 public:
  explicit PolygonInput(const char* label) : m_label(label == nullptr ? "" : label) {}

  int count() const { return m_count; }
  PointNode* release() { return m_points.release(); }

  // The first point, or a keyword of the caller (Keyword, copied into keywordOut).
  Answer askFirst(const char* keywords, const char* prompt, std::string& keywordOut) {
    acedInitGet(0, keywords);
    std::string keyword;
    Answer answer = askPoint(nullptr, prompt, keyword);
    if (answer != Answer::Keyword) return answer;
    if (isKeyword(keyword, kUndoKeyword)) {
      showAlert(kFirstPointUndoAlert);
      return Answer::Again;
    }
    keywordOut = keyword;
    return Answer::Keyword;
  }

  // A later point, Undo or Invisible; never Keyword.
  Answer askNext() {
    acedInitGet(0, kPolygonInputKeywords);
    std::string prompt = "\n" + m_label + " " + std::to_string(m_count + 1) + ":";
    std::string keyword;
    Answer answer = askPoint(m_last, prompt.c_str(), keyword);
    if (answer != Answer::Keyword) return answer;
    if (isKeyword(keyword, kUndoKeyword)) {
      undo();
      return Answer::Again;
    }
    if (!isKeyword(keyword, kInvisibleKeyword)) return Answer::Again;
    m_invisibleNext = true;
    acedInitGet(RSG_NONULL, nullptr);
    answer = askPoint(m_last, nullptr, keyword);
    return answer == Answer::Keyword ? Answer::Again : answer;  // no keywords were offered
  }

 private:
  // One point prompt from the base (none when null): a point is added and the answer is
  // Again; Enter, cancel and keywords (with their text) end the prompt.
  Answer askPoint(const PointNode* base, const char* prompt, std::string& keyword) {
    ads_point from = {0.0, 0.0, 0.0}, result = {0.0, 0.0, 0.0};
    if (base != nullptr) {
      from[0] = base->point.x;
      from[1] = base->point.y;
      from[2] = base->point.z;
    }
    int status = acedGetPoint(base != nullptr ? from : nullptr, prompt, result);
    if (status == RTNORM) add({result[0], result[1], result[2]});
    if (status == RTNONE) return Answer::Done;
    if (status == RTCAN) return Answer::Cancelled;
    if (status != RTKWORD) return Answer::Again;
    char answer[kAnswerSize] = {};
    if (acedGetInput(answer, sizeof answer) != RTNORM) return Answer::Again;
    keyword = answer;
    return Answer::Keyword;
  }

  // Appends the point and draws the vector from the previous one.
  void add(const Point3& point) {
    PointNode* node =
        newPointNode(point.x, point.y, point.z, m_invisibleNext ? 0 : kEdgeStraight, 0, 0, 0);
    m_invisibleNext = false;
    if (m_last == nullptr) {
      m_points.reset(node);
    } else {
      drawVector(m_last->point, point, kXorInk, false);
      m_last->next = node;
    }
    m_last = node;
    ++m_count;
  }

  // Takes the last point back and erases its vector.
  void undo() {
    PointNode* previous = m_count > 1 ? prevVertex(m_points.get(), m_last) : nullptr;
    if (previous == nullptr) {
      m_points.reset();
    } else {
      drawVector(previous->point, m_last->point, kXorInk, false);
      previous->next = nullptr;
      freePoints(m_last);
    }
    m_last = previous;
    --m_count;
  }

  std::string m_label;
  PointList m_points;
  PointNode* m_last = nullptr;
  int m_count = 0;
  bool m_invisibleNext = false;
};

// Clears the temporary vectors. The status is dropped: a redraw only refreshes the display.
void redrawScreen() { (void)acedRedraw(nullptr, 0); }

}  // namespace

int inputPolygonPoints(const char* firstKeywords, const char* firstPrompt, const char* label,
                       std::string& keywordOut, PointNode*& pointsOut, bool& closedOut,
                       bool redraw, bool removeDuplicates) {
  pointsOut = nullptr;
  closedOut = false;
  PolygonInput input(label);
  Answer answer = Answer::Again;
  while (answer == Answer::Again)
    answer = input.count() == 0 ? input.askFirst(firstKeywords, firstPrompt, keywordOut)
                                : input.askNext();
  if (answer == Answer::Cancelled) {
    redrawScreen();
    return kPolygonInputCancelled;
  }
  if (answer == Answer::Keyword) return kPolygonInputKeyword;
  if (input.count() == 0) return 0;
  if (redraw) redrawScreen();
  PointNode* points = input.release();
  const PointNode* last = lastNode(points);
  closedOut = last != points && samePoint(last->point, points->point, false);
  if (removeDuplicates) points = removeDuplicatePoints(points);
  pointsOut = points;
  return countNodes(points);
}

}  // namespace trlv
