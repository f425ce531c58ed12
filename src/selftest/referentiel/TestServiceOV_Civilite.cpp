#include "selftest/referentiel/TestServiceOV_Civilite.h"

#include "business/services/ServicesRessources.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "domain/ressources/Ressource.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceCivilite::TesterCreer()
{
    const QString nom = Mot(5);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServiceCivilite(BaseXiOV()->ListeProxies())->Creer(nom, n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiCivilite()->Existe(n); });
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServiceCivilite(BaseXiOV()->ListeProxies())->Creer(nom, n);
    });
}

void TTestServiceCivilite::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t c1 = CreerCivilite();
        const uint32_t c2 = CreerCivilite();
        TypeChaineCourte<5> nom;
        do
            nom = TypeChaineCourte<5>(Mot(5));
        while (BaseXiOV()->XiCivilite()->NumeroArticleDeNom(nom) != 0);
        DonnerServiceCivilite(BaseXiOV()->ListeProxies())->ModifierNom(c1, QString(nom));
        Verifier(Relu(BaseXiOV()->XiCivilite(), c1, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite,
                    [&] { DonnerServiceCivilite(BaseXiOV()->ListeProxies())->ModifierNom(c2, QString(nom)); });
    });
}

void TTestServiceCivilite::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t civilite = CreerCivilite();
        const uint32_t professeur = CreerProfesseur();
        DonnerServiceProfesseur(BaseXiOV()->ListeProxies())->ModifierCivilite(professeur, civilite);
        DonnerServiceCivilite(BaseXiOV()->ListeProxies())->Supprimer(civilite);
        Verifier(!BaseXiOV()->XiCivilite()->Existe(civilite), M::CiviliteNonSupprimee);
        Verifier(Relu(BaseXiOV()->XiRessource(), professeur, M::CiviliteNonAffecteeAuDefaut).NumeroCivilite
                     == BaseXiOV()->XiCivilite()->FNumeroArticleVide,
                 M::CiviliteNonAffecteeAuDefaut);
    });
}

} // namespace orv
