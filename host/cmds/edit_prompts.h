// The prompt calls the host's commands share, on AcGe points: each sets the flags and
// keywords of acedInitGet and asks once. Statuses are the prompts' own (RTNORM, RTNONE,
// RTKWORD, RTCAN).
#pragma once

#include <string>

#include "edapi.h"

namespace trlvhost {

struct Ask {
  int flags = 0;
  const char* keywords = nullptr;
  const AcGePoint3d* base = nullptr;
};

int askPoint(const char* prompt, AcGePoint3d& point, const Ask& ask = {});
// Two points that must be given, the second rubber-banded from the first: RTNORM when both
// are, else the status of the prompt that was not answered with a point.
int askPointPair(const char* firstPrompt, const char* secondPrompt, AcGePoint3d& first,
                 AcGePoint3d& second);
int askAngle(const char* prompt, double& angle, const Ask& ask = {});
int askDistance(const char* prompt, double& distance, const Ask& ask = {});
int askKeyword(const char* prompt, std::string& keyword, const Ask& ask = {});
int askText(const char* prompt, std::string& text, bool spaces = false);
// A value, or Enter where the prompt shows the default it keeps: the answers that let a
// command go on after a prompt with a default.
bool givenOrDefault(int status);
// The keyword of the last RTKWORD answer (its global name).
std::string lastKeyword();

// "%.4f" of a number, in the C locale, as the platform's defaults show it.
std::string shownReal(double value);

}  // namespace trlvhost
