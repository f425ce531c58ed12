#include "display/parametres/OngletParametre.h"
#include "platform/rtl/Possede.h"

#include <utility>

namespace orv {

TAffichageParametre::TAffichageParametre(TAffichages* AParent)
    : TSXAffichage(AParent, QString::fromLatin1(IDAffichageSeul))
{
}

TOngletParametre::TOngletParametre(TOnglets* AParent, const QString& AID)
    : TSXOnglet(AParent, AID), FAffichages(FairePossede<TAffichages>(this))
{
}

TOngletParametre::~TOngletParametre()
{
    // The ordinary collection must not point at the page once it is gone.
    if (Affichages().ObjetAffichageCourant() == FAffichage)
        Affichages().SetObjetAffichageCourant(nullptr);
}

void TOngletParametre::SetAffichage(Possede<TSXAffichage> AValeur)
{
    if (FAffichage) {
        if (Affichages().ObjetAffichageCourant() == FAffichage)
            Affichages().SetObjetAffichageCourant(nullptr);
        FAffichages->Supprimer(FAffichage);
        Possede<TSXAffichage> ancien(std::exchange(FAffichage, nullptr));
    }
    if (!AValeur)
        return;
    // The private collection holds the page so that its parent chain (and so its address)
    // runs through this tab; the tab bar only ever lists the ordinary collection.
    if (FAffichages->Ajouter(AValeur.get()) < 0)
        return;
    FAffichage = AValeur.release();
    OnActivate = FAffichage->OnActivate;
    Affichages().SetObjetAffichageCourant(FAffichage);
}

} // namespace orv
