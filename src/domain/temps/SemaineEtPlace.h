#pragma once
// Week-and-place positions: one place of the time grid in one week of the school year
// (TypeSemaineEtPlace), and intervals of them (TypeIntervalSemaineEtPlace), a stretch of time
// that may run over several days and weeks. Both are small values that reach the grid through a
// shared context (TParametresSemaineEtPlace, not owned) whose functions the base binds to its
// time grid, hour labels and time queries.
//
//   TypeSemaineEtPlace p;
//   p.Initialiser(3, 119, &contexte);   // the last place of week 3 (120 places a week)
//   p.Avancer(1);                       // week 4, place 0
//   p.EnDateHeure(TypePositionPlage::H_Debut);
//
// Positions are ordered by week, then by place; the context is never compared.

#include "runtime/traduction/ResourceString.h"
#include "domain/temps/JourOV.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <compare>
#include <cstdint>
#include <functional>

namespace orv {

class TJoursOuvres;

// The start or the end of a place.
enum class TypePositionPlage : uint8_t { H_Debut, H_Fin };

using TCardinalFunction = std::function<uint32_t()>;
using TDateTimeFunction = std::function<TDateTime()>;
// The hour label (at most 7 characters, such as "8h30") of the start or end of a place of the
// day (0..144).
using TFuncGetStrLibelleHeures = std::function<QString(TypePositionPlage APosition, uint32_t APlace)>;
// The week-day on which a place of the week lies.
using TFuncPlaceDansLaGrilleEnJourOV = std::function<TypeJourOV(uint32_t APlace)>;

class TParametresSemaineEtPlace
{
public:
    TCardinalFunction PlacesParSemaine;
    TDateTimeFunction PremiereDate;
    TFuncGetStrLibelleHeures LibelleHeures;
    TCardinalFunction PlacesParJour;
    TFuncPlaceDansLaGrilleEnJourOV FuncPlaceDansLaGrilleEnJourOV;
    TJoursOuvres* FJoursOuvres = nullptr;
};

struct TypeSemaineEtPlace
{
    TParametresSemaineEtPlace* Parametres = nullptr;
    uint32_t Place = 0;
    TypeIntervalleDomaineHebdomadaire Semaine = 0;

    void Initialiser(TypeIntervalleDomaineHebdomadaire ASemaine, uint32_t APlace, TParametresSemaineEtPlace* AParametres);
    // The first place of the date's day (the time of day does not count); for a day off, the
    // first place of the next working day of its week, or PlacesParSemaine when none follows.
    // A date before the first date gives (week 1, place 0); one after week 52 gives
    // (week 52, PlacesParSemaine).
    void DepuisDate(TParametresSemaineEtPlace* AParametres, TDateTime ADate);
    // Moves ANombre places forward or back, a week's end leading to the next week's start and
    // back. The week is not bounded here: callers that may reach the end of the year test
    // EstDernierePlaceDeLAnnee first.
    void Avancer(uint32_t ANombre);
    void Reculer(uint32_t ANombre);
    // The place counted from the first place of week 1.
    uint32_t EnPlaceAbsolue() const;
    // The date and time of the start or end of the place: its day in its week, plus its hour
    // label read as a time (midnight for a label that cannot be read).
    TDateTime EnDateHeure(TypePositionPlage APosition) const;
    // The start of the place as text: "le 04/09 à 8h30" with ALe, "04/09 8h30" without.
    QString EnTexte(bool ALe) const;
    bool EstDernierePlaceDeLAnnee() const;

    friend bool operator==(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B)
    {
        return A.Semaine == B.Semaine && A.Place == B.Place;
    }
    friend std::strong_ordering operator<=>(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B)
    {
        if (auto c = A.Semaine <=> B.Semaine; c != 0)
            return c;
        return A.Place <=> B.Place;
    }

    // The context; EInvalidOperation for a position that has none.
    TParametresSemaineEtPlace& Contexte() const;
};

struct TypeIntervalSemaineEtPlace
{
    TParametresSemaineEtPlace* FParametres = nullptr;
    // First and last positions, both included.
    TypeSemaineEtPlace Du;
    TypeSemaineEtPlace Au;

    // The context of the interval and of both ends; weeks and places untouched.
    void Initialiser(TParametresSemaineEtPlace* AParametres);
    void Initialiser(TypeIntervalleDomaineHebdomadaire ASemaineDu, uint32_t APlaceDu,
                     TypeIntervalleDomaineHebdomadaire ASemaineAu, uint32_t APlaceAu,
                     TParametresSemaineEtPlace* AParametres);
    // The distance from Du to Au, Au itself not counted.
    int32_t NombrePlaces() const;

    friend bool operator==(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B)
    {
        return A.Du == B.Du && A.Au == B.Au;
    }

    // B lies within A.
    static bool Contient(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B);
    // A and B share at least one place (ends included).
    static bool Chevauche(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B);
    // The later start and the earlier end, with the context of the interval that starts later;
    // Du is after Au when A and B are disjoint.
    static void Intersection(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B,
                             TypeIntervalSemaineEtPlace& AResultat);
    // One interval starts at the place right after the other one's end.
    static bool SontContigus(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B);
    // The display text of the interval, from the start of Du to the end of Au: on one line for
    // one day when AMemeJour and both fall on the same date, with the abbreviated day names when
    // ANomsJours, wholly lower-cased with AMinuscules.
    static void EnTexte(const TypeIntervalSemaineEtPlace& AInterval, bool AMemeJour, bool AMinuscules, QString& ATexte,
                        bool ANomsJours);
};

// The translatable texts of positions and intervals (format patterns and date patterns).
ORV_RESOURCESTRING(SemaineEtPlace_RS_PositionAvecLe, 62100, "\"le\" dd/mm à h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_Position, 62101, "dd/mm h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_MemeJourAvecJour, 62102, "%s %s à %s")
ORV_RESOURCESTRING(SemaineEtPlace_RS_MemeJourAvecJourDebut, 62103, "dd/mm \"de\" h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_MemeJourAvecJourFin, 62104, "h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_JoursDifferentsAvecJour, 62105, "Du %s %s au %s %s")
ORV_RESOURCESTRING(SemaineEtPlace_RS_JoursDifferentsAvecJourDebut, 62106, "dd/mm \"à\" h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_JoursDifferentsAvecJourFin, 62107, " dd/mm \"à\" h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_SansJour, 62108, "%s %s")
ORV_RESOURCESTRING(SemaineEtPlace_RS_MemeJourDebut, 62109, "\"Le\" dd/mm \"de\" h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_MemeJourFin, 62110, "\"à\" h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_JoursDifferentsDebut, 62111, "\"Du\" dd/mm \"à\" h\"h\"nn")
ORV_RESOURCESTRING(SemaineEtPlace_RS_JoursDifferentsFin, 62112, "\"au\" dd/mm \"à\" h\"h\"nn")

// Declares these texts to the program module (module initialiser).
void DeclarerResourceStringsSemaineEtPlace();

} // namespace orv
