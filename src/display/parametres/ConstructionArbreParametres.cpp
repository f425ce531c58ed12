/*
 * Turns the table entry of a settings group into a branch of the display tree: the group, its tabs
 * and one page per tab. Visibility and names are not settled at creation but by OnUpdate handlers,
 * so the tree must be updated once before it is shown.
 */
#include "display/parametres/ConstructionArbreParametres.h"

#include "display/parametres/OngletParametre.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/ResourceString.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <memory>

namespace orv {

// A resource string wins over a key. A key without default text falls back on the key itself, and
// with neither the name is empty.
QString TNomArbreParametres::Lire() const
{
    if (Ressource)
        return LoadResString(*Ressource);
    if (!Cle)
        return {};
    return TxtOuDefaut(QString::fromUtf8(Cle), QString::fromUtf8(Defaut ? Defaut : Cle));
}

namespace {

struct TNomsOnglet
{
    QString ID;
    TNomArbreParametres Nom;
    TNomArbreParametres NomCourt;
};

} // namespace

TSXGroupeDeTravail* CreerGroupeArbreParametres(TGroupesDeTravail& ARacine, const TGroupeArbreParametres& AGroupe)
{
    auto* groupe = CreerDans<TSXGroupeDeTravail>(ARacine, QString::fromLatin1(AGroupe.ID));
    if (!groupe)
        return nullptr;
    groupe->SetJeuxCouleursDefaut(JeuCouleursGris());

    std::vector<TNomsOnglet> noms;
    TOnglets& onglets = groupe->Onglets();
    for (const TOngletArbreParametres& o : AGroupe.Onglets) {
        auto* onglet = CreerDans<TOngletParametre>(onglets, QString::fromLatin1(o.ID));
        if (!onglet)
            continue;
        auto affichage = FairePossede<TAffichageParametre>();
        affichage->ClassAffichage = QString::fromLatin1(o.ClasseCadre);
        onglet->SetAffichage(std::move(affichage));
        // Only a tab with a rule gets this handler; the others keep their visibility. The change
        // is worked out before Visible is overwritten, otherwise it would never be seen.
        if (o.Regle)
            onglet->OnUpdate = [regle = o.Regle](TObject*, TObjetAffichage& AObjet, bool& AChange) {
                const bool visible = regle();
                AChange = AObjet.Visible != visible;
                AObjet.Visible = visible;
                AObjet.Actif = visible;
            };
        noms.push_back({onglet->ID(), o.Nom, o.NomCourt});
        // Tabs are activated while the table is read, so when several ask for it the last one ends
        // up current.
        if (o.ActiverALaCreation)
            onglet->Activer(false, false);
    }

    // Names are read again at every update of the tree, so a change of language shows at once.
    groupe->OnUpdate = [nomGroupe = AGroupe.Nom, noms = std::move(noms)](TObject*, TObjetAffichage& AObjet, bool&) {
        AObjet.Nom = nomGroupe.Lire();
        const TCollectionAffichage* fils = AObjet.CollectionAffichageFils();
        if (!fils)
            return;
        // Tabs are found again by identifier rather than by a kept pointer, so one that has left
        // the group is skipped.
        for (const TNomsOnglet& n : noms)
            if (TObjetAffichage* onglet = fils->ObjetParID(n.ID)) {
                onglet->Nom = n.Nom.Lire();
                // Without a short name of its own, a tab takes the full name just read, in the
                // same language.
                onglet->NomCourt = n.NomCourt.Cle || n.NomCourt.Ressource ? n.NomCourt.Lire() : onglet->Nom;
            }
    };
    return groupe;
}

} // namespace orv
