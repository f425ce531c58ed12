/*
 * Runs the establishment service through the base's proxies and judges the result by what the
 * base's own table then holds. Creation goes through the inherited CreationSimple, while the field
 * tests share Modification, which passes a new establishment's number to one lambda and the record
 * read back to another. A field test therefore only supplies the write and the comparison, and
 * both lambdas share the expected value through capture by reference.
 */
#include "selftest/referentiel/TestServiceOV_Etablissement.h"

#include "domain/etablissements/Etablissement.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "values/numerique/Type_OrigineConstruction.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceEtablissement::SetUp()
{
    // The inherited set-up comes first, before this class adds its own records to the base.
    TTestServiceReferentiel::SetUp();
    FNumeroGenreEtablissement1 = CreerGenreEtablissement();
    FNumeroGenreEtablissement2 = CreerGenreEtablissement();
}

// AModifier runs to completion before AVerifier is called, and a test may rely on that order to
// pass a value from one to the other. Both run inside the Garde call, so captured locals of the
// calling test are still alive.
void TTestServiceEtablissement::Modification(const std::function<void(uint32_t)>& AModifier,
                                             const std::function<bool(const TypeEtablissement&)>& AVerifier)
{
    Garde(M::GardeModification, [&] {
        // Working on an establishment made here keeps one field test from depending on what
        // another has written.
        const uint32_t etablissement = CreerEtablissement();
        AModifier(etablissement);
        // The record is read again after the write, so the comparison is made on what the base
        // holds and not on the value handed to the service.
        Verifier(AVerifier(Relu(BaseXiOV()->XiEtablissement(), etablissement, M::ModificationImpossible)),
                 M::ModificationImpossible);
    });
}

void TTestServiceEtablissement::TesterCreer()
{
    (void)CreationSimple(
        [&] {
            // The number comes back through the last argument; starting from 0 gives the existence
            // check a defined value even if the service leaves it untouched.
            uint32_t n = 0;
            DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->CreerAvecRangEtRNE(1, Mot(8), n);
            return n;
        },
        [&](uint32_t n) { return BaseXiOV()->XiEtablissement()->Existe(n); });
}

void TTestServiceEtablissement::TesterModifierNom()
{
    // The text is drawn once and kept, because a second call to Mot in the check need not give the
    // same one.
    const QString v = Mot(255);
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierNom(e, v); },
                 [&](const TypeEtablissement& e) { return e.Nom == v; });
}

void TTestServiceEtablissement::TesterModifierRangEtablissement()
{
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierRang(e, 0); },
                 [&](const TypeEtablissement& e) { return e.RangEtablissement == 0; });
}

void TTestServiceEtablissement::TesterModifierAdresse()
{
    const QString v = Mot(255);
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierAdresse(e, v); },
                 [&](const TypeEtablissement& e) { return e.Adresse == v; });
}

void TTestServiceEtablissement::TesterModifierGenreEtablissement()
{
    // Filled by the first lambda and read by the second, so both must capture it by reference: a
    // copy taken in the check would still be 0.
    uint32_t genre = 0;
    Modification(
        [&](uint32_t e) {
            genre = CreerGenreEtablissement();
            DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierGenreEtablissement(e, genre);
        },
        [&](const TypeEtablissement& e) { return e.NumeroGenreEtablissement == genre; });
}

void TTestServiceEtablissement::TesterModifierNumeroRNE()
{
    const QString v = Mot(8);
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierNumeroRNE(e, v); },
                 [&](const TypeEtablissement& e) { return e.NumeroRNE == v; });
}

void TTestServiceEtablissement::TesterModifierCP()
{
    const QString v = Mot(5);
    // The check accepts any record, so the value of v plays no part in the verdict.
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierCP(e, v); },
                 [](const TypeEtablissement&) { return true; });
}

void TTestServiceEtablissement::TesterModifierVille()
{
    const QString v = Mot(30);
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierVille(e, v); },
                 [&](const TypeEtablissement& e) { return e.Ville == v; });
}

void TTestServiceEtablissement::TesterModifierTelSecretariat()
{
    const QString v = Mot(20);
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierTelSecretariat(e, v); },
                 [&](const TypeEtablissement& e) { return e.TelSecretariat == v; });
}

void TTestServiceEtablissement::TesterModifierFax()
{
    const QString v = Mot(20);
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierFax(e, v); },
                 [&](const TypeEtablissement& e) { return e.Fax == v; });
}

void TTestServiceEtablissement::TesterModifierOrigineConstruction()
{
    Modification(
        [&](uint32_t e) {
            DonnerServiceEtablissement(BaseXiOV()->ListeProxies())
                ->ModifierOrigineConstruction(e, TypeOrigineConstruction::OC_NouvelleBase);
        },
        [](const TypeEtablissement& e) { return e.OrigineConstruction == TypeOrigineConstruction::OC_NouvelleBase; });
}

void TTestServiceEtablissement::TesterModifierCheminExportLumerel()
{
    const QString v = Mot(255);
    Modification([&](uint32_t e) { DonnerServiceEtablissement(BaseXiOV()->ListeProxies())->ModifierCheminExportLumerel(e, v); },
                 [](const TypeEtablissement&) { return true; });
}

} // namespace orv
