// framework_route.h -- the menu engine as the framework's menu route: framework windows that
// leave the owner-drawn menu messages to their default processing get the engine's answers.
#pragma once

namespace menus {

// Registered with the framework while the hook is installed, on the hook's thread.
void RegisterFrameworkRoute();
void UnregisterFrameworkRoute();
// Counts a call the host made to the engine for a menu message, so that the framework does not
// hand the same message to the engine a second time.
void CountHostCall();

} // namespace menus
