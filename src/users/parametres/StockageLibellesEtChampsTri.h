#pragma once
// The stored form of the user's labels and sort fields: one property tree written as a
// type-length-value block, holding one Boolean per category, display genre and flag, set or
// not, at the path "<category>.<genre>.<flag>" of the enumeration names
// (CR_Matieres.GA_Liste.CT_Nom, CR_Salles.GA_FicheCours.PAI_Site): 192 paths for the sort
// fields, 480 for the labels.
//
// Reading empties each entry, sets the flags the block holds true, then validates the entry
// (the labels by their rules, the sort fields against the labels in force): a block lacking
// paths gets defaults back where an entry became empty or invalid. A block that cannot be read
// (malformed, a value of another type) leaves the record at its defaults.
// Threads: the user-interface thread only.

#include "users/parametres/ChampsTri.h"

#include <QString>

class QIODevice;

namespace orv {

// The path of a flag: the three enumeration names joined by ".".
QString CheminChampTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, TypeParamChampTri AChamp);
QString CheminLibelle(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, TypeParametreAffichage AChamp);

// Every entry emptied and repaired by the label rules: defaults everywhere, marked modified.
void InitialiserLibellesAffichage(TypeLibellesAffichage& ALibelles);

void EcrireLibellesAffichageDansFlux(const TypeLibellesAffichage& ALibelles, QIODevice& AFlux);
void LireLibellesAffichageDuFlux(TypeLibellesAffichage& ALibelles, QIODevice& AFlux);

void EcrireChampsTriDansFlux(const TypeChampsTri& AChampsTri, QIODevice& AFlux);
void LireChampsTriDuFlux(TypeChampsTri& AChampsTri, QIODevice& AFlux, const TypeLibellesAffichage& ALibelles,
                         bool ASitesActifs);

} // namespace orv
