#pragma once

namespace exercises {

// Makes frmTallimore1 .. frmTallimore9 known by name.
void registerWindows();

} // namespace exercises
