#pragma once
// TJoursGrilles: the grids of a planning printout, whose lines are resources (teachers, classes
// and their parts, rooms) and whose other axis is the hours of one or several days, over the
// options' active weeks. From the resources to print and the planning options it builds the
// ordered day grids (a set of days and a run of consecutive lines, cut to the lines a grid
// holds, a class kept with its parts when early page breaks are allowed, each grid saying
// whether it starts a new page), walks them for the print engine, makes the courses of the
// current grid and gives the line headings, holiday texts, titles and availability matrices.
//
//   TJoursGrilles jours(contexte, TypeGenreListeAvecImpressionPlanning::glipEnseignant);
//   jours.SetInfosSources(rangs);
//   jours.RemplirSourcesGrilles(options);   // the walk stands on the first grid
//
// A lines-per-grid value below 1 is read as 1. Every cursor moved is put back, also on failure.
// Threads: the user-interface thread only.

#include "domain/temps/JourOV.h"
#include "printing/communs/GenresPlanningImp.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/communs/SourcesGrillesOV.h"

#include <cstdint>
#include <vector>

namespace orv {

class TContexteGrillesImp;

struct TypeJoursGrilleImp
{
    TypeEnsembleJoursOV JoursGrille;
    // One list per line, its first resource the line's.
    std::vector<std::vector<uint32_t>> RessourcesJoursGrille;
    TypeDomaine DomaineJoursGrille;
    int32_t NumeroPageImprimee = 0;
    bool AvecSautPageAvant = false;
};

class TJoursGrilles : public TSourcesGrillesOV
{
public:
    // AContexte outlives the sources.
    TJoursGrilles(TContexteGrillesImp& AContexte, TypeGenreListeAvecImpressionPlanning AGenreImp);
    ~TJoursGrilles() override;

    // AOptions are the planning options; answers the number of grids.
    int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) override;
    void Vider() override;
    Possede<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions) override;
    int32_t NumeroCourant() const override;
    void Avancer() override;
    void AllerAuNumero(int32_t ANumero) override;
    Possede<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille& AOptions,
                                                             const TCoordsUtilesGrille& ACoordsUtiles) override;
    QString TexteJourFerie(TypeTrancheImp ATranche, int32_t AJourDansGrille,
                           const TOptionsImprimableGrille& AOptionsGrille) const override;
    // The title of the line's resource (of its class for a part under the class grouping).
    QString TexteTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille& AOptions) const override;
    // A class in bold, a part or an option in italics.
    TFontStyles StyleTexteTranche(TypeTrancheImp ATranche, const TOptionsImprimableGrille& AOptions) const override;
    QString StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions, TypeLongueurLibelle ALongueur,
                                   bool AAvecLimiteDomaineDiscontinu) const override;
    void AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) override;
    TypeDomaine DomaineCourant() const override;
    TypeEnsembleJoursOV JoursGrille() const;

    TypeGenreListeAvecImpressionPlanning GenreImp() const { return FGenreImp; }
    const std::vector<TypeJoursGrilleImp>& Grilles() const { return FGrilles; }
    const TypeJoursGrilleImp* GrilleCourante() const;

private:
    using TypeLignes = std::vector<std::vector<uint32_t>>;
    void Passe(const TOptionsImprimablePlanning& AOptions, const TypeLignes& ALignes, TypeEnsembleJoursOV AJours,
               const TypeDomaine& AActif);
    // The line's resource shown in the heading.
    uint32_t RessourceEnTete(TypeTrancheImp ATranche, const TOptionsImprimableGrille& AOptions) const;

    TContexteGrillesImp& FContexte;
    TypeGenreListeAvecImpressionPlanning FGenreImp;
    std::vector<TypeJoursGrilleImp> FGrilles;
    // The current grid, from 0; -1 before the first, size() when exhausted.
    int32_t FPosition = -1;
};

} // namespace orv
