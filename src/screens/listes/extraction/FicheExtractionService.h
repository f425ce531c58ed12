#pragma once
// The dialog that narrows the teaching services shown by the subjects, teachers, diplomas and
// rooms they concern: four lists of rubrics the user fills from the base's resources, and three
// action buttons ("Extraire", "Ajouter", "Enlever") each recording one pending action in the
// services display's action table; closing with one of them recomputes the services and shows
// the list again. Cancel records nothing.
//
//   TContexteFicheExtractionService c{&actions, &monde};
//   OuvrirExtractionService(c, fenetre);

#include "platform/rtl/Possede.h"

#include <QDialog>

#include <memory>

class QListWidget;

namespace orv {

class TSXSkinCheckBox;
class TSXbsSkinButton;
struct IActionsExtractionServices;
struct IMondeExtractionCours;

struct TContexteFicheExtractionService
{
    IActionsExtractionServices* Actions = nullptr;
    // The resources each list may name; without it the lists offer nothing.
    const IMondeExtractionCours* Monde = nullptr;
};

class TFicheExtractionService : public QDialog
{
public:
    // AContexte must outlive the dialog.
    TFicheExtractionService(TContexteFicheExtractionService& AContexte, QWidget* AParent = nullptr);
    ~TFicheExtractionService() override;

    // Adds a rubric naming that resource to list 1 to 4 (subjects, teachers, diplomas, rooms), as
    // choosing it in the list's input does; false when the resource is not offered there.
    bool AjouterRubrique(int32_t AListe, uint32_t ARessource);
    // Removes the rubric of that row of list 1 to 4.
    void RetirerRubrique(int32_t AListe, int32_t ALigne);
    QListWidget& Liste(int32_t AListe) const;

    TSXSkinCheckBox& BtnDepuisExtraction() const;
    TSXbsSkinButton& Bouton(const char* ANom) const;

private:
    struct TImpl;
    Possede<TImpl> F;
};

void OuvrirExtractionService(TContexteFicheExtractionService& AContexte, QWidget* AParent);

} // namespace orv
