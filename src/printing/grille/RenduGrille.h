#pragma once
// How a printed timetable grid is drawn: which days and hours it shows, hours as rows or as
// columns, frames, grid lines, lunch-break and recess lines, the plain course colour. Pen
// widths are kept in millimetres and turned into pixels of the pages being generated, never
// below one pixel. The course rendering (TRenduCours) is the empty base the timetable layer
// extends with the informations of a course it prints.

#include "printing/plateforme/CouleursImpression.h"
#include "printing/plateforme/PoliceCanevas.h"

#include <cstdint>
#include <vector>

namespace orv {

// The availability kinds a grid can draw; a set of them is one byte, bit n for kind n.
enum TypeDisponibiliteImp : uint8_t
{
    impIndisponibilite,
    impVoeu,
    impIndisponibiliteSouple,
    impOccupation,
    impPriorite1,
    impPriorite2,
    impDJnonTravaillees,
};
using TypeDisponibilitesImp = uint8_t;

// Whether one information of a course is printed, and in which style.
struct TypeRenduInfoCours
{
    bool Actif = false;
    TFontStyles Style = 0;

    void SetActif(bool AValeur) { Actif = AValeur; }
    void SetStyle(TFontStyles AValeur) { Style = AValeur; }
    bool operator==(const TypeRenduInfoCours&) const = default;
};

// The rendering of a course; the timetable layer adds what it prints of a course.
class TRenduCours
{
public:
    virtual ~TRenduCours() = default;
};

class TRenduGrille
{
public:
    TRenduGrille() = default;

    // Places of the hour range considered, within the day.
    uint32_t HeureDebut = 0;
    uint32_t HeureFin = 0;
    // The days of the week shown, from 0.
    std::vector<uint32_t> JoursUtiles{0, 1, 2, 3, 4, 5, 6};
    bool SeulementHorairesUtiles = false;
    bool SeulementTranchesUtiles = false;
    bool IgnorerLegendesHorairesSiGrilleVide = false;
    bool NonProportionnel = false;
    // Red 255, green 255, blue 175, palette-relative.
    TColor CouleurCoursUni = 0x02AFFFFF;
    bool HorairesEnLignes = true;
    bool AutoriserTassementGouttieres = true;
    bool EncadrerTranches = false;
    bool EncadrerHoraires = false;
    bool QuadrillerFond = false;
    TypeDisponibilitesImp Disponibilites = 0;
    bool DemiPension = true;
    bool Recreation = true;
    long double PenWidthMMDemiPension = 0.2L;
    long double PenWidthMMRecreation = 0.2L;
    long double PenWidthMMJourSemaine = 0.1L;
    uint32_t PlaceDemiPensionDebut = 0;
    uint32_t PlaceDemiPensionFin = 0;
    uint32_t PlaceRecreationMatin = 0;
    uint32_t PlaceRecreationSoir = 0;
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParSequence = 0;
    bool AvecHeuresPleinesApresPauseDJ = false;
    // Margin on each side of the course times written inside a course, in millimetres.
    long double FMargesMMHorairesDansCours = 0.3L;

    // In pixels of the pages being generated, at least 1.
    int32_t PenWidthDemiPension() const;
    int32_t PenWidthRecreation() const;
    int32_t PenWidthJourSemaine() const;
    int32_t MargesHorairesDansCours() const;
};

} // namespace orv
