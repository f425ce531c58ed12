#pragma once
// TTestServiceCours: the service tests of courses (IServiceCours). Besides single attribute
// changes they fix how the service splits a course when a change applies to some of its weeks
// only (the course becomes a parent whose child on those weeks carries the change) and how it
// joins the children back into one simple course once they are alike again. Its suite adds,
// after its own tests, those of TTestServiceCoursModificationDomaines and
// TTestServiceCoursRegrouperCours.
//
//   Possede<TTestSuite> s = TTestServiceCours::Suite();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "selftest/cours/TestServiceOVGarde.h"

#include <functional>

namespace orv {

class TTestSuite;
struct TypeCours;
enum class TypeGenreDisponibilite : uint8_t;

class TTestServiceCours : public TTestServiceOVGarde
{
    ORV_TESTS_PUBLIES(TTestServiceCours, TesterCreer, TesterDupliquerTableau, TesterDupliquerTableauPartiellement,
                      TesterModifierPonderationTableau, TesterModifierPonderationTableauAvecFractionnement,
                      TesterModifierPonderationTableauAvecCompactage, TesterModifierPonderationT2Tableau,
                      TesterModifierPonderationT2TableauAvecFractionnement, TesterModifierPonderationT2TableauAvecCompactage,
                      TesterModifierTypologieTableau, TesterModifierTypologieTableauAvecFractionnement,
                      TesterModifierTypologieTableauAvecCompactage, TesterModifierSiteTableau,
                      TesterModifierSiteTableauAvecFractionnement, TesterModifierSiteTableauAvecCompactage,
                      TesterModifierProtection, TesterCreerProtection, TesterSupprimerProtection,
                      TesterSupprimerLesProtections, TesterModifierMemoTableau, TesterModifierMemoTableauAvecFractionnement,
                      TesterModifierMemoTableauAvecCompactage, TesterModifierMatiereTableauPere, TesterModifierMatiere,
                      TesterModifierMatiereAvecFractionnement, TesterModifierMatiereAvecCompactage, TesterModifierDureeTableau,
                      TesterModifierDureeTableauAvecFractionnement, TesterModifierDureeTableauAvecCompactage,
                      TesterModifierPlaceSurDomaine, TesterModifierPlaceSurDomaineAvecFractionnement,
                      TesterModifierPlaceSurDomaineAvecCompactage, TesterDepositionnerTableau,
                      TesterDepositionnerTableauAvecFractionnement, TesterDepositionnerTableauAvecCompactage,
                      TesterRendreNonPlacableTableau, TesterRendrePlacableTableau, TesterVerrouillerTableau,
                      TesterDeverrouillerTableau, TesterRemplacerRessourcesPourTableau, TesterAjouterRessource,
                      TesterSoustraireRessource, TesterModifierEffectifTableau, TesterModifierStatusExportLumerelTableau,
                      TesterModifierRegroupementTableau, TesterModifierRespecterPausesTableau, TesterAjouterUneDisponibilite,
                      TesterAjouterUneDisponibiliteTableau, TesterAjouterDisponibilite, TesterEnleverUneDisponibilite,
                      TesterEnleverUneDisponibiliteTableau, TesterEnleverDisponibilite, TesterSupprimerDisponibilitesDuGenre,
                      TesterSupprimerTableau,
                      TesterSupprimerTableauSurPeriode, TesterMAJRelationsCoursPourPereNumero, TesterCompacterTableau,
                      TesterCompacterTableauAvecCloture, TesterFractionner, TesterAjouterGroupeDeSalles,
                      TesterModifierProprietesPlacementTableau,
                      TesterCreerRelationCours, TesterModifierRelationCours, TesterSupprimerRelationCours,
                      TesterSupprimerRelationCoursPourRessource)

    static Possede<TTestSuite> Suite();

    void TesterCreer();
    void TesterDupliquerTableau();
    void TesterDupliquerTableauPartiellement();
    void TesterModifierPonderationTableau();
    void TesterModifierPonderationTableauAvecFractionnement();
    void TesterModifierPonderationTableauAvecCompactage();
    void TesterModifierPonderationT2Tableau();
    void TesterModifierPonderationT2TableauAvecFractionnement();
    void TesterModifierPonderationT2TableauAvecCompactage();
    void TesterModifierTypologieTableau();
    void TesterModifierTypologieTableauAvecFractionnement();
    void TesterModifierTypologieTableauAvecCompactage();
    void TesterModifierSiteTableau();
    void TesterModifierSiteTableauAvecFractionnement();
    void TesterModifierSiteTableauAvecCompactage();
    void TesterModifierProtection();
    void TesterCreerProtection();
    void TesterSupprimerProtection();
    void TesterSupprimerLesProtections();
    void TesterModifierMemoTableau();
    void TesterModifierMemoTableauAvecFractionnement();
    void TesterModifierMemoTableauAvecCompactage();
    void TesterModifierMatiereTableauPere();
    void TesterModifierMatiere();
    void TesterModifierMatiereAvecFractionnement();
    void TesterModifierMatiereAvecCompactage();
    void TesterModifierDureeTableau();
    void TesterModifierDureeTableauAvecFractionnement();
    void TesterModifierDureeTableauAvecCompactage();
    void TesterModifierPlaceSurDomaine();
    void TesterModifierPlaceSurDomaineAvecFractionnement();
    void TesterModifierPlaceSurDomaineAvecCompactage();
    void TesterDepositionnerTableau();
    void TesterDepositionnerTableauAvecFractionnement();
    void TesterDepositionnerTableauAvecCompactage();
    void TesterRendreNonPlacableTableau();
    void TesterRendrePlacableTableau();
    void TesterVerrouillerTableau();
    void TesterDeverrouillerTableau();
    void TesterRemplacerRessourcesPourTableau();
    void TesterAjouterRessource();
    void TesterSoustraireRessource();
    void TesterModifierEffectifTableau();
    void TesterModifierStatusExportLumerelTableau();
    void TesterModifierRegroupementTableau();
    void TesterModifierRespecterPausesTableau();
    void TesterAjouterUneDisponibilite();
    void TesterAjouterUneDisponibiliteTableau();
    void TesterAjouterDisponibilite();
    void TesterEnleverUneDisponibilite();
    void TesterEnleverUneDisponibiliteTableau();
    void TesterEnleverDisponibilite();
    void TesterSupprimerDisponibilitesDuGenre();
    void TesterSupprimerTableau();
    void TesterSupprimerTableauSurPeriode();
    void TesterCompacterTableau();
    void TesterCompacterTableauAvecCloture();
    void TesterFractionner();
    void TesterMAJRelationsCoursPourPereNumero();
    void TesterAjouterGroupeDeSalles();
    void TesterModifierProprietesPlacementTableau();
    void TesterCreerRelationCours();
    void TesterModifierRelationCours();
    void TesterSupprimerRelationCours();
    void TesterSupprimerRelationCoursPourRessource();

    // An attribute whose change on some weeks splits the course and whose parent comes out first:
    // the operation (courses, value, treated weeks, out list) and the field compared.
    struct TAttributCours
    {
        std::function<void(TTestServiceCours&, const std::vector<uint32_t>&, uint32_t, const TypeDomaine&,
                           std::vector<uint32_t>&)>
            Modifier;
        uint32_t TypeCours::*Champ;
    };

protected:
    void SetUp() override;

    uint32_t FNumeroMatiere1 = 0;
    uint32_t FNumeroMatiere2 = 0;
    uint32_t FNumeroPonderation1 = 0;
    uint32_t FNumeroPonderation2 = 0;
    uint32_t FNumeroTypologieCours1 = 0;
    uint32_t FNumeroTypologieCours2 = 0;
    uint32_t FNumeroRegroupementCours1 = 0;
    uint32_t FNumeroRegroupementCours2 = 0;
    uint32_t FNumeroRessource1 = 0;
    uint32_t FNumeroRessource2 = 0;
    uint32_t FNumeroSite1 = 0;
    uint32_t FNumeroSite2 = 0;
    uint32_t FNumeroCours1 = 0;
    uint32_t FNumeroCours2 = 0;
    uint32_t FNumeroUtilisateur1 = 0;
    uint32_t FNumeroGroupeUtilisateur1 = 0;
    uint32_t FnumeroGroupeSalles1 = 0;

private:
    TypeCours Cours(uint32_t ANumero);
    // The plain change, the split and the join of AAttribut to AValeur on FNumeroCours1.
    void ModifierAttribut(const TAttributCours& AAttribut, uint32_t AValeur);
    // The child on the part that carries AValeur after the split.
    uint32_t FractionnerAttribut(const TAttributCours& AAttribut, uint32_t AValeur);
    void CompacterAttribut(const TAttributCours& AAttribut, uint32_t AValeur);
    // Split of FNumeroCours1 on the part by Fractionner, checked; the course in the fraction.
    uint32_t FractionnerPartie(uint32_t& AHorsFraction);
    void CompacterPartie(bool AVerrouiller);
    uint32_t NombreDisponibilites() const;
    // The protection of FNumeroCours1 of rank ARang (creation order), 0 when there is none.
    uint32_t ProtectionDeRang(uint32_t ARang) const;
    // The availability of rank ARang (creation order) is FNumeroCours1's, of AGenre on weeks 12 to
    // 44, from place 0 when ADepuisPlace0, to APlaceFin unless it is negative.
    void VerifierDisponibilite(uint32_t ARang, TypeGenreDisponibilite AGenre, int64_t APlaceFin, bool ADepuisPlace0 = true);
    // The relation of FNumeroRessource1 to FNumeroCours1 on ASemaines, made and checked.
    uint32_t CreerRelation(const TypeDomaine& ASemaines);
};

} // namespace orv
