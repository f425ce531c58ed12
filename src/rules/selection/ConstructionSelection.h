#pragma once
// The row builds of the selection dialog: which articles become rows for a kind, which filters of
// the kind's options keep them, which may be chosen, the rubric title rows that group them and
// open and close, the sort keys, and the type-ahead search. Everything runs on plain data: the
// context hands in what the builds read of the base and of the course sheet, and the state they
// fill (the row table and what is kept from one build to the next).
//
//   TContexteSelection ctx(source, &fiche, EtatSelection(), TypeGenreSelection::SelectionSalles);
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

// Opens or closes the rubric of a title row (its article number in the row table).
void BasculerRubrique(TContexteSelection& ACtx, uint32_t ANumeroTitre);
// Opens the rubric of the first line when it is a title row.
void OuvrePremierCumul(TContexteSelection& ACtx);
// Stores the keys of the rubrics open now (before a rebuild caused by a filter).
void MemoriserRubriquesOuvertes(TContexteSelection& ACtx);
// Opens or closes the partition rows of a class row, or the part rows of a partition row.
void BasculerPartiesDeLaLigne(TContexteSelection& ACtx, uint32_t ANumeroLigne);

// Components: after a click, the displayed rows are available when choosable, then the classes
// and linked resources of each chosen line (display lines from 1) are not.
void RecalculerDisponibilitesComposantes(TContexteSelection& ACtx, const std::vector<uint32_t>& ALignesChoisies);

// Type-ahead: which search the kind uses (none for the plain kind and under a family sort).
enum class TypeRechercheSaisie : uint8_t { Aucune, Matiere, Ressource };
TypeRechercheSaisie DefinirRechercheSaisie(TContexteSelection& ACtx);
// The display line (from 1) of what the text names; past the last displayed line when nothing.
// A subject in a closed rubric opens it.
int32_t ChercherMatiereSaisie(TContexteSelection& ACtx, const QString& ATexte);
int32_t ChercherRessourceSaisie(TContexteSelection& ACtx, const QString& ATexte);

} // namespace orv
