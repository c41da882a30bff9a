// The input loop the covering commands run around the contour jig: vertices by points with
// Invisible and Undo, holes closed with Enter, holes picked as contours or objects.
#pragma once

#include "coverings/contours/contour_jig.h"

namespace trlv {

// The prompts of a command; the "later" ones take the vertex number (%d).
struct ContourPrompts {
  const char* outerFirst;
  const char* outerLater;
  const char* holeFirst;
  const char* holeLater;
  const char* holeContour;  // the selection prompt of "Contour"
};

// The z of the vertices of a hole picked as a contour or an object.
enum class PickedHoleZ {
  BaseHeight,  // base height + z offset
  Own,         // as picked
  JigPlane,    // on the jig's plane
};

struct ContourInputRules {
  ContourPrompts prompts;
  PickedHoleZ pickedZ = PickedHoleZ::BaseHeight;
  bool projectObjectPolygon = false;  // the object's stored polygon follows the hole's plane
  bool endOnPickedHole = false;       // a picked hole ends the input
  bool endOnClosedContour = false;    // Enter after the vertices of a contour ends the input
  // Asked after each vertex given, with the contour being drawn (its rubber band last): true
  // ends the input as refused (it prints why), so that a contour the command cannot take
  // is not drawn on to its end.
  bool (*refuseVertices)(const PointNode* head) = nullptr;
};

enum class ContourInputEnd {
  Cancelled,
  Ended,
  EndedUnstarted,  // ended with no contour given: the list holds only the one being drawn
  Refused,         // the rule's refuseVertices ended it
};

// [in a command] Runs the loop from the jig's state (5 or 6) with the preview shown, until
// Enter at a first vertex ends it or the user cancels. Unless cancelled, the contour being
// drawn (one rubber band only) is dropped when another contour precedes it.
ContourInputEnd runContourInput(AJIG_COP& jig, const ContourInputRules& rules);

// The outer contour given by points: state 6, contour 0, a rubber band at LASTPOINT.
void startOuterByPoints(AJIG_COP& jig);
// The vertices of a contour without holes by points: as startOuterByPoints in state 12, where
// Enter ends the input and leaves the rubber band as the contour's last vertex.
void startVerticesByPoints(AJIG_COP& jig);
// The outer contour picked: its vertices at base height + z offset with contour 0, then the
// holes by points (state 5, contour 1). Takes the polygon.
void startWithOuterContour(AJIG_COP& jig, PointNode* polygon);

// [in a command] The polygon as the contour being drawn: its vertices take the contour
// number and the z of the rule; a new contour with its rubber band follows.
void takePickedHole(AJIG_COP& jig, PointNode* polygon, PickedHoleZ z);

}  // namespace trlv
