// What a Windows module's entry records when a host loads the library: the handle the loader gave it, the one
// the editor takes its window class and images from. Probed in libraries built around each module's entry
// objects (ModuleHandleProbe.cpp), since the look-up the editor uses falls back on the address of its own code.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

using RecordedHandle = void* (*)();
using EntryCall = bool (*)();

// Through void*, as a loader does: FARPROC names no signature.
template <class Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

TEST(ModuleHandle, TheEntryRecordsTheHandleTheLoaderGave) {
  const struct {
    const char* mProbe;
    // The VST 3 module copies the handle its DllMain recorded when the host enters it through InitDll.
    bool mEnteredThroughInitDll;
  } table[] = {{VB_AAX_ENTRY_PROBE, false}, {VB_VST3_ENTRY_PROBE, true}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.mProbe);
    HMODULE module = LoadLibraryA(row.mProbe);
    ASSERT_NE(nullptr, module);
    auto recorded = Export<RecordedHandle>(module, "RecordedModuleHandle");
    ASSERT_NE(nullptr, recorded);
    auto initDll = Export<EntryCall>(module, "InitDll");
    auto exitDll = Export<EntryCall>(module, "ExitDll");
    EXPECT_EQ(row.mEnteredThroughInitDll, initDll != nullptr);
    if (initDll) {
      EXPECT_TRUE(initDll());
    }
    EXPECT_EQ(static_cast<void*>(module), recorded());
    if (exitDll) {
      EXPECT_TRUE(exitDll());
    }
    FreeLibrary(module);
  }
}

}  // namespace
