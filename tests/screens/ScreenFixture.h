#pragma once
// The screen fixture, with the game variables the option screens show wired in.

#include "screens/options/OptionsLinks.h"
#include "support/ScreenFixture.h"

namespace screentest {

using testsupport::resourceFolder;

class ScreenTest : public testsupport::ScreenTest {
  protected:
    void connectScreens() override { screens::connectGameVariables(); }
};

}  // namespace screentest
