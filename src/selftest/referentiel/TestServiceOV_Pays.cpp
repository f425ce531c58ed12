/*
 * Drives the country service through its proxy and judges the outcome by what the XiPays table
 * holds afterwards. The tests keep no state in the class: they create the countries they need, and
 * the modification tests compare a record read back after the call with the value they sent.
 * Uniqueness is tested by giving a second country a value that the first one has just taken.
 */
#include "selftest/referentiel/TestServiceOV_Pays.h"

#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/Pays.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServicePays::TesterCreer()
{
    // Drawn once, outside the lambdas, so that the accepted creation and the refused one send the
    // same nationality. Name and code are drawn again in each call.
    const QString nationalite = Mot(30);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            DonnerServicePays(BaseXiOV()->ListeProxies())->Creer(Mot(30), nationalite, Mot(3), n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiPays()->Existe(n); });
    // The nationality is unique, whatever the name and the code.
    DoublonRefuse([&] {
        uint32_t n = 0;
        DonnerServicePays(BaseXiOV()->ListeProxies())->Creer(Mot(30), nationalite, Mot(3), n);
    });
}

void TTestServicePays::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t p1 = CreerPays();
        const uint32_t p2 = CreerPays();
        QString nom;
        // A result of 0 means that no country holds this name. Drawing until then keeps the change
        // of p1 from clashing with a country already in the base, so the refusal expected below
        // can come from p1 itself.
        do
            nom = Mot(30);
        while (BaseXiOV()->XiPays()->NumeroArticleDeNom(nom) != 0);
        DonnerServicePays(BaseXiOV()->ListeProxies())->ModifierNom(p1, nom);
        Verifier(Relu(BaseXiOV()->XiPays(), p1, M::ModificationImpossible).Nom == nom, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite, [&] { DonnerServicePays(BaseXiOV()->ListeProxies())->ModifierNom(p2, nom); });
    });
}

void TTestServicePays::TesterModifierNationalite()
{
    Garde(M::GardeModification, [&] {
        const uint32_t p1 = CreerPays();
        const uint32_t p2 = CreerPays();
        QString nationalite;
        do
            nationalite = Mot(30);
        while (BaseXiOV()->XiPays()->NumeroArticleDeNationalite(nationalite) != 0);
        // p1 must take the nationality before p2 tries it: the refusal below depends on this
        // change having gone through.
        DonnerServicePays(BaseXiOV()->ListeProxies())->ModifierNationalite(p1, nationalite);
        Verifier(Relu(BaseXiOV()->XiPays(), p1, M::ModificationImpossible).Nationalite == nationalite, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite,
                    [&] { DonnerServicePays(BaseXiOV()->ListeProxies())->ModifierNationalite(p2, nationalite); });
    });
}

void TTestServicePays::TesterModifierCode()
{
    Garde(M::GardeModification, [&] {
        const uint32_t pays = CreerPays();
        const QString code = Mot(3);
        DonnerServicePays(BaseXiOV()->ListeProxies())->ModifierCode(pays, code);
        Verifier(Relu(BaseXiOV()->XiPays(), pays, M::ModificationImpossible).Code == code, M::ModificationImpossible);
        // A code may be shared.
        const uint32_t autre = CreerPays();
        DonnerServicePays(BaseXiOV()->ListeProxies())->ModifierCode(autre, code);
        Verifier(Relu(BaseXiOV()->XiPays(), autre, M::ModificationImpossible).Code == code, M::ModificationImpossible);
    });
}

void TTestServicePays::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t pays = CreerPays();
        const uint32_t eleve = CreerEleve();
        DonnerServiceEleve(BaseXiOV()->ListeProxies())->ModifierPays(eleve, pays);
        const uint32_t lieu = CreerLieu();
        DonnerServiceLieu(BaseXiOV()->ListeProxies())->ModifierPays(lieu, pays);
        // The student and the place both point to the country before the one deletion is tried, so
        // a refusal for either use satisfies the test.
        DoitRefuser(M::PaysUtiliseNonSupprimable, [&] { DonnerServicePays(BaseXiOV()->ListeProxies())->Supprimer(pays); });
    });
}

} // namespace orv
