#include "printing/listes/SectionOptionsImpression.h"

#include "core/proprietes/Proprietes.h"
#include "core/proprietes/SauvegardeurTLV.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "printing/options/OptionsImpressionCommun.h"

#include <QBuffer>

#include <limits>

namespace orv {

namespace {

const QString ClePropsImpression = QStringLiteral("PropsImpression");

} // namespace

TSectionOptionsImpression::TSectionOptionsImpression(TOptionsImpressionCommunOV& AOptions)
    : FOptions(AOptions), FArbre(FairePossede<TProprietes>())
{
}

TSectionOptionsImpression::~TSectionOptionsImpression() = default;

void TSectionOptionsImpression::Reinitialiser()
{
    FArbre = FairePossede<TProprietes>();
    const TOptionsImpressionCommunOV defauts;
    FOptions.DeclencherAlerteImpression = defauts.DeclencherAlerteImpression;
    FOptions.LimiteAlerteImpression = defauts.LimiteAlerteImpression;
    FOptions.OptionsEmail().Vider();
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
    EcrireOptionsImpressionCommunes(*impression, FOptions);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    TSauvegardeurTLV::EcrireTLV(arbre.get(), &tampon);
    const QByteArray& octets = tampon.data();
    (void)AFormatter->WriteBuffer(octets.constData(), int32_t(octets.size()));
}

bool TSectionOptionsImpression::LireArbre(TStream* AStream)
{
    const int64_t taille = AStream->GetSize() - AStream->GetPosition();
    if (taille <= 0)
        return true;
    if (taille > std::numeric_limits<int32_t>::max())
        return false;
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    if (AStream->Read(octets.data(), taille) != taille)
        return false;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    auto arbre = FairePossede<TProprietes>();
    try {
        TSauvegardeurTLV::LireTLV(*arbre, &tampon);
        if (arbre->ProprieteExiste(ClePropsImpression))
            if (const TProprietes* impression = arbre->GetAvecException(ClePropsImpression).EnProprietes())
                LireOptionsImpressionCommunes(*impression, FOptions);
    } catch (const Exception&) {
        // A damaged tree: the defaults stay (the reader puts them back).
        return false;
    }
    FArbre = std::move(arbre);
    return true;
}

bool TSectionOptionsImpression::Lire(IFormatter* AFormatter, const TypeVersionParametres&)
{
    return LireArbre(AFormatter->GetStream());
}

bool TSectionOptionsImpression::LireAncien(TStream* AStream, const TypeVersionParametres& AVersion)
{
    if (AVersion.Avant(5, 0, 99))
        return true;
    return LireArbre(AStream);
}

} // namespace orv
