#pragma once
// The screen fixture, as every screen folder's tests share it.

#include "support/ScreenFixture.h"

namespace onlinescreentest {

using testsupport::resourceFolder;
using testsupport::ScreenTest;

}  // namespace onlinescreentest
