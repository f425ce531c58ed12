/*
 * Ties the week panel of the main window to the connected user's calendars and unties it again.
 * Ouvrir begins with Fermer, then either sets both the panel and the calendars or leaves both
 * empty. SuivreFicheCours acts between the two calls, while both are present.
 */
#include "app/demarrage/fenetre/CalendriersFenetrePrincipale.h"

#include "controls/domaine/SXSkinObjetDomaine.h"
#include "data/basexi/ListeNetBases.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/domaine/CalendrierFicheCours.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TCalendriersFenetrePrincipale::TCalendriersFenetrePrincipale() = default;

TCalendriersFenetrePrincipale::~TCalendriersFenetrePrincipale()
{
    Fermer();
}

void TCalendriersFenetrePrincipale::Ouvrir(TSXSkinObjetDomaine* APanneau)
{
    // Undoing the former binding comes before the checks, so a call that returns early leaves
    // nothing bound.
    Fermer();
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    // The cast gives null for a missing net base as well as for one of another type, and both end
    // in the early return.
    const auto* net = dynamic_cast<const TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    if (!APanneau || !base || !parametres || !visibilites)
        return;
    FPanneau = APanneau;
    FCalendriers = FairePossede<TCalendriersUtilisateurConnecte>(*visibilites, *parametres);
    LierCalendriersObjetDomaine(*APanneau, *base, *FCalendriers);
    // The calendar button opens the calendars page.
    APanneau->SurClickBoutonCalendrier2 = [](TSXFlatBoutonImage&) { AfficherParametresCalendrier(); };
    APanneau->SetBoutonCalendrier2Enabled(true);
}

void TCalendriersFenetrePrincipale::Fermer()
{
    // Only a week panel is ever kept.
    if (FPanneau) {
        auto* panneau = static_cast<TSXSkinObjetDomaine*>(FPanneau.data());
        // Unbinding happens while FCalendriers still exists; its reset comes last.
        DelierCalendriersObjetDomaine(*panneau);
        panneau->SurClickBoutonCalendrier2 = nullptr;
        panneau->SetBoutonCalendrier2Enabled(false);
    }
    FPanneau = nullptr;
    FCalendriers.reset();
}

} // namespace orv

namespace orv {

void TCalendriersFenetrePrincipale::SuivreFicheCours(const TypeFicheCours& AFiche)
{
    // FPanneau turns null by itself when the panel is destroyed, while FCalendriers stays until
    // Fermer, so both are tested.
    if (FPanneau && FCalendriers)
        SynchroniserCalendrierFicheCours(AFiche, *static_cast<TSXSkinObjetDomaine*>(FPanneau.data()), *FCalendriers);
}

} // namespace orv
