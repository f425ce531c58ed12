/*
 * Fills the users tab with its four displays and chooses the one shown first. The constructor
 * calls one method per display, and each passes its ident, texts, image and frame class to a
 * common helper that creates the display inside the tab's collection. The same activation query
 * serves the tab and its displays, so one callback decides on every change of display. The base
 * conflicts display also has an update handler that shows or hides it as the answer of a second
 * callback changes.
 */
#include "app/administration/OngletUtilisateurs.h"

#include "app/administration/AffichageOV.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <memory>

namespace orv {

TOngletUtilisateurs::TOngletUtilisateurs(TOnglets* ACollection, const QString& AID, TDemandeActivation ADemandeActivation,
                                         std::function<bool()> AAvecGestionConflitsBase)
    : TSXOnglet(ACollection, AID), FDemandeActivation(std::move(ADemandeActivation)),
      FAvecGestionConflitsBase(std::move(AAvecGestionConflitsBase))
{
    Nom = Txt_(u"SupConstUtilisateurs1");
    NomCourt = Nom;
    // The query was moved into the member by the initialiser list, so it is the member that is
    // copied here and later into each display; the parameter is already empty.
    OnQueryActivate = FDemandeActivation;
    TAffichageOV* premier = AjouterAffichageListeUtilisateurs();
    AjouterAffichageProfilsUtilisateurs();
    AjouterAffichageAffectations();
    AjouterAffichageGestionConflitsBase();
    // Chosen only after the four displays are added, so that the first one is current whatever the
    // additions did to the selection.
    Affichages().SetAffichageCourant(premier);
}

TAffichageOV* TOngletUtilisateurs::AjouterAffichage(const QString& AID, const char16_t* ANom, const QString& AImage,
                                                    const char16_t* ADescription, const QString& AClasseFrame)
{
    auto affichage = FairePossede<TAffichageOV>(&Affichages(), AID);
    // A display that did not take the collection as its parent is still owned by the local
    // pointer: it is destroyed on return and the caller gets null. Past this test the collection
    // owns it, hence the release.
    if (affichage->Parent() != &Affichages())
        return nullptr;
    TAffichageOV* a = affichage.release();
    a->Nom = Txt_(ANom);
    a->NomCourt = a->Nom;
    a->Description = Txt_(ADescription);
    a->SetGraphic(GetImage(AImage));
    a->SetClassFrame(AClasseFrame);
    a->OnQueryActivate = FDemandeActivation;
    return a;
}

TAffichageOV* TOngletUtilisateurs::AjouterAffichageListeUtilisateurs()
{
    return AjouterAffichage(IDListeUtilisateurs, u"EslPrincipalAfficherListeUtilisateurs", QStringLiteral("AffichageListe"),
                            u"EslPrincipalAfficherLaListeUtilisateurs", QStringLiteral("TFicheListeUtilisateurs"));
}

TAffichageOV* TOngletUtilisateurs::AjouterAffichageProfilsUtilisateurs()
{
    return AjouterAffichage(IDProfils, u"SupConstProfils_dutilisation2", QStringLiteral("AffichageProfilAutorisation"),
                            u"SupConstAfficherProfilsUtilisation", QStringLiteral("TFicheProfilsUtilisateurs"));
}

TAffichageOV* TOngletUtilisateurs::AjouterAffichageAffectations()
{
    return AjouterAffichage(IDAffectations, u"AdministrationUtilisateursEcrAdminUtilisateursAffectationUtilisateursProfils",
                            QStringLiteral("AffichageAffectation"), u"SupConstAfficherLAffectation",
                            QStringLiteral("TFicheListesAffectationUtilisateurs"));
}

TAffichageOV* TOngletUtilisateurs::AjouterAffichageGestionConflitsBase()
{
    TAffichageOV* a = AjouterAffichage(IDGestionConflitsBase, u"EcrAdminUtilisateurGestionConflitsBase",
                                       QStringLiteral("AffichageUtilisateursBase"), u"SupConstAfficherGestionConflitsBase",
                                       QStringLiteral("TFicheGestionConflitsBase"));
    if (a) {
        a->OnUpdate = [this](TObject*, TObjetAffichage& AObjet, bool& AChange) {
            const bool avant = AObjet.Visible;
            SurMiseAJourGestionConflitsBase(AObjet);
            // Reports a change only when visibility flips: opening a base gives false then true
            // and sets it, while the next update with the same base gives true twice and clears
            // it.
            AChange = avant != AObjet.Visible;
        };
        // Applied once by hand so that the display starts in the right state, before its first
        // update event.
        SurMiseAJourGestionConflitsBase(*a);
    }
    return a;
}

void TOngletUtilisateurs::SurMiseAJourGestionConflitsBase(TObjetAffichage& AObjet)
{
    // Without a callback the display stays hidden; the test also avoids calling an empty
    // std::function, which would throw.
    const bool avec = FAvecGestionConflitsBase && FAvecGestionConflitsBase();
    AObjet.Visible = avec;
    AObjet.Actif = avec;
}

} // namespace orv
