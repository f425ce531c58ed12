/*
 * Builds the preference page of the groupings in display order: the occupancy section first, then
 * the title of the specific preferences and the group of naming choosers.
 */
#include "screens/preferences/FicheParametresListeGroupes.h"

#include "platform/rtl/Possede.h"
#include "screens/preferences/FrameChoixChampsAffichageGroupes.h"

#include <memory>

namespace orv {

TFicheParametresListeGroupes::TFicheParametresListeGroupes(QWidget* AProprietaire, const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QStringLiteral("GROUPES"))
{
    // The class name serves as the object name, so the page can be found with Qt's findChild.
    setObjectName(QString::fromLatin1(NomClasse));
    AjouterOccupation(u"EcrParametresListesPreferencesGroupes", QStringLiteral("Taux d'occupation des regroupements"), false);
    AjouterTitre("panelTitrePreferencesSpecifiques", u"EcrParametresListeGroupesTitreAff",
                 QStringLiteral("Affichage des regroupements"));
    AjouterGroupeChoix<TFrameChoixChampsAffichageGroupes>(
        "grpChoixAffichage", u"EcrParametresListeGroupesCommentAfficherGroupes",
        QStringLiteral("Comment afficher les regroupements"), true);
    // Closes the construction once all sections are in place.
    Terminer();
}

} // namespace orv
