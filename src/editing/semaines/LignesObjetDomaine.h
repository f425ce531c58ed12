#pragma once
// The rows of a week-set widget as the week edits read them: the row of each edit kind (the
// main window's row table) and the state of a row's editor. The program's environment of the
// week edits (IMondeSemainesCours) hands its widget part to this object.
//
//   TLignesObjetDomaine lignes;                       // the main window's panel
//   TypeEtatLigneDomaine etat;
//   if (lignes.LireLigne(lignes.RangLigne(GED_Cours), etat)) …
//
// Threads: the user-interface thread only.

#include "editing/semaines/MondeSemainesCours.h"

#include <cstdint>

namespace orv {

class TSXSkinObjetDomaine;

class TLignesObjetDomaine
{
public:
    // The widget outlives this object; null: the main window's panel, looked up at each call
    // (none before the main window sets it: no row).
    explicit TLignesObjetDomaine(TSXSkinObjetDomaine* AObjet = nullptr) : FObjet(AObjet) {}

    int32_t RangLigne(uint8_t AGenre) const;
    bool LireLigne(int32_t ARang, TypeEtatLigneDomaine& AEtat) const;
    void DefinirValeurLigne(int32_t ARang, int32_t AValeur);
    void DefinirDomaineLigne(int32_t ARang, const TypeDomaine& ADomaine);

private:
    TSXSkinObjetDomaine* Objet() const;

    TSXSkinObjetDomaine* FObjet;
};

} // namespace orv
