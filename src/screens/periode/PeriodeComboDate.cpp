/*
 * Fills boxes with the working days of a week and turns the chosen entries back into dates or into
 * week-and-place positions. An entry carries no date of its own: its index is the rank of the day
 * among the working days, and filling and reading both rely on that. The boxes must therefore be
 * filled with the same working days as the grid used to read them.
 */
#include "screens/periode/PeriodeComboDate.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "values/temps/Domaine.h"

#include <cmath>

namespace orv {

namespace {

TDateTime DateDuJourDeSemaine(const TParametresTemps& AGrille, TypeJourOV AJour, uint32_t ASemaine)
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ASemaine), AGrille.PremiereDate());
}

// The working day shown at that entry of the box (0 when there is none).
TypeJourOV JourDeLEntree(const TParametresTemps& AGrille, int AEntree)
{
    // Counts working days only, in the same order as the filling of the box. With Monday, Tuesday
    // and Thursday worked, entry 2 is Thursday; entry -1 matches nothing and gives 0.
    int rang = 0;
    for (TypeJourOV jour = JourLundi; jour <= JourDimanche; ++jour) {
        if (!AGrille.JoursOuvres().EstUnJourOuvre(jour))
            continue;
        if (rang == AEntree)
            return jour;
        ++rang;
    }
    return 0;
}

bool DateNulle(TDateTime ADate)
{
    // Only the whole part counts, so a value holding just a time of day is null too.
    return std::trunc(ADate.Valeur()) == 0.0;
}

// Week 1, place 0; true when the set holds a week, and then the position takes the grid.
bool PreparerPosition(TParametresSemaineEtPlace* AParametres, const TypeDomaine& ADomaine,
                      TypeSemaineEtPlace& APosition)
{
    APosition.Semaine = 1;
    APosition.Place = 0;
    if (ADomaine.EstVide())
        return false;
    APosition.Parametres = AParametres;
    return true;
}

uint32_t PlacesParJour(const TParametresSemaineEtPlace* AParametres)
{
    return AParametres && AParametres->PlacesParJour ? AParametres->PlacesParJour() : 0;
}

uint32_t EntreeChoisie(const TSXbsSkinComboBox& ACombo)
{
    // No selection (a negative index) is read as the first entry.
    return ACombo.ItemIndex() < 0 ? 0u : uint32_t(ACombo.ItemIndex());
}

} // namespace

void RemplirComboJoursOuvres(TSXbsSkinComboBox& ACombo, const TParametresTemps& AGrille, uint32_t ASemaine,
                             TypeJourOV AJour)
{
    ACombo.InitClear();
    if (ASemaine == 0) {
        ACombo.setEnabled(false);
        return;
    }
    ACombo.setEnabled(true);
    int choisie = -1;
    for (TypeJourOV jour = JourLundi; jour <= JourDimanche; ++jour) {
        if (!AGrille.JoursOuvres().EstUnJourOuvre(jour))
            continue;
        // The count before the entry is added is the index that entry will get.
        if (jour == AJour)
            choisie = ACombo.count();
        ACombo.InitAddStrComboBox(
            FormatDateTime(QStringLiteral("dddddd"), DateDuJourDeSemaine(AGrille, jour, ASemaine), FormatSettingsFrancais()));
    }
    // A day that is not worked falls back to the last entry; with no working day at all the index
    // is -1.
    ACombo.InitIndex(choisie >= 0 ? choisie : ACombo.count() - 1);
}

void InitialiserComboDate(TSXbsSkinComboBox& ACombo, const TParametresTemps& AGrille, TypeJourOV AJourParDefaut,
                          uint32_t ASemaine, TDateTime ADateMin, TDateTime& ADate)
{
    // Only the weekday of ADate is kept: a Thursday of week 5 with ASemaine 8 becomes the Thursday
    // of week 8, or the last working day of week 8 if Thursday is not worked.
    const TypeJourOV jour = DateNulle(ADate) ? AJourParDefaut : TJourOV::JourOVDuJourDeDate(ADate);
    RemplirComboJoursOuvres(ACombo, AGrille, ASemaine, jour);
    if (ASemaine != 0) {
        const TypeJourOV choisi = JourDeLEntree(AGrille, ACombo.ItemIndex());
        if (choisi != 0)
            ADate = DateDuJourDeSemaine(AGrille, choisi, ASemaine);
    }
    if (!DateNulle(ADateMin) && ADateMin.Valeur() > ADate.Valeur()) {
        ADate = ADateMin;
        RemplirComboJoursOuvres(ACombo, AGrille, ASemaine, TJourOV::JourOVDuJourDeDate(ADateMin));
    }
}

void DonnerDebutPeriodeComboDate(const TSXbsSkinComboBox& ACombo, TParametresSemaineEtPlace* AParametres,
                                 const TypeDomaine& ADomaine, TypeSemaineEtPlace& APosition)
{
    if (!PreparerPosition(AParametres, ADomaine, APosition))
        return;
    APosition.Semaine = ADomaine.PremiereSemaine();
    // Entry 2 with 20 places a day starts at place 40, the days that are not worked taking no
    // places.
    APosition.Place = EntreeChoisie(ACombo) * PlacesParJour(AParametres);
}

void DonnerFinPeriodeComboDate(const TSXbsSkinComboBox& ACombo, TParametresSemaineEtPlace* AParametres,
                               const TypeDomaine& ADomaine, TypeSemaineEtPlace& APosition)
{
    if (!PreparerPosition(AParametres, ADomaine, APosition))
        return;
    APosition.Semaine = ADomaine.DerniereSemaine();
    // The product is the first place after the chosen day, and stepping back one gives the day's
    // last: entry 2 with 20 places a day gives 60, then 59.
    APosition.Place = (EntreeChoisie(ACombo) + 1) * PlacesParJour(AParametres);
    APosition.Reculer(1);
}

void InitialiserCombosPeriode(TSXbsSkinComboBox& ADebut, TSXbsSkinComboBox& AFin, const TParametresTemps& AGrille,
                              const TypeDomaine& ADomaine, TDateTime& ADateDebut, TDateTime& ADateFin)
{
    // The 0 is a null minimum, so neither date is raised. The first and last working days serve
    // only when the date passed in is null.
    InitialiserComboDate(ADebut, AGrille, AGrille.JoursOuvres().RecupererLePremierJourOuvre(), ADomaine.PremiereSemaine(), 0,
                         ADateDebut);
    InitialiserComboDate(AFin, AGrille, AGrille.JoursOuvres().RecupererLeDernierJourOuvre(), ADomaine.DerniereSemaine(), 0,
                         ADateFin);
}

} // namespace orv
