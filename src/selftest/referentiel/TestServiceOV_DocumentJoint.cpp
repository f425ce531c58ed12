#include "selftest/referentiel/TestServiceOV_DocumentJoint.h"

#include "business/documents/ServicesDocuments.h"
#include "business/programmes/ServicesProgrammes.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/Resultat.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDocumentJoint.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

// A refusal answered as an error result raises as the services raise theirs.
void LeverSiErreur(const IPtr<IResultat>& AResultat)
{
    if (AResultat && AResultat->GetEstUneErreur())
        AResultat->DeclencherException();
}

} // namespace

void TTestServiceDocumentJoint::SetUp()
{
    TTestServiceReferentiel::SetUp();
    FNumeroProf1 = CreerProfesseur();
}

QByteArray TTestServiceDocumentJoint::ContenuRecupere(uint32_t ADocument)
{
    TFluxSerialisable flux;
    (void)DonnerServiceOV<IServiceDocumentJointServeur>(BaseXiOV()->ListeProxies())->RecupererDocumentJointClient(ADocument, &flux);
    return flux.Donnees();
}

uint32_t TTestServiceDocumentJoint::Creer(uint32_t AProfesseur, const QString& ANom, const QString& AChemin,
                                          const QByteArray& AContenu)
{
    TFluxSerialisable flux;
    flux.SetDonnees(AContenu);
    uint32_t numero = 0;
    LeverSiErreur(DonnerServiceDocumentJoint(BaseXiOV()->ListeProxies())->Creer(AProfesseur, ANom, AChemin, &flux, 0, numero));
    return numero;
}

void TTestServiceDocumentJoint::TesterCreer()
{
    const QByteArray image = ImageTest();
    const QString nom = Mot(20);
    (void)CreationSimple([&] { return Creer(FNumeroProf1, nom, Mot(255), image); },
                         [&](uint32_t n) { return BaseXiOV()->XiDocumentJoint()->Existe(n); });
    DoublonRefuse([&] { (void)Creer(FNumeroProf1, nom, Mot(255), image); });
}

void TTestServiceDocumentJoint::TesterModifierDocumentJoint()
{
    Garde(M::GardeModification, [&] {
        const uint32_t document = CreerDocumentJoint();
        const QByteArray image = ImageTest();
        TFluxSerialisable flux;
        flux.SetDonnees(image);
        LeverSiErreur(DonnerServiceDocumentJoint(BaseXiOV()->ListeProxies())->Modifier(document, Mot(15), &flux));
        const QByteArray recu = ContenuRecupere(document);
        (void)Relu(BaseXiOV()->XiDocumentJoint(), document, M::ModificationImpossible);
        VerifierMemeContenu(image, recu, M::ModificationImpossible);
    });
}

void TTestServiceDocumentJoint::TesterModifierNom()
{
    Garde(M::GardeModification, [&] {
        const uint32_t document = CreerDocumentJoint();
        const uint32_t professeur = Relu(BaseXiOV()->XiDocumentJoint(), document, M::ModificationImpossible).NumeroRessource;
        const uint32_t autre = Creer(professeur, Mot(20), Mot(255), ImageTest());
        TXiFichierExterne* fichiers = BaseXiOV()->XiFichierExterne();
        const auto nomDe = [&](uint32_t d) {
            return fichiers->NomFichier(Relu(BaseXiOV()->XiDocumentJoint(), d, M::ModificationImpossible).NumeroFichierExterne);
        };
        // A name neither document has yet, so that the change is one.
        QString nom;
        do
            nom = Mot(20);
        while (nom == nomDe(document) || nom == nomDe(autre));
        LeverSiErreur(DonnerServiceDocumentJoint(BaseXiOV()->ListeProxies())->ModifierNom(document, nom));
        Verifier(nomDe(document) == nom, M::ModificationImpossible);
        DoitRefuser(M::ProblemeUnicite,
                    [&] { LeverSiErreur(DonnerServiceDocumentJoint(BaseXiOV()->ListeProxies())->ModifierNom(autre, nom)); });
    });
}

void TTestServiceDocumentJoint::TesterRecupererDocumentJointClient()
{
    Garde(M::GardeModification, [&] {
        const QByteArray image = ImageTest();
        const uint32_t document = Creer(FNumeroProf1, Mot(20), Mot(255), image);
        const QByteArray recu = ContenuRecupere(document);
        (void)Relu(BaseXiOV()->XiDocumentJoint(), document, M::ModificationImpossible);
        VerifierMemeContenu(image, recu, M::ModificationImpossible);
    });
}

void TTestServiceDocumentJoint::TesterSupprimerTableau()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t document = CreerDocumentJoint();
        LeverSiErreur(DonnerServiceDocumentJoint(BaseXiOV()->ListeProxies())->SupprimerTableau({document}, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
        Verifier(!BaseXiOV()->XiDocumentJoint()->Existe(document), M::SuppressionImpossible);
    });
}

uint32_t TTestServiceDocumentJoint::ContenuAvecDocument(uint32_t ADocument)
{
    const uint32_t professeur = Relu(BaseXiOV()->XiDocumentJoint(), ADocument, M::ModificationImpossible).NumeroRessource;
    uint32_t programme = 0;
    DonnerServiceProgramme(BaseXiOV()->ListeProxies())->Creer(professeur, Mot(40), programme);
    uint32_t contenu = 0;
    DonnerServiceProgrammeContenu(BaseXiOV()->ListeProxies())->Creer(programme, Mot(20), contenu);
    LeverSiErreur(DonnerServiceDocumentJoint(BaseXiOV()->ListeProxies())->AjouterAuProgrammeContenu(ADocument, contenu));
    return contenu;
}

void TTestServiceDocumentJoint::TesterAjouterAuProgrammeContenu()
{
    Garde(M::GardeAjouterAuProgrammeContenu, [&] {
        const uint32_t document = CreerDocumentJoint();
        const uint32_t contenu = ContenuAvecDocument(document);
        (void)Relu(BaseXiOV()->XiDocumentJoint(), document, M::AjouterAuProgrammeContenuImpossible);
        const std::vector<uint32_t> documents =
            BaseXiOV()->XiRelationDocumentJoint()->NumerosDocumentsJointsDeProgrammeContenuNumero(contenu);
        Verifier(!documents.empty() && documents.front() == document, M::AjouterAuProgrammeContenuImpossible);
    });
}

void TTestServiceDocumentJoint::TesterEnleverAuProgrammeContenu()
{
    Garde(M::GardeEnleverAuProgrammeContenu, [&] {
        const uint32_t document = CreerDocumentJoint();
        const uint32_t contenu = ContenuAvecDocument(document);
        LeverSiErreur(DonnerServiceDocumentJoint(BaseXiOV()->ListeProxies())->EnleverAuProgrammeContenu(document, contenu));
        (void)Relu(BaseXiOV()->XiDocumentJoint(), document, M::EnleverAuProgrammeContenuImpossible);
        Verifier(BaseXiOV()->XiRelationDocumentJoint()->NumerosDocumentsJointsDeProgrammeContenuNumero(contenu).empty(),
                 M::EnleverAuProgrammeContenuImpossible);
    });
}

} // namespace orv
