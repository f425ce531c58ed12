#pragma once
// The refresh of the main window's current display after a command changed what it shows, and
// its layout after a frame's needed room changed.

namespace orv {

// Ends an open in-place input first. With AListeSeule, while a list kind is current and the
// display has a primary list frame, only that list is refreshed; otherwise the display is, its
// primary list first when AActualiserListePrimaire is set (a display whose list was removed is
// then refreshed whole), else its secondary list when it has one, which refreshes the frame.
void RafraichirAffichageCourant(bool AListeSeule, bool AActualiserListePrimaire);

// Lays the current display out again after a frame's needed room changed. Nothing while the
// display is being changed: its composition lays it out at the end.
void RetaillerAffichageCourant();

} // namespace orv
