// The host editor: prompts and keywords, picks and object snaps, the command stack and the
// host commands run from code, LISP functions, jigs, and what the editor shows (command line,
// temporary vectors, status line).
//
// Everything a user would type comes from the input script (one answer per line); every
// prompt, echoed answer and message goes to the transcript. The host is single-threaded:
// every function here is [main thread].
//
// Statuses: RTNORM an answer; RTNONE Enter where the prompt allows it; RTCAN cancel (also when
// the input ran out); RTKWORD a keyword of the last acedInitGet (read it with acedGetInput);
// RTERROR a failure (a missed pick: ERRNO 7). Invalid input re-prompts with the platform's
// message and never returns.
#pragma once

#include <cstddef>
#include <cstdint>

#include "adsapi.h"
#include "dbapi.h"

// ---- acedInitGet: flags for the next prompt, then cleared by it ----
constexpr int RSG_NONULL = 1;    // Enter is refused
constexpr int RSG_NOZERO = 2;    // 0 is refused
constexpr int RSG_NONEG = 4;     // negative values are refused
constexpr int RSG_NOLIM = 8;     // points are not checked against the limits (LIMCHECK)
constexpr int RSG_GETZ = 16;     // 3D points and distances
constexpr int RSG_DASH = 32;     // dashed rubber band
constexpr int RSG_2D = 64;       // distances in plan only
constexpr int RSG_OTHER = 128;   // any other text is accepted as a keyword answer

// [main thread] Sets the flags and the keyword list of the next prompt (one prompt only).
// Keywords are separated by spaces; capital letters are the abbreviation ("oFf" takes F or
// OFF); a "_" token (or a "_" glued to a word) starts the global keywords, one per local
// keyword in the same order, answered by "_" + a global keyword. kwl may be null.
int acedInitGet(int val, const char* kwl);

// Point prompts. pt is the base point (null: none). Points are typed "x,y[,z]", "@dx,dy[,dz]"
// and "@d<a" relative to LASTPOINT, "d<a" from the origin, "@" for LASTPOINT; a 2D point
// takes z from ELEVATION. An answered point becomes LASTPOINT.
int acedGetPoint(const ads_point pt, const char* prompt, ads_point result);
// Like acedGetPoint with a base point that must be given (the other corner of a window).
int acedGetCorner(const ads_point pt, const char* prompt, ads_point result);
// A number, or a point: the distance from pt, or from a first point to a second one asked
// with "Specify second point: " when pt is null.
int acedGetDist(const ads_point pt, const char* prompt, ads_real* result);
// Radians counter-clockwise from ANGBASE; typed degrees follow ANGBASE and ANGDIR; a point
// gives the angle from pt (or from a first point to a second one when pt is null).
int acedGetAngle(const ads_point pt, const char* prompt, ads_real* result);
// Like acedGetAngle, the result measured from the X axis (east) counter-clockwise.
int acedGetOrient(const ads_point pt, const char* prompt, ads_real* result);
int acedGetReal(const char* prompt, ads_real* result);
// A 16-bit integer.
int acedGetInt(const char* prompt, int* result);
// cronly 0: the answer ends at the first space; 1: spaces belong to the answer. Enter gives
// RTNORM with an empty text. The text is cut to bufLen - 1 bytes.
int acedGetString(int cronly, const char* prompt, char* result, std::size_t bufLen);
// The platform's fixed buffer of 133 characters.
int acedGetString(int cronly, const char* prompt, char* result);
// One of the keywords of the last acedInitGet: RTNORM with the (global) keyword; Enter RTNONE.
int acedGetKword(const char* prompt, char* result, std::size_t bufLen);
int acedGetKword(const char* prompt, char* result);
// The keyword (or, with RSG_OTHER, the text) of the last RTKWORD answer; RTERROR when none.
int acedGetInput(char* str, std::size_t bufLen);
int acedGetInput(char* str);

// ---- Picks and snaps ----
// Picks the entity nearest the answered point within PICKBOX (drawing units). RTNORM with the
// entity and the point; RTERROR on a miss (ERRNO 7) or Enter (ERRNO 52); RTCAN; RTKWORD.
int acedEntSel(const char* str, ads_name entres, ads_point ptres);
// The nested pick: the innermost entity under the point, through block references; for an
// old-style POLYLINE (2D or 3D) the VERTEX that starts the segment nearest the point.
// xformres maps the entity's block coordinates to the world (row-major, the translation in
// the fourth column, as AcGeMatrix3d); refstkres (when not null)
// receives the containers innermost first (RTENAME items; caller frees). With pickflag set,
// ptres is taken as the pick point and no prompt is shown.
int acedNEntSelP(const char* str, ads_name entres, ads_point ptres, int pickflag,
                 ads_matrix xformres, resbuf** refstkres);
// Snaps pt to the entities within PICKBOX with the modes "_NEAR", "_END", "_MID", "_INT",
// "_CEN", "_PER" (comma-separated; leading "_" optional; three-letter forms). RTNORM with the
// snapped point; RTERROR when nothing snaps.
int acedOsnap(const ads_point pt, const char* mode, ads_point result);

// [doc open] The layout viewport the user works in (CVPORT, in paper space while TILEMODE is
// 0); the null id in model space or when there is none.
AcDbObjectId acedGetCurViewportObjectId();

// ---- What the editor shows ----
// printf to the command line. A leading "\n" does not make an empty line at a line start.
int acutPrintf(const char* format, ...);
// An alert box: its text goes to the transcript. Always RTNORM.
int acedAlert(const char* string);
// Marks the step of the input being run as failed, beside the message that says why (which
// the caller shows): a command that ends without doing its work, because of what it was
// given or a file, calls it, so that a run of a script ends with a failure as when a host
// command fails. what names the failure in the run's end ("...; the first: <what>."); blanks
// around it and its closing full stops are dropped.
void acedFailStep(const char* what);
// A temporary vector in the graphics log; color -1 is XOR ink; hl non-zero highlights.
int acedGrDraw(const ads_point from, const ads_point to, int color, int hl);
// ent null: mode 0 (or 1) clears the temporary vectors and redraws. With an entity: 1 redraw,
// 2 undraw, 3 highlight, 4 unhighlight.
int acedRedraw(const ads_name ent, int mode);
// box -1: the status line (null or "" gives it back to MODEMACRO); -2: the coordinates area;
// 0 and above: a menu box. RTERROR for other boxes.
int acedGrText(int box, const char* text, int hl);
// 1 when the break key was pressed since the last call (a "*break*" line of the input
// script pressed it), else 0.
int acedUsrBrk();
// The status bar's progress meter: the label goes to the transcript once, when the meter
// starts; positions within the range are kept and shown by nothing, a negative position
// steps the meter forward by its size (-1 one step). RTNORM; RTERROR for an empty range or a
// position with no meter running.
int acedSetStatusBarProgressMeter(const char* label, int minPos, int maxPos);
int acedSetStatusBarProgressMeterPos(int pos);
void acedRestoreStatusBar();
// The text box of a TEXT entity list (groups 1 text, 40 height, 41 width factor, 7 style):
// pt1 the lower left, pt2 the upper right corner, relative to the insertion point.
int acedTextBox(const resbuf* args, ads_point pt1, ads_point pt2);
// The file dialog: the next answer names the file (Enter takes the default). flags 1: a new
// file; 8: a file that the support path finds by its bare name comes back without its folder;
// 16: the default is the folder the dialog opens in (a relative answer is taken there, Enter
// chooses nothing); 4096: a folder is chosen (the folder browser of the platform): the
// answer must name an existing folder, RTERROR otherwise. ext is added when the name has none. The answer "*type*" chooses to type
// the name at the command line instead: RTNORM with an RTSHORT 1 in result. RTNORM with an
// RTSTR in result (the caller owns the string: free it with the list); RTCAN; RTERROR.
int acedGetFileD(const char* title, const char* defawlt, const char* ext, int flags,
                 resbuf* result);

// The pick-first selection: acedSSSetFirst makes pset the pick-first set (null clears it);
// acedSSGetFirst gives the grip set (always empty here) and the pick-first set. The editor
// keeps the name; the set itself belongs to the selection-set owner.
int acedSSSetFirst(const ads_name pset, const ads_name unused);
int acedSSGetFirst(resbuf** gset, resbuf** pset);

// ---- Host commands from code ----
// PAUSE as a string argument of acedCommand reads the next answer from the input script.
#define PAUSE "\\"
// Runs host commands synchronously with (type, value) pairs ended by 0 (or RTNONE): RTSTR
// (const char*; "" is Enter), RTSHORT (int), RTREAL and RTANG (double, RTANG in radians),
// RTPOINT and RT3DPOINT (const ads_real*), RTENAME and RTPICKS (const ads_name), and the pick
// pair RTLB, RTENAME name, RTPOINT or RT3DPOINT point, RTLE (the entity picked at the point)
// that answers an entity prompt. An argument after the end of one command starts the next;
// DIM stays in its dimensioning mode when the arguments end at its "Dim:" prompt: the next
// call's arguments answer it, until EXit or until the command that called it ends (the host
// closes the mode then). CMDECHO 0 keeps their prompts and answers off
// the command line. RTNORM when all ran; RTREJ for an unknown command or a refused answer (the
// platform's message is printed and the command is cancelled); RTCAN when a command was
// cancelled or asked for more than the arguments gave (it is then cancelled); RTERROR for an
// argument type it does not know (nothing runs).
int acedCommand(int rtype, ...);
// The same with the arguments in a resbuf list.
int acedCmd(const resbuf* rbp);

// ---- The command stack (the system registry entry "ACAD_REGISTERED_COMMANDS") ----
constexpr int ACRX_CMD_MODAL = 0;
constexpr int ACRX_CMD_TRANSPARENT = 1;
constexpr int ACRX_CMD_USEPICKSET = 2;
constexpr int ACRX_CMD_REDRAW = 4;

using AcRxFunctionPtr = void (*)();
class AcEdUIContext;

// One registered command. Owned by the command stack.
class AcEdCommand : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEdCommand);

  virtual const char* globalName() const = 0;
  virtual const char* localName() const = 0;
  virtual const char* groupName() const = 0;
  virtual int commandFlags() const = 0;
  virtual AcRxFunctionPtr functionAddr() const = 0;
  virtual int functionCode() const = 0;
};

class AcEdCommandStack : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcEdCommandStack);

  // Adds a command to a group. eDuplicateKey when another command (of any group) already
  // holds the global or the local name; eInvalidInput for an empty name or a null handler.
  virtual Acad::ErrorStatus addCommand(const char* cmdGroupName, const char* cmdGlobalName,
                                       const char* cmdLocalName, int commandFlags,
                                       AcRxFunctionPtr functionAddr,
                                       AcEdUIContext* UIContext = nullptr, int fcode = -1,
                                       void* hResourceHandle = nullptr,
                                       AcEdCommand** cmdPtrRet = nullptr) = 0;
  // Case-insensitive lookups; null when absent. lookupCmd tries the global name, then (with
  // globalFlag false) the local name.
  virtual AcEdCommand* lookupGlobalCmd(const char* cmdName) const = 0;
  virtual AcEdCommand* lookupLocalCmd(const char* cmdName) const = 0;
  virtual AcEdCommand* lookupCmd(const char* cmdName, bool globalFlag) const = 0;
  // eKeyNotFound when the group or the command is absent.
  virtual Acad::ErrorStatus removeCmd(const char* cmdGroupName, const char* cmdGlobalName) = 0;
  virtual Acad::ErrorStatus removeGroup(const char* groupName) = 0;
};

#define acedRegCmds \
  AcEdCommandStack::cast(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"))

// ---- LISP functions ----
// Defines a LISP function of the calling module (its kInvkSubrMsg receives the calls with the
// function code funcno). A name "c:NAME" is also a command NAME. RTERROR for an empty name.
int acedDefun(const char* sname, short funcno);
// Removes the definition when it is the module's with that code; RTERROR otherwise.
int acedUndef(const char* sname, short funcno);
// Calls fhdl directly instead of sending kInvkSubrMsg for the code. Its result is RTNORM or
// RTERROR.
int acedRegFunc(int (*fhdl)(), short fcode);
// [inside a LISP call] The code of the function being called; RTERROR outside a call.
int acedGetFunCode();
// [inside a LISP call] The arguments (null when none). The host owns the list: do not free it.
resbuf* acedGetArgs();
// [inside a LISP call] The result given to LISP; the last call wins. Without one it is nil.
int acedRetStr(const char* s);
int acedRetReal(ads_real x);
int acedRetInt(int x);
int acedRetVal(const resbuf* rbuf);
int acedRetNil();
int acedRetT();
int acedRetVoid();
int acedRetPoint(const ads_point pt);

// ---- Jigs ----
// A drag: the module derives from AcEdJig, sets the prompt, keywords and input controls, and
// calls drag(). In the input script each answer is one cursor position, keyword, Enter or
// cancel; a line "~x,y[,z]" only moves the cursor (a sample), any other answer ends the drag.
// drag() calls sampler() for each answer and update() when the sampler did not answer
// kNoChange; after update() the entity() is drawn through worldDraw into the graphics log.
class AcEdJig {
 public:
  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kCancel = -4,
    kOther = -3,
    kNull = -1,
    kNormal = 0,
    kKW1 = 1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9,
  };
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0001,
    kNullResponseAccepted = 0x0002,
    kDontEchoCancelForCtrlC = 0x0004,
    kDontUpdateLastPoint = 0x0008,
    kNoDwgLimitsChecking = 0x0010,
    kNoZeroResponseAccepted = 0x0020,
    kNoNegativeResponseAccepted = 0x0040,
    kAccept3dCoordinates = 0x0080,
    kAcceptMouseUpAsPoint = 0x0100,
    kAnyBlankTerminatesInput = 0x0200,
    kInitialBlankTerminatesInput = 0x0400,
    kAcceptOtherInputString = 0x0800,
  };
  enum CursorType {
    kNoSpecialCursor = -1,
    kCrosshair = 0,
    kRectCursor,
    kRubberBand,
    kNotRotated,
    kTargetBox,
    kRotatedCrosshair,
    kCrosshairNoRotate,
    kInvisible,
    kEntitySelect,
    kParallelogram,
    kEntitySelectNoPersp,
    kPkfirstOrGrips,
    kCrosshairDashed,
  };

  AcEdJig();
  virtual ~AcEdJig();

  // Runs the drag until an answer that is not a cursor move. Returns the sampler's status
  // for that answer (kNormal when it answered kNoChange).
  DragStatus drag();
  virtual DragStatus sampler();
  virtual bool update();
  // The preview entity drawn after each update; the jig owns it (null: nothing drawn).
  virtual AcDbEntity* entity() const;

  // Acquisitions, called from sampler(): each takes the current answer.
  DragStatus acquirePoint(AcGePoint3d& point);
  DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
  // Radians from ANGBASE; a point gives the angle from the base point (LASTPOINT without one).
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
  // The answer as text, cut to size - 1 bytes.
  DragStatus acquireString(char* text, std::size_t size);

  const char* dispPrompt() const;
  void setDispPrompt(const char* prompt, ...);
  const char* keywordList() const;
  void setKeywordList(const char* keywords);
  CursorType specialCursorType() const;
  void setSpecialCursorType(CursorType type);
  UserInputControls userInputControls() const;
  void setUserInputControls(UserInputControls controls);

  AcEdJig(const AcEdJig&) = delete;
  AcEdJig& operator=(const AcEdJig&) = delete;

  struct State;  // host side

 private:
  State* m_state;
};
