#pragma once
// The skinned dialog box: its title is the skinned dialog caption, active with its window, and
// its colours come from the skin's colour set (the lightest for the box, the dark one for its
// border).

#include "controls/dialogues/SXCustomBoiteDeDialogue.h"

namespace orv {

class TSXCustomSkinBoiteDeDialogue : public TSXCustomBoiteDeDialogue
{
public:
    explicit TSXCustomSkinBoiteDeDialogue(QWidget* AOwner = nullptr);

protected:
    TSXCustomSkinBoiteDeDialogue(QWidget* AOwner, TDifferee ADifferee) : TSXCustomBoiteDeDialogue(AOwner, ADifferee) {}

    void InitialiserBoite(TSXBDBoutons ABoutons, const QString& ACaption, TSXbsSkinData* ASkinData,
                          const QImage& AImage, const TClasseCadre& AClasseCadre) override;
    TSXCustomPanelTitre* NouveauTitre(QWidget* AParent) override;
    void SurInitialisationSkin(TSXbsSkinData* ASkinData) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void AppliquerCouleursSkin(TSXbsSkinData* ASkinData);
};

class TSXSkinBoiteDeDialogue : public TSXCustomSkinBoiteDeDialogue
{
public:
    explicit TSXSkinBoiteDeDialogue(QWidget* AOwner = nullptr) : TSXCustomSkinBoiteDeDialogue(AOwner) {}
    TSXSkinBoiteDeDialogue(QWidget* AOwner, TSXbsSkinData* ASkinData, const TClasseCadre& AClasseCadre,
                           const QString& ATitre, TSXBDBoutons ASerieBoutons = 0, const QImage& AImage = QImage());

protected:
    TSXSkinBoiteDeDialogue(QWidget* AOwner, TDifferee ADifferee) : TSXCustomSkinBoiteDeDialogue(AOwner, ADifferee) {}
};

} // namespace orv
