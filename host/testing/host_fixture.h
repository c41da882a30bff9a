// Fixtures shared by every test of the tree: a fresh host, a document, input scripts and
// transcript checks.
#pragma once
