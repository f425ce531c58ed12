#pragma once
// The shared picture cache: pictures of the program's resources by picture class and name
// (":/orvanel/images/<name>.png"), loaded once. The cache keeps them; callers never free them
// and fetch them again each time they draw, since purging the cache drops them.
//
// The cache itself (with colour-blind variants and picture treatments) is registered in the
// extension registry under IGestionCacheImages; until one is, a plain cache of the PNG
// resources answers.

#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <memory>

class QImage;

namespace orv {

// The picture classes a picture is asked as; each keeps its own cache entry.
enum class TypeClasseGraphique : uint8_t
{
    Bitmap, // opaque, magenta standing for transparent
    Icone,
    Png, // with its alpha channel
    Jpeg,
};
// The class name that enters the cache keys ("TSXPngImage" for a PNG picture).
QString NomClasseGraphique(TypeClasseGraphique AClasse);

// A treatment that makes a picture on demand instead of loading it from the resources.
class TTraitementImage
{
public:
    virtual ~TTraitementImage() = default;
    virtual QImage Traitement() const = 0;
};

struct IGestionCacheImages : virtual IInterface
{
    ORV_INTERFACE("{61D38BE1-8361-4210-A72C-F5B20F6DD396}")
    // The shared picture of that class and name, loaded (or made by its treatment) at the first
    // request.
    virtual const QImage& DonnerImage(TypeClasseGraphique AClasse, const QString& ANom) = 0;
    // A copy of it that the caller owns, which shares nothing with the cached picture.
    virtual QImage DonnerCopieImage(TypeClasseGraphique AClasse, const QString& ANom) = 0;
    // The treatment makes the picture of that cache key from now on.
    virtual void AjouterTraitementImage(const QString& AClef, Possede<TTraitementImage> ATraitement) = 0;
    // "<class name>-#<name>".
    virtual QString CleCache(const QString& ANom, TypeClasseGraphique AClasse) const = 0;
    // The key of a picture asked without a class: a PNG picture's ("TSXPngImage-#<name>").
    QString CleCache(const QString& ANom) const { return CleCache(ANom, TypeClasseGraphique::Png); }
    // Forgets the pictures that depend on the colour-accessibility option (those declared with
    // a colour-blind variant), so that they load again in the current mode; the treatments stay.
    virtual void PurgerImagesAccessibiliteCouleur() = 0;
    // Forgets every picture, then every treatment (a change of language: the treatments write
    // translated texts, and the application registers them again).
    virtual void ViderCache() = 0;

protected:
    ~IGestionCacheImages() = default;
};

// The registered cache, or nothing.
IGestionCacheImages* DonnerGestionCacheImages();

// The picture of that name and class from the registered cache (else the plain cache); an
// empty picture when no resource has it.
const QImage& DonnerImageDepuisCache(const QString& ANom, TypeClasseGraphique AClasse = TypeClasseGraphique::Png);
// The resource path of a picture name.
QString CheminImageRessource(const QString& ANom);

} // namespace orv
