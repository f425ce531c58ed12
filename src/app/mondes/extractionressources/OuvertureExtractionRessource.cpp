#include "app/mondes/extractionressources/OuvertureExtractionRessource.h"

#include "app/mondes/extractionressources/MondeExtractionRessourceProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/EcransExtraction.h"
#include "screens/listes/extraction/FicheExtractionRessource.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>

namespace orv {

void OuvrirExtractionRessourceProgramme(const TContexteExtraction& AContexte, TypeGenreListe AListe, QWidget* AFenetre)
{
    TMondeExtractionRessourceProgramme monde(AContexte, AListe);
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&AContexte.Base);
    IEcransExtraction& ecrans = AContexte.Ecrans;
    TContexteFicheExtractionRessource contexte{
        TempsJoursHorairesDeBase(AContexte.Base),
        parametres ? parametres->DomaineAffichage() : TypeDomaine(TypeDomaine::Masque),
        &monde,
        [&ecrans](const QString& ATexte, const std::function<void()>& ATravail) { ecrans.ExecuterAvecPatience(ATexte, ATravail); },
        [&ecrans] { ecrans.ActualiserAffichageCourant(); },
        {},
        {}};
    // The week editor lists the connected user's calendars; its button opens the calendar editor.
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(AContexte.Base);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    Possede<TCalendriersUtilisateurConnecte> calendriers;
    if (visibilites && parametres)
        calendriers = FairePossede<TCalendriersUtilisateurConnecte>(*visibilites, *parametres);
    if (calendriers) {
        TBaseXiOV& base = AContexte.Base;
        contexte.LierCalendriers = [&base, &calendriers](TSXSkinObjetDomaine& AEditeur, bool ALier) {
            if (ALier)
                LierCalendriersObjetDomaine(AEditeur, base, *calendriers);
            else
                DelierCalendriersObjetDomaine(AEditeur);
        };
        contexte.EditerCalendriers = [] { AfficherParametresCalendrier(); };
    }
    OuvrirExtractionRessource(contexte, AFenetre);
}

} // namespace orv
