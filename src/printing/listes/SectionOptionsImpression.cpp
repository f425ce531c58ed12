#include "printing/listes/SectionOptionsImpression.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/Messages.h"

#include <QBuffer>

#include <limits>
#include <utility>

namespace orv {

namespace {

const QString ClePropsImpression = QStringLiteral("PropsImpression");

} // namespace

TSectionOptionsImpression::TSectionOptionsImpression(IPtr<TDefinitionImpressionOV> ACatalogue,
                                                     TContexteFormatsImpression AFormats)
    : FCatalogue(std::move(ACatalogue)), FFormats(std::move(AFormats)), FArbre(FairePossede<TProprietes>())
{
}

TSectionOptionsImpression::~TSectionOptionsImpression() = default;

void TSectionOptionsImpression::Reinitialiser()
{
    FArbre = FairePossede<TProprietes>();
    FCatalogue->Reinitialiser();
    FReglagesLus = false;
}

void TSectionOptionsImpression::Ecrire(IFormatter* AFormatter)
{
    Possede<TProprietes> arbre = FArbre->CreerCopie();
    TProprietes* impression = arbre->ProprieteExiste(ClePropsImpression)
                                  ? arbre->GetAvecException(ClePropsImpression).EnProprietes()
                                  : nullptr;
    if (!impression) {
        arbre->Affecter(ClePropsImpression, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
        impression = arbre->GetAvecException(ClePropsImpression).EnProprietes();
    }
    FCatalogue->EcrireProprietes(*impression);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    TSauvegardeurTLV::EcrireTLV(arbre.get(), &tampon);
    const QByteArray& octets = tampon.data();
    (void)AFormatter->WriteBuffer(octets.constData(), int32_t(octets.size()));
}

bool TSectionOptionsImpression::LireArbre(TStream* AStream, const TypeVersionParametres& AVersion)
{
    const int64_t taille = AStream->GetSize() - AStream->GetPosition();
    auto arbre = FairePossede<TProprietes>();
    if (taille > 0) {
        const QString etape = LoadResString(CatalogueImpression_RS_EtapeAncienFichier);
        if (taille > std::numeric_limits<int32_t>::max()) {
            FCatalogue->SignalerEchec(etape, TStatut::Echec(QStringLiteral("%1 octets").arg(taille)), &FFormats);
            return false;
        }
        QByteArray octets(qsizetype(taille), Qt::Uninitialized);
        if (AStream->Read(octets.data(), taille) != taille)
            return false;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        try {
            TSauvegardeurTLV::LireTLV(*arbre, &tampon);
        } catch (const Exception& e) {
            // A damaged tree: the reader puts the defaults back, and the base's trees are read
            // all the same once the settings are loaded.
            FCatalogue->SignalerEchec(etape, TStatut::Echec(e.Message()), &FFormats);
            return false;
        }
    }
    TProprietes* impression = arbre->ProprieteExiste(ClePropsImpression)
                                  ? arbre->GetAvecException(ClePropsImpression).EnProprietes()
                                  : nullptr;
    // A failure of the base's part is journalled and told by the catalogue; the file's part stands.
    (void)FCatalogue->LireProprietes(impression, AVersion, FFormats);
    FReglagesLus = true;
    FArbre = std::move(arbre);
    return true;
}

bool TSectionOptionsImpression::Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion)
{
    return LireArbre(AFormatter->GetStream(), AVersion);
}

bool TSectionOptionsImpression::LireAncien(TStream* AStream, const TypeVersionParametres& AVersion)
{
    // Before 5.0.99 the section held four trees of settings that no dialog reads any more.
    if (AVersion.Avant(5, 0, 99)) {
        // A failure of the base's part is journalled and told by the catalogue.
        (void)FCatalogue->LireProprietes(nullptr, AVersion, FFormats);
        FReglagesLus = true;
        return true;
    }
    return LireArbre(AStream, AVersion);
}

void TSectionOptionsImpression::ApresChargement(bool)
{
    // Nothing was taken from a settings file for this base (no file, one the reader refused, or a
    // refused section): nothing of another reading stays, and the dialogs' trees come from the
    // base all the same.
    if (!FReglagesLus) {
        FArbre = FairePossede<TProprietes>();
        FCatalogue->Reinitialiser();
        // A failure of the base's part is journalled and told by the catalogue.
        (void)FCatalogue->LireProprietes(nullptr, VersionEcritureParametres, FFormats);
    }
    FReglagesLus = false;
}

} // namespace orv
