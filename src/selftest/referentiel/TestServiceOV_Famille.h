#pragma once
// TTestServiceFamille: the service tests of families (IServiceFamille): creation and its
// duplicate; a sub-family given to a subject and taken back in each of the service's ways (the
// removal for another kind of family leaving the subject's membership); kinds added, changed and
// removed; the name kept unique; a deleted family taking its memberships with it.

#include "selftest/referentiel/TestServiceReferentiel.h"

namespace orv {

class TTestServiceFamille : public TTestServiceReferentiel
{
    ORV_TESTS_PUBLIES(TTestServiceFamille, TesterCreer, TesterAjouterSousFamilleAElement,
                      TesterAffecterSousFamillesElements, TesterAjouterGenre, TesterModifierGenres,
                      TesterSupprimerTableauRelationsFamille, TesterEnleverSousFamilleAElement,
                      TesterEnleverSousFamillesAElementDuGenre, TesterEnleverGenre, TesterModifierNom, TesterSupprimer)

    void TesterCreer();
    void TesterAjouterSousFamilleAElement();
    void TesterAffecterSousFamillesElements();
    void TesterAjouterGenre();
    void TesterModifierGenres();
    void TesterSupprimerTableauRelationsFamille();
    void TesterEnleverSousFamilleAElement();
    void TesterEnleverSousFamillesAElementDuGenre();
    void TesterEnleverGenre();
    void TesterModifierNom();
    void TesterSupprimer();

private:
    // A new family of subjects F, a new sub-family S of it and a new subject X.
    struct TFixture
    {
        uint32_t Famille = 0;
        uint32_t SousFamille = 0;
        uint32_t Matiere = 0;
    };
    TFixture Fixture();
    // S given to X: the membership made.
    uint32_t Ajouter(const TFixture& AFixture);
};

} // namespace orv
