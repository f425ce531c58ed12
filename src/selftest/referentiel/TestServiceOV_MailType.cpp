/*
 * Tests the mail template service with explicit try blocks in place of the guards used by the
 * neighbouring tests, handing caught exceptions to SignalerException. The creation test runs two
 * steps that share one label, a creation that must pass and then one that must throw; the
 * modification test rewrites a template and reads it back.
 */
#include "selftest/referentiel/TestServiceOV_MailType.h"

#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/MailType.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "services/messages/ServiceMailTypeOV.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

IPtr<IServiceMailTypeOV> ServiceMailType(const TBaseXiOV* ABase)
{
    return DonnerServiceOV<IServiceMailTypeOV>(ABase->ListeProxies());
}

} // namespace

// What these tests catch goes to the run's error file, then fails the test with its message.
void TTestServiceMailType::TesterCreer()
{
    // Shared by both creations below; the subject and text are drawn anew each time, so the label
    // is what the two have in common.
    const QString libelle = Mot(0);
    try {
        uint32_t numero = 0;
        ServiceMailType(BaseXiOV())
            ->Creer(TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_FicheCours, libelle, Mot(0),
                    Mot(0), TypeOptionsVisibiliteMessage{}, numero);
        Verifier(BaseXiOV()->XiMailType()->Existe(numero), M::CreationSimpleImpossible);
    } catch (...) {
        SignalerException(std::current_exception());
    }
    // The same label with another subject and text: refused by an exception.
    try {
        uint32_t numero = 0;
        ServiceMailType(BaseXiOV())
            ->Creer(TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_FicheCours, libelle, Mot(0),
                    Mot(0), TypeOptionsVisibiliteMessage{}, numero);
        // Reached only if the service accepted the duplicate. The failure raised here is an
        // ETestFailure, which the first handler reports; without that handler the catch-all below
        // would take it for the expected refusal and the test would pass.
        Verifier(false, M::DoublonNonDeclenche);
    } catch (const ETestFailure&) {
        SignalerException(std::current_exception());
    } catch (...) {
        // Refused, as it must be.
    }
}

void TTestServiceMailType::TesterModifier()
{
    try {
        const uint32_t modele = CreerMailType();
        const QString libelle = Mot(0);
        const QString objet = Mot(0);
        const QString texte = Mot(0);
        ServiceMailType(BaseXiOV())
            ->Modifier(modele, TypeOrigineCreationMailType::OCMT_Utilisateur, TypeCategorieModeleMail::CMM_FicheCours, libelle,
                       objet, texte, TypeOptionsVisibiliteMessage{});
        const TypeMailType lu = Relu(BaseXiOV()->XiMailType(), modele, M::ModificationImpossible);
        // The three texts are sent in one call and must all be found in the same record: a single
        // one left at its old value fails the test.
        Verifier(lu.Libelle == libelle && lu.Objet == objet && lu.Texte == texte, M::ModificationImpossible);
    } catch (...) {
        SignalerException(std::current_exception());
    }
}

} // namespace orv
