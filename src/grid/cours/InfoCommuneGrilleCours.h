#pragma once
// TInfoCommuneGrilleCours: what the course grids of one view share over the open base: the time
// grid (one day-range, a row per place of the day, a column per working day), the user's
// preferences, the conversion between a grid position and a place of the week, the hour labels.
// How a place of the week becomes slices and rows is the derived object's (a resource's
// timetable has a slice per day, a planning a day-range per day, a dated grid a slice per date).
//
// Collaborators handed in: the base, the subscribers to the grids' markers, the preferences (none:
// the defaults), the hour-label service (none: labels cannot be changed).

#include "grid/cours/PreferencesGrilleCours.h"
#include "grid/standard/InfoCommuneGrillePlace.h"

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "core/objet/IPtr.h"
#include "domain/temps/JourOV.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

class TBaseXiOV;
class TParametresTemps;
struct IServiceLibelleHeure;

class TInfoCommuneGrilleCours : public TInfoCommuneGrillePlace
{
public:
    // AClasseDiagnostic empty: the course diagnosis (TDiagnosticGrilleCours).
    TInfoCommuneGrilleCours(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes, IPreferencesGrilleCours* APreferences,
                            TFabriqueDiagnosticGrille AClasseDiagnostic = {});
    ~TInfoCommuneGrilleCours() override;

    // Puts the place (and, for grids whose slices are weeks or dates, the weeks) into the
    // position's slices and start row; false when the place has no day and row.
    virtual bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const = 0;
    // The weeks a selection may take: the default ones without the locked weeks.
    virtual TypeDomaine GetDomaineSelection(const TypeDomaine& ADomaineParDefaut) const;
    // The day of the week a cell's day-range and slice stand for.
    virtual TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const = 0;

    // A course is the same as another also when it is its parent.
    bool EstMemeCours(uint32_t ANumero1, uint32_t ANumero2) const override;
    QString GetLabelHoraire(bool APourFin, TypeHoraire AHoraire) const override;
    void SetLabelHoraire(bool APourFin, TypeHoraire AHoraire, const QString& ALabel) override;

    // The place of the week of a position (its first slice's day, its start row); the base's
    // not-placed marker when the day is not worked.
    uint32_t PositionEnPlace(const TypePosition& APosition) const;
    // The day whose column it is; 7 when none.
    TypeJourOV JourGrilleEnJourOV(int32_t AColonne) const;
    // The column of a day, -1 when the day is not worked.
    int32_t ColonneDuJour(TypeJourOV AJour) const;
    // A day's texts: with one week, its date ("ddd dd mmmm" and "ddd dd"); otherwise the day's
    // long and short names; false (nothing written) for a day not worked or above 7.
    static bool RemplirLibellesJour(const TParametresTemps& AParametres, TypeJourOV AJour, const TypeDomaine& ADomaine,
                                    QString& ATexteCourt, QString& ATexteLong);

    TBaseXiOV* XiB() const { return FXiB; }
    TypePreferencesGrilleCours ParametresUtilisateur() const;
    void SetServiceLibelleHeure(IPtr<IServiceLibelleHeure> AService);
    uint32_t PlacesParJour() const;
    uint32_t NonPlace() const;

protected:
    TBaseXiOV* FXiB = nullptr;
    IPtr<IPreferencesGrilleCours> FParametresUtilisateur;
    IPtr<IServiceLibelleHeure> FServiceLibelleHeure;
    // Index: the day 1..7 (0 unused); value: its column, -1 when not worked.
    std::array<int32_t, 8> FJoursGrille{};
};

} // namespace orv
