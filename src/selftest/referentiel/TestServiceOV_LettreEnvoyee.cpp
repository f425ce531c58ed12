/*
 * Exercises the service of sent letters and checks the base's table after each operation. SetUp
 * provides a teacher and a letter template, which TesterCreer uses to build a full letter; the
 * other tests start from the inherited CreerLettreEnvoyee. Service calls made here go through
 * ServiceLettres, which asks the base's proxies for the service each time.
 */
#include "selftest/referentiel/TestServiceOV_LettreEnvoyee.h"

#include "core/serialisation/FluxSerialisable.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"
#include "platform/rtl/DateTime.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

IPtr<IServiceLettreEnvoyeeOV> ServiceLettres(const TBaseXiOV* ABase)
{
    return DonnerServiceOV<IServiceLettreEnvoyeeOV>(ABase->ListeProxies());
}

} // namespace

void TTestServiceLettreEnvoyee::SetUp()
{
    // The inherited set-up runs before the teacher and the template are added to the base.
    TTestServiceReferentiel::SetUp();
    FNumeroDestinataireCourrier1 = CreerProfesseur();
    FNumeroLettreType1 = CreerLettreType();
}

void TTestServiceLettreEnvoyee::TesterCreer()
{
    // The stream is passed by address to both creations, so it has to stay alive until the end of
    // the test.
    TFluxSerialisable image;
    image.SetDonnees(ImageTest());
    const QString libelle = Mot(40);
    const QString fichier = TexteGUID();
    const QString nom = Mot(30);
    const TDateTime aujourdhui = Aujourdhui();
    // Everything but n is captured by reference and stays unchanged between calls, so running the
    // lambda twice submits the same letter twice. The teacher made in SetUp fills both individual
    // numbers of the call.
    const auto creer = [&] {
        uint32_t n = 0;
        ServiceLettres(BaseXiOV())
            ->Creer(fichier, &image, TypeGenreIndividuMessage::GIM_Enseignant, nom, FNumeroDestinataireCourrier1,
                    TypeGenreIndividuMessage::GIM_Enseignant, nom, QString(), FNumeroDestinataireCourrier1,
                    TypeCategorieMessage::CM_MotDePasse, aujourdhui, libelle, FNumeroLettreType1, n);
        return n;
    };
    (void)CreationSimple(creer, [&](uint32_t n) { return BaseXiOV()->XiLettreEnvoyee()->Existe(n); });
    // Relies on the creation above having put the same letter in the base; the number it would
    // return is of no interest, only the refusal counts.
    DoublonRefuse([&] { (void)creer(); });
}

void TTestServiceLettreEnvoyee::TesterModifierDateEnvoi()
{
    Garde(M::GardeModification, [&] {
        const uint32_t lettre = CreerLettreEnvoyee();
        const TDateTime aujourdhui = Aujourdhui();
        ServiceLettres(BaseXiOV())->ModifierDateEnvoi(lettre, aujourdhui);
        // The comparison of doubles is exact, so the date has to come back from the base without
        // any rounding.
        Verifier(Relu(BaseXiOV()->XiLettreEnvoyee(), lettre, M::ModificationImpossible).DateEnvoi == double(aujourdhui),
                 M::ModificationImpossible);
    });
}

void TTestServiceLettreEnvoyee::TesterModifierLettreType()
{
    Garde(M::GardeModification, [&] {
        const uint32_t lettre = CreerLettreEnvoyee();
        // A template made for this test, so that finding its number in the letter can only be the
        // effect of the modification.
        const uint32_t modele = CreerLettreType();
        ServiceLettres(BaseXiOV())->ModifierLettreType(lettre, modele);
        Verifier(Relu(BaseXiOV()->XiLettreEnvoyee(), lettre, M::ModificationImpossible).NumeroLettreType == modele,
                 M::ModificationImpossible);
    });
}

void TTestServiceLettreEnvoyee::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t lettre = CreerLettreEnvoyee();
        ServiceLettres(BaseXiOV())->Supprimer(lettre);
        Verifier(!BaseXiOV()->XiLettreEnvoyee()->Existe(lettre), M::LettreEnvoyeeNonSupprimee);
    });
}

void TTestServiceLettreEnvoyee::TesterSupprimerToutes()
{
    Garde(M::GardeSuppression, [&] {
        // Several letters are needed to show that the deletion does not stop after the first.
        const uint32_t e1 = CreerLettreEnvoyee();
        const uint32_t e2 = CreerLettreEnvoyee();
        const uint32_t e3 = CreerLettreEnvoyee();
        (void)ServiceLettres(BaseXiOV())->SupprimerToutes(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The result of the call is discarded and the table decides. A separate message for each
        // letter shows which one survived.
        Verifier(!BaseXiOV()->XiLettreEnvoyee()->Existe(e1), M::LettreEnvoyee1NonSupprimee);
        Verifier(!BaseXiOV()->XiLettreEnvoyee()->Existe(e2), M::LettreEnvoyee2NonSupprimee);
        Verifier(!BaseXiOV()->XiLettreEnvoyee()->Existe(e3), M::LettreEnvoyee3NonSupprimee);
    });
}

} // namespace orv
