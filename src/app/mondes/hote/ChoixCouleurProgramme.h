#pragma once
// The program's colour dialog over a colour, skinned as the forms: the main window's shared
// dialog, which keeps the user's custom colours from one screen to the next, else the world's
// own (a world made without the main window's global module).
//
//   TColor couleur = ...;
//   if (ChoisirCouleurProgramme(couleur, &FChoixCouleur)) ...;
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"

namespace orv {

class TSXbsSkinColorDialog;

// The chosen colour in ACouleur; false when the user cancelled, or without the main window's
// dialog when ARepli is null.
bool ChoisirCouleurProgramme(TColor& ACouleur, TSXbsSkinColorDialog* ARepli = nullptr);

} // namespace orv
