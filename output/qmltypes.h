#pragma once

// Registers the output types with the UI module "Quorvella" 1.0: the singleton Settings, which
// hands out SettingsController::s_instance. Call once before the UI engine loads a document;
// later calls do nothing.
void registerOutputTypes();
