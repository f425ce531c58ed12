/*
 * Tests the records of sent SMS through their service: creation for a student and for a teacher,
 * changes of state and of SMS type, and deletion singly or all at once. SetUp creates the people
 * and SMS types that the creation test refers to; the other tests start from an SMS made by a
 * helper. Results are read from the XiSMSEnvoye table, and the creation test relies on the order
 * of its three calls, the last one repeating the identifier of the second.
 */
#include "selftest/referentiel/TestServiceOV_SMSEnvoye.h"

#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSEnvoye.h"
#include "platform/rtl/DateTime.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

// Looks up the service by its interface type among the proxies of the given base. The tests ask
// for it again at each call and keep no pointer between steps.
IPtr<IServiceSMSEnvoyeOV> ServiceSMS(const TBaseXiOV* ABase)
{
    return DonnerServiceOV<IServiceSMSEnvoyeOV>(ABase->ListeProxies());
}

} // namespace

void TTestServiceSMSEnvoye::SetUp()
{
    // Precedes the creations, which use helpers inherited from the base class.
    TTestServiceReferentiel::SetUp();
    FNumeroSMSType1 = CreerSMSType();
    FNumeroSMSType2 = CreerSMSType();
    FNumeroProf1 = CreerProfesseur();
    FNumeroProf2 = CreerProfesseur();
    FNumeroEleve1 = CreerEleve();
}

void TTestServiceSMSEnvoye::TesterCreer()
{
    // Shared by the two accepted creations, which look up their SMS in the same way.
    const auto existe = [&](uint32_t n) { return BaseXiOV()->XiSMSEnvoye()->Existe(n); };
    const QString premier = Mot(15);
    // The second SMS's identifier differs from the first's: its creation must pass.
    QString identifiant;
    // Two random words can be equal, if rarely. Should identifiant come out the same as premier,
    // it is drawn again, otherwise the second creation would be refused as a duplicate.
    do
        identifiant = Mot(15);
    while (identifiant == premier);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            ServiceSMS(BaseXiOV())
                ->Creer(premier, Aujourdhui(), TypeGenreIndividuMessage::GIM_Etudiant, Mot(30), Mot(73), FNumeroEleve1,
                        TypeGenreIndividuMessage::GIM_Etudiant, Mot(30), Mot(20), FNumeroEleve1, Mot(40), FNumeroSMSType1,
                        Mot(160), n);
            return n;
        },
        existe);
    (void)CreationSimple(
        [&] {
            uint32_t n = 0;
            ServiceSMS(BaseXiOV())
                ->Creer(identifiant, Aujourdhui(), TypeGenreIndividuMessage::GIM_Enseignant, Mot(30), QString(), FNumeroProf1,
                        TypeGenreIndividuMessage::GIM_Enseignant, Mot(30), Mot(20), FNumeroProf1, Mot(40), FNumeroSMSType1,
                        Mot(160), n);
            return n;
        },
        existe);
    // The gateway's identifier is unique, whatever the other fields.
    DoublonRefuse([&] {
        uint32_t n = 0;
        // The teacher and the SMS type are others than in the second creation, and the free texts
        // are drawn again. The identifier is what is deliberately repeated, so it is the ground
        // for the refusal.
        ServiceSMS(BaseXiOV())
            ->Creer(identifiant, Aujourdhui(), TypeGenreIndividuMessage::GIM_Enseignant, Mot(30), QString(), FNumeroProf2,
                    TypeGenreIndividuMessage::GIM_Enseignant, Mot(30), Mot(20), FNumeroProf2, Mot(40), FNumeroSMSType2,
                    Mot(160), n);
    });
}

void TTestServiceSMSEnvoye::TesterModifierEtat()
{
    Garde(M::GardeModification, [&] {
        const uint32_t sms = CreerSMSEnvoye();
        const QString erreur = Mot(100);
        // State code, error text and cost are sent in one call. Code 0 comes with a text that is
        // not empty, and both must be kept as sent.
        ServiceSMS(BaseXiOV())->ModifierEtat(sms, 0, erreur, 9999.9999);
        // One read gives the three fields, so they are compared as they stood together in the same
        // record.
        const TypeSMSEnvoye lu = Relu(BaseXiOV()->XiSMSEnvoye(), sms, M::ModificationImpossible);
        // The cost is compared exactly, without a tolerance: both sides come from the literal
        // 9999.9999, so the test passes if storage keeps the double unrounded. Storing it to two
        // decimals would give 10000.00 and fail.
        Verifier(lu.CodeStatut == 0 && lu.Erreur == erreur && lu.Cout == 9999.9999, M::ModificationImpossible);
    });
}

void TTestServiceSMSEnvoye::TesterModifierSMSType()
{
    Garde(M::GardeModification, [&] {
        const uint32_t sms = CreerSMSEnvoye();
        // Created after the SMS, so the SMS cannot already refer to it and the value read back
        // shows a real change.
        const uint32_t modele = CreerSMSType();
        ServiceSMS(BaseXiOV())->ModifierSMSType(sms, modele);
        Verifier(Relu(BaseXiOV()->XiSMSEnvoye(), sms, M::ModificationImpossible).NumeroSMSType == modele, M::ModificationImpossible);
    });
}

void TTestServiceSMSEnvoye::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t sms = CreerSMSEnvoye();
        ServiceSMS(BaseXiOV())->Supprimer(sms);
        Verifier(!BaseXiOV()->XiSMSEnvoye()->Existe(sms), M::SMSNonSupprime);
    });
}

void TTestServiceSMSEnvoye::TesterSupprimerTous()
{
    Garde(M::GardeSuppression, [&] {
        // Several SMS are needed to tell a full deletion from one that stops after the first.
        const uint32_t s1 = CreerSMSEnvoye();
        const uint32_t s2 = CreerSMSEnvoye();
        const uint32_t s3 = CreerSMSEnvoye();
        (void)ServiceSMS(BaseXiOV())->SupprimerTous(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The call above received no numbers and its result is dropped, so each SMS is looked up
        // by the number kept from its creation. Separate messages tell which one remained.
        Verifier(!BaseXiOV()->XiSMSEnvoye()->Existe(s1), M::SMSEnvoye1NonSupprime);
        Verifier(!BaseXiOV()->XiSMSEnvoye()->Existe(s2), M::SMSEnvoye2NonSupprime);
        Verifier(!BaseXiOV()->XiSMSEnvoye()->Existe(s3), M::SMSEnvoye3NonSupprime);
    });
}

} // namespace orv
