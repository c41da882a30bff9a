// The commands of the full edition only, in registration order.
#include "core/fullonly/full_command_table.h"

#include "core/fullonly/full_command_handlers.h"

namespace trlv {
namespace {

// Ties each command to its handler and run flags for the shared command table. A row holds the
// name with the TRLV prefix, the same name without it, the flags and the handler. The rows fill
// positions 139 to 168 in this order, so inserting or moving one changes the position of those
// after it. All are modal but two: OSTATEV is transparent, so it can run inside another command,
// and DDWLINK has kPickSetRedraw.
constexpr CommandRow kFullOnlyCommands[] = {
    {"TRLVOVERLSTATE", "OVERLSTATE", kModal, &cmd_OVERLSTATE},
    {"TRLVOSTATEOP", "OSTATEOP", kModal, &cmd_OSTATEOP},
    {"TRLVOSTATEV", "OSTATEV", kTransparent, &cmd_OSTATEV},
    {"TRLVNEWLEN", "NEWLEN", kModal, &cmd_NEWLEN},
    {"TRLVTRLINE", "TRLINE", kModal, &cmd_TRLINE},
    {"TRLVTRPOINT", "TRPOINT", kModal, &cmd_TRPOINT},
    {"TRLVPARALINE", "PARALINE", kModal, &cmd_PARALINE},
    {"TRLVORTHOLINE", "ORTHOLINE", kModal, &cmd_ORTHOLINE},
    {"TRLVRECTANGL", "RECTANGL", kModal, &cmd_RECTANGL},
    {"TRLVTRIANG1", "TRIANG1", kModal, &cmd_TRIANG1},
    {"TRLVTRIANG2", "TRIANG2", kModal, &cmd_TRIANG2},
    {"TRLVVBARREL", "VBARREL", kModal, &cmd_VBARREL},
    {"TRLVVCROSS", "VCROSS", kModal, &cmd_VCROSS},
    {"TRLVROOFFUNL", "ROOFFUNL", kModal, &cmd_ROOFFUNL},
    {"TRLVROOFL", "ROOFL", kModal, &cmd_ROOFL},
    {"TRLVFPSLAB", "FPSLAB", kModal, &cmd_FPSLAB},
    {"TRLVPARAPET", "PARAPET", kModal, &cmd_PARAPET},
    {"TRLVGENRFR", "GENRFR", kModal, &cmd_GENRFR},
    {"TRLVGENSHADE", "GENSHADE", kModal, &cmd_GENSHADE},
    {"TRLVSHADEOPTIONS", "SHADEOPTIONS", kModal, &cmd_SHADEOPTIONS},
    {"TRLVFRAMEL", "FRAMEL", kModal, &cmd_FRAMEL},
    {"TRLVEFRAMEL", "EFRAMEL", kModal, &cmd_EFRAMEL},
    {"TRLVFRAMEDEF", "FRAMEDEF", kModal, &cmd_FRAMEDEF},
    {"TRLVDTMPNT", "DTMPNT", kModal, &cmd_DTMPNT},
    {"TRLVDTMTRIANG", "DTMTRIANG", kModal, &cmd_DTMTRIANG},
    {"TRLVDTMCONT", "DTMCONT", kModal, &cmd_DTMCONT},
    {"TRLVDTMDISC", "DTMDISC", kModal, &cmd_DTMDISC},
    {"TRLVDTMPLANE", "DTMPLANE", kModal, &cmd_DTMPLANE},
    {"TRLVDDWLINK", "DDWLINK", kPickSetRedraw, &cmd_DDWLINK},
    {"TRLVDEFMATPOV", "DEFMATPOV", kModal, &cmd_DEFMATPOV},
};

}  // namespace

// The span points at the constant array, which lives as long as the program, and takes its length
// from it: a new row needs no change here.
std::span<const CommandRow> fullOnlyCommandRows() { return kFullOnlyCommands; }

}  // namespace trlv
