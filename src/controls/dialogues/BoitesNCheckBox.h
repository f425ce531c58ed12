#pragma once
// The boxes whose content is a frame with choices (FrameNCheckBox.h), reached through
// NCheckBox(): the plain skinned box, the confirmation, the information and the help box. The
// message boxes take the name for message boxes of the application-information service after
// their kind's word ("Information - <name>"); the information box keeps its title's close
// button hidden.

#include "controls/dialogues/SXConfirmation.h"
#include "controls/dialogues/SXCustomNCheckBox.h"
#include "controls/dialogues/SXInformation.h"
#include "controls/dialogues/SXMrFiche.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"

namespace orv {

class TSXSkinBoiteDeDialogueNCheckBox : public TSXCustomSkinBoiteDeDialogue, public IAvecNCheckBox
{
public:
    explicit TSXSkinBoiteDeDialogueNCheckBox(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr,
                                             const QString& ATitre = QString(), TSXBDBoutons ASerieBoutons = 0,
                                             const QImage& AImage = QImage());
    INCheckBoxable& NCheckBox() override { return FNCheckBox; }

private:
    TSXCustomNCheckBox FNCheckBox{this};
};

class TSXConfirmationNCheckBox : public TSXcustomConfirmation, public IAvecNCheckBox
{
public:
    explicit TSXConfirmationNCheckBox(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr,
                                      TSXBDBoutons ASerieBoutons = BitBouton(TSXBDBouton::SXBYes) |
                                                                   BitBouton(TSXBDBouton::SXBNo));
    INCheckBoxable& NCheckBox() override { return FNCheckBox; }

private:
    TSXCustomNCheckBox FNCheckBox{this};
};

class TSXInformationNCheckBox : public TSXCustomInformation, public IAvecNCheckBox
{
public:
    explicit TSXInformationNCheckBox(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr);
    INCheckBoxable& NCheckBox() override { return FNCheckBox; }

private:
    TSXCustomNCheckBox FNCheckBox{this};
};

class TSXMrFicheNCheckBox : public TSXCustomMrFiche, public IAvecNCheckBox
{
public:
    explicit TSXMrFicheNCheckBox(QWidget* AOwner = nullptr, TSXbsSkinData* ASkinData = nullptr,
                                 const QString& ATitre = QString());
    INCheckBoxable& NCheckBox() override { return FNCheckBox; }

private:
    TSXCustomNCheckBox FNCheckBox{this};
};

} // namespace orv
