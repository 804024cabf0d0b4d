// Compiles the record's layout checks into every build that carries a runner.
#include "HostLoopData.h"
