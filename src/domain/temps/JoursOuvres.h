#pragma once
// TJoursOuvres: the working days of a base's time grid, and the conversions between week-days
// and the days of the grid, which show only the working days, one after the other. Owned by the
// time grid; a new object holds Monday to Saturday.

#include "domain/temps/JourOV.h"

namespace orv {

class TJoursOuvres
{
public:
    TJoursOuvres() = default;

    TypeEnsembleJoursOV Valeur() const { return FValeur; }
    // The number of working days.
    int32_t Count() const { return FCount; }
    // Stores a different set and counts its days.
    void SetValeur(TypeEnsembleJoursOV AValeur);

    // First working day from Monday on, last from Sunday back; 1 when there is none.
    TypeJourOV RecupererLePremierJourOuvre() const;
    TypeJourOV RecupererLeDernierJourOuvre() const;
    // The week-day of the working day of rank AIJour (from 0, from Monday on); 1 when there are
    // not that many working days.
    TypeJourOV IJourDansLaGrilleEnIJourOV(int32_t AIJour) const;
    // The grid index of day AJour in a grid that begins at day APremierJour: the number of
    // working days d with APremierJour <= d < AJour; AJour - APremierJour when AJour <= APremierJour.
    int32_t IJourOVEnIJourDansLaGrille(TypeJourOV AJour, TypeJourOV APremierJour) const;
    bool EstUnJourOuvre(TDateTime ADate) const;
    // False outside 1..7.
    bool EstUnJourOuvre(TypeJourOV AJour) const;

    // The grid range of the week-days ADebut..AFin in a grid beginning at APremierJour: the
    // start moves forward to a working day, the end back to one (after 7 comes 1, before 1
    // comes 7; days above 7 are not worked). False when no day of the range is worked.
    bool PlageJoursOVToPlageJoursGrille(TypeJourOV ADebut, TypeJourOV AFin, TypeJourOV APremierJour,
                                        int32_t& ADebutGrille, int32_t& AFinGrille) const;
    // The grid range of ANombreJours days (at most 7) counted from AJour, forward from it or
    // backward from AJour + 6, in a grid beginning at AJour. False when ANombreJours <= 0.
    bool PlageJoursOVToPlageJoursGrille(int32_t ANombreJours, bool AEnAvant, TypeJourOV AJour, int32_t& ADebutGrille,
                                        int32_t& AFinGrille) const;

    // The full names of the working days from Monday on, joined by ", ".
    void EnTexte(QString& ATexte) const;
    QString EnTexte() const
    {
        QString t;
        EnTexte(t);
        return t;
    }

private:
    TypeEnsembleJoursOV FValeur = JoursLundiASamedi;
    int32_t FCount = 6;
};

} // namespace orv
