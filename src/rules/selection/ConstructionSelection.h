#pragma once
// The row builds of the selection dialog: which articles become rows for a kind, which filters of
// the kind's options keep them, which may be chosen, the rubric title rows that group them, and
// the sort keys (opening rubrics and the type-ahead search: RubriquesSelection.h). Everything
// runs on plain data: the context hands in what the builds read of the base and of the course
// sheet, and the state they fill (the row table and what is kept from one build to the next).
//
//   TContexteSelection ctx(source, &fiche, etat, TypeGenreSelection::SelectionSalles);   // etat: the caller's TEtatSelection
//   ctx.SelectionPourFicheCours = true;
//   ConstruireSelection(ctx, {}, false, ToutesProtections, ToutesProtections);
//   ctx.Etat.Table().NombreLignesAffichees();

#include "rules/selection/TypesSelection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class IEntreeFicheSelection;
class ISourceSelection;
struct TEtatSelection;

struct TContexteSelection
{
    TContexteSelection(ISourceSelection& ASource, IEntreeFicheSelection* AFiche, TEtatSelection& AEtat,
                       TypeGenreSelection AGenre)
        : Source(ASource), Fiche(AFiche), Etat(AEtat), Genre(AGenre)
    {
    }
    ISourceSelection& Source;
    IEntreeFicheSelection* Fiche; // none: no working sheet
    TEtatSelection& Etat;
    TypeGenreSelection Genre;
    bool SelectionAvecAucun = false;
    bool SelectionPourFicheCours = false;
    bool FAvecPartition = false;
    // The planning screens: the classes offered are restricted by the relations selected there
    // (their ranks in the relations by genre and name).
    bool DepuisPlanning = false;
    std::vector<uint32_t> TableauRelations;
    // The group whose components are chosen (the resource of the first relation selected in
    // the current list).
    uint32_t GroupeComposantes = 0;
    // The students whose common parts are chosen (selected in the student list).
    std::vector<uint32_t> ElevesComposantes;
    // The user's saved sort of subjects (family rank, second sort); none keeps the record's.
    std::function<void(uint32_t& ARangDuTri, uint32_t& ARangDuTri2)> LireTriMatieres;
    std::function<void(uint32_t ARangDuTri, uint32_t ARangDuTri2)> SauverTriMatieres;

    TypeSelectionDuGenre& Options();
};

// Builds all rows of the context's kind into a new row table.
void ConstruireSelection(TContexteSelection& ACtx, const std::vector<uint32_t>& AListeFamille, bool ATouteFamille,
                         TypeParamProtections AProtectionSelectionnable, TypeParamProtections AProtectionAffichable);

// Letter rubric of a text: "0".."9" give 1..10, ASCII letters 11..36 (case ignored), anything
// else 0 (an accented capital is not an ASCII letter).
int32_t RubriqueLettreMatiere(const QString& ATexte);
// Caption of a letter title row.
QString LibelleRubriqueLettre(int32_t ARubrique);

// The effective second sort of a kind: what its sort menu can offer.
uint32_t RangDuTri2Effectif(TContexteSelection& ACtx);

// Free test of a resource for the working sheet; APartiel tells it is only partly free for some
// course of the sheet.
bool RessourceLibreSelonFiche(TContexteSelection& ACtx, uint32_t ARessource, TypeParamProtections AProtectionAffichable,
                              bool& APartiel);

} // namespace orv
