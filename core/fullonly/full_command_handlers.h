// The handlers of the commands of the full edition only.
#pragma once

namespace trlv {

void cmd_OVERLSTATE();  // TRLVOVERLSTATE
void cmd_OSTATEOP();  // TRLVOSTATEOP
void cmd_OSTATEV();  // TRLVOSTATEV
void cmd_NEWLEN();  // TRLVNEWLEN
void cmd_TRLINE();  // TRLVTRLINE
void cmd_TRPOINT();  // TRLVTRPOINT
void cmd_PARALINE();  // TRLVPARALINE
void cmd_ORTHOLINE();  // TRLVORTHOLINE
void cmd_RECTANGL();  // TRLVRECTANGL
void cmd_TRIANG1();  // TRLVTRIANG1
void cmd_TRIANG2();  // TRLVTRIANG2
void cmd_VBARREL();  // TRLVVBARREL
void cmd_VCROSS();  // TRLVVCROSS
void cmd_ROOFFUNL();  // TRLVROOFFUNL
void cmd_ROOFL();  // TRLVROOFL
void cmd_FPSLAB();  // TRLVFPSLAB
void cmd_PARAPET();  // TRLVPARAPET
void cmd_GENRFR();  // TRLVGENRFR
void cmd_GENSHADE();  // TRLVGENSHADE
void cmd_SHADEOPTIONS();  // TRLVSHADEOPTIONS
void cmd_FRAMEL();  // TRLVFRAMEL
void cmd_EFRAMEL();  // TRLVEFRAMEL
void cmd_FRAMEDEF();  // TRLVFRAMEDEF
void cmd_DTMPNT();  // TRLVDTMPNT
void cmd_DTMTRIANG();  // TRLVDTMTRIANG
void cmd_DTMCONT();  // TRLVDTMCONT
void cmd_DTMDISC();  // TRLVDTMDISC
void cmd_DTMPLANE();  // TRLVDTMPLANE
void cmd_DDWLINK();  // TRLVDDWLINK
void cmd_DEFMATPOV();  // TRLVDEFMATPOV

}  // namespace trlv
