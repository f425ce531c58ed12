/*
 * Fills a context with functions that wrap the program's file dialogs and its question after a
 * retrieval. Each chooser splits the proposed path, shows the dialog and writes the path back only
 * on acceptance, so a cancel leaves AChemin as it was.
 */
#include "screens/documents/ContexteDocumentsJoints.h"

#include "controls/composants/DialogueFichiers.h"
#include "presentation/confirmations/EcrConfi.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QFileInfo>

namespace orv {

namespace {

// The dialogs start in the folder of the proposed path and propose its file name.
void Decomposer(const QString& AChemin, QString& ADossier, QString& ANom)
{
    // isDir() is false for a path that does not exist, so a new file name still splits:
    // "/docs/cours.pdf" gives "/docs" and "cours.pdf", while an existing folder "/docs" gives
    // "/docs" and an empty name.
    const QFileInfo info(AChemin);
    if (info.isDir()) {
        ADossier = info.absoluteFilePath();
        ANom.clear();
    } else {
        ADossier = info.absolutePath();
        ANom = info.fileName();
    }
}

} // namespace

TContexteDocumentsJoints ContexteDocumentsJointsParDefaut(TBaseXiOV& ABase)
{
    TContexteDocumentsJoints c;
    c.Base = &ABase;
    c.ChoisirFichierAOuvrir = [](QString& AChemin) {
        QString dossier, nom;
        Decomposer(AChemin, dossier, nom);
        if (!TSXDialogueFichiers::ChoisirFichier(nom, QStringLiteral("(*.*)|*.*"), QString(), dossier, QString(),
                                                 QString(), ofHideReadOnly | ofEnableSizing, nullptr))
            return false;
        AChemin = nom;
        return true;
    };
    c.ChoisirFichierAEnregistrer = [](QString& AChemin) {
        QString dossier, nom;
        Decomposer(AChemin, dossier, nom);
        if (!TSXDialogueFichiers::ChoisirFichierPourSauvegarde(nom, QStringLiteral("(*.*)|*.*"), QString(), dossier,
                                                               Txt_(u"OvServeurPrincipalNouveauEnregistrerSous"),
                                                               QString(), ofHideReadOnly | ofEnableSizing, nullptr))
            return false;
        AChemin = nom;
        return true;
    };
    // The base pointer is copied into the function, which outlives the local c; the base itself
    // must live as long as the function can be called.
    c.DemanderSuiteRecuperation = [base = c.Base](bool& AOuvrirDossier) {
        bool document = true;
        bool dossier = false;
        AfficherConfirmationAvecChoix(base, Txt_(u"EcrSelectionDocumentJointSuccesRecuperation"),
                                      u' ' + Txt_(u"EcrSelectionDocumentJointOuvrirLeDocument"),
                                      u' ' + Txt_(u"EcrSelectionDocumentJointOuvrirDossier"), true, true, true, document,
                                      dossier, Txt_(u"EcrSelectionDocumentMessageConfirmationTitre"), true);
        // The document wins when both are chosen, and the starting choices (true, false) give
        // false, so the file is opened.
        AOuvrirDossier = dossier && !document;
    };
    return c;
}

} // namespace orv
