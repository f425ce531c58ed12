#pragma once
// The state of the resource list sorts, one per kind (teachers, classes, groups, rooms): the
// column in effect, the last column the user picked in the list (the list screens set it, and
// put back the name column when that column is hidden), and whether the kind waits for a sort.
// The state belongs to whoever shows the lists and is handed to the operations below.
//
// Appliquer takes the column from the user's settings (mode 0), from the last picked one
// (mode 1) or keeps the one in effect (any other mode), marks the kind and sorts it; Trier
// sorts a marked kind only, behind the caller's waiting box when one is handed in (an empty
// APatience sorts without), and clears the mark.
//
//   TEtatTrisRessources etat;
//   AppliquerTriSalles(etat, contexte, 0, {});      // the column of the user's settings, no box
//
// Threads: the user-interface thread only.

#include "runtime/application/AvecPatience.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>

namespace orv {

class TContexteCleTri;

template <class E> struct TEtatTri
{
    E EnVigueur = TColonnesListe<E>::Nom;
    E DernierChoisi = TColonnesListe<E>::Nom;
    bool ATrier = false;
};

struct TEtatTrisRessources
{
    TEtatTri<TypeColonneProf> Profs;
    TEtatTri<TypeColonneClasse> Classes;
    TEtatTri<TypeColonneGroupe> Groupes;
    TEtatTri<TypeColonneSalle> Salles;
};

void AppliquerTriProfs(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte, int32_t AMode,
                       const TAvecPatience& APatience);
void AppliquerTriClasses(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte, int32_t AMode,
                         const TAvecPatience& APatience);
void AppliquerTriGroupes(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte, int32_t AMode,
                         const TAvecPatience& APatience);
void AppliquerTriSalles(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte, int32_t AMode,
                        const TAvecPatience& APatience);

// Nothing when the kind is not marked; true when it was sorted.
bool TrierProfsSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte,
                            const TAvecPatience& APatience);
bool TrierClassesSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte,
                              const TAvecPatience& APatience);
bool TrierGroupesSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte,
                              const TAvecPatience& APatience);
bool TrierSallesSiNecessaire(TEtatTrisRessources& AEtat, TContexteCleTri& AContexte,
                             const TAvecPatience& APatience);

// The rank of a cursus in the order of the cursus lists: by code or by name (the highest of the
// user's sort fields for cursus; by name when none), 0 for another field.
uint32_t RangCursusSelonChampTri(const TContexteCleTri& AContexte, uint32_t ACursus);

} // namespace orv
