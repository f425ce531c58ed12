#pragma once
// The program's picture cache: one shared picture per class and name, loaded from the resources
// (with the colour-blind variant where one is declared) or made by the treatment registered
// under its key. Registered in the extension registry, it answers every control, those of the
// lowest floor included (DonnerImageDepuisCache).
//
// Pictures and treatments are kept in the order they came, keys compared without regard to
// case; an index by folded key spares the controls a walk at each paint.

#include "controls/socle/CacheImages.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace orv {

class TGestionCacheImages : public TObjetInterfacable, public IGestionCacheImages
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionCacheImages)
    ~TGestionCacheImages() override;

    const QImage& DonnerImage(TypeClasseGraphique AClasse, const QString& ANom) override;
    QImage DonnerCopieImage(TypeClasseGraphique AClasse, const QString& ANom) override;
    void AjouterTraitementImage(const QString& AClef, Possede<TTraitementImage> ATraitement) override;
    using IGestionCacheImages::CleCache;
    QString CleCache(const QString& ANom, TypeClasseGraphique AClasse) const override;
    void PurgerImagesAccessibiliteCouleur() override;
    void ViderCache() override;

    int NombreImages() const { return int(FCacheImages.size()); }
    int NombreTraitements() const { return int(FListeTraitementSurImage.size()); }
    // The keys of the cached pictures, in the order they were loaded.
    QStringList ClesImages() const;

private:
    void ReconstruireIndex();

    // Each picture on its own, so that one handed out stays where it is while others come and go.
    std::vector<std::pair<QString, Possede<QImage>>> FCacheImages;
    std::vector<std::pair<QString, Possede<TTraitementImage>>> FListeTraitementSurImage;
    // Folded key -> picture of FCacheImages.
    QHash<QString, QImage*> FIndex;
};

// Creates the cache and registers it; the registry's reference keeps it alive.
void EnregistrerGestionCacheImages();
// Drops the registration (the cache goes with its last reference).
void RetirerGestionCacheImages();

} // namespace orv
