#pragma once
// Applying resources chosen in the selection dialog to the rubrics of an edited course sheet:
// a chosen resource replaces a rubric (or none) and is inserted on the weeks it still has to take,
// a room standing for several rooms as many times as it has rooms free; the rubrics it displaces
// (groups under a class, a group's components) go. Also what the dialog is opened with for each
// editing context, and the unit state the edit commands share.
//
//   TFicheEditee f{rubriques, domaineTraitement};
//   RemplacerRubriqueParRessource(f, ressources, nullptr, salle);   // add a room
//
// Threads: the user-interface thread only.

#include "business/rubriques/Rubrique.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Statut.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeSelection;

// What the choice reads of the base about the resources.
class IRessourcesChoixFiche
{
public:
    virtual ~IRessourcesChoixFiche() = default;
    virtual bool Existe(uint32_t ARessource) = 0;
    virtual TypeGenreRessource Genre(uint32_t ARessource) = 0;
    // The rooms a room stands for (1 for an ordinary room).
    virtual int32_t NombreSalles(uint32_t ASalle) = 0;
    // The room group (mother room) of a room, 0 none; the rooms of a room group.
    virtual uint32_t GroupeDeSalles(uint32_t ASalle) = 0;
    virtual std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe) = 0;
    // A group's components (classes, parts); a class's parts; a part's class.
    virtual std::vector<uint32_t> RessourcesLiees(uint32_t ARessource) = 0;
};

// The editing contexts of a course sheet.
inline constexpr int32_t ModeFicheCoursExistants = 0;
inline constexpr int32_t ModeFicheCreation = 1;
inline constexpr int32_t ModeFicheExtraction = 3;

// The sheet being edited: its rubrics and its processing weeks.
struct TFicheEditee
{
    TListeRubriques& Rubriques;
    TypeDomaine DomaineTraitement;
    int32_t Mode = ModeFicheCoursExistants;
    // The weeks of the sheet's courses, for merging rubrics.
    TypeDomaine DomainePotentiel = DomainePlein;
};

// What the edit commands and the choice share while a rubric is edited.
struct TEtatEditionFiche
{
    uint32_t RessourceARemplacer = 0;
    TypeGenreRessource GenreRessourceEdite = TypeGenreRessource::Professeur;
    TypeGenreRubrique GenreRubriqueEdite = TypeGenreRubrique::RubProfesseur;
};
TEtatEditionFiche& EtatEditionFiche();

// How the dialog is re-initialised for a resource genre in a context.
struct TOuvertureSelectionFiche
{
    bool AvecAucun = false;
    bool AvecPartition = false;
    uint32_t LignesFixes = 0;
};
TOuvertureSelectionFiche OuvertureSelectionFiche(int32_t AMode, TypeGenreRessource AGenre, bool APlusieurs);

// Replaces rubric AARemplacer (none: adds) by resource X (0: removes only).
void RemplacerRubriqueParRessource(TFicheEditee& AFiche, IRessourcesChoixFiche& ARessources, TRubrique* AARemplacer,
                                   uint32_t AX);
// The weeks of AD that resource Y still has to take on the sheet (none when it covers them all,
// or, for a room standing for several rooms, when all its rooms are taken).
TypeDomaine SemainesAPrendre(TFicheEditee& AFiche, IRessourcesChoixFiche& ARessources, uint32_t AY,
                             const TypeDomaine& AD);
// Whether resource X still has weeks to take in place of rubric AARemplacer (none: on the
// processing weeks): the dialog greys the rows that have none.
bool RessourceAAjouterSurSemaines(TFicheEditee& AFiche, IRessourcesChoixFiche& ARessources,
                                  const TRubrique* AARemplacer, uint32_t AX);

// Applies the rows chosen in the dialog (only the first when a rubric is replaced): a partition
// row brings every part of the partition (APartiesDePartition), a resource row its resource
// NbOccurence times; only resources of the edited genre count. A group without components is
// left out and the answer is a failure carrying its message (once, however many such groups);
// the other rows are applied all the same. Opens no dialog: the caller tells the refusal.
TStatut AppliquerLignesChoisies(TFicheEditee& AFiche, IRessourcesChoixFiche& ARessources,
                                const std::vector<TypeSelection>& ALignes, TRubrique* AARemplacer,
                                const std::function<std::vector<uint32_t>(uint32_t APartition)>& APartiesDePartition);

} // namespace orv
