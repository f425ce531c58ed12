/*
 * Passes each question on to the program's shared file dialogs and hands back their answer,
 * through one stateless object built on first use. The caller's strings go by reference, so the
 * dialogs write the chosen folder and name straight into them.
 */
#include "printing/cibles/DialoguesCible.h"

#include "controls/composants/DialogueFichiers.h"

namespace orv {

namespace {

class TDialoguesCibleSysteme : public IDialoguesCible
{
public:
    bool EnregistrerLeFichierSous(QString& ADossier, QString& ANomFichier, bool AConfirmationEcrasement,
                                  const QString& ATypeFichier, const QString& AExtension) override
    {
        return TSXDialogueFichiers::EnregistrerLeFichierSous(ADossier, ANomFichier, AConfirmationEcrasement,
                                                             ATypeFichier, AExtension);
    }
    bool EnregistrerLesFichiersDans(QString& ADossier, const QString& ATypeFichier) override
    {
        // The interface has no counterpart for the last argument, so callers always get false
        // here.
        return TSXDialogueFichiers::EnregistrerLesFichiersDans(ADossier, ATypeFichier, false);
    }
    void OuvrirDossier(const QString& ADossier) override { TSXDialogueFichiers::OuvertureExplorateur(ADossier); }
};

} // namespace

IDialoguesCible& DialoguesCibleSysteme()
{
    static TDialoguesCibleSysteme dialogues;
    return dialogues;
}

} // namespace orv
