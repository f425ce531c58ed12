/*
 * Answers the planning display interface by forwarding to one TParametresUtilisateur held by
 * reference, so nothing is cached here and a read after a write shows what that object kept. Label
 * and sort calls hand its LibellesAffichage and ParamsChampsTri tables to free functions of the
 * same name in orv, and the bool of the writers goes back unchanged. The other settings pass
 * through its own accessors. Two methods do work of their own: the working days are built from the
 * base's time settings, and the redraw runs a callback received at construction.
 */
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/SeancesCours.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <utility>

namespace orv {

// Keeps a reference to AParametres, not a copy, so the user's settings must outlive this object.
// The same holds for whatever AActualiser captures by reference.
TParametresAffichagePlanningUtilisateur::TParametresAffichagePlanningUtilisateur(TParametresUtilisateur& AParametres,
                                                                                 std::function<void()> AActualiser)
    : FParametres(AParametres), FActualiser(std::move(AActualiser))
{
}

TypeParametresAffichage TParametresAffichagePlanningUtilisateur::LireChampsLibelleAffichage(
    TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) const
{
    // The orv:: prefix is needed: inside the method the plain name finds the two-argument member
    // first, which hides the free function.
    return orv::LireChampsLibelleAffichage(FParametres.LibellesAffichage, ACategorie, AGenre);
}

bool TParametresAffichagePlanningUtilisateur::EcrireChampsLibelleAffichage(TypeCategorieRessource ACategorie,
                                                                           TypeGenreAffichage AGenre,
                                                                           const TypeParametresAffichage& AChamps)
{
    // The label table is changed in place, and only by a set that passes the rules: for teachers
    // in a list, {PAI_Code, PAI_Nom} is stored, while {PAI_Prenom} alone gives false and leaves
    // the earlier set. The sort table is not passed, so sorts already stored stay as they are.
    return orv::EcrireChampsLibelleAffichage(FParametres.LibellesAffichage, ACategorie, AGenre, AChamps);
}

TypeParamsChampTri TParametresAffichagePlanningUtilisateur::DonnerChampsTri(TypeCategorieRessource ACategorie,
                                                                            TypeGenreAffichage AGenre) const
{
    return orv::DonnerChampsTri(FParametres.ParamsChampsTri, ACategorie, AGenre);
}

bool TParametresAffichagePlanningUtilisateur::EcrireChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                                              const TypeParamsChampTri& ATri)
{
    // The current labels go along because a sort is checked against what the label shows: with
    // code and name stored for rooms in a list, a sort on CT_LibelleLong is refused. Write the
    // labels before a sort that relies on them.
    return orv::EcrireChampsTri(FParametres.ParamsChampsTri, ACategorie, AGenre, FParametres.LibellesAffichage, ATri,
                                FParametres.SitesActifs());
}

bool TParametresAffichagePlanningUtilisateur::SitesActifs() const { return FParametres.SitesActifs(); }

TypeGenreAffichageCouleurCours TParametresAffichagePlanningUtilisateur::GenreAffichageCouleurCours() const
{
    return FParametres.GenreAffichageCouleurCours();
}

void TParametresAffichagePlanningUtilisateur::SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AValeur)
{
    FParametres.SetGenreAffichageCouleurCours(AValeur);
}

TypeNumeroOrdreSeance TParametresAffichagePlanningUtilisateur::AfficherNumeroOrdreSessionCours() const
{
    return FParametres.AfficherNumeroOrdreSessionCours();
}

void TParametresAffichagePlanningUtilisateur::SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance AValeur)
{
    FParametres.SetAfficherNumeroOrdreSessionCours(AValeur);
}

TypeJourOV TParametresAffichagePlanningUtilisateur::PremierJourPlanning() const { return FParametres.PremierJourPlanning(); }
void TParametresAffichagePlanningUtilisateur::SetPremierJourPlanning(TypeJourOV AJour) { FParametres.SetPremierJourPlanning(AJour); }
TypeJourOV TParametresAffichagePlanningUtilisateur::DernierJourPlanning() const { return FParametres.DernierJourPlanning(); }
void TParametresAffichagePlanningUtilisateur::SetDernierJourPlanning(TypeJourOV AJour) { FParametres.SetDernierJourPlanning(AJour); }
int32_t TParametresAffichagePlanningUtilisateur::NombreJoursPlanning() const { return FParametres.NombreJoursPlanning(); }
// The value read back can differ from the one given: 9 asked in a base with six working days reads
// back as 6, so a caller showing the number should read it again.
void TParametresAffichagePlanningUtilisateur::SetNombreJoursPlanning(int32_t AValeur) { FParametres.SetNombreJoursPlanning(AValeur); }
int32_t TParametresAffichagePlanningUtilisateur::NombreSemainePlanning() const { return FParametres.NombreSemainePlanning(); }
void TParametresAffichagePlanningUtilisateur::SetNombreSemainePlanning(int32_t AValeur) { FParametres.SetNombreSemainePlanning(AValeur); }
int32_t TParametresAffichagePlanningUtilisateur::NombreRessourcePlanning() const { return FParametres.NombreRessourcePlanning(); }
void TParametresAffichagePlanningUtilisateur::SetNombreRessourcePlanning(int32_t AValeur)
{
    FParametres.SetNombreRessourcePlanning(AValeur);
}
bool TParametresAffichagePlanningUtilisateur::AfficherLesJoursVerticalementPlanning() const
{
    return FParametres.AfficherLesJoursVerticalementPlanning();
}
void TParametresAffichagePlanningUtilisateur::SetAfficherLesJoursVerticalementPlanning(bool AValeur)
{
    FParametres.SetAfficherLesJoursVerticalementPlanning(AValeur);
}
bool TParametresAffichagePlanningUtilisateur::AfficherLesJoursVerticalementOZM() const
{
    return FParametres.AfficherLesJoursVerticalementOZM();
}
void TParametresAffichagePlanningUtilisateur::SetAfficherLesJoursVerticalementOZM(bool AValeur)
{
    FParametres.SetAfficherLesJoursVerticalementOZM(AValeur);
}
bool TParametresAffichagePlanningUtilisateur::AffichageHintDatePlanningHebdommadaire() const
{
    return FParametres.AffichageHintDatePlanningHebdommadaire();
}
void TParametresAffichagePlanningUtilisateur::SetAffichageHintDatePlanningHebdommadaire(bool AValeur)
{
    FParametres.SetAffichageHintDatePlanningHebdommadaire(AValeur);
}
bool TParametresAffichagePlanningUtilisateur::AffichageDureePlanningHebdommadaire() const
{
    return FParametres.AffichageDureePlanningHebdommadaire();
}
void TParametresAffichagePlanningUtilisateur::SetAffichageDureePlanningHebdommadaire(bool AValeur)
{
    FParametres.SetAffichageDureePlanningHebdommadaire(AValeur);
}

std::vector<TypeJourOV> TParametresAffichagePlanningUtilisateur::JoursOuvres() const
{
    std::vector<TypeJourOV> jours;
    const TParametresTemps* temps = FParametres.Base().ParametresTemps();
    // Without time settings there is no week to read, and the list comes back empty; check for
    // that before taking its first or last day.
    if (!temps)
        return jours;
    // Both ends are included and the days are tested in ascending order, so the result is sorted
    // without duplicates: a week worked on Monday, Tuesday and Thursday gives those three in that
    // order.
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (temps->JoursOuvres().EstUnJourOuvre(j))
            jours.push_back(j);
    return jours;
}

void TParametresAffichagePlanningUtilisateur::ActualiserAffichageCourant()
{
    // Calling an empty std::function throws std::bad_function_call, so this test is what makes the
    // default argument usable. No setter here runs the callback; whoever changes a setting asks
    // for the redraw.
    if (FActualiser)
        FActualiser();
}

} // namespace orv
