#pragma once
namespace shell {

// Makes the shell's windows known by name.
void registerWindows();

} // namespace shell
