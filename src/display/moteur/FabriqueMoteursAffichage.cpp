#include "display/moteur/FabriqueMoteursAffichage.h"

#include "core/objet/DictionnaireExtensions.h"
#include "display/composition/CompositionAffichage.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/GroupesDeTravailClientGraphiqueOV.h"
#include "display/moteur/MoteurAffichageParametre.h"

namespace orv {

namespace {

std::unique_ptr<TSXGroupesDeTravail> Arbre(const std::function<std::unique_ptr<TSXGroupesDeTravail>()>& AFabrique)
{
    std::unique_ptr<TSXGroupesDeTravail> arbre = AFabrique ? AFabrique() : nullptr;
    return arbre ? std::move(arbre) : std::make_unique<TSXGroupesDeTravail>();
}

} // namespace

TFabriqueMoteursAffichage::TFabriqueMoteursAffichage(TCreationMoteursAffichage ACreation) : FCreation(std::move(ACreation))
{
}

IPtr<IMoteurAffichage> TFabriqueMoteursAffichage::CreerMoteurAffichage()
{
    TMulticastEventsManager* evenements = FCreation.GestionnaireEvenements ? FCreation.GestionnaireEvenements() : nullptr;
    IPtr<TMoteurAffichage> moteur = CreerPartage<TMoteurAffichage>(std::make_unique<TGroupesDeTravailClientGraphiqueOV>(),
                                                                   QString(), evenements,
                                                                   std::make_unique<TCompositionAffichage>());
    return IPtr<IMoteurAffichage>(moteur.get());
}

IPtr<IMoteurAffichageParametre> TFabriqueMoteursAffichage::CreerMoteurAffichageParametre()
{
    IPtr<TMoteurAffichageParametre> moteur = CreerPartage<TMoteurAffichageParametre>(
        Arbre(FCreation.GroupesParametres), std::make_unique<TCompositionAffichageParametre>());
    return IPtr<IMoteurAffichageParametre>(moteur.get());
}

IPtr<IMoteurAffichageParametresPref> TFabriqueMoteursAffichage::CreerMoteurAffichageParametresPref()
{
    IPtr<TMoteurAffichageParametresPref> moteur = CreerPartage<TMoteurAffichageParametresPref>(
        Arbre(FCreation.GroupesPreference), std::make_unique<TCompositionAffichagePreference>());
    return IPtr<IMoteurAffichageParametresPref>(moteur.get());
}

void TFabriqueMoteursAffichage::CreerMenuContextuel()
{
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
