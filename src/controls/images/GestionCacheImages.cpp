/*
 * Hands out shared pictures by class and name, making each at its first request and keeping it
 * until a purge or an emptying. A request folds its key, looks in the index, and on a miss takes
 * the treatment of that key, or else the resource loader, then stores and indexes the picture. The
 * index holds bare pointers into the picture list, so whatever removes pictures must clear or
 * rebuild it before the next request.
 */
#include "controls/images/GestionCacheImages.h"

#include "controls/images/GraphiqueRessource.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

#include <QStringList>

namespace orv {

namespace {

// Keys are stored as given and compared in this form: "TSXPngImage-#A" and "tsxpngimage-#a" lead
// to the same picture.
QString Repliee(const QString& AClef)
{
    return AClef.toCaseFolded();
}

} // namespace

TGestionCacheImages::~TGestionCacheImages()
{
    ViderCache();
}

QString TGestionCacheImages::CleCache(const QString& ANom, TypeClasseGraphique AClasse) const
{
    return QStringLiteral("%1-#%2").arg(NomClasseGraphique(AClasse), ANom);
}

const QImage& TGestionCacheImages::DonnerImage(TypeClasseGraphique AClasse, const QString& ANom)
{
    const QString clef = CleCache(ANom, AClasse);
    if (QImage* image = FIndex.value(Repliee(clef)))
        return *image;
    QImage nouvelle;
    const QString repliee = Repliee(clef);
    auto traitement = std::find_if(FListeTraitementSurImage.cbegin(), FListeTraitementSurImage.cend(),
                                   [&](const auto& t) { return Repliee(t.first) == repliee; });
    nouvelle = traitement != FListeTraitementSurImage.cend() ? traitement->second->Traitement()
                                                              : ChargerGraphiqueRessource(AClasse, ANom);
    FCacheImages.emplace_back(clef, FairePossede<QImage>(std::move(nouvelle)));
    QImage* image = FCacheImages.back().second.get();
    FIndex.insert(repliee, image);
    return *image;
}

QImage TGestionCacheImages::DonnerCopieImage(TypeClasseGraphique AClasse, const QString& ANom)
{
    return DonnerImage(AClasse, ANom).copy();
}

// A picture already made under this key stays in the cache; the new treatment serves from the next
// miss on.
void TGestionCacheImages::AjouterTraitementImage(const QString& AClef, Possede<TTraitementImage> ATraitement)
{
    const QString repliee = Repliee(AClef);
    for (auto& t : FListeTraitementSurImage)
        if (Repliee(t.first) == repliee) {
            t.second = std::move(ATraitement);
            return;
        }
    FListeTraitementSurImage.emplace_back(AClef, std::move(ATraitement));
}

QStringList TGestionCacheImages::ClesImages() const
{
    QStringList cles;
    for (const auto& e : FCacheImages)
        cles << e.first;
    return cles;
}

void TGestionCacheImages::ReconstruireIndex()
{
    FIndex.clear();
    for (const auto& e : FCacheImages)
        FIndex.insert(Repliee(e.first), e.second.get());
}

void TGestionCacheImages::PurgerImagesAccessibiliteCouleur()
{
    // One walk, last to first, freeing as it goes; the survivors keep their order.
    std::vector<std::pair<QString, Possede<QImage>>> gardees;
    gardees.reserve(FCacheImages.size());
    for (auto it = FCacheImages.rbegin(); it != FCacheImages.rend(); ++it) {
        // From here until ReconstruireIndex the index still points at the freed pictures, so
        // nothing may ask for an image in between.
        if (EstVarianteDaltonienDeclaree(it->first))
            it->second.reset();
        else
            gardees.push_back(std::move(*it));
    }
    // gardees was filled from the end, so it is read backwards: from A, B, C, D without B and D it
    // holds C, A, and the list becomes A, C.
    FCacheImages.assign(std::make_move_iterator(gardees.rbegin()), std::make_move_iterator(gardees.rend()));
    ReconstruireIndex();
}

void TGestionCacheImages::ViderCache()
{
    // The index goes first, as its pointers mean nothing once the pictures are freed.
    FIndex.clear();
    while (!FCacheImages.empty())
        FCacheImages.pop_back();
    while (!FListeTraitementSurImage.empty())
        FListeTraitementSurImage.pop_back();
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
