/*
 * Holds the planning display settings in public members that a test can prepare directly and then
 * read through the same interface as the real object. Label and sort writes run the orv rule
 * functions on Libelles and Tri, behind the Refuser switch, and count their attempts. The
 * remaining setters store into their member, the planning day setters first fitting the value to
 * Ouvres. Reinitialiser rebuilds the two tables only, so switches, counters and the week keep what
 * a test gave them.
 */
#pragma once
// For the tests of the planning display choices: the user's settings in memory, with the real
// rules of the label and sort writers, a week of working days and a switch that makes every
// label and sort write refuse.

#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/SeancesCours.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"
#include "users/parametres/ChampsTri.h"

#include <algorithm>

namespace orv::test {

class TParametresAffichagePlanningEssai final : public IParametresAffichagePlanning
{
public:
    // Member initialisers run before this body, so Sites already has its value when the sort table
    // is built, although it is declared further down.
    TParametresAffichagePlanningEssai() { Reinitialiser(); }

    void Reinitialiser()
    {
        Libelles = LibellesAffichageParDefaut();
        // Comes after the labels because it takes them, with Sites, as input. A test that changes
        // Sites calls Reinitialiser again to have the sort table initialised with the new value.
        InitialiserChampsTri(Tri, Libelles, Sites);
    }

    TypeParametresAffichage LireChampsLibelleAffichage(TypeCategorieRessource ACategorie,
                                                       TypeGenreAffichage AGenre) const override
    {
        return orv::LireChampsLibelleAffichage(Libelles, ACategorie, AGenre);
    }
    bool EcrireChampsLibelleAffichage(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                      const TypeParametresAffichage& AChamps) override
    {
        // Counted before any refusal, so this is the number of attempts: one refused write and one
        // stored write give 2.
        ++EcrituresChamps;
        // Tested before AvecRegles, so a refusal wins even when the rules are off.
        if (Refuser)
            return false;
        if (!AvecRegles) {
            // Goes straight to the entry of this category and kind, converted to the form the
            // table keeps. A test can thus set up a state the rules refuse, such as {PAI_Prenom}
            // alone for teachers.
            Libelles.FPreferences[size_t(ACategorie)][size_t(AGenre)] = ParametresAffichageEnCardinal(AChamps);
            return true;
        }
        return orv::EcrireChampsLibelleAffichage(Libelles, ACategorie, AGenre, AChamps);
    }
    TypeParamsChampTri DonnerChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) const override
    {
        return orv::DonnerChampsTri(Tri, ACategorie, AGenre);
    }
    bool EcrireChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                         const TypeParamsChampTri& ATri) override
    {
        ++EcrituresTri;
        // With Refuser set the writer is not called and Tri stays untouched. AvecRegles has no
        // effect here: a sort is checked against Libelles even when label sets are stored
        // unchecked.
        return !Refuser && orv::EcrireChampsTri(Tri, ACategorie, AGenre, Libelles, ATri, Sites);
    }
    bool SitesActifs() const override { return Sites; }

    TypeGenreAffichageCouleurCours GenreAffichageCouleurCours() const override { return Couleur; }
    void SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AValeur) override { Couleur = AValeur; }
    TypeNumeroOrdreSeance AfficherNumeroOrdreSessionCours() const override { return NumeroOrdre; }
    void SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance AValeur) override { NumeroOrdre = AValeur; }

    TypeJourOV PremierJourPlanning() const override { return PremierJour; }
    void SetPremierJourPlanning(TypeJourOV AJour) override
    {
        // Ouvres must hold at least one day, since front() on an empty vector is undefined. With
        // days 1 to 6, day 4 is kept and day 7 becomes 1.
        PremierJour = EstOuvre(AJour) ? AJour : Ouvres.front();
    }
    TypeJourOV DernierJourPlanning() const override { return DernierJour; }
    // Taking back() as the last working day relies on Ouvres being in ascending order: with days 1
    // to 6, day 7 becomes 6.
    void SetDernierJourPlanning(TypeJourOV AJour) override { DernierJour = EstOuvre(AJour) ? AJour : Ouvres.back(); }
    int32_t NombreJoursPlanning() const override { return NombreJours; }
    void SetNombreJoursPlanning(int32_t AValeur) override
    {
        // Applies an upper bound only: with six days 9 becomes 6, while 2 is stored as given. The
        // cast gives std::min two arguments of one type.
        NombreJours = std::min(AValeur, int32_t(Ouvres.size()));
    }
    int32_t NombreSemainePlanning() const override { return NombreSemaines; }
    void SetNombreSemainePlanning(int32_t AValeur) override { NombreSemaines = AValeur; }
    int32_t NombreRessourcePlanning() const override { return NombreRessources; }
    void SetNombreRessourcePlanning(int32_t AValeur) override { NombreRessources = AValeur; }
    bool AfficherLesJoursVerticalementPlanning() const override { return VerticalPlanning; }
    void SetAfficherLesJoursVerticalementPlanning(bool AValeur) override { VerticalPlanning = AValeur; }
    bool AfficherLesJoursVerticalementOZM() const override { return VerticalOzm; }
    void SetAfficherLesJoursVerticalementOZM(bool AValeur) override { VerticalOzm = AValeur; }
    bool AffichageHintDatePlanningHebdommadaire() const override { return HintDate; }
    void SetAffichageHintDatePlanningHebdommadaire(bool AValeur) override { HintDate = AValeur; }
    bool AffichageDureePlanningHebdommadaire() const override { return Duree; }
    void SetAffichageDureePlanningHebdommadaire(bool AValeur) override { Duree = AValeur; }
    std::vector<TypeJourOV> JoursOuvres() const override { return Ouvres; }
    // Nothing is drawn; a test compares the count to see whether a redraw was asked for.
    void ActualiserAffichageCourant() override { ++Actualisations; }

    bool EstOuvre(TypeJourOV AJour) const { return std::find(Ouvres.begin(), Ouvres.end(), AJour) != Ouvres.end(); }

    TypeLibellesAffichage Libelles;
    TypeChampsTri Tri;
    bool Sites = true;
    bool Refuser = false;
    // False: every label set is stored as it comes (a set outside the category's rules).
    bool AvecRegles = true;
    int EcrituresChamps = 0;
    int EcrituresTri = 0;
    TypeGenreAffichageCouleurCours Couleur = TypeGenreAffichageCouleurCours::ACP_Matiere;
    TypeNumeroOrdreSeance NumeroOrdre = TypeNumeroOrdreSeance::TNOS_Sans;
    // The first and last day match the ends of Ouvres below. They are not recomputed when a test
    // replaces Ouvres, so set them along with it.
    TypeJourOV PremierJour = 1;
    TypeJourOV DernierJour = 6;
    int32_t NombreJours = 3;
    int32_t NombreSemaines = 12;
    int32_t NombreRessources = 12;
    bool VerticalPlanning = false;
    bool VerticalOzm = true;
    bool HintDate = false;
    bool Duree = false;
    std::vector<TypeJourOV> Ouvres{1, 2, 3, 4, 5, 6};
    int Actualisations = 0;
};

} // namespace orv::test
