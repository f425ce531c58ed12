/*
 * Builds the preference page of the students, a title followed by a single group of choosers; the
 * base page does all the work and the constructor only supplies the texts and the chooser type.
 */
#include "screens/preferences/FicheParametresListeEtudiants.h"

#include "platform/rtl/Possede.h"
#include "screens/preferences/FrameChoixChampsAffichageEtudiants.h"

#include <memory>

namespace orv {

TFicheParametresListeEtudiants::TFicheParametresListeEtudiants(QWidget* AProprietaire,
                                                               const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QString())
{
    setObjectName(QString::fromLatin1(NomClasse));
    AjouterTitre("PanelTitre", u"EcrParametresListeEtudiantsTitrePrefAffichage",
                 QStringLiteral("Préférences d'affichage des étudiants"));
    AjouterGroupeChoix<TFrameChoixChampsAffichageEtudiants>(
        "grpChoixAffichage", u"EcrParametresListeEtudiantsCommentAfficherEtudiants",
        QStringLiteral("Comment afficher les étudiants"), false);
    // Comes after the title and the group, as the last step of the construction.
    Terminer();
}

} // namespace orv
