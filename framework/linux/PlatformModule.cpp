/*
 * Keeps the module handle, null until assigned, and returns it.
 */
#include "framework/IPlatform.h"

void* sModuleHandle = nullptr;

void* PluginModuleHandle() { return sModuleHandle; }
