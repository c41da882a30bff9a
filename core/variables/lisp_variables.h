// The LISP functions trlvgetvar and trlvsetvar: drawing variables, option flags, scale values
// and object library folders by name.
//
//   (trlvgetvar name)                  (trlvsetvar name value)
//   (trlvgetvar "scale$50" k)          (trlvsetvar "scale$50" k value)
//                                      (trlvsetvar "$LIBOPT$" folder)
//
// Mistakes print their message and change nothing; the function then gives nil.
#pragma once

struct resbuf;

namespace trlv {

// [inside a LISP call] The implementations, reading their arguments from the host.
void lispGetVar();
void lispSetVar();

// The scale form of trlvsetvar: the name, the index k (a short integer) and the value (a
// short integer or a real) in args. False when any of them is missing or wrong (a real that
// is not finite included), or no scale record has the denominator.
bool setScaleValueFromLisp(const resbuf* args);

}  // namespace trlv
