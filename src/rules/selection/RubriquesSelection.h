#pragma once
// What the selection dialog does with the rows once built: opening and closing rubrics,
// classes and partitions, remembering the open rubrics across a rebuild, the availability of
// component rows after a click, and the type-ahead search.
//
//   OuvrePremierCumul(ctx);
//   MemoriserRubriquesOuvertes(ctx);                  // before a rebuild caused by a filter
//   const int32_t ligne = ChercherMatiereSaisie(ctx, "ma");

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteSelection;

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
