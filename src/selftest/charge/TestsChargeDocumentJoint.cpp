/*
 * Puts attached documents through their life in the open base: a bitmap is created for a drawn
 * resource, renamed and refilled, linked to a programme content for a moment, then deleted. The
 * creation returns the new article's ident. The modification and the deletion instead name the
 * creation class whose results they take and receive one article number per call. Each step asks
 * the base's proxy list for the service, so the base must be open with its list set.
 */
#include "selftest/charge/TestsChargeDocumentJoint.h"

#include "business/documents/DocumentJointRegles.h"
#include "business/documents/ServicesDocuments.h"
#include "core/serialisation/FluxSerialisable.h"
#include "domain/cursus/Programme.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "timetable/base/BaseXiOV.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace orv {

namespace {

// Draws of a resource number before the iteration gives up.
constexpr int KTiragesProfesseur = 1000;

// A bitmap of random size with its name written on it, as the content of a document.
void RemplirImage(TFluxSerialisable& AFlux, const QString& ANom)
{
    // QImage leaves its pixels uninitialised, so the fill must come before the drawing.
    QImage image(TTestDeCharge::RandomRange(150, 500), TTestDeCharge::RandomRange(150, 500), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block destroys the painter before the image is saved, which ends the painting
        // on it.
        QPainter peintre(&image);
        // The y of drawText is the baseline: adding the ascent keeps the text's top about 10
        // pixels from the edge.
        peintre.drawText(10, 10 + peintre.fontMetrics().ascent(), ANom);
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // A buffer has no file name to deduce a format from, so it is given, in agreement with the
    // .bmp ending both callers put in the name.
    image.save(&tampon, "BMP");
    AFlux.SetDonnees(octets);
}

// A number with no resource, or a teacher's, drawn among the resources' count.
uint32_t ProfesseurTire(TBaseXiOV& ABase)
{
    TXiRessource& ressources = *ABase.XiRessource();
    const int32_t nombre = int32_t(ressources.NombreArticles());
    for (int i = 0; i < KTiragesProfesseur; ++i) {
        const auto numero = uint32_t(TTestDeCharge::RandomRange(1, nombre));
        TypeRessource r;
        // Only an existing resource of another kind costs a new draw; a free number is returned as
        // it is.
        if (!ressources.TryGet(numero, r) || r.Genre == TypeGenreRessource::Professeur)
            return numero;
    }
    throw Exception(QStringLiteral("Aucun professeur trouvé pour le document joint"));
}

// The list must not be empty, which the callers test first. The reference returned points into
// that list.
template <class T>
const T& ElementTire(const std::vector<T>& AElements)
{
    return AElements[size_t(TTestDeCharge::RandomRange(0, int32_t(AElements.size()) - 1))];
}

} // namespace

void TTestDeChargeCreationDocumentJoint::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const QString nom = RandomStringAvecPrefixe(QStringLiteral("DJ_"), 20) + QStringLiteral(".bmp");
    TFluxSerialisable flux;
    RemplirImage(flux, nom);
    const uint32_t professeur = ProfesseurTire(base);
    uint32_t numero = 0;
    (void)DonnerServiceDocumentJoint(base.ListeProxies())->Creer(professeur, nom, QString(), &flux, 0, numero);
    // The service answers with an article number; the ident is read from the table.
    AIdent = base.XiDocumentJoint()->Get(numero).Ident;
    AResumeContenu = TDocumentJoint::StrNomDocument(base, numero);
}

void TTestDeChargeModificationDocumentJointCrees::GetInformations(TXiClientServeur_*& AXi,
                                                                  QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiDocumentJoint();
    // This text must stay equal to the creation class's NomClasse().
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationDocumentJoint")};
}

void TTestDeChargeModificationDocumentJointCrees::RunExecElementaire(uint32_t ANumero, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceDocumentJoint> service = DonnerServiceDocumentJoint(base.ListeProxies());
    AResumeContenu = RandomStringAvecPrefixe(QStringLiteral("DJR_"), 19) + QStringLiteral(".bmp");
    (void)service->ModifierNom(ANumero, AResumeContenu);
    TFluxSerialisable flux;
    RemplirImage(flux, AResumeContenu);
    (void)service->Modifier(ANumero, QString(), &flux);
    // Attached to a content of one of the teacher's programmes, and taken off again.
    const uint32_t ressource = base.XiDocumentJoint()->Get(ANumero).NumeroRessource;
    const std::vector<uint32_t> programmes = base.XiProgramme()->NumerosArticlesDeRessourceNumero(ressource);
    // A resource with no programme ends the iteration normally, its rename and new content already
    // done.
    if (programmes.empty())
        return;
    const std::vector<uint32_t> contenus =
        base.XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(ElementTire(programmes));
    if (contenus.empty())
        return;
    if (const uint32_t contenu = ElementTire(contenus); contenu != 0) {
        (void)service->AjouterAuProgrammeContenu(ANumero, contenu);
        (void)service->EnleverAuProgrammeContenu(ANumero, contenu);
    }
}

void TTestDeChargeSuppressionDocumentJointCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiDocumentJoint();
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationDocumentJoint");
}

void TTestDeChargeSuppressionDocumentJointCrees::Supprimer(uint32_t ANumero)
{
    // The service deletes by table, hence the list of one; its result goes to LeverSiErreur
    // instead of being dropped as above.
    LeverSiErreur(DonnerServiceDocumentJoint(BaseTestsCharge().ListeProxies())->SupprimerTableau({ANumero}, KContinuerSiErreur));
}

} // namespace orv
