// The commands of the four modules: every name of the table starts its command under its
// global name, the global name with the underscore and its local name; the light edition
// lacks the commands of the full edition only; unload removes them all and a new load brings
// them back.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "docapi.h"
#include "edapi.h"
#include "loaded_module_fixture.h"
#include "module_support.h"
#include "rx/exit_status.h"
#include "rx/module_loader.h"
#include "testing/host_fixture.h"

namespace trlvtest {
namespace {

// The commands that are built and ask first, with what they ask; the script cancels them (a
// dialog with its Cancel button).
// The options sheet as it opens on a new drawing, on its floors page.
constexpr const char* kOptionsSheetOpened =
    "[property sheet \"Tralvo - Options\": 0 \"Floors and Views generation\" | 1 \"Openings and walls 2D/3D\" | 2 \"Dimensions\" | 3 \"Parametric and stairs layer\" | 4 \"Quantities survey system\"]\n"
    "[page 147 \"Floors and Views generation\"]\n"
    "  1030 listview (1 rows) | Floor Elev. | Floor height | State | Floor marking |\n"
    "    * 0 | 0 | 1 | OFF | 0 | paints: fill (0,20)-(255,36) #0078D7; text (2,20)-(65,36) \"0\" #FFFFFF; text (65,20)-(135,36) \"1\" #FFFFFF\n"
    "  1043 button \"&Current\"\n"
    "  1041 button \"&Delete\"\n"
    "  1042 button \"&New\"\n"
    "  1044 button \"Co&py\"\n"
    "  1045 button \"&Move\"\n"
    "  107 button \"&Layer visibility\"\n"
    "  -1 group \"Settings of selected floor\"\n"
    "  -1 text \"&Floor height:\"\n"
    "  1001 edit \"1\"\n"
    "  1000 check [ ] \"Floor is visible\"\n"
    "  1381 radio (o) \"Both\"\n"
    "  1382 radio ( ) \"Bottom\"\n"
    "  1383 radio ( ) \"Top\"\n"
    "  1384 radio ( ) \"None\"\n"
    "  1032 check [ ] \"Calculate &intersections between surfaces\"\n"
    "  1033 check [ ] \"Use layer c&olor\"\n"
    "  1034 check [x] \"Create one single &block\"\n"
    "  1035 check [x] \"Recognition of cut &volumes\"\n"
    "  1036 check [x] \"Hatch &cut volumes\"\n"
    "  1037 check [x] \"&Add existing hatches to the view\"\n"
    "  -1 text \"&Hatch scale:\"\n"
    "  1344 edit \"1\"\n"
    "  1341 button \"&Pattern ...\"\n"
    "  1342 edit \"ANSI31\"\n"
    "  1374 picture bitmap IDB_ANSI31\n"
    "  -1 text \"&Outgoing of axis line:\"\n"
    "  1002 edit \"50\"\n";

// One row per command that can be started by its name alone and left again, holding both sides of
// the exchange: what the shell is fed and what it must print. `cancel` goes into the script while
// `firstPrompt` and `cancelled` go into the expected transcript, so the two sides have to be
// changed together. The two defaulted members sit last, which lets a row for an ordinary command
// line prompt give just a name and a prompt.
struct AskingCommand {
  // The key askingCommand looks for, compared in full and with regard to case against a row's
  // globalName. A spelling that matches no table row raises no error by itself: the real command
  // then finds no entry here, gets no cancel line in the script, and is expected to answer that it
  // is not available yet.
  const char* global;
  // All output between the echoed command name and the point where the cancelling input is read. A
  // prompt that waits on its own line ends without a newline, since the answer follows it
  // directly; a dialog dump or a message that ends the command carries its own newlines. Markers
  // in angle brackets such as `<documents>` may stand in it where the path differs from run to
  // run, and the test fills them in before it compares.
  const char* firstPrompt;
  // Input lines that follow the typed name, each with its newline. The default answers one command
  // line prompt; a dialog needs `> cancel` instead, and a command that asks twice needs two lines.
  // A command that ends without asking must have an empty string here, because a leftover line
  // would be read at the next `Command:` prompt and put every later line of the script out of
  // step.
  const char* cancel = "*cancel*\n";
  // What the transcript shows once the input in `cancel` has been read, up to the next command.
  // The default differs from the input in its capital letter: the script holds `*cancel*` and the
  // shell prints `*Cancel*`. A dialog echoes its input line and then reports how it ended. Output
  // that comes after the cancel belongs here too, as with TRLVABC, whose error message follows the
  // end of its dialog.
  const char* cancelled = "*Cancel*\n";
};
// Rows are found by name, so their order here has no effect; the commands run in the order of
// commandTable. Three forms occur. TRLVLAYEROFF has a prompt and the default cancel. TRLVWALL has
// a dialog dump with its own cancel texts. TRLVVPSCALE prints a complete message and takes two
// empty strings. A row whose three texts are all empty, such as TRLVDTMPLANE, still matters: it
// says that the command prints nothing, whereas a name without a row is expected to print that it
// is not available yet.
constexpr AskingCommand kAskingCommands[] = {
    {"TRLVLAYEROFF", "Select an object on the layer to turn off:"},
    {"TRLVLAYERFRZ", "Select an object on the layer to freeze:"},
    {"TRLVLAYERDEL", "Specify the name of the layer to empty or Enter to select:"},
    {"TRLVLAYERISO", "Select an objects on layer to leave visible, Enter to exit:"},
    {"TRLVDISTANCE", "Kind of measurement [Origin/Multiple]<Origin>:"},
    {"TRLVCHANGET", "Scale factor to apply to the text objects [Style/Height]:"},
    {"TRLVCHANGELT", "Select object to change linetype:\nSelect objects: "},
    {"TRLVCHANGEC", "Select object to change color:\nSelect objects: "},
    {"TRLVCHANGEL", "Select object to change layer:\nSelect objects: "},
    {"TRLVOFFSETCL", "Specify the offset distance<10.00>:"},
    {"TRLVROTATEAS", "Select objects: "},
    {"TRLVROTSNAP", "Select the reference line or Enter to set to zero:"},
    {"TRLVVPSCALE", "This command cannot be used in model space\n", "", ""},
    {"TRLVPSURF", "Select an object on layer you want use or Enter to use current layer:"},
    {"TRLVBREAKA", "Select the object to break:"},
    {"TRLVBREAKX", "Select the object to break:"},
    {"TRLVASSIGNZ", "Z elevation where you want put the entities:"},
    {"TRLVMOVEZ", "Amount of the displacement:"},
    {"TRLVBLA", "First point of the breaking sequence:"},
    {"TRLVDTMPNT", "Elevation <0.00>:"},
    {"TRLVDTMTRIANG", "Don't exist INSERT on layer TRLVPDTM\n", "", ""},
    {"TRLVDTMCONT", "Specify first point:"},
    {"TRLVDTMDISC", "Specify first point:"},
    {"TRLVDTMPLANE", "", "", ""},
    {"TRLVNEWLEN", "Select the line near the unchanging endpoint:"},
    {"TRLVTRLINE", "Select the line near the unchanging endpoint:"},
    {"TRLVTRPOINT", "Specify the first endpoint of the unchanging segment:"},
    {"TRLVPARALINE", "Select the unchanging reference line:"},
    {"TRLVORTHOLINE", "Select the unchanging reference line:"},
    {"TRLVVXD", "View [2D/3D/Both]:"},
    {"TRLVFLOORV", "Floor slabs [On oFf]<oFf>:"},
    {"TRLVROOFV", "Roof slabs [On oFf]<oFf>:"},
    {"TRLVCFLOOR", "Select an object that belongs to the floor you want set current:"},
    {"TRLVFLOOROFF", "Select the object that belongs to a floor to turn off:"},
    {"TRLVFLOORSEL", "Select an object of that floor that you want specify:"},
    {"TRLVFLOORTRANS", "Enter to traslate a whole floor or\nSelect objects: "},
    {"TRLVRWALL", "Specify the first endpoint of the diagonal or [Layer]:"},
    {"TRLVRECTANGL", "Specify the first endpoint of the diagonal:"},
    {"TRLVWALLD", "[Header/<Select>]First point:"},
    {"TRLVWALL",
     "[dialog 145 \"2D Wall options\"]\n  -1 group \"Wall type list\"\n  1001 list (3 rows)\n"
     "    * 0 \"Generic wall\"\n      1 \"Light partition\"\n      2 \"Plastered brick wall\"\n"
     "  1374 picture bitmap IDB_genmuro\n  -1 group \"Thickness\"\n  -1 text \"&Start:\"\n"
     "  1066 combo \"30.0000\" (5 rows)\n"
     "      0 \"30.0000\"\n      1 \"10.0000\"\n"
     "      2 \"15.0000\"\n      3 \"20.0000\"\n      4 \"40.0000\"\n"
     "  -1 text \"&End:\"\n  1067 combo \"30.0000\" (5 rows)\n"
     "      0 \"30.0000\"\n      1 \"10.0000\"\n"
     "      2 \"15.0000\"\n      3 \"20.0000\"\n      4 \"40.0000\"\n"
     "  1068 check [x] \"&Wall cleanup\"\n  -1 text \"Wall layer list\"\n  1051 list (1 rows)\n"
     "    * 0 \"2DWALLS\"\n  -1 group \"Justify\"\n  1072 button \"Left\" bitmap 154\n"
     "  1073 button \"Center\" bitmap 153\n  1074 button \"Right\" bitmap 151\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 145 ended: Cancel]\n"},
    {"TRLVGPROF",
     "[dialog 232 \"Profile options\"]\n  -1 picture bitmap 237\n"
     "  -1 text \"Arcs approximation:\"\n  1186 edit \"20\"\n"
     "  -1 text \"Offset on the right:\"\n  1017 edit \"0\"\n"
     "  -1 text \"&Entities layer:\"\n  107 edit \"3DEAVES\"\n"
     "  1204 check [ ] \"Use vertical axis for the profile\"\n"
     "  1184 check [x] \"Creates an unique block\"\n"
     "  1185 button \"Entities path\"\n  1094 button \"Points\"\n  1156 button \"Perimeter\"\n"
     "  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 232 ended: Cancel]\n"},
    {"TRLVPARAPET",
     "Select a line or an arc in the start point or select an existing parapet/Enter for "
     "specify just points:"},
    {"TRLVGENRFR",
     "[dialog 261 \"Railings settings\"]\n  -1 picture bitmap 260\n"
     "  -1 text \"Arcs approximation:\"\n  1223 edit \"20\"\n"
     "  -1 text \"Layer for profiles:\"\n  1224 edit \"3DRAILINGS_PR\"\n"
     "  -1 text \"Distance from endpoints:\"\n  1225 edit \"5\"\n"
     "  -1 text \"Distance between blocks:\"\n  1226 edit \"20\"\n"
     "  -1 text \"Block name:\"\n  1113 combo \"\" (0 rows)\n"
     "  1227 check [ ] \"Related to floor elevation\"\n"
     "  1 button \"OK\" (default)\n  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 261 ended: Cancel]\n"},
    // A modeless dialog: the command ends at once, "> cancel" at the next prompt closes it.
    {"TRLVDDWLINK",
     "[dialog 310 \"Extension settings\"]\n  -1 group \"Extension to the top\"\n"
     "  -1 text \"Constant elevation in case of absence  of limits:\"\n  1357 edit \"\"\n"
     "  1228 check [x] \"By floor\"\n  1356 check [ ] \"In case of overlapping, use the top one\"\n"
     "  1353 button \"Attach\"\n  1354 button \"Detach all\"\n  1355 button \"Show attached\"\n"
     "  -1 group \"Extension to the bottom\"\n"
     "  -1 text \"Constant elevation in case of absence  of limits:\"\n  1362 edit \"0.0\"\n"
     "  1361 check [ ] \"In case of overlapping, use the bottom one\"\n  1358 button \"Attach\"\n"
     "  1359 button \"Detach all\"\n  1360 button \"Show attached\"\n"
     "  1229 button \"Close\" (default)\n",
     "> cancel\n", "Command: > cancel\n> cancel\n[dialog 310 closed]\n"},
    {"TRLVDDWALL",
     "[dialog 156 \"3D Wall settings\"]\n  -1 text \"&Height:\"\n  1036 edit \"\"\n"
     "  1228 check [x] \"By floor\"\n  -1 text \"&Floor line offset:\"\n  1002 edit \"0.0\"\n"
     "  1201 check [ ] \"Maintain height also under slabs \"\n  -1 group \"Edge visibility\"\n"
     "  1030 radio (o) \"&Both\"\n  1029 radio ( ) \"&Bottom\"\n  1028 radio ( ) \"&Top\"\n"
     "  1011 radio ( ) \"&None\"\n  1031 picture bitmap none\n  1032 picture bitmap none\n"
     "  1033 picture bitmap none\n  1019 picture bitmap none\n  1230 button \"Apply\" (default)\n"
     "  1231 button \"Perimeter\"\n  1229 button \"Close\"\n",
     "> cancel\n", "Command: > cancel\n> cancel\n[dialog 156 closed]\n"},
    {"TRLVEDITSLABS", "Select a roof slab or floor slab:"},
    {"TRLVGIRDER", "Select the edge of a slab that will be perpendicular to the girders or [Options/Angle]:"},
    {"TRLVRGIRDER",
     "[dialog 265 \"Girders settings\"]\n  -1 text \"Distance at start:\"\n  1239 edit \"20\" (disabled)\n"
     "  -1 text \"Distance to the end:\"\n  1240 edit \"20\" (disabled)\n"
     "  -1 text \"Distance from the slab:\"\n  1242 edit \"80\"\n"
     "  -1 text \"Recess/Protrusion(-):\"\n  1249 edit \"0\"\n"
     "  -1 text \"Width:\"\n  1244 edit \"10\" (disabled)\n  -1 text \"Height:\"\n  1243 edit \"18\" (disabled)\n"
     "  1245 check [ ] \"Rotate girders\"\n  -1 text \"Number of girders:\"\n  1241 edit \"10\" (disabled)\n"
     "  -1 text \"Entities layer:\"\n  1247 edit \"GIRDER\"\n  1248 check [ ] \"&2D representation\"\n"
     "  1246 picture bitmap 266\n  1 button \"OK\" (default)\n  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 265 ended: Cancel]\n"},
    {"TRLVEDITROOFP", "Select a slab or a profile:"},
    {"TRLVJ3SLABS", "Select the destination roof slab:"},
    {"TRLVFUNLINE", "Specify start point or [Selection/Enter]:"},
    {"TRLVROOFFUNL", "Elevation from floor where to project the functional lines<140.00>:"},
    {"TRLVROOFL", "Elevation from floor where to project the construction lines<180.00>:"},
    {"TRLVFPSLAB", "Select the roof slab on which to project the points and draw the lines:"},
    {"TRLVEZPROF", "Select the profile you want to modify:"},
    {"TRLVFSLAB",
     "[dialog 152 \"Floor slab options\"]\n  -1 text \"&Thickness:\"\n"
     "  103 edit \"25\"\n  -1 text \"Slab soffit elevation:\"\n"
     "  106 edit \"275\"\n  -1 text \"&Entities layer:\"\n"
     "  107 edit \"FLOORSLAB\"\n  1027 check [ ] \"Related to floor elevation\"\n"
     "  1025 check [ ] \"&Don't show approximation edges\"\n  1031 check [ ] \"&2D representation\"\n"
     "  1026 check [x] \"Osnap &Endpoint\"\n  -1 group \"Hatch\"\n"
     "  1023 check [ ] \"Create &Hatch\"\n  6 button \"Hatch &pattern ...\" (disabled)\n"
     "  102 edit \"ANGLE\" (disabled)\n  1374 picture bitmap IDB_ANGLE\n"
     "  -1 text \"Rotation &angle:\"\n  101 edit \"0\" (disabled)\n"
     "  4 button \"&Points\"\n  3 button \"&External\"\n"
     "  1022 button \"&Contour\"\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 152 ended: Cancel]\n"},
    {"TRLVR3D",
     "[dialog 118 \"Slab options\"]\n  -1 text \"&Slab thickness:\"\n"
     "  103 edit \"30\"\n  -1 text \"&Entities layer:\"\n"
     "  107 edit \"ROOFSLAB\"\n  1025 check [ ] \"&Don't show approximation edges\"\n"
     "  1031 check [ ] \"&2D representation\"\n  1026 check [x] \"Osnap &Endpoint\"\n"
     "  1028 check [ ] \"Slope in &decimal degrees\"\n  1027 check [x] \"&Force slope value\"\n"
     "  -1 text \"&Slope:\"\n  104 edit \"30\"\n"
     "  -1 group \"Hatch\"\n  1023 check [ ] \"Create &Hatch\"\n"
     "  6 button \"Hatch &pattern ...\" (disabled)\n  102 edit \"TRVTILE\" (disabled)\n"
     "  1374 picture bitmap IDB_TRVTILE\n  -1 text \"Rotation &angle:\"\n"
     "  101 edit \"0\" (disabled)\n  1 button \"OK\" (default)\n"
     "  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 118 ended: Cancel]\n"},
    {"TRLVZPROF",
     "[dialog 315 \"Z-Profiles creation options\"]\n  -1 text \"&Thickness:\"\n"
     "  103 edit \"10\"\n  -1 text \"&Bottom elevation:\"\n"
     "  106 edit \"0\"\n  -1 text \"&Entities layer:\"\n"
     "  107 edit \"3DSWALK\"\n  1027 check [ ] \"&Related to floor elevation\"\n"
     "  1025 check [x] \"&Don't show approximation edges\"\n  1031 check [ ] \"&2D representation\"\n"
     "  -1 group \"Hatch\"\n  1023 check [ ] \"Create &Hatch\"\n"
     "  6 button \"Hatch &pattern ...\" (disabled)\n  102 edit \"AR-HBONE\" (disabled)\n"
     "  1374 picture bitmap IDB_AR-HBONE\n  -1 text \"Rotation &angle:\"\n"
     "  101 edit \"0\" (disabled)\n  -1 text \"&Scale factor:\"\n"
     "  1362 edit \"0.1\" (disabled)\n  4 button \"&Points\"\n"
     "  1022 button \"&Contour\"\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 315 ended: Cancel]\n"},
    {"TRLVULINES", "Select the first line to join or Enter to exit:"},
    {"TRLVJOINWALL", "Select a line near where you want close the wall:"},
    {"TRLVCLEANL", "Select objects: "},
    {"TRLVCLEANT", "Select objects: "},
    {"TRLVCLEANX", "Select objects: "},
    {"TRLVWALLBRK", "Select an opening or an pilaster [Whole current floor]:"},
    {"TRLVDELWALL", "Select the wall you want delete:"},
    {"TRLVEDITWALL", "Select a line of the wall side you want to modify:"},
    {"TRLVWHOLE", "Select the profile:"},
    {"TRLVWALL3D", "Select an object on the floor that you want generate, Enter to generate the current floor:"},
    {"TRLVW3DFACE", "Select a line or arc of the wall facade that you want generate, Enter to exit:"},
    {"TRLVVARW3D",
     "Select an object on the floor that you want generate, Enter to generate the current floor or "
     "[Alignment/Slab/One wall face]:"},
    {"TRLVWALLATT", "Select the external side or [Remove external definitions/external Perimeter]:"},
    {"TRLVDEFWALL",
     "[dialog 192 \"Assigning the type of walls in 2D\"]\n"
     "  1078 listview (3 rows) | Wall description | Color | Priority |\n"
     "    * 0 | Generic wall | 7 | 0 | paints: fill (0,20)-(230,36) #0078D7; focus (0,20)-(230,36); "
     "text (2,20)-(161,36) \"Generic wall\" #FFFFFF; fill (165,20)-(196,36) #000000; "
     "fill (167,22)-(194,34) #FFFFFF; text (200,20)-(230,36) \"0\" #FFFFFF\n"
     "      1 | Light partition | 8 | 1 | paints: fill (0,36)-(230,52) #FFFFFF; "
     "text (2,36)-(161,52) \"Light partition\" #000000; fill (165,36)-(196,52) #000000; "
     "fill (167,38)-(194,50) #808080; text (200,36)-(230,52) \"1\" #000000\n"
     "      2 | Plastered brick wall | 30 | 10 | paints: fill (0,52)-(230,68) #FFFFFF; "
     "text (2,52)-(161,68) \"Plastered brick wall\" #000000; fill (165,52)-(196,68) #000000; "
     "fill (167,54)-(194,66) #FF7F00; text (200,52)-(230,68) \"10\" #000000\n"
     "  1374 picture bitmap IDB_GENMURO\n"
     "  4 button \"&Assign\"\n"
     "  1061 button \"&Draw\"\n"
     "  2 button \"&Close\"\n",
     "> cancel\n", "> cancel\n[dialog 192 ended: Cancel]\n"},
    {"TRLVDBLWALL",
     "[dialog 196 \"Multiline options\"]\n"
     "  -1 picture bitmap none\n"
     "  -1 text \"&Outer line distance:\"\n"
     "  1063 edit \"4\"\n"
     "  -1 text \"&Minimum thickness:\"\n"
     "  1064 edit \"15\"\n"
     "  -1 text \"Maximum thickness:\"\n"
     "  1065 edit \"50\"\n"
     "  1 button \"OK\" (default)\n"
     "  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 196 ended: Cancel]\n"},
    {"TRLVAUDIT",
     "[dialog 213 \"Audit\"]\n  -1 text \"Select what you want to correct\"\n  -1 group \"Walls lines and arcs\"\n"
     "  1007 check [x] \"With &wrong elevation\"\n  1008 check [x] \"&Overlapped\"\n  -1 group \"Functional lines\"\n"
     "  1011 check [x] \"With &wrong elevation\"\n  1012 check [x] \"&Overlapped\"\n  -1 group \"Parametric objects\"\n"
     "  1009 check [x] \"With &wrong elevation\"\n  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 213 ended: Cancel]\n"},
    {"TRLVOBJECT", "Object filename <F1>:"},
    {"TRLVOBJECTREP", "Object filename <F1>:"},
    {"TRLVMODIFY", "Select object to modify:"},
    // Without objects the marker commands end at once, asking nothing.
    {"TRLVFIXEDPON", "", "", ""},
    {"TRLVFIXEDPOFF", "", "", ""},
    {"TRLVFIXEDPCH", "Select the object which you want change the fixed point:"},
    // The file dialogs open in the configuration folder: for the shipped trlvDconfig.cfg, the
    // user support folder, which "<user support>" stands for.
    {"TRLVTIPOF", "Modify parameter set of an object [<user support>/]: "},
    {"TRLVOBJECTF", "Object definition file [<user support>/]: "},
    // The world is named after the drawing.
    {"TRLVWRLOUT", "Filename to extract <Drawing1>: "},
    {"TRLVPOVRAYD", "Select the photo camera or Enter to render the current view:"},
    {"TRLVPOVRAYF", "Select the photo camera or Enter to render the current view:"},
    // The render options show the include folder that the first scene would prepare.
    {"TRLVPOVOPTIONS",
     "[dialog 333 \"POV-RAY Render options\"]\n"
     "  -1 text \"Pov-Ray support files directory:\"\n"
     "  1432 edit \"<documents>/POV-Ray/v3.6/include/\"\n"
     "  1447 button \"Browse...\"\n"
     "  -1 group \"Ambient light\"\n"
     "  1433 button \"Select color...\"\n"
     "  1434 picture bitmap none\n"
     "  -1 text \"Intensity:\"\n"
     "  1436 slider 6 in 0..20\n"
     "  1445 text \"1.00\"\n"
     "  -1 group \"Environmental impact\"\n"
     "  1395 check [ ] \"Add a picture\"\n"
     "  1396 edit \"\" (disabled)\n"
     "  1397 button \"Browse...\" (disabled)\n"
     "  -1 text \"Distance from camera point:\"\n"
     "  1398 edit \"3000\" (disabled)\n"
     "  -1 group \"Background color or sky sphere\"\n"
     "  1437 button \"Background color...\"\n"
     "  1439 picture bitmap none\n"
     "  1438 check [ ] \"Sky sphere\"\n"
     "  1440 button \"Zenith color...\" (disabled)\n"
     "  1442 picture bitmap none\n"
     "  1441 button \"Horizon color...\" (disabled)\n"
     "  1443 picture bitmap none\n"
     "  -1 group \"Infinite horizontal plane\"\n"
     "  1446 check [ ] \"Insert the plane\"\n"
     "  -1 text \"Elevation:\"\n"
     "  1444 edit \"0\"\n"
     "  -1 text \"Appearance depends from material attached to layer POVRAYPLANE\"\n"
     "  -1 group \"Radiosity\"\n"
     "  -1 text \"Brightness:\"\n"
     "  1448 slider 0 in 0..10\n"
     "  1451 text \"0.0\"\n"
     "  -1 text \"Set 0 to disable radiosity\"\n"
     "  -1 text \"Quality:\"\n"
     "  1458 combo \"Medium\" (5 rows)\n"
     "      0 \"Low\"\n"
     "      1 \"Draft\"\n"
     "    * 2 \"Medium\"\n"
     "      3 \"Presentation\"\n"
     "      4 \"Maximun\"\n"
     "  -1 text \"Gray threshold:\"\n"
     "  1450 slider 0 in 0..10\n"
     "  1452 text \"0.0\"\n"
     "  1399 check [ ] \"Without conventional lighting\"\n"
     "  1 button \"OK\" (default)\n"
     "  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 333 ended: Cancel]\n"},
    // The VRML materials list the shipped table, the first row selected.
    {"TRLVWRLMAT",
     "[dialog 319 \"WRLOUT Materials\"]\n"
     "  1001 listview (53 rows) | Layer | Specular color | Ambient Int. | Shininess | Transparency |\n"
     "    * 0 | **WALLS | 0 | 0 | 0 | 0 | paints: fill (0,20)-(295,36) #0078D7; focus (0,20)-(295,36); text (2,20)-(80,36) \"**WALLS\" #FFFFFF\n"
     "      1 | 3DWALLS | 3258135347 | 2 | 2 | 0 | paints: fill (0,36)-(295,52) #FFFFFF; text (2,36)-(80,52) \"3DWALLS\" #000000; fill (80,36)-(145,52) #000000; fill (81,37)-(144,51) #333333; text (145,36)-(195,52) \"2\" #000000; text (195,36)-(245,52) \"2\" #000000; text (245,36)-(295,52) \"0\" #000000\n"
     "      2 | 3DWALLS_H | 3258135347 | 2 | 2 | 0 | paints: fill (0,52)-(295,68) #FFFFFF; text (2,52)-(80,68) \"3DWALLS_H\" #000000; fill (80,52)-(145,68) #000000; fill (81,53)-(144,67) #333333; text (145,52)-(195,68) \"2\" #000000; text (195,52)-(245,68) \"2\" #000000; text (245,52)-(295,68) \"0\" #000000\n"
     "      3 | **OPENINGS | 0 | 0 | 0 | 0 | paints: fill (0,68)-(295,84) #FFFFFF; text (2,68)-(80,84) \"**OPENINGS\" #000000\n"
     "      4 | 3DDOORS | 3258135347 | 2 | 2 | 0 | paints: fill (0,84)-(295,100) #FFFFFF; text (2,84)-(80,100) \"3DDOORS\" #000000; fill (80,84)-(145,100) #000000; fill (81,85)-(144,99) #333333; text (145,84)-(195,100) \"2\" #000000; text (195,84)-(245,100) \"2\" #000000; text (245,84)-(295,100) \"0\" #000000\n"
     "      5 | 3DDOORS_G | 3271557119 | 2 | 8 | 6 | paints: fill (0,100)-(295,116) #FFFFFF; text (2,100)-(80,116) \"3DDOORS_G\" #000000; fill (80,100)-(145,116) #000000; fill (81,101)-(144,115) #FFFFFF; text (145,100)-(195,116) \"2\" #000000; text (195,100)-(245,116) \"8\" #000000; text (245,100)-(295,116) \"6\" #000000\n"
     "      6 | 3DWINDOWS | 3258135347 | 2 | 2 | 0 | paints: fill (0,116)-(295,132) #FFFFFF; text (2,116)-(80,132) \"3DWINDOWS\" #000000; fill (80,116)-(145,132) #000000; fill (81,117)-(144,131) #333333; text (145,116)-(195,132) \"2\" #000000; text (195,116)-(245,132) \"2\" #000000; text (245,116)-(295,132) \"0\" #000000\n"
     "      7 | 3DWINDOWS_G | 3271557119 | 2 | 8 | 6 | paints: fill (0,132)-(295,148) #FFFFFF; text (2,132)-(80,148) \"3DWINDOWS_G\" #000000; fill (80,132)-(145,148) #000000; fill (81,133)-(144,147) #FFFFFF; text (145,132)-(195,148) \"2\" #000000; text (195,132)-(245,148) \"8\" #000000; text (245,132)-(295,148) \"6\" #000000\n"
     "      8 | 3DOPENINGS | 3258135347 | 2 | 2 | 0 | paints: fill (0,148)-(295,164) #FFFFFF; text (2,148)-(80,164) \"3DOPENINGS\" #000000; fill (80,148)-(145,164) #000000; fill (81,149)-(144,163) #333333; text (145,148)-(195,164) \"2\" #000000; text (195,148)-(245,164) \"2\" #000000; text (245,148)-(295,164) \"0\" #000000\n"
     "      9 | 3DOPENINGS_G | 3271557119 | 2 | 8 | 6 | paints: fill (0,164)-(295,180) #FFFFFF; text (2,164)-(80,180) \"3DOPENINGS_G\" #000000; fill (80,164)-(145,180) #000000; fill (81,165)-(144,179) #FFFFFF; text (145,164)-(195,180) \"2\" #000000; text (195,164)-(245,180) \"8\" #000000; text (245,164)-(295,180) \"6\" #000000\n"
     "      10 | 3DOPENINGS_W | 3258135347 | 2 | 2 | 0 | paints: fill (0,180)-(295,196) #FFFFFF; text (2,180)-(80,196) \"3DOPENINGS_W\" #000000; fill (80,180)-(145,196) #000000; fill (81,181)-(144,195) #333333; text (145,180)-(195,196) \"2\" #000000; text (195,180)-(245,196) \"2\" #000000; text (245,180)-(295,196) \"0\" #000000\n"
     "      11 | **SLABS | 0 | 0 | 0 | 0 | paints: fill (0,196)-(295,212) #FFFFFF; text (2,196)-(80,212) \"**SLABS\" #000000\n"
     "      12 | 3DFLOORSLAB | 3258135347 | 2 | 2 | 0 | paints: fill (0,212)-(295,228) #FFFFFF; text (2,212)-(80,228) \"3DFLOORSLAB\" #000000; fill (80,212)-(145,228) #000000; fill (81,213)-(144,227) #333333; text (145,212)-(195,228) \"2\" #000000; text (195,212)-(245,228) \"2\" #000000; text (245,212)-(295,228) \"0\" #000000\n"
     "      13 | 3DFLOORSLAB_S | 3258135347 | 2 | 2 | 0 | paints: fill (0,228)-(295,244) #FFFFFF; text (2,228)-(80,244) \"3DFLOORSLAB_S\" #000000; fill (80,228)-(145,244) #000000; fill (81,229)-(144,243) #333333; text (145,228)-(195,244) \"2\" #000000; text (195,228)-(245,244) \"2\" #000000; text (245,228)-(295,244) \"0\" #000000\n"
     "      14 | 3DFLOORSLAB_T | 3258135347 | 2 | 2 | 0 | paints: fill (0,244)-(295,260) #FFFFFF; text (2,244)-(80,260) \"3DFLOORSLAB_T\" #000000; fill (80,244)-(145,260) #000000; fill (81,245)-(144,259) #333333; text (145,244)-(195,260) \"2\" #000000; text (195,244)-(245,260) \"2\" #000000; text (245,244)-(295,260) \"0\" #000000\n"
     "      15 | 3DFLOORSLAB_B | 3258135347 | 2 | 2 | 0 | paints: fill (0,260)-(295,276) #FFFFFF; text (2,260)-(80,276) \"3DFLOORSLAB_B\" #000000; fill (80,260)-(145,276) #000000; fill (81,261)-(144,275) #333333; text (145,260)-(195,276) \"2\" #000000; text (195,260)-(245,276) \"2\" #000000; text (245,260)-(295,276) \"0\" #000000\n"
     "      16 | 3DFLOORSLAB_H | 3258135347 | 2 | 2 | 0 | paints: fill (0,276)-(295,292) #FFFFFF; text (2,276)-(80,292) \"3DFLOORSLAB_H\" #000000; fill (80,276)-(145,292) #000000; fill (81,277)-(144,291) #333333; text (145,276)-(195,292) \"2\" #000000; text (195,276)-(245,292) \"2\" #000000; text (245,276)-(295,292) \"0\" #000000\n"
     "      17 | 3DROOFSLAB | 3258135347 | 2 | 2 | 0 | paints: fill (0,292)-(295,308) #FFFFFF; text (2,292)-(80,308) \"3DROOFSLAB\" #000000; fill (80,292)-(145,308) #000000; fill (81,293)-(144,307) #333333; text (145,292)-(195,308) \"2\" #000000; text (195,292)-(245,308) \"2\" #000000; text (245,292)-(295,308) \"0\" #000000\n"
     "      18 | 3DROOFSLAB_S | 3258135347 | 2 | 2 | 0 | paints: fill (0,308)-(295,324) #FFFFFF; text (2,308)-(80,324) \"3DROOFSLAB_S\" #000000; fill (80,308)-(145,324) #000000; fill (81,309)-(144,323) #333333; text (145,308)-(195,324) \"2\" #000000; text (195,308)-(245,324) \"2\" #000000; text (245,308)-(295,324) \"0\" #000000\n"
     "      19 | 3DROOFSLAB_T | 3258135347 | 2 | 2 | 0 | paints: fill (0,324)-(295,340) #FFFFFF; text (2,324)-(80,340) \"3DROOFSLAB_T\" #000000; fill (80,324)-(145,340) #000000; fill (81,325)-(144,339) #333333; text (145,324)-(195,340) \"2\" #000000; text (195,324)-(245,340) \"2\" #000000; text (245,324)-(295,340) \"0\" #000000\n"
     "      20 | 3DROOFSLAB_B | 3258135347 | 2 | 2 | 0 | paints: fill (0,340)-(295,356) #FFFFFF; text (2,340)-(80,356) \"3DROOFSLAB_B\" #000000; fill (80,340)-(145,356) #000000; fill (81,341)-(144,355) #333333; text (145,340)-(195,356) \"2\" #000000; text (195,340)-(245,356) \"2\" #000000; text (245,340)-(295,356) \"0\" #000000\n"
     "      21 | 3DROOFSLAB_H | 3258135347 | 2 | 2 | 0 | paints: fill (0,356)-(295,372) #FFFFFF; text (2,356)-(80,372) \"3DROOFSLAB_H\" #000000; fill (80,356)-(145,372) #000000; fill (81,357)-(144,371) #333333; text (145,356)-(195,372) \"2\" #000000; text (195,356)-(245,372) \"2\" #000000; text (245,356)-(295,372) \"0\" #000000\n"
     "      22 | 3DROOF | 3258135347 | 2 | 2 | 0 | paints: fill (0,372)-(295,388) #FFFFFF; text (2,372)-(80,388) \"3DROOF\" #000000; fill (80,372)-(145,388) #000000; fill (81,373)-(144,387) #333333; text (145,372)-(195,388) \"2\" #000000; text (195,372)-(245,388) \"2\" #000000; text (245,372)-(295,388) \"0\" #000000\n"
     "      23 | 3DEAVES | 3258135347 | 2 | 2 | 0 | paints: fill (0,388)-(295,404) #FFFFFF; text (2,388)-(80,404) \"3DEAVES\" #000000; fill (80,388)-(145,404) #000000; fill (81,389)-(144,403) #333333; text (145,388)-(195,404) \"2\" #000000; text (195,388)-(245,404) \"2\" #000000; text (245,388)-(295,404) \"0\" #000000\n"
     "      24 | 3DGIRDER | 3258135347 | 2 | 2 | 0 | paints: fill (0,404)-(295,420) #FFFFFF; text (2,404)-(80,420) \"3DGIRDER\" #000000; fill (80,404)-(145,420) #000000; fill (81,405)-(144,419) #333333; text (145,404)-(195,420) \"2\" #000000; text (195,404)-(245,420) \"2\" #000000; text (245,404)-(295,420) \"0\" #000000\n"
     "      25 | 3DGIRDER_S | 3258135347 | 2 | 2 | 0 | paints: fill (0,420)-(295,436) #FFFFFF; text (2,420)-(80,436) \"3DGIRDER_S\" #000000; fill (80,420)-(145,436) #000000; fill (81,421)-(144,435) #333333; text (145,420)-(195,436) \"2\" #000000; text (195,420)-(245,436) \"2\" #000000; text (245,420)-(295,436) \"0\" #000000\n"
     "      26 | 3DGIRDER_T | 3258135347 | 2 | 2 | 0 | paints: fill (0,436)-(295,452) #FFFFFF; text (2,436)-(80,452) \"3DGIRDER_T\" #000000; fill (80,436)-(145,452) #000000; fill (81,437)-(144,451) #333333; text (145,436)-(195,452) \"2\" #000000; text (195,436)-(245,452) \"2\" #000000; text (245,436)-(295,452) \"0\" #000000\n"
     "      27 | 3DGIRDER_B | 3258135347 | 2 | 2 | 0 | paints: fill (0,452)-(295,468) #FFFFFF; text (2,452)-(80,468) \"3DGIRDER_B\" #000000; fill (80,452)-(145,468) #000000; fill (81,453)-(144,467) #333333; text (145,452)-(195,468) \"2\" #000000; text (195,452)-(245,468) \"2\" #000000; text (245,452)-(295,468) \"0\" #000000\n"
     "      28 | 3DVAULT | 3258135347 | 2 | 2 | 0 | paints: fill (0,468)-(295,484) #FFFFFF; text (2,468)-(80,484) \"3DVAULT\" #000000; fill (80,468)-(145,484) #000000; fill (81,469)-(144,483) #333333; text (145,468)-(195,484) \"2\" #000000; text (195,468)-(245,484) \"2\" #000000; text (245,468)-(295,484) \"0\" #000000\n"
     "      29 | 3DSWALK | 3258135347 | 2 | 2 | 0 | paints: fill (0,484)-(295,500) #FFFFFF; text (2,484)-(80,500) \"3DSWALK\" #000000; fill (80,484)-(145,500) #000000; fill (81,485)-(144,499) #333333; text (145,484)-(195,500) \"2\" #000000; text (195,484)-(245,500) \"2\" #000000; text (245,484)-(295,500) \"0\" #000000\n"
     "      30 | 3DSWALK_H | 3258135347 | 2 | 2 | 0 | paints: fill (0,500)-(295,516) #FFFFFF; text (2,500)-(80,516) \"3DSWALK_H\" #000000; fill (80,500)-(145,516) #000000; fill (81,501)-(144,515) #333333; text (145,500)-(195,516) \"2\" #000000; text (195,500)-(245,516) \"2\" #000000; text (245,500)-(295,516) \"0\" #000000\n"
     "      31 | 3DPARAPETS | 3258135347 | 2 | 2 | 0 | paints: fill (0,516)-(295,532) #FFFFFF; text (2,516)-(80,532) \"3DPARAPETS\" #000000; fill (80,516)-(145,532) #000000; fill (81,517)-(144,531) #333333; text (145,516)-(195,532) \"2\" #000000; text (195,516)-(245,532) \"2\" #000000; text (245,516)-(295,532) \"0\" #000000\n"
     "      32 | 3DRAILINGS_PR | 3258135347 | 2 | 2 | 0 | paints: fill (0,532)-(295,548) #FFFFFF; text (2,532)-(80,548) \"3DRAILINGS_PR\" #000000; fill (80,532)-(145,548) #000000; fill (81,533)-(144,547) #333333; text (145,532)-(195,548) \"2\" #000000; text (195,532)-(245,548) \"2\" #000000; text (245,532)-(295,548) \"0\" #000000\n"
     "      33 | **STAIRS | 0 | 0 | 0 | 0 | paints: fill (0,548)-(295,564) #FFFFFF; text (2,548)-(80,564) \"**STAIRS\" #000000\n"
     "      34 | 3DSTAIRS | 3258135347 | 2 | 2 | 0 | paints: fill (0,564)-(295,580) #FFFFFF; text (2,564)-(80,580) \"3DSTAIRS\" #000000; fill (80,564)-(145,580) #000000; fill (81,565)-(144,579) #333333; text (145,564)-(195,580) \"2\" #000000; text (195,564)-(245,580) \"2\" #000000; text (245,564)-(295,580) \"0\" #000000\n"
     "      35 | 3DSTAIRS_TR | 3258135347 | 2 | 2 | 0 | paints: fill (0,580)-(295,596) #FFFFFF; text (2,580)-(80,596) \"3DSTAIRS_TR\" #000000; fill (80,580)-(145,596) #000000; fill (81,581)-(144,595) #333333; text (145,580)-(195,596) \"2\" #000000; text (195,580)-(245,596) \"2\" #000000; text (245,580)-(295,596) \"0\" #000000\n"
     "      36 | 3DSTAIRS_RI | 3258135347 | 2 | 2 | 0 | paints: fill (0,596)-(295,612) #FFFFFF; text (2,596)-(80,612) \"3DSTAIRS_RI\" #000000; fill (80,596)-(145,612) #000000; fill (81,597)-(144,611) #333333; text (145,596)-(195,612) \"2\" #000000; text (195,596)-(245,612) \"2\" #000000; text (245,596)-(295,612) \"0\" #000000\n"
     "      37 | 3DSTAIRS_HR | 3258135347 | 2 | 2 | 0 | paints: fill (0,612)-(295,628) #FFFFFF; text (2,612)-(80,628) \"3DSTAIRS_HR\" #000000; fill (80,612)-(145,628) #000000; fill (81,613)-(144,627) #333333; text (145,612)-(195,628) \"2\" #000000; text (195,612)-(245,628) \"2\" #000000; text (245,612)-(295,628) \"0\" #000000\n"
     "      38 | 3DSTAIRS_RL | 3258135347 | 2 | 2 | 0 | paints: fill (0,628)-(295,644) #FFFFFF; text (2,628)-(80,644) \"3DSTAIRS_RL\" #000000; fill (80,628)-(145,644) #000000; fill (81,629)-(144,643) #333333; text (145,628)-(195,644) \"2\" #000000; text (195,628)-(245,644) \"2\" #000000; text (245,628)-(295,644) \"0\" #000000\n"
     "      39 | **TERRAIN | 0 | 0 | 0 | 0 | paints: fill (0,644)-(295,660) #FFFFFF; text (2,644)-(80,660) \"**TERRAIN\" #000000\n"
     "      40 | 3DDTMODEL | 3258135347 | 2 | 2 | 0 | paints: fill (0,660)-(295,676) #FFFFFF; text (2,660)-(80,676) \"3DDTMODEL\" #000000; fill (80,660)-(145,676) #000000; fill (81,661)-(144,675) #333333; text (145,660)-(195,676) \"2\" #000000; text (195,660)-(245,676) \"2\" #000000; text (245,660)-(295,676) \"0\" #000000\n"
     "      41 | 3DDTMODEL_S | 3258135347 | 2 | 2 | 0 | paints: fill (0,676)-(295,692) #FFFFFF; text (2,676)-(80,692) \"3DDTMODEL_S\" #000000; fill (80,676)-(145,692) #000000; fill (81,677)-(144,691) #333333; text (145,676)-(195,692) \"2\" #000000; text (195,676)-(245,692) \"2\" #000000; text (245,676)-(295,692) \"0\" #000000\n"
     "      42 | 3DDTMODEL_B | 3258135347 | 2 | 2 | 0 | paints: fill (0,692)-(295,708) #FFFFFF; text (2,692)-(80,708) \"3DDTMODEL_B\" #000000; fill (80,692)-(145,708) #000000; fill (81,693)-(144,707) #333333; text (145,692)-(195,708) \"2\" #000000; text (195,692)-(245,708) \"2\" #000000; text (245,692)-(295,708) \"0\" #000000\n"
     "      43 | **OBJECTS | 0 | 0 | 0 | 0 | paints: fill (0,708)-(295,724) #FFFFFF; text (2,708)-(80,724) \"**OBJECTS\" #000000\n"
     "      44 | 3DFURNITURE | 3258135347 | 2 | 2 | 0 | paints: fill (0,724)-(295,740) #FFFFFF; text (2,724)-(80,740) \"3DFURNITURE\" #000000; fill (80,724)-(145,740) #000000; fill (81,725)-(144,739) #333333; text (145,724)-(195,740) \"2\" #000000; text (195,724)-(245,740) \"2\" #000000; text (245,724)-(295,740) \"0\" #000000\n"
     "      45 | 3DPILLARS | 3258135347 | 2 | 2 | 0 | paints: fill (0,740)-(295,756) #FFFFFF; text (2,740)-(80,756) \"3DPILLARS\" #000000; fill (80,740)-(145,756) #000000; fill (81,741)-(144,755) #333333; text (145,740)-(195,756) \"2\" #000000; text (195,740)-(245,756) \"2\" #000000; text (245,740)-(295,756) \"0\" #000000\n"
     "      46 | 3DLIGHTS | 3258135347 | 2 | 2 | 0 | paints: fill (0,756)-(295,772) #FFFFFF; text (2,756)-(80,772) \"3DLIGHTS\" #000000; fill (80,756)-(145,772) #000000; fill (81,757)-(144,771) #333333; text (145,756)-(195,772) \"2\" #000000; text (195,756)-(245,772) \"2\" #000000; text (245,756)-(295,772) \"0\" #000000\n"
     "      47 | 3DSLABOBJ | 3258135347 | 2 | 2 | 0 | paints: fill (0,772)-(295,788) #FFFFFF; text (2,772)-(80,788) \"3DSLABOBJ\" #000000; fill (80,772)-(145,788) #000000; fill (81,773)-(144,787) #333333; text (145,772)-(195,788) \"2\" #000000; text (195,772)-(245,788) \"2\" #000000; text (245,772)-(295,788) \"0\" #000000\n"
     "      48 | 3DACCESSORIES | 3258135347 | 2 | 2 | 0 | paints: fill (0,788)-(295,804) #FFFFFF; text (2,788)-(80,804) \"3DACCESSORIES\" #000000; fill (80,788)-(145,804) #000000; fill (81,789)-(144,803) #333333; text (145,788)-(195,804) \"2\" #000000; text (195,788)-(245,804) \"2\" #000000; text (245,788)-(295,804) \"0\" #000000\n"
     "      49 | **SKY | 0 | 0 | 0 | 0 | paints: fill (0,804)-(295,820) #FFFFFF; text (2,804)-(80,820) \"**SKY\" #000000\n"
     "      50 | SkyZenith | 3257424584 | 0 | 0 | 0 | paints: fill (0,820)-(295,836) #FFFFFF; text (2,820)-(80,836) \"SkyZenith\" #000000; fill (80,820)-(145,836) #000000; fill (81,821)-(144,835) #285AC8; text (145,820)-(195,836) \"0\" #000000; text (195,820)-(245,836) \"0\" #000000; text (245,820)-(295,836) \"0\" #000000\n"
     "      51 | SkyBottom | 3267285739 | 0 | 0 | 0 | paints: fill (0,836)-(295,852) #FFFFFF; text (2,836)-(80,852) \"SkyBottom\" #000000; fill (80,836)-(145,852) #000000; fill (81,837)-(144,851) #BED2EB; text (145,836)-(195,852) \"0\" #000000; text (195,836)-(245,852) \"0\" #000000; text (245,836)-(295,852) \"0\" #000000\n"
     "      52 | SkyBase | 3262014549 | 0 | 0 | 0 | paints: fill (0,852)-(295,868) #FFFFFF; text (2,852)-(80,868) \"SkyBase\" #000000; fill (80,852)-(145,868) #000000; fill (81,853)-(144,867) #6E6455; text (145,852)-(195,868) \"0\" #000000; text (195,852)-(245,868) \"0\" #000000; text (245,852)-(295,868) \"0\" #000000\n"
     "  8 button \"&Specular color\"\n"
     "  -1 text \"Ambient Intensity:\"\n"
     "  1387 slider 0 in 0..10\n"
     "  -1 text \"Shininess:\"\n"
     "  1388 slider 0 in 0..10\n"
     "  -1 text \"Transparency:\"\n"
     "  1389 slider 0 in 0..10\n"
     "  1391 check [ ] \"Headlight\"\n"
     "  1 button \"OK\" (default)\n"
     "  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 319 ended: Cancel]\n"},
    // A cancelled pick browses for the file, which is cancelled in its turn.
    {"TRLVSUBSTF", "Select a new object, Enter to browse:", "*cancel*\n*cancel*\n",
     "*Cancel*\nObject definition file [<user support>/]: *Cancel*\n"},
    {"TRLVCOPYOBJ", "Select the object that you want copy:"},
    {"TRLVMOVEDIM", "Enter to move only the text or [All/Text/Line]:"},
    {"CMD_TRV_S", "Enter to insert the last inserted object:"},
    {"TRLVGGROUP",
     "[dialog 134 \"Layer group management\"]\n  -1 group \"Active generation\"\n"
     "  -1 text \"Generate layer\"\n  1033 list (1 rows)\n      0 \"*\"\n  101 edit \"\"\n"
     "  3 button \"A&dd\"\n  -1 group \"Inactive generation\"\n  -1 text \"Don't generate layer\"\n"
     "  1034 list (0 rows)\n  102 edit \"\"\n  5 button \"&Add\"\n  1085 button \"&Regen\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 134 ended: Cancel]\n"},
    {"TRLVLIBRARY",
     "[dialog 135 \"Libraries search path\"]\n  -1 text \"List of libraries search paths:\"\n"
     "  1034 list (0 rows)\n  1035 button \"A&dd\"\n  1036 edit \"\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 135 ended: Cancel]\n"},
    {"TRLV2DSTAIR", "Stair 2D representation[Overlapped/SEction/SImple]<SImple>:"},
    {"TRLVFRAMEL",
     "[dialog 267 \"Frame component\"]\n  -1 text \"Layer:\"\n  1258 combo \"3DWINDOWS\" (7 rows)\n"
     "      0 \"3DDOORS\"\n      1 \"3DDOORS_G\"\n      2 \"3DOPENINGS\"\n      3 \"3DOPENINGS_G\"\n"
     "    * 4 \"3DWINDOWS\"\n      5 \"3DWINDOWS_G\"\n      6 \"EMPTY\"\n"
     "  -1 text \"Select EMPTY to make a hole\"\n  -1 group \"Position inside the wall\"\n"
     "  -1 text \"Thickness:\"\n  1030 edit \"6\"\n  -1 text \"Distance:\"\n  1249 edit \"10\"\n"
     "  1250 check [x] \"Display thickness and distance\"\n"
     "  1348 check [x] \"Display the component area\"\n  1 button \"OK\" (default)\n"
     "  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 267 ended: Cancel]\n"},
    {"TRLVEFRAMEL", "Select a label of frame definition:"},
    {"TRLVFRAMEDEF",
     "[dialog 269 \"Definition of openings\"]\n  -1 text \"Kind of opening:\"\n"
     "  1255 combo \"OPENINGS\" (3 rows)\n      0 \"DOORS\"\n    * 1 \"OPENINGS\"\n      2 \"WINDOWS\"\n"
     "  -1 text \"File name:\"\n  1001 edit \"NAME\"\n"
     "  1251 check [x] \"Create 2D plan representation\"\n"
     "  1256 check [x] \"Doorstone on the bottom side\"\n"
     "  1257 check [ ] \"Distances are relative to inside\"\n"
     "  1258 check [x] \"Opening with lighting characteristics\"\n  1 button \"Save\" (default)\n"
     "  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 269 ended: Cancel]\n"},
    {"TRLVREINDEXLABEL", "Number or letter with which to start insertion of the progressive labels:"},
    {"TRLVPARAMAPPLY", "Select the parametric object from which copy the parameter values:"},
    {"TRLVLIGHTDEDUCTION", "Select windows to which you want change the lighting deduction amount:"},
    {"TRLVWABC", "Start number for window codes<1>:"},
    {"TRLVDABC", "Start number for door codes<1>:"},
    {"TRLVREINDEXABC", "With which number do you want to start changing the code <1>:"},
    {"TRLVTOTABC", "There are no openings table in the drawing\n", "", ""},
    {"TRLVXABC", "Filename to extract <Drawing1>: "},
    {"TRLVABC",
     "[dialog 150 \"Insert object:OPENING_SCHEDULE\"]\n  1374 picture bitmap IDB_OPENING_SCHEDULE\n"
     "  -1 text \"&Parameter set:\"\n  1025 combo \"Last insert parameters\" (1 rows)\n"
     "    * 0 \"Last insert parameters\"\n  1024 check [ ] \"&Show only important parameters\"\n"
     "  1070 text \"\"\n  3 button \"From &drawing <\" (disabled)\n  4 button \"From &object <\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n"
     "  137 header | Description 182 | Current 66 | New 58 |\n"
     "  101 edit \"Rows:\" (read-only)\n  108 edit \"10\" (read-only)\n  115 edit \"10\"\n"
     "  102 edit \"Kind of openings:\" (read-only)\n  109 edit \"WINDOWS\" (read-only)\n"
     "  116 edit \"WINDOWS\"\n",
     "> cancel\n", "> cancel\n[dialog 150 ended: Cancel]\nError generating the openings table\n"},
    {"TRLVCREATESTAIR", "Select the line of the first tread:"},
    {"TRLVEDITSTAIR", "Select the stair you want to modify:"},
    {"TRLVSTAIRMODEL", "Select the stair you want transform in a definition model:"},
    {"TRLVHANDRAIL",
     "[dialog 238 \"Handrail for stairs\"]\n  -1 group \"Kind of handrail\"\n"
     "  1192 radio (o) \"&Solid\"\n  241 picture bitmap 241\n  1193 radio ( ) \"&Only handrail\"\n"
     "  242 picture bitmap 242\n  1194 radio ( ) \"With vertical elements\"\n"
     "  243 picture bitmap 243\n  -1 group \"Handrail position on the stair\"\n"
     "  1188 radio (o) \"&Outside\"\n  244 picture bitmap 244\n  1189 radio ( ) \"&Inside\"\n"
     "  246 picture bitmap 246\n  -1 text \"Handrail thickness:\"\n  1030 edit \"4\" (disabled)\n"
     "  -1 text \"Radius of the vertical elements:\"\n  1035 edit \"5\" (disabled)\n"
     "  -1 text \"Number of sides vertical elements:\"\n  1036 edit \"4\" (disabled)\n"
     "  -1 text \"Distance between elements:\"\n  1037 edit \"25\" (disabled)\n"
     "  -1 text \"Handrail width:\"\n  1195 edit \"6\"\n  -1 text \"Handrail height:\"\n"
     "  1031 edit \"90\"\n  -1 text \"Max tread:\"\n  1034 edit \"60\"\n"
     "  1 button \"OK\" (default)\n  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 238 ended: Cancel]\n"},
    {"TRLVSTAIRDEF", "[Create/Width/Tread/Alignment/snap oN/Landing/Undo]From point:"},
    {"TRLVTRIANG1", "Specify layer name for the new lines <TRLV2DWALLS$0>:"},
    {"TRLVTRIANG2", "Specify layer name for the new lines <TRLV2DWALLS$0>:"},
    {"TRLVVBARREL", "Thickness <0.0>:"},
    {"TRLVVCROSS",
     "[dialog 223 \"Cross vault\"]\n  -1 text \"Base elevation:\"\n  1152 edit \"200\"\n"
     "  -1 text \"Arrow:\"\n  1153 edit \"140\"\n  -1 text \"Angle:\"\n  1154 edit \"180\"\n"
     "  225 picture bitmap 225\n  1 button \"&Select points\" (default)\n  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 223 ended: Cancel]\n"},
    {"TRLVLWALL",
     "[dialog 176 \"Layers for walls\"]\n  -1 text \"List of layers allowed for 2D walls:\"\n"
     "  1034 list (1 rows)\n      0 \"2DWALLS\"\n  1035 button \"A&dd\"\n  1036 edit \"\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 176 ended: Cancel]\n"},
    // Cancelled, so that nothing is written into the shipped support files.
    {"TRLVDEFMXT",
     "[dialog 129 \"Walls details\"]\n  1021 tree\n      \"Light partition\"\n        \"50\"\n"
     "          \"Gypsum board\"\n          \"Insulation\"\n          \"Gypsum board\"\n        \"100\"\n"
     "          \"Gypsum board\"\n          \"Insulation\"\n          \"Gypsum board\"\n"
     "      \"Plastered brick wall\"\n        \"50\"\n          \"Plaster\"\n          \"Brick\"\n"
     "          \"Plaster\"\n        \"100\"\n          \"Plaster\"\n          \"Brick\"\n          \"Plaster\"\n"
     "  1002 button \"&New\"\n  1006 button \"&Copy\"\n  1007 button \"&Remove\"\n  1003 button \"&Modify\"\n"
     "  1012 check [ ] \"&Insert after\"\n  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n"
     "  -1 text \"Note: The outermost layer is the top one\"\n",
     "> cancel\n", "> cancel\n[dialog 129 ended: Cancel]\n"},
    {"TRLVDEFROOMD",
     "[dialog 143 \"Room labels\"]\n  1001 list (2 rows)\n    * 0 \"TMS_ETI1\"\n      1 \"TMS_TAB1\"\n"
     "  1374 picture bitmap IDB__TMS_ETI1\n  5 button \"A&dd\"\n  1065 button \"&Copy\"\n"
     "  1053 button \"&Modify\"\n  1052 button \"&Remove\"\n  1 button \"OK\" (default)\n"
     "  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 143 ended: Cancel]\n"},
    {"TRLVDPLAN",
     "[dialog 110 \"Plan dimensions\"]\n  -1 text \"Layer for plan dimensions:\"\n"
     "  1143 edit \"2DDIM_P\"\n  -1 text \"Style for plan dimensions:\"\n"
     "  1457 combo \"Standard\" (1 rows)\n    * 0 \"Standard\"\n"
     "  -1 group \"Dimension line angle\"\n  1013 picture bitmap 113\n"
     "  1014 picture bitmap 115\n  1015 picture bitmap 116\n  1002 radio ( ) \"&Horizontal\"\n"
     "  1003 radio (o) \"&Vertical\"\n  1004 radio ( ) \"A&ligned\"\n  -1 group \"Openings\"\n"
     "  1016 picture bitmap 118\n  1017 picture bitmap 119\n  1018 picture bitmap 120\n"
     "  1008 radio (o) \"Only &walls\"\n  1009 radio ( ) \"&Midline\"\n"
     "  1010 radio ( ) \"&Shoulder\"\n  -1 group \"Intersection\"\n"
     "  1011 radio ( ) \"Only wa&ll lines\"\n"
     "  1012 radio (o) \"&All lines, except those on frozen layers\"\n"
     "  3 button \"&Intersection\" (default)\n  4 button \"&Faces\"\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 110 ended: Cancel]\n"},
    {"TRLVDPROOM",
     "[dialog 155 \"Room dimensions\"]\n  -1 text \"Layer for room dimensions:\"\n"
     "  1143 edit \"2DDIM_R\"\n  -1 text \"Style for room dimensions:\"\n"
     "  1457 combo \"Standard\" (1 rows)\n    * 0 \"Standard\"\n"
     "  -1 group \"Dimension line angle\"\n  1019 picture bitmap 130\n"
     "  1020 picture bitmap 131\n  1021 picture bitmap 132\n  1002 radio ( ) \"&Horizontal\"\n"
     "  1003 radio (o) \"&Vertical\"\n  1004 radio ( ) \"A&ligned\"\n  -1 group \"Openings\"\n"
     "  1022 picture bitmap 133\n  1023 picture bitmap 134\n  1024 picture bitmap 135\n"
     "  1008 radio ( ) \"Only w&alls\"\n  1009 radio (o) \"&Midline\"\n"
     "  1010 radio ( ) \"&Shoulder\"\n  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 155 ended: Cancel]\n"},
    {"TRLVDROOM",
     "[dialog 127 \"Room label dimensions\"]\n  -1 text \"&Distance from walls:\"\n"
     "  1003 edit \"30\"\n  -1 text \"&Number of decimals\"\n  1004 edit \"2\"\n"
     "  -1 group \"Openings\"\n  1005 radio (o) \"&Take into account openings\"\n"
     "  1006 radio ( ) \"&Whole walls\"\n  1451 check [ ] \"&Ignore functional lines\"\n"
     "  -1 group \"Label style\"\n  1010 picture bitmap 124\n  1011 picture bitmap 125\n"
     "  1012 picture bitmap 126\n  1013 picture bitmap 312\n  1007 radio ( ) \"\"\n"
     "  1008 radio (o) \"\"\n  1009 radio ( ) \"\"\n  1014 radio ( ) \"\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 127 ended: Cancel]\n"},
    {"TRLVDV", "Dimension line angle, Enter if you want select a reference line or [layer and style Options]:"},
    {"TRLVDBROKEN", "Select a line of a multiline sequence to dimension:"},
    {"TRLVDELEV", "Specify reference point or Enter to use the previous one:"},
    {"TRLVINS", "Specify the symbol to insert <IP1>:"},
    {"TRLVHIPROOF",
     "[dialog 109 \"Hip roof\"]\n  -1 text \"&Slope:\"\n  104 edit \"30\"\n"
     "  1033 check [ ] \"Slope in &decimal degrees\"\n  -1 text \"&Slab thickness:\"\n  103 edit \"30\"\n"
     "  -1 text \"Eaves &overhang:\"\n  105 edit \"20\"\n  -1 text \"&Entities layer:\"\n"
     "  107 edit \"ROOFSLAB\"\n  -1 group \"Elevation\"\n  -1 text \"&Value:\"\n  106 edit \"650\"\n"
     "  1026 radio (o) \"&Gutter\"\n  1027 radio ( ) \"&Wall top\"\n  1025 check [x] \"Osnap &Endpoint\"\n"
     "  1031 check [ ] \"&2D representation\"\n  -1 group \"Hatch options\"\n"
     "  1023 check [ ] \"Create &Hatch\"\n  6 button \"Hatch &pattern ...\" (disabled)\n"
     "  102 edit \"TRVTILE\" (disabled)\n  1374 picture bitmap IDB_TRVTILE\n"
     "  -1 text \"Rotation &angle:\"\n  101 edit \"0\" (disabled)\n  4 button \"&Points\"\n"
     "  3 button \"&External\"\n  1022 button \"&Contour\"\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 109 ended: Cancel]\n"},
    {"TRLVGROOF",
     "[dialog 151 \"Gable roof\"]\n  -1 text \"&Slope:\"\n  104 edit \"30\"\n"
     "  1033 check [ ] \"Slope in &decimal degrees\"\n  -1 text \"&Slab thickness:\"\n  103 edit \"30\"\n"
     "  -1 text \"&Eaves overhang:\"\n  1028 edit \"20\"\n  -1 text \"&Front overhang:\"\n  109 edit \"30\"\n"
     "  -1 text \"&Entities layer:\"\n  107 edit \"ROOFSLAB\"\n  -1 group \"Elevation\"\n"
     "  -1 text \"&Vaue:\"\n  106 edit \"650\"\n  1026 radio (o) \"&Gutter\"\n"
     "  1027 radio ( ) \"&Wall top\"\n  1025 check [x] \"Osnap &Endpoint\"\n"
     "  1031 check [ ] \"&2D representation\"\n  -1 group \"Hatch options\"\n"
     "  1023 check [ ] \"Create &Hatch\"\n  6 button \"Hatch &pattern ...\" (disabled)\n"
     "  102 edit \"TRVTILE\" (disabled)\n  1374 picture bitmap IDB_TRVTILE\n"
     "  -1 text \"Rotation &angle:\"\n  101 edit \"0\" (disabled)\n  -1 group \"Front slabs\"\n"
     "  1029 check [ ] \"&Create front slabs\"\n  1030 check [x] \"F&orce eaves width\" (disabled)\n"
     "  -1 text \"&Eaves width:\"\n  110 edit \"300\" (disabled)\n  -1 text \"&Eaves elevation:\"\n"
     "  111 edit \"680\" (disabled)\n  -1 text \"&Front slabs slope:\"\n  112 edit \"40\" (disabled)\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 151 ended: Cancel]\n"},
    {"TRLVHROOF", "Select slab or profile you want apply the hatch model:"},
    {"TRLVVISEDGE", "Select the edge you want make invisible:"},
    {"TRLVPERSP", "Select the photo camera:"},
    {"TRLVHWALL",
     "[dialog 171 \"Wall hatch\"]\n  6 button \"Pattern ...\"\n  102 edit \"TRVSTONE\"\n"
     "  1374 picture bitmap IDB___NONDISPO\n  -1 text \"&Rotation angle:\"\n  101 edit \"0\"\n"
     "  -1 text \"&Bottom elevation:\"\n  103 edit \"80\"\n  -1 text \"&Top elevation:\"\n  104 edit \"270\"\n"
     "  1236 check [ ] \"Variable &height\"\n  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 171 ended: Cancel]\n"},
    {"TRLVXLW3D",
     "[dialog 345 \"Wall layer\"]\n  -1 text \"Select a layer. \\nList of the allowed wall layers\"\n"
     "  1452 list (1 rows)\n      0 \"3DWALLS\"\n",
     "> cancel\n", "> cancel\n[dialog 345 ended: Cancel]\n"},
    {"TRLVWALLML",
     "[dialog 345 \"Wall layer\"]\n  -1 text \"Select a layer. \\nList of the allowed wall layers\"\n"
     "  1452 list (1 rows)\n    * 0 \"2DWALLS\"\n",
     "> cancel\n", "> cancel\n[dialog 345 ended: Cancel]\n"},
    {"TRLVHFLOOR",
     "[dialog 170 \"Floor Hatch\"]\n  6 button \"Pattern ...\"\n  102 edit \"ANGLE\"\n"
     "  1374 picture bitmap IDB_ANGLE\n  -1 text \"&Scale:\"\n  1026 edit \"4\"\n"
     "  -1 text \"&Rotation angle:\"\n  101 edit \"0\"\n  -1 text \"&Layer:\"\n  107 edit \"HATCHFLOOR\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 170 ended: Cancel]\n"},
    {"TRLVHATCH3D",
     "[dialog 170 \"3D Hatch\"]\n  6 button \"Pattern ...\"\n  102 edit \"ANSI31\"\n"
     "  1374 picture bitmap IDB_ANSI31\n  -1 text \"&Scale:\"\n  1026 edit \"4\"\n"
     "  -1 text \"&Rotation angle:\"\n  101 edit \"0\"\n  -1 text \"&Layer:\"\n  107 edit \"HATCH3D\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 170 ended: Cancel]\n"},
    {"TRLVGENVIEW", "First point of the section line, Enter to select an object [View/Axonometric]:"},
    {"TRLVSELVIEW", "First point of the section line, Enter to select an object [View/Axonometric]:"},
    {"TRLVGENSHADE", "First point of the section line, Enter to select an object [View/Axonometric]:"},
    {"TRLVREGENVIEW", "Select views you want to regen:"},
    {"TRLVINB", "Specify the block to insert <IP1>:"},
    {"TRLVCATBLOCK",
     "[dialog 214 \"User block library\"]\n  -1 group \"List of groups\"\n  1107 list (1 rows)\n"
     "    * 0 \"Blocks\"\n  1114 edit \"Blocks\"\n  1108 button \"&Add\"\n  1109 button \"&Rename\"\n"
     "  1110 check [ ] \"&Explode\"\n  1111 check [ ] \"&Redefine\"\n  1112 button \"&Layer\"\n"
     "  1041 edit \"\"\n  1113 text \"Name:Blocks0\"\n  1116 text \"Rotation:Free\"\n"
     "  1046 text \"Scale factor:Real\"\n  1093 text \"Description:\"\n"
     "  1020 picture bitmap trvcatlib.bmp\n  1021 picture bitmap trvcatlib.bmp\n"
     "  1022 picture bitmap trvcatlib.bmp\n  1023 picture bitmap trvcatlib.bmp\n"
     "  1024 picture bitmap trvcatlib.bmp\n  1025 picture bitmap trvcatlib.bmp\n"
     "  1026 picture bitmap trvcatlib.bmp\n  1027 picture bitmap trvcatlib.bmp\n"
     "  1028 picture bitmap trvcatlib.bmp\n  1029 picture bitmap trvcatlib.bmp\n"
     "  1030 picture bitmap trvcatlib.bmp\n  1031 picture bitmap trvcatlib.bmp\n"
     "  1032 picture bitmap trvcatlib.bmp\n  1033 picture bitmap trvcatlib.bmp\n"
     "  1034 picture bitmap trvcatlib.bmp\n  1035 picture bitmap trvcatlib.bmp\n"
     "  1037 picture bitmap trvcatlib.bmp\n  1038 picture bitmap trvcatlib.bmp\n"
     "  1039 picture bitmap trvcatlib.bmp\n  1040 picture bitmap trvcatlib.bmp\n"
     "  1115 button \"&Add/modify block\"\n  6 button \"&Inser\" (disabled)\n"
     "  1118 button \"&Multiple\" (disabled)\n  2 button \"&Close\"\n  580 picture bitmap trvcatsel.bmp\n",
     "> cancel\n", "> cancel\n[dialog 214 ended: Cancel]\n"},
    {"TRLVOPTIONS", kOptionsSheetOpened, "> cancel\n", "> cancel\n[property sheet ended: Cancel]\n"},
    {"TRLVFLOOROPTIONS", kOptionsSheetOpened, "> cancel\n", "> cancel\n[property sheet ended: Cancel]\n"},
    {"TRLVHELP", "\nHelp: <installed support>/tralvo.chm/index.html\n", "", ""},
    {"TRLVOBJECTCL", "Select an object on layer you want change the name:"},
    {"TRLVOVERLSTATE", "Select entities that represent the current state:\nSelect objects: "},
    {"TRLVOSTATEV", "Model you want visualize or Enter for both [Wrecking/Rebuild]:"},
    {"TRLVOSTATEOP",
     "[dialog 317 \"Overlapping states\"]\n  -1 group \"Hatch\"\n  1373 check [ ] \"Create hatch entities\"\n"
     "  6 button \"Pattern ...\" (disabled)\n  102 edit \"ANSI31\" (disabled)\n  1374 picture bitmap IDB_ANSI31\n"
     "  -1 text \"&Scale:\"\n  1026 edit \"5\" (disabled)\n  -1 text \"&Max thickness for walls:\"\n"
     "  1363 edit \"60\"\n  1364 check [ ] \"Keep 2D openings settings\"\n  1365 check [ ] \"Don't create openings detail\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 317 ended: Cancel]\n"},
    {"TRLVMESH2D",
     "[dialog 270 \"Mesh drawing\"]\n  -1 text \"Columns number:\"\n  1262 edit \"8\"\n"
     "  -1 text \"Horizontal distance:\"\n  1261 edit \"200\"\n  -1 text \"Rows number:\"\n"
     "  1260 edit \"8\"\n  -1 text \"Vertical distance:\"\n  1259 edit \"200\"\n"
     "  -1 text \"Floor Elevation:\"\n  1263 edit \"0\"\n  1296 button \"Mesh c&olor...\"\n"
     "  1295 picture bitmap none\n  -1 group \"Mesh tags settings\"\n  -1 text \"Text style:\"\n"
     "  1264 edit \"Standard\"\n  -1 text \"Text height:\"\n  1265 edit \"5\"\n"
     "  -1 text \"Horizontal prefix:\"\n  1266 edit \"\"\n  -1 text \"Vertical prefix:\"\n"
     "  1267 edit \"\"\n  -1 group \"Start values\"\n  -1 text \"Horizontal:\"\n"
     "  1269 edit \"A\"\n  -1 text \"Verical:\"\n  1268 edit \"1\"\n"
     "  -1 group \"Horizontal labels Position\"\n  -1 picture bitmap 286\n  1312 check [x] \"Bottom\"\n"
     "  1313 check [ ] \"Top\"\n  -1 group \"Vertical labels Position\"\n  -1 picture bitmap 330\n"
     "  1310 check [x] \"Left\"\n  1311 check [ ] \"Right\"\n  1 button \"OK\" (default)\n"
     "  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 270 ended: Cancel]\n"},
    {"TRLVVFLOOR", "Select the external perimeter of the floor or of the room:"},
    {"TRLVEXTRACTR", "Filename to extract <Drawing1>: "},
    {"TRLVSPACEUNIT",
     "[dialog 139 \"Room label with room table\"]\n  1060 text \"Height\"\n  1061 text \"Use\"\n"
     "  1062 text \"Number\"\n  1064 text \"Table name\"\n  153 edit \"1\"\n  154 edit \"1\"\n"
     "  155 edit \"\"\n  1063 combo \"\" (8 rows)\n      0 \"Bathroom\"\n      1 \"Bedroom\"\n"
     "      2 \"Corridor\"\n      3 \"Kitchen\"\n      4 \"Living room\"\n      5 \"Storeroom\"\n"
     "      6 \"Study\"\n      7 \"Utility room\"\n  1151 check [ ] \"Non-living space area\"\n"
     "  1206 check [ ] \"Draw leader\"\n  1371 button \"Fixed surfaces details\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 139 ended: Cancel]\n"},
    {"TRLVSUNITR", "Select a room label or [Whole current floor/all Floors]:"},
    {"TRLVEDITTAB", "Select the rooms tab to modify:"},
    {"TRLVTOTAB", "Select the room tab you want calculate the total:"},
    {"TRLVMODTAG", "Select a room label or Enter to exit:"},
    {"TRLVINFOUNIT", "Pick internal point of a room:"},
    {"TRLVCNAMETAB", "Select the room tab to which you want change the name:"},
    {"TRLVSHOWTAGFIX", "Enter to highlight room labels with fixed areas or [Highlight/Normal]:"},
    {"TRLVREINDEXROOM", "Specify the initial room number for progressive renumbering:"},
    {"TRLVPOLYDEDUCT",
     "Select a closed polyline to which you want add deductibility[Remove deductibility]/Enter "
     "to finish:"},
    {"TRLVSCALEF",
     "[dialog 136 \"Plot scale factors\"]\n  -1 text \"Scale factors\"\n  1047 list (2 rows)\n"
     "    * 0 \"50\"\n      1 \"100\"\n  1046 edit \"\"\n  5 button \"Add\"\n"
     "  1052 button \"Remove\"\n  -1 text \"Approximation of &curved elements\"\n"
     "  1060 edit \"15\"\n"
     "  1038 check [ ] \"Text height for openings dimensions and internal measurements:\"\n"
     "  1061 edit \"3\"\n  1048 check [ ] \"Centerline length for &doors:\"\n"
     "  1062 edit \"15\"\n  1051 check [ ] \"Centerline length for &windows::\"\n"
     "  1063 edit \"20\"\n  1039 check [ ] \"&Text height for room tags and abacus:\"\n"
     "  1064 edit \"3.5\"\n  1040 check [ ] \"Scale factor for &simbols:\"\n"
     "  1065 edit \"40\"\n  1041 check [ ] \"Hatch scale for &walls:\"\n  1066 edit \"2\"\n"
     "  1042 check [ ] \"Hatch scale for &slab:\"\n  1067 edit \"5\"\n"
     "  1043 check [ ] \"Hatch scale for &roofs:\"\n  1068 edit \"2\"\n"
     "  1053 check [ ] \"Scale factor for &dimensions:\"\n  1069 edit \"50\"\n"
     "  1044 check [ ] \"&Walls\"\n  1045 check [ ] \"&Objects\"\n  3 button \"&Select all\"\n"
     "  1 button \"OK\" (default)\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 136 ended: Cancel]\n"},
    {"TRLVOPENSET",
     "[dialog 220 \"Settings opening details\"]\n"
     "  -1 group \"Select options for opening details in 2D\"\n"
     "  1138 check [x] \"Create &dimension text\"\n  1141 check [ ] \"Add &sill elevation\"\n"
     "  1142 check [x] \"Create &dimension midline\"\n"
     "  1140 check [x] \"Create &code tag for openings\"\n"
     "  1139 check [x] \"Create opening &encumbrance\"\n"
     "  1 button \"&Save only as preference\" (default)\n"
     "  3 button \"&Select objects to which apply\"\n"
     "  4 button \"&Both, apply to objects and save as preference\"\n  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 220 ended: Cancel]\n"},
    {"TRLVSHADEOPTIONS",
     "[dialog 288 \"Shade options\"]\n"
     "  1352 text \"\"\n  -1 group \"Filling settings\"\n"
     "  1319 check [x] \"&Use different colors\"\n  1320 check [x] \"&Create fillings\"\n"
     "  1329 check [ ] \"&Gradient shade\"\n  1321 button \"&Pattern ...\"\n  105 edit \"SOLID\"\n"
     "  1374 picture bitmap IDB_SOLID\n  -1 text \"&Rotation:\"\n  1327 edit \"0\"\n"
     "  -1 text \"&Scale factor:\"\n  1328 edit \"1\"\n  -1 group \"Light direction\"\n"
     "  -1 picture bitmap 289\n  1325 edit \"45\"\n  1326 edit \"45\"\n"
     "  -1 group \"Exclude the following layers\"\n  1318 list (4 rows)\n"
     "      0 \"3dwindows_s*\"\n      1 \"3drailing_*\"\n      2 \"3dbalconies_*\"\n      3 \"3d*_ha*\"\n"
     "  1323 edit \"\"\n  1324 button \"A&dd\"\n  1 button \"OK\" (default)\n  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 288 ended: Cancel]\n"},
    // The attach material dialog lists the shipped table under the root, its first layer selected.
    {"TRLVPOVMAT",
     "[dialog 318 \"Attach material for rendering (POV-Ray)\"]\n"
     "  1021 tree\n"
     "      \"All layers\"\n"
     "        \"Walls\"\n"
     "          \"Openings\"\n"
     "        \"Coverings\"\n"
     "        \"Stairs\"\n"
     "        \"Ground\"\n"
     "  1385 listview (36 rows) | Layer | Material | Scale |\n"
     "      0 | **Walls |  | 0.00 | paints: fill (0,20)-(226,36) #FFFFFF; text (2,20)-(80,36) \"**Walls\" #000000\n"
     "    * 1 | 3DWALLS | Facing brick | 1.00 | paints: fill (0,36)-(226,52) #0078D7; text (2,36)-(80,52) \"3DWALLS\" #FFFFFF; text (82,36)-(190,52) \"Facing brick\" #FFFFFF; text (192,36)-(226,52) \"1.00\" #FFFFFF\n"
     "      2 | 3DWALLS_INT | Plaster | 1.00 | paints: fill (0,52)-(226,68) #FFFFFF; text (2,52)-(80,68) \"3DWALLS_INT\" #000000; text (82,52)-(190,68) \"Plaster\" #000000; text (192,52)-(226,68) \"1.00\" #000000\n"
     "      3 | ***Openings |  | 0.00 | paints: fill (0,68)-(226,84) #FFFFFF; text (2,68)-(80,84) \"***Openings\" #000000\n"
     "      4 | 3DWINDOWS | White paint | 1.00 | paints: fill (0,84)-(226,100) #FFFFFF; text (2,84)-(80,100) \"3DWINDOWS\" #000000; text (82,84)-(190,100) \"White paint\" #000000; text (192,84)-(226,100) \"1.00\" #000000\n"
     "      5 | 3DWINDOWS_G | Window glass | 1.00 | paints: fill (0,100)-(226,116) #FFFFFF; text (2,100)-(80,116) \"3DWINDOWS_G\" #000000; text (82,100)-(190,116) \"Window glass\" #000000; text (192,100)-(226,116) \"1.00\" #000000\n"
     "      6 | 3DDOORS | Oak boards | 1.00 | paints: fill (0,116)-(226,132) #FFFFFF; text (2,116)-(80,132) \"3DDOORS\" #000000; text (82,116)-(190,132) \"Oak boards\" #000000; text (192,116)-(226,132) \"1.00\" #000000\n"
     "      7 | 3DDOORS_G | Window glass | 1.00 | paints: fill (0,132)-(226,148) #FFFFFF; text (2,132)-(80,148) \"3DDOORS_G\" #000000; text (82,132)-(190,148) \"Window glass\" #000000; text (192,132)-(226,148) \"1.00\" #000000\n"
     "      8 | 3DOPENINGS | White paint | 1.00 | paints: fill (0,148)-(226,164) #FFFFFF; text (2,148)-(80,164) \"3DOPENINGS\" #000000; text (82,148)-(190,164) \"White paint\" #000000; text (192,148)-(226,164) \"1.00\" #000000\n"
     "      9 | 3DOPENINGS_G | Window glass | 1.00 | paints: fill (0,164)-(226,180) #FFFFFF; text (2,164)-(80,180) \"3DOPENINGS_G\" #000000; text (82,164)-(190,180) \"Window glass\" #000000; text (192,164)-(226,180) \"1.00\" #000000\n"
     "      10 | 3DOPENINGS_W | Plaster | 1.00 | paints: fill (0,180)-(226,196) #FFFFFF; text (2,180)-(80,196) \"3DOPENINGS_W\" #000000; text (82,180)-(190,196) \"Plaster\" #000000; text (192,180)-(226,196) \"1.00\" #000000\n"
     "      11 | **Coverings |  | 0.00 | paints: fill (0,196)-(226,212) #FFFFFF; text (2,196)-(80,212) \"**Coverings\" #000000\n"
     "      12 | FLOORSLAB | Concrete | 1.00 | paints: fill (0,212)-(226,228) #FFFFFF; text (2,212)-(80,228) \"FLOORSLAB\" #000000; text (82,212)-(190,228) \"Concrete\" #000000; text (192,212)-(226,228) \"1.00\" #000000\n"
     "      13 | 3DFLOORSLAB | Concrete | 1.00 | paints: fill (0,228)-(226,244) #FFFFFF; text (2,228)-(80,244) \"3DFLOORSLAB\" #000000; text (82,228)-(190,244) \"Concrete\" #000000; text (192,228)-(226,244) \"1.00\" #000000\n"
     "      14 | 3DFLOORSLAB_S | Plaster | 1.00 | paints: fill (0,244)-(226,260) #FFFFFF; text (2,244)-(80,260) \"3DFLOORSLAB_S\" #000000; text (82,244)-(190,260) \"Plaster\" #000000; text (192,244)-(226,260) \"1.00\" #000000\n"
     "      15 | 3DFLOORSLAB_T | Parquet | 1.00 | paints: fill (0,260)-(226,276) #FFFFFF; text (2,260)-(80,276) \"3DFLOORSLAB_T\" #000000; text (82,260)-(190,276) \"Parquet\" #000000; text (192,260)-(226,276) \"1.00\" #000000\n"
     "      16 | 3DFLOORSLAB_B | Plaster | 1.00 | paints: fill (0,276)-(226,292) #FFFFFF; text (2,276)-(80,292) \"3DFLOORSLAB_B\" #000000; text (82,276)-(190,292) \"Plaster\" #000000; text (192,276)-(226,292) \"1.00\" #000000\n"
     "      17 | ROOFSLAB | Clay roof tiles | 1.00 | paints: fill (0,292)-(226,308) #FFFFFF; text (2,292)-(80,308) \"ROOFSLAB\" #000000; text (82,292)-(190,308) \"Clay roof tiles\" #000000; text (192,292)-(226,308) \"1.00\" #000000\n"
     "      18 | 3DROOFSLAB | Clay roof tiles | 1.00 | paints: fill (0,308)-(226,324) #FFFFFF; text (2,308)-(80,324) \"3DROOFSLAB\" #000000; text (82,308)-(190,324) \"Clay roof tiles\" #000000; text (192,308)-(226,324) \"1.00\" #000000\n"
     "      19 | 3DROOFSLAB_S | Plaster | 1.00 | paints: fill (0,324)-(226,340) #FFFFFF; text (2,324)-(80,340) \"3DROOFSLAB_S\" #000000; text (82,324)-(190,340) \"Plaster\" #000000; text (192,324)-(226,340) \"1.00\" #000000\n"
     "      20 | 3DROOFSLAB_T | Clay roof tiles | 1.00 | paints: fill (0,340)-(226,356) #FFFFFF; text (2,340)-(80,356) \"3DROOFSLAB_T\" #000000; text (82,340)-(190,356) \"Clay roof tiles\" #000000; text (192,340)-(226,356) \"1.00\" #000000\n"
     "      21 | 3DROOFSLAB_B | Plaster | 1.00 | paints: fill (0,356)-(226,372) #FFFFFF; text (2,356)-(80,372) \"3DROOFSLAB_B\" #000000; text (82,356)-(190,372) \"Plaster\" #000000; text (192,356)-(226,372) \"1.00\" #000000\n"
     "      22 | 3DROOF | Clay roof tiles | 1.00 | paints: fill (0,372)-(226,388) #FFFFFF; text (2,372)-(80,388) \"3DROOF\" #000000; text (82,372)-(190,388) \"Clay roof tiles\" #000000; text (192,372)-(226,388) \"1.00\" #000000\n"
     "      23 | 3DEAVES | Plaster | 1.00 | paints: fill (0,388)-(226,404) #FFFFFF; text (2,388)-(80,404) \"3DEAVES\" #000000; text (82,388)-(190,404) \"Plaster\" #000000; text (192,388)-(226,404) \"1.00\" #000000\n"
     "      24 | 3DGIRDER | Concrete | 1.00 | paints: fill (0,404)-(226,420) #FFFFFF; text (2,404)-(80,420) \"3DGIRDER\" #000000; text (82,404)-(190,420) \"Concrete\" #000000; text (192,404)-(226,420) \"1.00\" #000000\n"
     "      25 | 3DVAULT | Plaster | 1.00 | paints: fill (0,420)-(226,436) #FFFFFF; text (2,420)-(80,436) \"3DVAULT\" #000000; text (82,420)-(190,436) \"Plaster\" #000000; text (192,420)-(226,436) \"1.00\" #000000\n"
     "      26 | **Stairs |  | 0.00 | paints: fill (0,436)-(226,452) #FFFFFF; text (2,436)-(80,452) \"**Stairs\" #000000\n"
     "      27 | 3DSTAIRS | Grey stone | 1.00 | paints: fill (0,452)-(226,468) #FFFFFF; text (2,452)-(80,468) \"3DSTAIRS\" #000000; text (82,452)-(190,468) \"Grey stone\" #000000; text (192,452)-(226,468) \"1.00\" #000000\n"
     "      28 | 3DSTAIRS_TR | White marble | 1.00 | paints: fill (0,468)-(226,484) #FFFFFF; text (2,468)-(80,484) \"3DSTAIRS_TR\" #000000; text (82,468)-(190,484) \"White marble\" #000000; text (192,468)-(226,484) \"1.00\" #000000\n"
     "      29 | 3DSTAIRS_RI | White marble | 1.00 | paints: fill (0,484)-(226,500) #FFFFFF; text (2,484)-(80,500) \"3DSTAIRS_RI\" #000000; text (82,484)-(190,500) \"White marble\" #000000; text (192,484)-(226,500) \"1.00\" #000000\n"
     "      30 | 3DRAILING | Painted steel | 1.00 | paints: fill (0,500)-(226,516) #FFFFFF; text (2,500)-(80,516) \"3DRAILING\" #000000; text (82,500)-(190,516) \"Painted steel\" #000000; text (192,500)-(226,516) \"1.00\" #000000\n"
     "      31 | 3DSTAIRS_HR | Chrome | 1.00 | paints: fill (0,516)-(226,532) #FFFFFF; text (2,516)-(80,532) \"3DSTAIRS_HR\" #000000; text (82,516)-(190,532) \"Chrome\" #000000; text (192,516)-(226,532) \"1.00\" #000000\n"
     "      32 | 3DRAILINGS_PR | Painted steel | 1.00 | paints: fill (0,532)-(226,548) #FFFFFF; text (2,532)-(80,548) \"3DRAILINGS_PR\" #000000; text (82,532)-(190,548) \"Painted steel\" #000000; text (192,532)-(226,548) \"1.00\" #000000\n"
     "      33 | **Ground |  | 0.00 | paints: fill (0,548)-(226,564) #FFFFFF; text (2,548)-(80,564) \"**Ground\" #000000\n"
     "      34 | povRayPlane | Lawn | 1.00 | paints: fill (0,564)-(226,580) #FFFFFF; text (2,564)-(80,580) \"povRayPlane\" #000000; text (82,564)-(190,580) \"Lawn\" #000000; text (192,564)-(226,580) \"1.00\" #000000\n"
     "      35 | 3DDTMODEL | Lawn | 1.00 | paints: fill (0,580)-(226,596) #FFFFFF; text (2,580)-(80,596) \"3DDTMODEL\" #000000; text (82,580)-(190,596) \"Lawn\" #000000; text (192,580)-(226,596) \"1.00\" #000000\n"
     "  1403 tree\n"
     "      \"All materials\"\n"
     "        \"Walls\"\n"
     "          \"Masonry\"\n"
     "          \"Paint\"\n"
     "        \"Roofs\"\n"
     "        \"Floors\"\n"
     "        \"Wood\"\n"
     "        \"Metals and glass\"\n"
     "        \"Ground\"\n"
     "  1002 list (34 rows)\n"
     "      0 \"**Walls\"\n"
     "      1 \"***Masonry\"\n"
     "      2 \"Facing brick\"\n"
     "      3 \"Stone blocks\"\n"
     "      4 \"Plaster\"\n"
     "      5 \"Concrete\"\n"
     "      6 \"Grey stone\"\n"
     "      7 \"Granite\"\n"
     "      8 \"***Paint\"\n"
     "      9 \"White paint\"\n"
     "      10 \"Terracotta\"\n"
     "      11 \"**Roofs\"\n"
     "      12 \"Clay roof tiles\"\n"
     "      13 \"Rusted iron sheet\"\n"
     "      14 \"**Floors\"\n"
     "      15 \"Parquet\"\n"
     "      16 \"White marble\"\n"
     "      17 \"Red marble\"\n"
     "      18 \"Pink granite\"\n"
     "      19 \"Cork\"\n"
     "      20 \"**Wood\"\n"
     "      21 \"Oak boards\"\n"
     "      22 \"Light wood\"\n"
     "      23 \"Pine\"\n"
     "      24 \"Cherry\"\n"
     "      25 \"**Metals and glass\"\n"
     "      26 \"Painted steel\"\n"
     "      27 \"Chrome\"\n"
     "      28 \"Brushed aluminium\"\n"
     "      29 \"Window glass\"\n"
     "      30 \"Clear glass\"\n"
     "      31 \"**Ground\"\n"
     "      32 \"Lawn\"\n"
     "      33 \"Gravel\"\n"
     "  1358 picture bitmap IDB_VdkBrick\n"
     "  -1 text \"Texture scale:\"\n"
     "  1386 edit \"\"\n"
     "  5 button \"A&ttach material\"\n"
     "  -1 text \"New layer name:\"\n"
     "  1404 edit \"\"\n"
     "  1405 button \"Add\" (disabled)\n"
     "  1406 button \"Remove layer\" (disabled)\n"
     "  -1 group \"Default assignment in configuration file\"\n"
     "  1460 button \"Export\"\n"
     "  1461 button \"Import\"\n"
     "  1 button \"OK\" (default)\n"
     "  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 318 ended: Cancel]\n"},
    {"TRLVSUNITV",
     "[dialog 139 \"Room label with room table\"]\n  1061 text \"Use\"\n  1062 text \"Number\"\n"
     "  1064 text \"Table name\"\n  153 edit \"1\"\n  154 edit \"\"\n  1063 combo \"\" (8 rows)\n"
     "      0 \"Bathroom\"\n      1 \"Bedroom\"\n      2 \"Corridor\"\n      3 \"Kitchen\"\n"
     "      4 \"Living room\"\n      5 \"Storeroom\"\n      6 \"Study\"\n      7 \"Utility room\"\n"
     "  1151 check [ ] \"Non-living space area\"\n  1206 check [ ] \"Draw leader\"\n"
     "  1371 button \"Fixed surfaces details\"\n  1 button \"OK\" (default)\n"
     "  2 button \"&Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 139 ended: Cancel]\n"},
    // The materials definition opens on the shipped texture list with the values of a new material.
    {"TRLVDEFMATPOV",
     "[dialog 343 \"Materials definition\"]\n  1021 tree\n      \"All materials\"\n        \"Walls\"\n"
     "          \"Masonry\"\n          \"Paint\"\n        \"Roofs\"\n        \"Floors\"\n        \"Wood\"\n"
     "        \"Metals and glass\"\n        \"Ground\"\n  -1 text \"List of materials:\"\n"
     "  1407 list (34 rows)\n      0 \"**Walls\"\n      1 \"***Masonry\"\n      2 \"Facing brick\"\n"
     "      3 \"Stone blocks\"\n      4 \"Plaster\"\n      5 \"Concrete\"\n      6 \"Grey stone\"\n"
     "      7 \"Granite\"\n      8 \"***Paint\"\n      9 \"White paint\"\n      10 \"Terracotta\"\n"
     "      11 \"**Roofs\"\n      12 \"Clay roof tiles\"\n      13 \"Rusted iron sheet\"\n"
     "      14 \"**Floors\"\n      15 \"Parquet\"\n      16 \"White marble\"\n      17 \"Red marble\"\n"
     "      18 \"Pink granite\"\n      19 \"Cork\"\n      20 \"**Wood\"\n      21 \"Oak boards\"\n"
     "      22 \"Light wood\"\n      23 \"Pine\"\n      24 \"Cherry\"\n      25 \"**Metals and glass\"\n"
     "      26 \"Painted steel\"\n      27 \"Chrome\"\n      28 \"Brushed aluminium\"\n"
     "      29 \"Window glass\"\n      30 \"Clear glass\"\n      31 \"**Ground\"\n      32 \"Lawn\"\n"
     "      33 \"Gravel\"\n  1424 picture bitmap none\n  1448 button \"Preview\" (disabled)\n"
     "  1408 radio (o) \"Color\"\n  1409 radio ( ) \"Texture\"\n  1411 button \"Select color...\"\n"
     "  1425 picture bitmap none\n  -1 text \"RGB:\"\n  1414 text \"120,120,120\"\n"
     "  1412 button \"Select image...\" (disabled)\n  1001 edit \"\" (read-only)\n  -1 text \"Scale:\"\n"
     "  1413 edit \"1\" (disabled)\n  -1 text \"Name:\"\n  1416 edit \"\"\n  -1 group \"Finish\"\n"
     "  -1 text \"Ambient light\"\n  1417 slider 2 in 0..20\n  1427 text \"0.10\"\n"
     "  -1 text \"Diffuse reflection\"\n  1419 slider 12 in 0..20\n  1428 text \"0.60\"\n"
     "  -1 text \"Specular highlight\"\n  1418 slider 0 in 0..20\n  1426 text \"0.00\"\n"
     "  -1 text \"Roughness\"\n  1420 slider 5 in 0..20\n  1429 text \"0.0500\"\n"
     "  -1 text \"Specular reflection\"\n  1421 slider 0 in 0..20\n  1430 text \"0.00\"\n"
     "  1422 button \"Save\" (disabled)\n  1041 button \"Remove\" (disabled)\n  1431 button \"Add\"\n"
     "  1 button \"OK\" (default)\n  2 button \"Cancel\"\n",
     "> cancel\n", "> cancel\n[dialog 343 ended: Cancel]\n"},
};

// Decides for both sides of the test whether a command has a scripted exchange. The loop that
// builds the script and expectedRun call it with the same global name, so a cancel line is fed
// exactly when its output is expected. The pointer it returns refers into the constant table and
// stays valid for the whole run; the caller does not own it.
const AskingCommand* askingCommand(const std::string& global) {
  // A plain linear search is enough for a table of this size, and the reference avoids copying the
  // rows. It also makes the address taken in the loop that of the table's own element and not of a
  // loop variable that would be gone after the return.
  for (const AskingCommand& command : kAskingCommands) {
    // The left side is a std::string, so this compares characters and not pointers. The match has
    // to be exact: the underscore form and the local name are not found, which is why callers pass
    // the row's global name and never the name as typed. The first match wins, so a second row for
    // the same command would have no effect.
    if (global == command.global) return &command;
  }
  // Null is an ordinary answer and means that the command has no scripted exchange. Both callers
  // test for it: one then adds no input after the name, the other goes on to the cases of the menu
  // command and of the commands that are not available yet.
  return nullptr;
}

// What the transcript shows for one typed name of the command global.
std::string expectedRun(const std::string& typed, const std::string& global, bool& menuLoaded,
                        const char* menuGroup) {
  // The shell echoes the name as it was typed, so this line alone tells the three runs of a
  // command apart, for example `Command: _TRLVDISTANCE` from `Command: TRLVDISTANCE`. Everything
  // chosen below depends on the global name, which states that all three spellings must start the
  // same command with the same output.
  std::string shown = "Command: " + typed + "\n";
  // This case is tested before the table lookup because its script lines are added separately in
  // the test. The answer `SFATSCALA` appears right after the first prompt, and the empty answer
  // leaves only the line end after the second. The value 50 must show in all three runs of the
  // command, so it also checks that an empty answer has left the variable alone. The command must
  // have no row in kAskingCommands, or the script would get a cancel line that this text does not
  // account for.
  if (global == "TRLVSETVAR")
    return shown + "Variable name:SFATSCALA\nNew value for variable SFATSCALA <50>:\n";
  // The two texts are joined with nothing between them, so the row decides where lines break. For
  // TRLVMOVEZ typed under its global name the result is `Command: TRLVMOVEZ`, a line end, and then
  // `Amount of the displacement:*Cancel*` on one line. For TRLVDTMPLANE both texts are empty and
  // only the echoed command line remains.
  if (const AskingCommand* asking = askingCommand(global))
    return shown + asking->firstPrompt + asking->cancelled;
  // Any command left over at this point, apart from the menu command, is expected to be registered
  // but to do no more than say so. The message names the command by its global name whatever was
  // typed: `_NAME` is echoed with its underscore, and the next line still reads `NAME is not
  // available yet.` Once such a command gets a real prompt it needs a row in kAskingCommands.
  if (global != "TRALVOMENU") return shown + global + " is not available yet.\n";
  // The menu is loaded once per session. The command runs three times in a row, under its three
  // names, and the second and third runs find the menu present and print nothing beyond the echoed
  // name.
  if (menuLoaded) return shown;
  // The flag is the caller's variable, passed by reference, so the change is seen by the next
  // call. That makes the function depend on call order: it has to be called once for each typed
  // name, in the order of the script, or the loading message would be expected at the wrong place.
  menuLoaded = true;
  // Only the first run in a session reaches this. For a full edition the text is `Customization
  // file loaded successfully. Customization Group: Tralvo` followed by the line `Menu loaded`; a
  // light edition differs in the group name alone.
  return shown + "Customization file loaded successfully. Customization Group: " + menuGroup +
         "\nMenu loaded\n";
}

// Builds one long script and the transcript it must produce in the same pass over the command
// table, runs the script in a shell with one module loaded, and compares the two texts whole.
// Comparing everything at once also catches stray output and lost input, since anything extra or
// missing shifts the lines after it. It means as well that all commands of a module share one
// session and one drawing, so what an earlier command leaves behind is visible to the later ones.
TEST(ModuleCommands, EveryNameOfTheTableStartsItsCommand) {
  // Each module gets its own script, expected text, configuration folder and shell run, because
  // all of these are created inside the loop. Nothing that one module leaves behind, in its
  // session or in its settings, can therefore reach the next one.
  for (const ModuleCase& module : kModules) {
    // The assertions below are the same lines of code for each module. The trace adds the module's
    // name to a failure message, which would otherwise not say which of them produced the
    // differing transcript.
    SCOPED_TRACE(module.name);
    // Everything the shell will read, collected before it is started. Each step ends in a newline,
    // since a line end is what submits an answer; an empty line is an answer too, and the setting
    // of a variable further down relies on that.
    std::string script;
    // The transcript that belongs to the script. It grows by one block each time the script grows
    // by one typed name and its answers, and that pairing is what keeps the two in step. Markers
    // for paths stay in it until after the run.
    std::string expected;
    // Starts as false for every module because each one runs in a new shell, where the menu has
    // not been loaded. It has to live outside the two inner loops: the knowledge that the menu is
    // present must carry over from the first typed name of the menu command to the next two.
    bool menuLoaded = false;
    // The one thing in the expected texts that is chosen by edition. It is used for the menu
    // command alone; the prompts and dialogs in kAskingCommands are the same for full and light
    // modules, and the light ones simply never look up the rows of commands they do not have.
    const char* group = module.light ? "TralvoLT" : "Tralvo";
    // The table is the source of truth for what a module offers: a command that is listed but not
    // registered would answer with an unknown command message and break the comparison. Its order
    // is also the order of execution in the shared session, so moving a row can change what later
    // commands find in the drawing.
    for (const CommandEntry& row : commandTable(module.light)) {
      // The braces build a list of three temporary strings that lives until the loop ends, so the
      // reference stays valid. The leading underscore is the CAD convention for asking for the
      // global name whatever the language of the installation. Running each command three times
      // also checks that a cancelled run leaves nothing changed: a dialog must open the second and
      // third time with the values it showed at first.
      for (const std::string& typed : {row.globalName, "_" + row.globalName, row.localName}) {
        // The name is sent as typed, while everything chosen for it below goes by the row's global
        // name. For TRLVLAYEROFF the first two spellings add the lines `TRLVLAYEROFF`, `*cancel*`,
        // `_TRLVLAYEROFF`, `*cancel*`, and the local name with its own cancel line follows.
        script += typed + "\n";
        // TRLVSETVAR is given a variable and Enter, which keeps its value.
        if (row.globalName == "TRLVSETVAR") script += "SFATSCALA\n\n";
        // The variable exists only inside the condition, and a command without a row adds nothing
        // here. The cancel text has to follow the name directly. If it were missing, the command
        // would take the next command's name as its answer, and if it were one line too long, the
        // surplus would be read as a command of its own.
        if (const AskingCommand* asking = askingCommand(row.globalName)) script += asking->cancel;
        // This call stands in the innermost loop, next to the lines that extend the script,
        // because it both returns text and may set menuLoaded. One call for each typed name, in
        // script order, is what makes the menu message appear in the first of the three runs and
        // in no other.
        expected += expectedRun(typed, row.globalName, menuLoaded, group);
      }
    }
    // The folder is created inside the module loop, so each run starts from a configuration that
    // no earlier run has changed. It also serves as the known root for the paths that appear in
    // the output: the user support folder, the documents folder and the script file are all placed
    // under it.
    trlvhost::test::TempFolder config;
    // The documents folder, which the render options show, is the test's.
    std::filesystem::create_directories(config.file("xdg"));
    // On a Linux desktop the documents folder is looked up in `user-dirs.dirs` under the
    // configuration directory of the XDG convention. Writing that file here points the lookup at a
    // path the test knows, in place of the home directory of whoever runs it. The value must be
    // absolute or start with `$HOME`, and config.path() supplies the root. The folder `xdg` that
    // holds the file is created by the step before.
    config.write("xdg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + config.path() + "/Documents\"\n");
    // The script file is written while the arguments are being put together, and its returned path
    // is passed on as the value of `--script`. The environment entry names the folder that holds
    // `user-dirs.dirs`; without it the shell would resolve the documents folder from the user's
    // own settings, and the path shown by the render options would not match. The configuration
    // folder is passed separately with `--config`, since it is the module's and not the desktop's.
    const auto run = trlvhost::test::runShell(
        {{"--module", module.name, "--config", config.path(), "--script", config.write("commands.scr", script)},
         "",
         {"XDG_CONFIG_HOME=" + config.file("xdg")}});
    // A success status states that no step of the script counted as failed; an unknown command,
    // for one, would turn it into a failure status. Cancelled commands do not count as failures.
    // The check does not stop the test, so the transcript is still compared afterwards, and the
    // shell's error output is attached to help explain a bad status.
    EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
    // The paths are put into the expected text and not cut out of the real output, so the
    // comparison still proves that the shell shows the right folder. With a configuration folder
    // `/tmp/c`, the prompt `Object definition file [<user support>/]: ` becomes `Object definition
    // file [/tmp/c/support/]: `. The replacement covers the whole text because the marker occurs
    // in several commands, each run three times.
    std::string places = trlvhost::test::replaceAll(expected, "<user support>", config.path() + "/support");
    // Must name the same folder as the `XDG_DOCUMENTS_DIR` entry written above. With a
    // configuration folder `/tmp/c`, the render options dialog is then expected to show
    // `/tmp/c/Documents/POV-Ray/v3.6/include/`, which proves that the setting was read and
    // followed.
    places = trlvhost::test::replaceAll(places, "<documents>", config.path() + "/Documents");
    // The floor's state on the options sheet follows the layers the commands before it made.
    std::string shown = trlvhost::test::replaceAll(afterNotice(run.out), "| 0 | 1 | ON | 0 |", "| 0 | 1 | OFF | 0 |");
    // The check box on the floors page shows the same state as the row of the list, so it has to
    // be brought to the same form. Both replacements act on the real output and turn the visible
    // state into the hidden one, which is how kOptionsSheetOpened writes it; output that already
    // shows the hidden state passes through unchanged. The search text includes the control number
    // and the label, so no other check box of any dialog is touched.
    shown = trlvhost::test::replaceAll(shown, "1000 check [x] \"Floor is visible\"", "1000 check [ ] \"Floor is visible\"");
    // The last marker, used by the help command, stands for the installed support folder, whose
    // path comes from the TRLV_SUPPORT_DIR macro and not from the test's own folder. Both sides
    // are long texts of many lines, for which the framework prints a line by line difference, so a
    // failure points at the first command whose output changed.
    EXPECT_EQ(shown, trlvhost::test::replaceAll(places, "<installed support>", TRLV_SUPPORT_DIR));
  }
}

// The counterpart of the test above: it shows that a command missing from the light table is
// really unknown to the shell and does not merely lack a row. It works through the shell from
// outside, as a user would type the names, while the tests further down ask the command stack
// directly.
TEST(ModuleCommands, TheLightEditionDoesNotKnowTheFullEditionsCommands) {
  // The light modules are listed by name here and are not picked out of kModules by their flag, so
  // a further light edition would have to be added to this list by hand. Each name starts its own
  // shell.
  for (const char* module : {"trlvlt2013", "trlvlt2010"}) {
    SCOPED_TRACE(module);
    // Two steps are enough: one with the global name and one with the local name of the same
    // command. Neither is followed by an answer, because an unknown command asks nothing and the
    // next line is read at a new `Command:` prompt. The script text is handed over directly, so no
    // script file or configuration folder is needed.
    const auto run = trlvhost::test::runShellScript("TRLVDTMPNT\nDTMPNT\n", {"--module", module});
    // Each failing step is reported where it happens, with the name as it was typed, and the
    // script goes on to the next line. After the last step the shell adds a summary that counts
    // the failed steps and repeats the message of the first one only, without the hint about the
    // help key. The blank line before the summary is part of the output and has to stay in the
    // expected text.
    EXPECT_EQ(afterNotice(run.out),
              "Command: TRLVDTMPNT\nUnknown command \"TRLVDTMPNT\".  Press F1 for help.\n"
              "Command: DTMPNT\nUnknown command \"DTMPNT\".  Press F1 for help.\n"
              "\n2 steps of the input script failed; the first: Unknown command \"TRLVDTMPNT\".\n");
    // The script ran to its end, yet the status must report a failure, so that a caller who looks
    // at nothing but the status notices the unknown commands. This is the opposite of the status
    // that the run of the full command table must return.
    EXPECT_EQ(run.exitStatus, trlvhost::kExitFailure);
  }
}

// Loads modules into the test's own process, so the tests can look at the registered command
// objects themselves and not just at printed text. It adds no state to the base fixture, only a
// check shared by its tests, and relies on the base to close the drawings and unload whatever is
// still loaded when a test ends. The check is static because it works on the host's global command
// stack and needs nothing from the fixture object.
class LoadedModuleTest : public LoadedModuleFixture {
 protected:
  // Every row is registered in the group TRLV7 with its names and flags; with present false,
  // none of its names is known.
  static void expectRegistered(const std::vector<CommandEntry>& rows, bool present) {
    // The host's one registry of commands, fetched again on each call. The modules add their
    // commands to it when they are loaded and take them out when they are unloaded, so the result
    // of a call depends on the load or unload that ran just before it.
    AcEdCommandStack* stack = acedRegCmds;
    // A fatal check, since every lookup below goes through this pointer. A fatal failure in a
    // helper returns from the helper alone and not from the test that called it, which then
    // carries on with its next step.
    ASSERT_NE(stack, nullptr);
    // The rows are checked one by one and an empty list passes without any lookup, so a caller has
    // to make sure that the list it passes holds what it wants checked. Commands on the stack that
    // are not in the list are not noticed here; the tests catch them by a second call that expects
    // the rows to be absent.
    for (const CommandEntry& row : rows) {
      // Every row goes through the same assertions, and most of them print flags or pointers that
      // do not identify a command. The trace adds the global name, next to the module and the
      // round that the calling test has already put into the message.
      SCOPED_TRACE(row.globalName);
      // The search goes by global name across the stack and does not name a group, so the group is
      // checked separately below. In the case where the command must be absent this makes the
      // check stricter: a command of that name registered under another group would be found as
      // well.
      AcEdCommand* command = stack->lookupGlobalCmd(row.globalName.c_str());
      // The absent case is used for two situations: commands that a light module must not offer,
      // and all commands after a module has been unloaded. It comes first because the remaining
      // checks read from the command object and are meaningful only when there is one.
      if (!present) {
        // A command that stayed on the stack after an unload would still refer to a function
        // inside the module that is gone, and starting it would jump into code that is no longer
        // loaded. That is why null is required for each row and not just for a sample.
        EXPECT_EQ(command, nullptr);
        // The local name is looked up on its own because it is a second way to reach a command. A
        // registration that had lost its global name but could still be found by the local one
        // would pass the check above.
        EXPECT_EQ(stack->lookupLocalCmd(row.localName.c_str()), nullptr);
        // Leaves the row here, because the checks below would read through the null pointer that
        // was just asked for. The loop goes on with the next row, so one call reports every
        // command that is wrongly present.
        continue;
      }
      // Fatal, as the lines below read from the object. It ends the whole check at the first
      // missing command: if a module registers nothing, the report names the first row and not all
      // of them. The checks after it are not fatal, so one row can report several wrong properties
      // at once.
      ASSERT_NE(command, nullptr);
      // The group name comes back as a C string, so the contents are compared and not the
      // addresses. Commands are added to the stack and removed from it by group, so a command that
      // had slipped into another group would be missed when this group is taken away.
      EXPECT_STREQ(command->groupName(), "TRLV7");
      // The right side is a std::string, so this compares text. It complements the lookup by local
      // name below: this one checks what the object says about itself, the other how the stack
      // finds it.
      EXPECT_EQ(command->localName(), row.localName);
      // The whole flag word must be equal, not just some bits of it. Flags decide how the host
      // runs a command, for instance whether it may start while another one is active, so an
      // additional flag is as much an error as a missing one.
      EXPECT_EQ(command->commandFlags(), row.flags);
      // Unlike the group, which is also fixed, and the names and flags, which come from the table,
      // this value has no column in CommandEntry. It is expected to be the same for each command
      // of each module, so a command registered by some other path that sets its own code would be
      // noticed.
      EXPECT_EQ(command->functionCode(), -1);
      // Compares pointers, which proves that both names lead to one registered object. Two
      // separate registrations with equal properties would pass all the checks above and could
      // still start different functions or drift apart later.
      EXPECT_EQ(stack->lookupLocalCmd(row.localName.c_str()), command);
    }
  }
};

// Goes through the modules one after the other and, for each, twice through loading, checking,
// unloading and checking again. The present and the absent state are checked with the same
// function, so the test follows the stack through a full cycle and does not look just at the end
// result.
TEST_F(LoadedModuleTest, EachModuleRegistersItsEditionsTableAndUnloadRemovesIt) {
  // The modules are loaded in turn into one and the same host, unlike the shell runs above, which
  // each have their own process. All of them register the same command names in the same group, so
  // every pass has to leave the stack free of those names before the next one begins.
  for (const ModuleCase& module : kModules) {
    // Names the module in each failure message. The traces add up, so a failing row is reported
    // with its module, its round and its command name.
    SCOPED_TRACE(module.name);
    // The full table is taken even when the module under test is a light one. It is the wider of
    // the two lists and serves for the check after the unload, where not a single name of any
    // edition may remain.
    const std::vector<CommandEntry> all = commandTable(false);
    // Copies of the rows that the light edition must not have. The list is filled for full modules
    // too, but it is not used for them, so the choice by edition is made in one place further
    // down.
    std::vector<CommandEntry> fullOnly;
    // Selects by the position stored in the row and not by the index in the vector, so the result
    // does not depend on the order in which the table lists its rows.
    for (const CommandEntry& row : all) {
      // Both bounds belong to the range. If they were 10 and 12, the rows at positions 10, 11 and
      // 12 would be taken and those at 9 and 13 left out. The full edition's own commands thus
      // have to form one unbroken block of positions; one placed outside it would not be checked
      // as absent from the light modules.
      if (row.position >= kFirstFullOnly && row.position <= kLastFullOnly) fullOnly.push_back(row);
    }
    // The second round repeats the first on a host that has already seen this module come and go.
    // It fails if the unload leaves something behind that hinders a new registration, or if the
    // module sets up its commands only the first time it is initialised.
    for (int round = 0; round < 2; ++round) {
      // Tells the two rounds apart in a failure message. Failures only in the second round point
      // to the unloading of the module, while failures in the first point to its registration.
      SCOPED_TRACE(round == 0 ? "first load" : "load after unload");
      // Reports the host's reason if the module cannot be loaded. The fatal check inside it ends
      // only the helper, so the test goes on, and the missing commands reported next are then a
      // consequence of the failed load.
      load(module.name);
      // The table has to be asked for by edition here: with a light module, the full table would
      // demand commands that this module is not supposed to register.
      expectRegistered(commandTable(module.light), true);
      // Finding all of its own commands does not show that a light module registers nothing else,
      // since the check ignores commands outside the list it is given. This call closes that gap
      // for the full edition's block, under both global and local names, while the module is still
      // loaded. For a full module the same list must be present, and it is already covered by the
      // call above.
      if (module.light) expectRegistered(fullOnly, false);
      // The explicit unload is the step under test and has to come before the second round and
      // before the next module is loaded. The fixture's own clean-up at the end of a test would
      // come too late for both.
      unload(module.name);
      // Uses the full table for light modules as well, so a command that the edition should never
      // have had is caught here too. The loop then loads the module again or moves on to the next
      // one from a stack known to hold none of these names.
      expectRegistered(all, false);
    }
  }
}

// Pins down the names of one command, whose obvious short form might be expected to work too. The
// general test above takes its names from the table, so it would accept a changed table; the names
// here are written out and do not follow such a change.
TEST_F(LoadedModuleTest, DistanceHasOneHandlerUnderBothNames) {
  // One full module is enough, as the registration of the others is covered by the test above.
  // There is no matching unload in this test: the fixture unloads every module at its end, after
  // closing the drawings.
  load("trlv2013");
  // Taken after the load, so the lookups see the commands that the module has just registered.
  AcEdCommandStack* stack = acedRegCmds;
  // This pointer is the reference that the lookup of the second name is compared with. It belongs
  // to the command stack and is valid only as long as the module stays loaded, so it must not be
  // kept beyond the test.
  AcEdCommand* global = stack->lookupGlobalCmd("TRLVDISTANCE");
  // Needed for the comparison that follows to mean anything: if neither name were registered, both
  // lookups would give null and count as equal.
  ASSERT_NE(global, nullptr);
  // Compares the command objects and not their properties. Equal pointers prove that `ADISTANCE`
  // starts the very command that `TRLVDISTANCE` does, with the same function behind it, and not a
  // second command that merely resembles it.
  EXPECT_EQ(stack->lookupCmd("ADISTANCE", false), global);
  // The plain word must not be taken as a global name. Here null is the wanted result, so the
  // lookup needs no check of its own, and a later registration of the bare word under this kind of
  // name would make the test fail.
  EXPECT_EQ(stack->lookupGlobalCmd("DISTANCE"), nullptr);
}

}  // namespace
}  // namespace trlvtest
