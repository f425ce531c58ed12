#pragma once
// TDialogueOrthographe: the interactive spell check of the letter editor. It shows each
// misspelt word of the document in turn, selected in the editor, with the dictionary's
// suggestions; "Remplacer" puts the edited word (the first suggestion at first) in its place,
// "Ignorer" passes it, "Ignorer tout" passes it everywhere, "Fermer" ends the check. The dialog
// closes at the end of the document.
//
//   TDialogueOrthographe d(editeur, DonnerCorrecteurOrthographique(), ignore, fenetre);
//   d.Executer();
//
// Threads: the user-interface thread.

#include "controls/formes/SXSkinFormArrondie.h"
#include "mail/orthographe/VerificationOrthographe.h"

class QLabel;
class QListWidget;
class QTextEdit;

namespace orv {

class TBaliseIgnore;
class TModuleCorrecteurOrthographique;
class TSXbsSkinButton;
class TSXbsSkinEdit;

class TDialogueOrthographe : public TSXSkinFormArrondie
{
public:
    TDialogueOrthographe(QTextEdit& AEditeur, const TModuleCorrecteurOrthographique& AModule,
                         const TBaliseIgnore* AIgnore, QWidget* AParent = nullptr);

    // Modal; false when the document had no misspelt word (the dialog then does not show).
    bool Executer();
    // To the next word, or the end; true while a word is shown.
    bool Avancer();
    bool Termine() const { return FTermine; }

    QLabel* LabelMot = nullptr;
    TSXbsSkinEdit* EditRemplacement = nullptr;
    QListWidget* ListeSuggestions = nullptr;
    TSXbsSkinButton* BtnRemplacer = nullptr;
    TSXbsSkinButton* BtnIgnorer = nullptr;
    TSXbsSkinButton* BtnIgnorerTout = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    QTextEdit& FEditeur;
    TVerificationOrthographe FVerification;
    bool FTermine = false;
};

} // namespace orv
