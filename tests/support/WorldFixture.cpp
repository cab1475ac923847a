#include "support/WorldFixture.h"
