#include "controls/images/GestionCacheImages.h"

#include "controls/images/GraphiqueRessource.h"
#include "core/objet/DictionnaireExtensions.h"

namespace orv {

TGestionCacheImages::~TGestionCacheImages() = default;

QString TGestionCacheImages::ClefImage(const QString& ANom, TypeClasseGraphique AClasse) const
{
    return QStringLiteral("%1-#%2").arg(NomClasseGraphique(AClasse), ANom);
}

const QImage& TGestionCacheImages::DonnerImage(TypeClasseGraphique AClasse, const QString& ANom)
{
    const QString clef = ClefImage(ANom, AClasse);
    auto it = FCacheImages.find(clef);
    if (it != FCacheImages.end())
        return it->second;
    const auto traitement = FListeTraitementSurImage.find(clef);
    QImage image = traitement != FListeTraitementSurImage.end() ? traitement->second->Traitement()
                                                                 : ChargerGraphiqueRessource(AClasse, ANom);
    return FCacheImages.emplace(clef, std::move(image)).first->second;
}

QImage TGestionCacheImages::DonnerCopieImage(TypeClasseGraphique AClasse, const QString& ANom)
{
    return DonnerImage(AClasse, ANom).copy();
}

void TGestionCacheImages::AjouterTraitementImage(const QString& AClef, std::unique_ptr<TTraitementImage> ATraitement)
{
    FListeTraitementSurImage[AClef] = std::move(ATraitement);
}

void TGestionCacheImages::PurgerImagesDaltonien()
{
    for (auto it = FCacheImages.begin(); it != FCacheImages.end();) {
        if (EstVarianteDaltonienDeclaree(it->first))
            it = FCacheImages.erase(it);
        else
            ++it;
    }
}

void TGestionCacheImages::ViderCache()
{
    FCacheImages.clear();
    FListeTraitementSurImage.clear();
}

void EnregistrerGestionCacheImages()
{
    const IPtr<TGestionCacheImages> cache = CreerPartage<TGestionCacheImages>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, IPtr<IInterface>(cache.get()));
}

void RetirerGestionCacheImages()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

} // namespace orv
