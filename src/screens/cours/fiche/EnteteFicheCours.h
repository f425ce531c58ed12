#pragma once
// The header of the course sheet read from its model: the title (how many courses, or how many
// sessions of the single course), the period line and its hint of dates, the placement
// properties line, and which pictures show (state, protection, fixed or variable, mobility, site).
// It is computed apart from the window so that a test reads it without looking at labels.
//
// A single course that no longer exists re-initialises the model on its processing weeks: the
// answer then says so and the window keeps its previous header, never a stale course.
//
//   TEnteteFicheCours e = RemplirEnteteFicheCours(fiche, {});
//   titre->setText(e.Titre);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "screens/cours/fiche/LibelleLigneFicheCours.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

class TypeFicheCours;

// What the header needs beyond the model.
struct TContexteEnteteFicheCours
{
    // The title shows the course number (and, while a course is dragged, the place of the drag).
    bool NumeroCoursDansTitre = false;
    // The place and duration of the course dragged on a grid, none outside a drag.
    std::optional<uint32_t> PlaceDrag;
    std::optional<uint32_t> DureeDrag;
};

enum class TypeIconeStatutFiche : uint8_t { Aucune, Fixe, Variable };
enum class TypeIconeMobiliteFiche : uint8_t { Aucune, Mobile, Cumulable };

struct TEnteteFicheCours
{
    QString Titre;
    QString Periode, HintPeriode;
    QString Proprietes;
    // The state picture of the single course; none for several courses.
    std::optional<TypeEtatCours> Etat;
    bool Protection = false;
    TypeIconeStatutFiche Statut = TypeIconeStatutFiche::Aucune;
    TypeIconeMobiliteFiche Mobilite = TypeIconeMobiliteFiche::Aucune;
    // The single course's fixed site while the sites are active: its colour triangle follows the
    // properties line.
    TSiteFicheCours Site;
    // A course of the sheet (a parent through its children) has a memo: the memo button says so.
    bool AvecMemo = false;
    // The model was re-initialised: the single course had gone.
    bool ModeleReinitialise = false;
};

TEnteteFicheCours RemplirEnteteFicheCours(TypeFicheCours& AFiche, const TContexteEnteteFicheCours& AContexte);

// Whether a course of the sheet, a parent through its children, has a memo text.
bool CoursAvecMemo(const TypeFicheCours& AFiche);

// A parent counts as its number of children, a parent that is not evaluable as none, any other
// course as one.
int32_t NombreCoursCompteEnFils(const TypeFicheCours& AFiche);

} // namespace orv
