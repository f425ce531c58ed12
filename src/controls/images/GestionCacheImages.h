#pragma once
// The program's picture cache: one shared picture per class and name, loaded from the resources
// (with the colour-blind variant where one is declared) or made by the treatment registered
// under its key. Registered in the extension registry, it answers every control, those of the
// lowest floor included (DonnerImageDepuisCache).

#include "controls/socle/CacheImages.h"
#include "core/objet/ObjetInterfacable.h"

#include <QHash>
#include <QImage>

#include <memory>
#include <unordered_map>

namespace orv {

class TGestionCacheImages : public TObjetInterfacable, public IGestionCacheImages
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionCacheImages)
    ~TGestionCacheImages() override;

    const QImage& DonnerImage(TypeClasseGraphique AClasse, const QString& ANom) override;
    QImage DonnerCopieImage(TypeClasseGraphique AClasse, const QString& ANom) override;
    void AjouterTraitementImage(const QString& AClef, std::unique_ptr<TTraitementImage> ATraitement) override;
    QString ClefImage(const QString& ANom, TypeClasseGraphique AClasse) const override;
    void PurgerImagesDaltonien() override;
    void ViderCache() override;

    int NombreImages() const { return int(FCacheImages.size()); }

private:
    // Node-based, so that a picture handed out stays where it is while others are added.
    std::unordered_map<QString, QImage> FCacheImages;
    std::unordered_map<QString, std::unique_ptr<TTraitementImage>> FListeTraitementSurImage;
};

// Creates the cache and registers it; the registry's reference keeps it alive.
void EnregistrerGestionCacheImages();
// Drops the registration (the cache goes with its last reference).
void RetirerGestionCacheImages();

} // namespace orv
