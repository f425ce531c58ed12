#include "app/recherche/ContexteRechercheBase.h"

#include "app/fichiers/GestionnaireFichier.h"
#include "controls/composants/DialogueFichiers.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

TContexteRechercheBase TContexteRechercheBase::ParDefaut()
{
    TContexteRechercheBase contexte;
    contexte.OuvrirBase = [](const QString& AChemin) { return TGestionnaireFichier::OuvrirBaseDansInterface(AChemin); };
    contexte.ChoisirRepertoire = [](QString& AChemin, const QString& ATitre, const QString& ABouton) {
        return TSXDialogueFichiers::ChoisirRepertoire(AChemin, ATitre, ABouton, nullptr, true);
    };
    contexte.SupprimerFichier = [](const QString& AChemin, QString& ARaison) {
        // A link (to a folder too) goes itself, never what it points to.
        QFile fichier(AChemin);
        if (fichier.remove())
            return true;
        ARaison = fichier.errorString();
        return false;
    };
    return contexte;
}

} // namespace orv
