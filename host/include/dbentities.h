// The host's entity classes. Included by dbapi.h.
#pragma once
