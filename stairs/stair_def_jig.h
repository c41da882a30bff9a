// STAIRDEF's drag: the walking path of a stair drawn piece by piece (straight flights, arcs
// by three points or by centre and angle, landings), previewed live, and turned into the
// plain entities of a stair definition.
#pragma once

#include <memory>
#include <string>

#include "edapi.h"
#include "stairs/stair_path.h"
#include "stairs/stair_preview_entities.h"

namespace trlv {

class AJIG_CMD_SCALA : public AcEdJig {
 public:
  enum State : int {
    kStraight = 0, kSecondPoint = 1, kCentre = 2, kThirdPoint = 3, kArcAngle = 4, kFinish = 5,
    kCreate = 6, kUndo = 7, kCancelled = 8,
  };

  // [in a command] Sets ANGDIR, ANGBASE and ELEVATION to 0 and reads snap, width and tread.
  AJIG_CMD_SCALA();
  // Restores the three variables and writes snap, width and tread back.
  ~AJIG_CMD_SCALA() override;
  AJIG_CMD_SCALA(const AJIG_CMD_SCALA&) = delete;
  AJIG_CMD_SCALA& operator=(const AJIG_CMD_SCALA&) = delete;

  DragStatus sampler() override;
  bool update() override;
  AcDbEntity* entity() const override;

  // [in a command] The whole command.
  void run();

 private:
  StairPath& path() const { return m_preview->segments; }
  StairPathSegment& head() const { return m_preview->segments.back(); }
  bool arcMode() const { return m_state >= kSecondPoint && m_state <= kArcAngle; }
  void buildStraightPrompt();
  void buildArcPrompt();
  void buildPrompt() { arcMode() ? buildArcPrompt() : buildStraightPrompt(); }
  bool firstPoint();
  // Acts on a drag's status in the current mode; true when it was a keyword or an end.
  bool actOn(DragStatus status);
  void askLength(const char* what, double& value);
  void askAlignment();
  void acceptStraight();
  // True, after the message, when the head or the piece it mitres asks for more riser lines
  // than a flight may have: the point just given is refused and asked again.
  bool refusesTooManyRisers() const;
  void runArc();
  bool dragThreePoint();
  bool dragCentre();
  void acceptArc();
  void closeHead();
  void undo();
  bool finishPath();
  void rebuildRisers(std::size_t index);
  void updateStraight();
  bool updateArc(bool threePoints);
  DragStatus samplePoint(const Point3& base, bool keywords);
  DragStatus sampleAngle();
  void createEntities(bool create);

  std::unique_ptr<TRLV_OBJ_SCALAJ> m_preview;
  int m_state = kStraight;
  std::string m_keywords;
  std::string m_prompt;
  int m_alignment = kAlignCenter;
  double m_width = 110;
  double m_tread = 30;
  double m_savedElevation = 0;
  int m_savedAngdir = 0;
  double m_savedAngbase = 0;
  bool m_firstPoint = true;
  bool m_snap = false;
  bool m_flight = true;
  bool m_threePoint = true;
  Point3 m_sample, m_previousSample, m_secondPoint, m_centre, m_lastAccepted;
  double m_angle = 0, m_previousAngle = 0;
  bool m_hasSample = false;
};

}  // namespace trlv
