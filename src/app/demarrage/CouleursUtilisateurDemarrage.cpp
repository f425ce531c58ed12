/*
 * Links the skin manager, the display engine's work groups and the user's colour choices. The
 * source object gives out colour set names and work group identifiers, and the function that
 * applies the choices later looks each group's entry up by that same identifier.
 */
#include "app/demarrage/CouleursUtilisateurDemarrage.h"

#include "controls/skin/IGestionSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"

namespace orv {

namespace {

class TSourcesChoixCouleurSkinProgramme : public ISourcesChoixCouleurSkin
{
public:
    QString NomJeuCouleurs(int32_t ARang) override
    {
        const IPtr<IGestionSkin> skin = DonnerGestionSkin();
        return skin ? skin->GetJeuxCouleursSkinData(ARang).Nom : QString();
    }

    QStringList GroupesDeTravail() override
    {
        QStringList ids;
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        TSXGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
        // A missing engine or group list gives an empty list, and a null group is skipped.
        if (groupes)
            for (int i = 0; i < groupes->Nombre(); ++i)
                if (TGroupeDeTravail* groupe = groupes->GetGroupeDeTravail(i))
                    ids << groupe->ID();
        return ids;
    }
};

} // namespace

ISourcesChoixCouleurSkin& SourcesChoixCouleurSkinProgramme()
{
    static TSourcesChoixCouleurSkinProgramme sources;
    return sources;
}

void AppliquerCouleursGroupesDeTravail(const TProprietes& AChoixCouleurs, IGestionSkin* ASkin,
                                       TSXGroupesDeTravail* AGroupes)
{
    if (!ASkin || !AGroupes)
        return;
    AGroupes->SetJeuCouleursFenetre(ASkin->GetJeuxCouleursSkinData(1));
    for (int i = 0; i < AGroupes->Nombre(); ++i) {
        TGroupeDeTravail* groupe = AGroupes->GetGroupeDeTravail(i);
        if (!groupe)
            continue;
        // An absent entry reads as the empty name, which skips the search. A failed search assigns
        // nothing either, so the blank jeu cannot replace a group's colours.
        const QString nom = AChoixCouleurs.Get(groupe->ID(), QString());
        TJeuxCouleurs jeu;
        if (!nom.isEmpty() && ASkin->ChercherJeuxCouleurs(nom, jeu))
            groupe->SetJeuxCouleurs(jeu);
    }
}

} // namespace orv
