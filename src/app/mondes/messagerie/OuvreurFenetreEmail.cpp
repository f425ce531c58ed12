/*
 * Turns the data of one opening into one run of the e-mail window: it is built on the world, given
 * its mode, then the data that mode needs, and executed last. The window is a local of the call,
 * so no state passes from one opening to the next.
 */
#include "app/mondes/messagerie/OuvreurFenetreEmail.h"

#include "app/mondes/messagerie/OuvertureFenetreEmail.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/email/FicheEnvoiEmail.h"
#include "screens/messagerie/email/MondeEmail.h"

#include <utility>

namespace orv {

TOuvreurFenetreEmail OuvreurFenetreEmailProgramme(std::function<QWidget*()> AFenetre)
{
    return [AFenetre = std::move(AFenetre)](const TOuvertureFenetreEmail& AOuverture) {
        if (!AOuverture.Monde)
            return;
        // AFenetre is asked at each opening, so the parent is the window current then, not when
        // the opener was made.
        TFicheEnvoiEmail fiche(*AOuverture.Monde, AFenetre ? AFenetre() : nullptr);
        fiche.SetMode(AOuverture.Mode);
        if (AOuverture.Mode == TFicheEnvoiEmail::TMode::eModeFicheCours) {
            fiche.SetDonneesFicheCours(AOuverture.DestinatairesFicheCours);
            fiche.SetCoursFiche(AOuverture.Cours);
            // The people may have lost their addresses since the sheet's button was enabled.
            if (!fiche.DestinataireValideDisponible()) {
                AOuverture.Monde->Informer(Txt_(u"SupMailAucunDestinataireAvecAdresse"));
                return;
            }
        } else {
            fiche.SetDonneesPublipostage(AOuverture.Donnees);
        }
        (void)fiche.Executer();
    };
}

} // namespace orv
