#pragma once

#include "dorv/type_registry.h"

namespace model {

// Registers the adapter of every stored record type under its fixed type id,
// in the order start-up uses. The ids are part of the stored data.
void registerRecordAdapters(dorv::TypeRegistryImpl& registry);

}  // namespace model
