/*
 * Builds the display engines on demand from the makers handed over at registration. Registration
 * wraps the makers in one factory object and puts it in the extension registry under the factory's
 * interface. The main engine starts on an empty work-group tree, while the two window engines run
 * their tree maker at each creation. No engine is kept here, so a second call makes a second
 * engine.
 */
#include "display/moteur/FabriqueMoteursAffichage.h"

#include "core/objet/DictionnaireExtensions.h"
#include "display/composition/CompositionAffichage.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "platform/rtl/Possede.h"

namespace orv {

namespace {

Possede<TSXGroupesDeTravail> Arbre(const std::function<Possede<TSXGroupesDeTravail>()>& AFabrique)
{
    // Calling an unset std::function throws, so it is tested first. A maker that returns null also
    // ends with an empty tree, so the engine gets a tree in both cases.
    Possede<TSXGroupesDeTravail> arbre = AFabrique ? AFabrique() : nullptr;
    return arbre ? std::move(arbre) : FairePossede<TSXGroupesDeTravail>();
}

} // namespace

TFabriqueMoteursAffichage::TFabriqueMoteursAffichage(TCreationMoteursAffichage ACreation) : FCreation(std::move(ACreation))
{
}

IPtr<IMoteurAffichage> TFabriqueMoteursAffichage::CreerMoteurAffichage()
{
    // Asked for when the engine is made, not at registration, so the events manager may come into
    // being in between.
    TMulticastEventsManager* evenements = FCreation.GestionnaireEvenements ? FCreation.GestionnaireEvenements() : nullptr;
    IPtr<TMoteurAffichage> moteur = CreerPartage<TMoteurAffichage>(FairePossede<TGroupesDeTravailClientGraphiqueOV>(),
                                                                   QString(), evenements,
                                                                   FairePossede<TCompositionAffichage>());
    return IPtr<IMoteurAffichage>(moteur.get());
}

IPtr<IMoteurAffichageParametre> TFabriqueMoteursAffichage::CreerMoteurAffichageParametre()
{
    IPtr<TMoteurAffichageParametre> moteur = CreerPartage<TMoteurAffichageParametre>(
        Arbre(FCreation.GroupesParametres), FairePossede<TCompositionAffichageParametre>());
    return IPtr<IMoteurAffichageParametre>(moteur.get());
}

IPtr<IMoteurAffichageParametresPref> TFabriqueMoteursAffichage::CreerMoteurAffichageParametresPref()
{
    IPtr<TMoteurAffichageParametresPref> moteur = CreerPartage<TMoteurAffichageParametresPref>(
        Arbre(FCreation.GroupesPreference), FairePossede<TCompositionAffichagePreference>());
    return IPtr<IMoteurAffichageParametresPref>(moteur.get());
}

void TFabriqueMoteursAffichage::CreerMenuContextuel()
{
    // An unset hook is skipped: an application without a context menu leaves it empty.
    if (FCreation.CreerMenuContextuel)
        FCreation.CreerMenuContextuel();
}

void TFabriqueMoteursAffichage::LibererMenuContextuel()
{
    if (FCreation.LibererMenuContextuel)
        FCreation.LibererMenuContextuel();
}

void EnregistrerFabriqueMoteursAffichage(TCreationMoteursAffichage ACreation)
{
    IPtr<TFabriqueMoteursAffichage> fabrique = CreerPartage<TFabriqueMoteursAffichage>(std::move(ACreation));
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueMoteursAffichage::IID, IPtr<IInterface>(fabrique.get()));
}

void RetirerFabriqueMoteursAffichage()
{
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueMoteursAffichage::IID);
}

} // namespace orv
