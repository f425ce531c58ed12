/*
 * Drives the letter template service and checks its effect by reading the base's own tables
 * (XiLettreType, XiLettreEnvoyee), so a call that returns without having changed anything still
 * fails its test. Each test makes its own templates, inline or through CreerLettreType, and none
 * relies on what another test left. Tests of the file's content go through Remplacement, those of
 * a single field through Modification: these two fix the order create, change, read back, compare,
 * and leave to each test just its service call and its check.
 */
#include "selftest/referentiel/TestServiceOV_LettreType.h"

#include "core/fichiers/SXFile.h"
#include "core/serialisation/FluxSerialisable.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "platform/rtl/DateTime.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "services/messages/ServicesServeurMessages.h"
#include "services/ressources/ServicesVoisins.h"
#include "storage/messages/ServicesMessages.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

void TTestServiceLettreType::SetUp()
{
    TTestServiceReferentiel::SetUp();
    FNumeroProf1 = CreerProfesseur();
}

QByteArray TTestServiceLettreType::FichierRecupere(uint32_t AModele)
{
    // The service fills flux through the reference, and the bytes are returned by value, so the
    // caller does not depend on this local stream. When flux is still null after the call the
    // result is an empty array, which a comparison with a real image then shows as different
    // content.
    Possede<TFluxSerialisable> flux;
    DonnerServiceOV<IServiceLettreTypeServeur>(BaseXiOV()->ListeProxies())->RecupererStreamFichier(AModele, flux);
    return flux ? flux->Donnees() : QByteArray();
}

void TTestServiceLettreType::TesterCreer()
{
    TFluxSerialisable image;
    image.SetDonnees(ImageTest());
    const QString libelle = Mot(40);
    const QString fichier = TexteGUID();
    const TDateTime aujourdhui = Aujourdhui();
    // The label, file name, image and date are fixed outside the lambda and captured by reference,
    // so calling it twice sends exactly the same creation. Drawn inside, they could differ from
    // one call to the next and the second call would no longer be a repeat.
    const auto creer = [&] {
        uint32_t n = 0;
        DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())
            ->Creer(fichier, &image, TypeOrigineCreationLettreType::OCLT_Utilisateur, libelle, TypeCategorieMessage::CM_MotDePasse,
                    aujourdhui, TypeGenreIndividuMessage::GIM_Enseignant, TypeGenreIndividuMessage::GIM_Enseignant,
                    TypeOptionsVisibiliteMessage{}, n);
        return n;
    };
    (void)CreationSimple(creer, [&](uint32_t n) { return BaseXiOV()->XiLettreType()->Existe(n); });
    DoublonRefuse([&] { (void)creer(); });
}

void TTestServiceLettreType::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t modele = CreerLettreType();
        const uint32_t lettre = CreerLettreEnvoyee();
        // The letter is moved onto the template before the deletion, whatever template it was
        // created with. Without this step a 0 read at the end would say nothing about what
        // Supprimer does to the letters of the deleted template.
        DonnerServiceOV<IServiceLettreEnvoyeeOV>(BaseXiOV()->ListeProxies())->ModifierLettreType(lettre, modele);
        DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->Supprimer(modele);
        Verifier(!BaseXiOV()->XiLettreType()->Existe(modele), M::LettreTypeNonSupprimee);
        // The letter itself must survive: it is read again after the deletion, and its template
        // number must have gone from modele to 0.
        Verifier(Relu(BaseXiOV()->XiLettreEnvoyee(), lettre, M::LettreTypeNonAffecteeAuDefaut).NumeroLettreType == 0,
                 M::LettreTypeNonAffecteeAuDefaut);
    });
}

void TTestServiceLettreType::TesterModifierNomFichier()
{
    Garde(M::GardeModification, [&] {
        const uint32_t t1 = CreerLettreType();
        (void)Relu(BaseXiOV()->XiLettreType(), t1, M::ModificationImpossible);
        TFluxSerialisable image;
        image.SetDonnees(ImageTest());
        uint32_t t2 = 0;
        // The second template gets a file name of its own, so the creation passes and the clash
        // comes later, when t2 is given the name of t1.
        DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())
            ->Creer(TexteGUID(), &image, TypeOrigineCreationLettreType::OCLT_Utilisateur, Mot(40),
                    TypeCategorieMessage::CM_MotDePasse, Aujourdhui(), TypeGenreIndividuMessage::GIM_Enseignant,
                    TypeGenreIndividuMessage::GIM_Enseignant, TypeOptionsVisibiliteMessage{}, t2);
        // Illegal characters are replaced before the call, so that the stored name can be compared
        // as it is with the one sent, even if the service does the same replacement.
        const QString fichier = TFile::ReplaceIllegalChars(TexteGUID());
        DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierNomFichier(t1, fichier);
        // The new file name is expected in Libelle: ModifierNomFichier is checked through the
        // template's label, and that label is then the name tried on t2.
        const QString libelle = Relu(BaseXiOV()->XiLettreType(), t1, M::ModificationImpossible).Libelle;
        Verifier(libelle == fichier, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite,
                    [&] { DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierNomFichier(t2, libelle); });
    });
}

void TTestServiceLettreType::Remplacement(bool AFetchAvant, const std::function<void(uint32_t, TFluxSerialisable*)>& ARemplacer)
{
    Garde(M::GardeModification, [&] {
        const uint32_t modele = CreerLettreType();
        // The fetched bytes are dropped. What counts is that the file has already been sent back
        // once when ARemplacer changes it, so the second fetch must give the new content and not
        // the earlier one.
        if (AFetchAvant)
            (void)FichierRecupere(modele);
        TFluxSerialisable image;
        image.SetDonnees(ImageTest());
        // image is local to this lambda: ARemplacer may use the pointer during the call but must
        // not keep it.
        ARemplacer(modele, &image);
        const QByteArray recu = FichierRecupere(modele);
        (void)Relu(BaseXiOV()->XiLettreType(), modele, M::ModificationImpossible);
        VerifierMemeContenu(image.Donnees(), recu, M::ModificationImpossible);
    });
}

void TTestServiceLettreType::TesterModifierFichier()
{
    // The same service call as in TesterModifierStreamFichier; the difference is the first
    // argument, which leaves out the fetch before the replacement.
    Remplacement(false, [&](uint32_t t, TFluxSerialisable* f) {
        DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierStreamFichier(t, f, false);
    });
}

void TTestServiceLettreType::TesterModifierStreamFichier()
{
    Remplacement(true, [&](uint32_t t, TFluxSerialisable* f) {
        DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierStreamFichier(t, f, false);
    });
}

void TTestServiceLettreType::TesterModifierEnregistrementStreamFichier()
{
    Remplacement(true, [&](uint32_t t, TFluxSerialisable* f) {
        DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierEnregistrementStreamFichier(t, f);
    });
}

void TTestServiceLettreType::Modification(const std::function<void(uint32_t)>& AModifier,
                                          const std::function<bool(uint32_t)>& AVerifier)
{
    Garde(M::GardeModification, [&] {
        const uint32_t modele = CreerLettreType();
        AModifier(modele);
        (void)Relu(BaseXiOV()->XiLettreType(), modele, M::ModificationImpossible);
        // AVerifier gets the template's number, not the record read just above, so each test's
        // check reads the base itself after the change.
        Verifier(AVerifier(modele), M::ModificationImpossible);
    });
}

void TTestServiceLettreType::TesterModifierProposeeParDefaut()
{
    Modification([&](uint32_t t) { DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierProposeeParDefaut(t, false); },
                 [&](uint32_t t) { return !BaseXiOV()->XiLettreType()->Get(t).ProposeeParDefaut; });
}

void TTestServiceLettreType::TesterModifierLibelle()
{
    // Drawn once, outside both lambdas, so that the label written and the label expected are the
    // same.
    const QString libelle = Mot(0);
    Modification([&](uint32_t t) { DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierLibelle(t, libelle); },
                 [&](uint32_t t) { return BaseXiOV()->XiLettreType()->Get(t).Libelle == libelle; });
}

void TTestServiceLettreType::TesterModifierCategorie()
{
    Modification(
        [&](uint32_t t) {
            DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierCategorie(t, TypeCategorieMessage::CM_MotDePasse);
        },
        [&](uint32_t t) { return BaseXiOV()->XiLettreType()->GetCategorie(t) == int32_t(TypeCategorieMessage::CM_MotDePasse); });
}

void TTestServiceLettreType::TesterModifierFichierPresent()
{
    Modification([&](uint32_t t) { DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierFichierPresent(t, false); },
                 [&](uint32_t t) { return !BaseXiOV()->XiLettreType()->Get(t).FichierPresent; });
}

void TTestServiceLettreType::TesterModifierIdentSuivanteLettreType()
{
    Modification([&](uint32_t t) { DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierIdentLettreTypeSuivante(t, 0); },
                 [&](uint32_t t) { return BaseXiOV()->XiLettreType()->Get(t).IdentLettreTypeSuivante == 0; });
}

void TTestServiceLettreType::TesterModifierDelaiSuivanteLettreType()
{
    Modification([&](uint32_t t) { DonnerServiceLettreTypeOV(BaseXiOV()->ListeProxies())->ModifierDelaiLettreTypeSuivante(t, 0); },
                 [&](uint32_t t) { return BaseXiOV()->XiLettreType()->Get(t).DelaiLettreTypeSuivante == 0; });
}

} // namespace orv
