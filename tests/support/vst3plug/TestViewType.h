// The window type the test plug-in's editor view accepts in place of the platform's: a TestParentWindow.
#pragma once

constexpr const char* kTestViewType = "TestParentWindow";
