/*
 * Gives the application its hint manager, its waiting box and two registered extensions, the
 * picture cache and the form assistant. The manager lives from its creation to its release, while
 * the list of classes with white hints is kept apart from it and bound again at set-up. Lettered
 * pictures and cache purges look the cache up in the extension dictionary at the time of the call,
 * so they have no effect on it before the extensions are registered.
 */
#include "runtime/controles/ControlesProduit.h"

#include "controls/bulles/HintManager.h"
#include "controls/dialogues/ServiceMonsieurFiche.h"
#include "controls/bulles/SXHintArrondi.h"
#include "controls/bulles/SXHintBulle.h"
#include "controls/images/GestionCacheImages.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/images/TraitementImageEcriture.h"
#include "controls/listes/OzMStringList.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QFont>

namespace orv {

TControlesProduit::TControlesProduit() : FClassesBlanches{std::type_index(typeid(TOzMStringList))} {}

TControlesProduit::~TControlesProduit()
{
    LibererGestionnaireBulles();
}

void TControlesProduit::AjouterClasseBulleArrondieBlanche(std::type_index AClasse)
{
    // The list outlasts the manager: one created later gets the class from InitialiserBullesAide,
    // one already there is told at once.
    FClassesBlanches.push_back(AClasse);
    if (FHintManager)
        FHintManager->AjouterAssociationClasseHint(AClasse, ClasseHint<TSXHintArrondiBlanc>());
}

IPtr<IProgression> TControlesProduit::CreerBoitePatience()
{
    return FCreationBoitePatience ? FCreationBoitePatience() : nullptr;
}

void TControlesProduit::CreerGestionnaireBulles()
{
    // The old manager must leave the application's event filters before it is replaced.
    LibererGestionnaireBulles();
    FHintManager = FairePossede<THintManager>();
}

void TControlesProduit::InitialiserBullesAide()
{
    // Without CreerGestionnaireBulles first, the set-up does nothing.
    if (!FHintManager)
        return;
    FHintManager->DefautTypeHint = ClasseHint<TSXHintBulle>();
    for (const std::type_index& classe : FClassesBlanches)
        FHintManager->AjouterAssociationClasseHint(classe, ClasseHint<TSXHintArrondiBlanc>());
    if (qApp) {
        // However often the set-up runs, the manager ends up installed once, ahead of the filters
        // installed earlier, since Qt runs the latest first.
        qApp->removeEventFilter(FHintManager.get());
        qApp->installEventFilter(FHintManager.get());
    }
}

void TControlesProduit::LibererGestionnaireBulles()
{
    // qApp is null once the application object is gone, which can be the case when the destructor
    // comes here.
    if (FHintManager && qApp)
        qApp->removeEventFilter(FHintManager.get());
    FHintManager.reset();
}

void TControlesProduit::EnregistrerExtensions()
{
    EnregistrerGestionCacheImages();
    // The form assistant: help messages and the titles of the help buttons.
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                       IPtr<IInterface>(CreerPartage<TMonsieurFiche>().get()));
}

void TControlesProduit::RetirerExtensions()
{
    RetirerGestionCacheImages();
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

void TControlesProduit::DeclarerImagePNG(const QString& ANomRessource)
{
    DeclarerVarianteDaltonien(TypeClasseGraphique::Png, ANomRessource);
}

void TControlesProduit::AjouterImageLettre(const TypeImageLettre& AImage, const QString& ALettre)
{
    IPtr<IGestionCacheImages> cache = DonnerExtension<IGestionCacheImages>();
    if (!cache)
        return;
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(AImage.Taille);
    police.setBold(true);
    const QColor c = AImage.Couleur;
    // Red goes in the lowest byte, unlike QRgb: (255, 128, 0) gives 255 + 128 * 256 = 33023, or
    // 0x0080FF.
    const int32_t couleur = c.red() | c.green() << 8 | c.blue() << 16;
    // The key is the name the picture is asked for by; the letter is drawn on another resource,
    // Fond.
    cache->AjouterTraitementImage(cache->CleCache(AImage.Image, TypeClasseGraphique::Png),
                                  FairePossede<TTraitementImageEcriture>(TypeClasseGraphique::Png, AImage.Fond, ALettre,
                                                                         police, couleur));
}

void TControlesProduit::ReconstruireImages()
{
    DefinirOptionAccessibiliteCouleur(AccessibiliteCouleur());
    if (IPtr<IGestionCacheImages> cache = DonnerExtension<IGestionCacheImages>())
        cache->PurgerImagesAccessibiliteCouleur();
}

} // namespace orv
