// What the module registers with an AAX host: one effect, one processing component per channel configuration,
// the two creation procedures and the package data. Runs on the thread the host registers plug-ins from and
// keeps nothing.
#pragma once

#include <cstdint>

#include "framework/aax/AAXEffectIdentity.h"
#include "platform/aax/AAX_ICollection.h"

// The host's registration entry, by this published (unmangled) name: describes AAXEffectIdentity().
extern "C" AAX_Result GetEffectDescriptions(AAX_ICollection* collection);

// 0 on success, -20004 when the collection gives no descriptor, otherwise the OR of the non-zero answers (and the
// effect is then not added).
AAX_Result DescribeEffect(AAX_ICollection* collection, const IAAXEffectIdentity& identity);

// Channel count -> stem format code; 0xFF9C0000 for counts without a layout.
std::uint32_t StemFormatForChannels(int channels);
