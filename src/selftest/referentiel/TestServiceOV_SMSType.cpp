/*
 * Exercises the SMS template service against the current base: each test sends its change through
 * the service obtained from the proxy list, then reads the base's table to see whether the change
 * arrived. The creation test relies on CreationSimple and DoublonRefuse; the others put their
 * whole body in Garde, so a failed check and an unexpected exception both come out under the
 * prefix of the operation. Each test makes the templates it needs, and no number is carried from
 * one test to the next.
 */
#include "selftest/referentiel/TestServiceOV_SMSType.h"

#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "services/ressources/ServicesVoisins.h"
#include "storage/messages/ServicesMessages.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceSMSType::TesterCreer()
{
    const QString libelle = Mot(20);
    // The label is drawn once, outside the lambda, so both runs ask for the same one. Drawn
    // inside, it would give the second run a label of its own and leave the service nothing to
    // refuse.
    const auto creer = [&] {
        uint32_t n = 0;
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())
            ->Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur, TypeGenreIndividuMessage::GIM_Enseignant,
                    TypeCategorieMessage::CM_MotDePasse, libelle, Mot(160), TypeOptionsVisibiliteMessage{}, n);
        return n;
    };
    (void)CreationSimple(creer, [&](uint32_t n) { return BaseXiOV()->XiSMSType()->Existe(n); });
    // The same label with another text.
    DoublonRefuse([&] { (void)creer(); });
}

void TTestServiceSMSType::TesterModifier()
{
    // All the fields are changed by one call and compared on one reading of the article, so a
    // failure says that the modification did not take, not which field differs.
    Garde(M::GardeModification, [&] {
        const uint32_t modele = CreerSMSType();
        // Length 0 sets no bound on the word, where the other tests keep to 20 letters for a label
        // and 160 for a text.
        const QString libelle = Mot(0);
        const QString texte = Mot(0);
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())
            ->Modifier(modele, TypeOrigineCreationSMSType::OCSMST_Utilisateur, TypeGenreIndividuMessage::GIM_Enseignant,
                       TypeCategorieMessage::CM_MotDePasse, libelle, texte, false, TypeOptionsVisibiliteMessage{});
        const TypeSMSType lu = Relu(BaseXiOV()->XiSMSType(), modele, M::ModificationImpossible);
        // The article holds the enumerated values as numbers, hence the casts before comparing.
        Verifier(lu._OrigineCreation == int32_t(TypeOrigineCreationSMSType::OCSMST_Utilisateur)
                     && lu._GenreDestinataire == int32_t(TypeGenreIndividuMessage::GIM_Enseignant)
                     && lu._Categorie == int32_t(TypeCategorieMessage::CM_MotDePasse) && lu.Libelle == libelle
                     && lu.Texte == texte && !lu.ProposeParDefaut,
                 M::ModificationImpossible);
    });
}

void TTestServiceSMSType::TesterModifierGenreDestinataire()
{
    Garde(M::GardeModification, [&] {
        const uint32_t modele = CreerSMSType();
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())->ModifierGenreDestinataire(modele, TypeGenreIndividuMessage::GIM_Enseignant);
        // Relu ends the test itself when the article cannot be read, so the field is compared only
        // on an article really found.
        Verifier(Relu(BaseXiOV()->XiSMSType(), modele, M::ModificationImpossible)._GenreDestinataire
                     == int32_t(TypeGenreIndividuMessage::GIM_Enseignant),
                 M::ModificationImpossible);
    });
}

void TTestServiceSMSType::TesterModifierCategorie()
{
    Garde(M::GardeModification, [&] {
        const uint32_t modele = CreerSMSType();
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())->ModifierCategorie(modele, TypeCategorieMessage::CM_MotDePasse);
        Verifier(Relu(BaseXiOV()->XiSMSType(), modele, M::ModificationImpossible)._Categorie
                     == int32_t(TypeCategorieMessage::CM_MotDePasse),
                 M::ModificationImpossible);
    });
}

void TTestServiceSMSType::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t modele = CreerSMSType();
        const uint32_t sms = CreerSMSEnvoye();
        // The SMS is attached to the template before the deletion; without this link the last
        // check would say nothing about what a deletion does to the SMS that use the template.
        DonnerServiceOV<IServiceSMSEnvoyeOV>(BaseXiOV()->ListeProxies())->ModifierSMSType(sms, modele);
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())->Supprimer(modele);
        Verifier(!BaseXiOV()->XiSMSType()->Existe(modele), M::SMSTypeNonSupprime);
        // Two conditions share this message: the SMS must still be readable after its template has
        // gone, and its template number must be 0.
        Verifier(Relu(BaseXiOV()->XiSMSEnvoye(), sms, M::SMSTypeNonAffecteAuDefaut).NumeroSMSType == 0, M::SMSTypeNonAffecteAuDefaut);
    });
}

void TTestServiceSMSType::TesterModifierLibelle()
{
    Garde(M::GardeModification, [&] {
        const uint32_t t1 = CreerSMSType();
        // The second template exists only to ask for a label already taken. The first one must
        // have received the label, and been checked, before the refusal can be put down to
        // uniqueness.
        const uint32_t t2 = CreerSMSType();
        const QString libelle = Mot(20);
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())->ModifierLibelle(t1, libelle);
        Verifier(Relu(BaseXiOV()->XiSMSType(), t1, M::ModificationImpossible).Libelle == libelle, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite, [&] { DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())->ModifierLibelle(t2, libelle); });
    });
}

void TTestServiceSMSType::TesterModifierTexte()
{
    Garde(M::GardeModification, [&] {
        const uint32_t modele = CreerSMSType();
        const QString texte = Mot(160);
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())->ModifierTexte(modele, texte);
        Verifier(Relu(BaseXiOV()->XiSMSType(), modele, M::ModificationImpossible).Texte == texte, M::ModificationImpossible);
    });
}

void TTestServiceSMSType::TesterModifierProposeParDefaut()
{
    Garde(M::GardeModification, [&] {
        const uint32_t modele = CreerSMSType();
        DonnerServiceSMSTypeOV(BaseXiOV()->ListeProxies())->ModifierProposeParDefaut(modele, false);
        Verifier(!Relu(BaseXiOV()->XiSMSType(), modele, M::ModificationImpossible).ProposeParDefaut, M::ModificationImpossible);
    });
}

} // namespace orv
