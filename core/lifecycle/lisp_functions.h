// The module's LISP functions: defined in every drawing as it loads, undefined as it unloads,
// and dispatched by function code when LISP calls one. Every call is one undo group run with
// CMDECHO 0 and followed by a redraw.
//
//   code 0  c:ddlcolor   the layer catalogue dialog
//   code 1  trlvsetvar   sets a drawing variable, scale value, flag or library folder by name
//   code 2  trlvgetvar   reads one by name
#pragma once

namespace trlv {

// [drawing load] Defines the functions in code order. When one cannot be defined it prints
// "Cannot define NAME" (string 1040) and defines none of those after it.
void defineLispFunctions();
// [drawing unload] Undefines the three functions.
void undefineLispFunctions();
// [inside a LISP call] Runs the function the host is calling; a code the module does not know
// does nothing.
void invokeLispFunction();

}  // namespace trlv
