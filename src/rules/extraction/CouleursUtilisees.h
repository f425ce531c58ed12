#pragma once
// The colours the subjects use, one row per colour with the number of subjects that have it,
// for the colour list of the subject extraction dialog. Rows are read in the order of hue and
// saturation (FIndexParTeinteSaturation, greatest first); a colour is found by its value
// (FIndexParCouleur).
//
//   Possede<TXiCouleurUtilisee> t = ConstruireCouleursUtilisees(base);
//   TypeCouleurUtilisee ligne;
//   t->FIndexParTeinteSaturation->ArticleDuRang(1, ligne);
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

class TBaseXiOV;

struct TypeCouleurUtilisee
{
    int32_t NumCouleur = 0;
    uint32_t NbFoisUtilisee = 0;
    // Hue × 256 + saturation, both on the 0..240 scale.
    int32_t TeinteSaturation = 0;
};

class TXiCouleurUtilisee : public TXiC<TypeCouleurUtilisee>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiCouleurUtilisee, TXiC<TypeCouleurUtilisee>, "TXiCouleurUtilisee")
    TXiCouleurUtilisee();

    TIndexComparaison<TypeCouleurUtilisee>* FIndexParCouleur;          // unique, ascending
    TIndexComparaison<TypeCouleurUtilisee>* FIndexParTeinteSaturation; // descending

    // The row of that colour; 0 when no subject has it.
    uint32_t NumeroDeCouleur(int32_t ACouleur);
};

// Hue × 256 + saturation of a colour, system colours resolved first.
int32_t TeinteSaturationCouleur(int32_t ACouleur);

// Every subject of the open base but the empty one, counted by colour.
Possede<TXiCouleurUtilisee> ConstruireCouleursUtilisees(TBaseXiOV& ABase);

} // namespace orv
