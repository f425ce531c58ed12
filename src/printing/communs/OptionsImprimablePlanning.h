#pragma once
// The options of printed plannings: the planning's kind (teachers, diplomas, rooms or courses),
// one grid of days or one grid per day, the days printed, whether days follow each other, how
// the title names each resource (one title set per resource genre), and the course renderings
// by resource genre. A course planning prints each course with its teachers, diplomas and rooms:
// it owns two renderings more (diplomas and rooms, saved under "RenduCoursPlanning"); every
// other kind prints with the options' own rendering, at its genre's position.
//
//   TOptionsImprimablePlanning options(parametres, TypeGenreListeAvecImpressionPlanning::glipSalle);
//   options.GetRenduCoursPlanning(2);   // the options' own rendering
//
// Threads: the user-interface thread only.

#include "domain/temps/JourOV.h"
#include "platform/rtl/Possede.h"
#include "printing/communs/GenresPlanningImp.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"

#include <array>
#include <cstdint>

namespace orv {

class TOptionsImprimablePlanning : public TOptionsImprimableGrilleOV
{
public:
    enum class TypeGrilleImprimer : uint8_t
    {
        impUneGrilleDeJours,
        impUneGrilleParJour
    };

    TOptionsImprimablePlanning(const TParametresBaseGrilleImp& ABase, TypeGenreListeAvecImpressionPlanning AGenre);
    ~TOptionsImprimablePlanning() override;

    TypeGenreListeAvecImpressionPlanning GenreImprimablePlanning() const { return FGenre; }
    TypeGrilleImprimer GrilleAImprimer = TypeGrilleImprimer::impUneGrilleDeJours;
    TypeEnsembleJoursOV JoursPlanning{JourLundi};
    // Days not chained one after the other.
    bool SansEnchainement = false;

    // The position of a genre's rendering: 1 diplomas, 2 rooms, 0 teachers and courses.
    static int IndiceRenduCoursPlanning(TypeGenreListeAvecImpressionPlanning AGenre);
    // APosition 0 (teachers), 1 (diplomas) or 2 (rooms); none outside, or at a position this
    // kind of planning does not print.
    TRenduCoursOV* GetRenduCoursPlanning(int APosition) const;
    // The options keep pointing at ARendu (not owned): the caller keeps it alive.
    void SetRenduCoursPlanning(int APosition, TRenduCoursOV* ARendu);
    // The title set of a position (0 outside).
    TypeOptionsTitreRessourcePlanning GetRessourceTitre(int APosition) const;
    void SetRessourceTitre(int APosition, TypeOptionsTitreRessourcePlanning AValeur);

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
    bool HorairesSurUneSemaine() const override;

private:
    static bool PositionValide(int APosition) { return APosition >= 0 && APosition < NombreGenresRessourcePlanning; }

    TypeGenreListeAvecImpressionPlanning FGenre;
    std::array<TypeOptionsTitreRessourcePlanning, NombreGenresRessourcePlanning> FTabRessourceTitre{};
    std::array<TRenduCoursOV*, NombreGenresRessourcePlanning> FRenduCoursPlanning{};
    // The diploma and room renderings of a course planning.
    Possede<TRenduCoursOV> FRenduDiplome;
    Possede<TRenduCoursOV> FRenduSalle;
};

} // namespace orv
