#pragma once

// Registers the show types with the UI module "Quorvella" 1.0: the singletons Live, Show and
// Salvataggi (each handing out its class's s_instance) and the uncreatable KeyedListModel. Call
// once before the UI engine loads a document; later calls do nothing.
void registerShowTypes();
