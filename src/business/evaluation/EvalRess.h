#pragma once
// TEvalRess: the picture of one resource's week while one course is evaluated. For every place
// of the week and every week 1..52 it knows whether a course of the resource (a cousin, already
// placed) lies earlier or later in the same day, how far away it is, and how long the free
// stretch holding the place is within its part of the day (the day is cut by the lunch break,
// or else at the half-day). From that it values a candidate start place: holes in a teacher's
// or a class's day, grouping of free time, the half hour lost by an even course starting
// half-way through an hour.
//
//   TEvalRess e(base);                             // the base's grid and lunch break
//   e.Initialiser(TypeGenreRessource::Professeur);
//   e.AjouterIndisponibilite(debut, fin, semaines);
//   e.AjouterCousin(place, duree, semaines);
//   int32_t v = e.ValeurDeLaPlace(place, semaine, ponderations, duree);  // -32767..32767
//
// An occupation running past the last place of the week (after a change of grid or an import)
// is cut at the end of the week.
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orv {

class TBaseXiOV;

// The shape of the week and the cuts of the day that the picture needs.
struct TypeGrilleEvalRess
{
    uint32_t PlacesParJour = 0;
    uint32_t NombreJours = 0;
    bool DemiPensionActive = false;
    uint32_t DebutDemiPension = 0; // first place of the lunch break
    uint32_t FinDemiPension = 0;   // the place that ends it (not part of it)
    uint32_t PlaceDemiJournee = 0; // the place that starts the second half-day
};

// The grid and lunch break of the base (an empty grid when it has no time grid).
TypeGrilleEvalRess GrilleEvalRessDeLaBase(TBaseXiOV& ABase);

class TEvalRess
{
public:
    static constexpr int32_t CapaciteBreaks = 6;

    struct TypeEntreePlace
    {
        uint64_t Avant;
        uint64_t Apres;
        uint8_t DistCours[TypeDomaine::NombreSemainesAnnee];
        uint8_t TrouAvant[TypeDomaine::NombreSemainesAnnee];
        uint8_t TrouApres[TypeDomaine::NombreSemainesAnnee];
    };

    explicit TEvalRess(TBaseXiOV& ABase);
    explicit TEvalRess(const TypeGrilleEvalRess& AGrille);
    ~TEvalRess();
    TEvalRess(const TEvalRess&) = delete;
    TEvalRess& operator=(const TEvalRess&) = delete;

    uint32_t Nombre() const { return FNombre; }
    // The boundaries of the parts of the day: 0, the cuts, then the places of the day.
    int32_t NombreBreaks() const { return FNombreBreaks; }
    uint32_t Break(int32_t AIndice) const { return FBreaks[size_t(AIndice)]; }

    void Initialiser(TypeGenreRessource AGenreRessource);
    void AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaineAjout);
    void AjouterCousin(uint32_t APlaceDebut, uint32_t ADuree, const TypeDomaine& ADomaineAjout);
    // The value of starting a course of ADuree places at APlace in the week; 0 for a place
    // outside the week or a week outside 1..52.
    int32_t ValeurDeLaPlace(uint32_t APlace, uint32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                            uint32_t ADuree);

    const TypeEntreePlace& Entree(uint32_t APlace) const { return FTable[APlace]; }

private:
    struct TypeCache
    {
        bool Old_Avant = false;
        bool Old_Apres = false;
        uint8_t Old_DistCours = 0;
        uint8_t Old_TrouAvant = 0;
        uint8_t Old_TrouApres = 0;
        uint32_t Old_Place = 0xFFFFFFFFu;
        uint32_t Old_Duree = 0;
        int32_t Old_Result = 0;
    };

    void AjouterOccupation(uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, bool ACousin);

    uint32_t FNombre = 0;
    uint32_t FPlacesParJour = 0;
    std::array<uint32_t, CapaciteBreaks> FBreaks{};
    int32_t FNombreBreaks = 0;
    std::unique_ptr<TypeEntreePlace[]> FTable;
    TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
    TypeCache FCache;
};

} // namespace orv
