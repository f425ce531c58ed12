#pragma once
// What the course extraction dialog describes, as one record the dialog fills and the criteria
// extraction reads (TExtractionCoursCriteres): the criteria ticked on the dialog, what it takes
// from the course sheet it edits (rubrics, duration, chosen places), the weeks of the
// extraction and the chosen sites. The record keeps its values between two extractions, as
// the dialog does; the site choice is shared with the resource extraction dialog.
//
//   TCriteresExtractionCours criteres;
//   criteres.AvecPlaces = true;              // only placed courses…
//   criteres.Sites.AjouterSiteExtraction(s); // …on that site
//   TExtractionCoursCriteres(contexte, criteres).ExtraireCoursSelonCriteres();
//
// Threads: the user-interface thread only.

#include "business/rubriques/Rubrique.h"
#include "domain/enums/Enumerations.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

// The sites chosen on the course and resource extraction dialogs; site 0 stands for "no
// site". SansSite keeps the courses whose sites are not coherent.
class TChoixSitesExtraction
{
public:
    // Empties the choice and clears SansSite.
    void InitialiserSitesExtraction();
    void AjouterSiteExtraction(uint32_t ASite);
    void EnleverSiteExtraction(uint32_t ASite);
    bool SiteExtractionChoisi(uint32_t ASite) const;
    // Walks the chosen sites in ascending order: -1 starts; false (and -1 again) after the last.
    bool SiteExtractionSuivant(int32_t& APosition, uint32_t& ASite) const;
    uint32_t NombreSitesExtraction() const { return uint32_t(FSites.size()); }
    void SetSansSiteExtraction(bool AValeur) { FSansSite = AValeur; }
    bool GetSansSiteExtraction() const { return FSansSite; }

private:
    std::vector<uint32_t> FSites; // ascending, without duplicates
    bool FSansSite = false;
};

// A rubric of the course sheet as the criteria read it: its kind and its resource (0 for the
// heading each kind keeps).
struct TRubriqueCritere
{
    TypeGenreRubrique Genre = TypeGenreRubrique::RubMatiere;
    uint32_t NumeroRessource = 0;
};

// What the dialog takes from the course sheet it edits.
struct TFicheCriteresExtraction
{
    // Every rubric in the sheet's order, headings included.
    std::vector<TRubriqueCritere> Rubriques;
    int32_t DureeDesCours = 0;
    // Places of the week chosen on the sheet's availability grid, and those marked unavailable.
    TypeOccupation DisponibilitesFiche;
    TypeOccupation RessourcesIndisponibles;
};

struct TCriteresExtractionCours
{
    // States; when none of the five is ticked every state passes.
    bool AvecVerrouilles = true, AvecPlaces = true, AvecNonPlaces = true, AvecNonPlacables = true, AvecEnEchec = true;
    // Split or not.
    bool AvecFractionnes = true, AvecNonFractionnes = true;
    // Placement properties: "Place fixe" (not mobile, mobile), "Place variable" (determined,
    // mobile, cumulable); SansFiltrePlacement when neither kind is ticked.
    bool FixeNonMobiles = true, FixeMobiles = true;
    bool VariableDetermines = true, VariableMobiles = true, VariableCumulables = true;
    bool SansFiltrePlacement = true;
    // The sheet's duration.
    bool AvecDuree = false;
    bool AvecTypologies = false;
    std::set<uint32_t> TypologiesChoisies;
    bool AvecRegroupements = false;
    std::set<uint32_t> RegroupementsChoisis;
    // The weighting a course must have (AvecPonderation).
    bool AvecPonderation = false;
    uint32_t NumeroPonderation = 0;
    // The name of the owner's user copy; empty for any owner.
    QString NomProprietaire;
    // The user copy the course must not be protected against; 0 for no access criterion.
    uint32_t UtilisateurAcces = 0;
    uint32_t NombreMinProfesseurs = 0, NombreMinClasses = 0;
    // "Cours entièrement dans plage" rather than "Cours chevauchants la plage".
    bool EntierementDansPlage = false;
    bool AvecFamilles = false;
    std::set<uint32_t> SousFamillesChoisies;
    bool AuMoinsUneSousFamille = true;
    // The family kind of the current list (the course list's).
    TypeGenreFamilles GenreFamilles = TypeGenreFamilles::GF_Cours;
    // "Toutes les ressources" rather than "Au moins une des ressources".
    bool ToutesLesRessources = false;

    TFicheCriteresExtraction Fiche;
    // The weeks of the criteria; the whole year at first.
    TypeDomaine DomaineExtraction = DomainePlein;
    TChoixSitesExtraction Sites;
    // Whether the sheet's grid held a chosen place when the last extraction started.
    bool AvecPlage = false;
};

} // namespace orv
