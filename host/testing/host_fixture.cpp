// Fixtures shared by every test of the tree.
#include "testing/host_fixture.h"
