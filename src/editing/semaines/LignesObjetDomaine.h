#pragma once
// The rows of the main window's week-set panel as the week edits read them: the row of each
// edit kind (the main window's row table) and the state of a row's editor. The program's
// environment of the week edits (IMondeSemainesCours) hands its widget part to this object.
//
//   TLignesObjetDomaine lignes(ecran.ObjetDomainePrincipal());
//   TypeEtatLigneDomaine etat;
//   if (lignes.LireLigne(lignes.RangLigne(GED_Cours), etat)) …
//
// Threads: the user-interface thread only.

#include "editing/semaines/MondeSemainesCours.h"

#include <cstdint>

namespace orv {

class TObjetDomainePrincipal;
class TSXSkinObjetDomaine;

class TLignesObjetDomaine
{
public:
    // AObjet outlives this object; its panel is looked up at each call (none set: no row).
    explicit TLignesObjetDomaine(const TObjetDomainePrincipal& AObjet) : FObjet(AObjet) {}

    int32_t RangLigne(uint8_t AGenre) const;
    bool LireLigne(int32_t ARang, TypeEtatLigneDomaine& AEtat) const;
    void DefinirValeurLigne(int32_t ARang, int32_t AValeur);
    void DefinirDomaineLigne(int32_t ARang, const TypeDomaine& ADomaine);

private:
    TSXSkinObjetDomaine* Objet() const;

    const TObjetDomainePrincipal& FObjet;
};

} // namespace orv
