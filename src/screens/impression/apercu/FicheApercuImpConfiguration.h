#pragma once
// TFicheApercuImpConfiguration: the small dialog of the print preview that chooses the pages to
// print ("Toutes", the current page, or a range) and the number of copies. It works on its own
// TDocumentImprime, which the preview fills before showing it and reads back after.
//
//   TFicheApercuImpConfiguration fiche(fenetre);
//   fiche.Document() = {10, 1, 10, 3, 1};      // pages, first, last, current, copies
//   fiche.Executer();
//   rapport.SetRangePage(fiche.Document().PremierePage, fiche.Document().DernierePage);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"

#include <cstdint>

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinEdit;
class TSXSkinGroupBox;
class TSXSkinRadioButton;
class TSXLabel;

// The page choice carried between the preview and this dialog.
struct TDocumentImprime
{
    int32_t NombrePage = 0;
    int32_t PremierePage = 0;
    int32_t DernierePage = 0;
    int32_t PageCourante = 0;
    int32_t NombreCopie = 1;
};

class TFicheApercuImpConfiguration : public TSXSkinFormArrondie
{
public:
    explicit TFicheApercuImpConfiguration(QWidget* AParent = nullptr);
    ~TFicheApercuImpConfiguration() override;

    TDocumentImprime& Document() { return *FDocumentImprime; }
    const TDocumentImprime& Document() const { return *FDocumentImprime; }

    // Shows the dialog modally, centred on the screen, "Toutes" chosen.
    void Executer();
    void Fermer();

    // What showing does: "Toutes" chosen, the other choices and the page fields enabled only
    // with more than one page, the fields filled.
    void Preparer();
    // The choices as a click makes them.
    void ChoisirToutes();
    void ChoisirPageEnCours();
    void ChoisirPages();
    // Leaving each field (a value outside its bounds puts the page back).
    void QuitterPremierePage();
    void QuitterDernierePage();
    // Each change of the copies stores them (empty or "0" becomes "1"); leaving the field with a
    // text that is not a whole number says so and puts the stored number back.
    void ChangerCopies();
    void QuitterCopies();

    TSXSkinGroupBox* GroupeSelection = nullptr;
    TSXSkinRadioButton* RBToutes = nullptr;
    TSXSkinRadioButton* RBPageEnCours = nullptr;
    TSXSkinRadioButton* RBPages = nullptr;
    TSXLabel* LabelDe = nullptr;
    TSXbsSkinEdit* EditPremierePage = nullptr;
    TSXLabel* LabelA = nullptr;
    TSXbsSkinEdit* EditDernierePage = nullptr;
    TSXLabel* LabelCopies = nullptr;
    TSXbsSkinEdit* EditCopies = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    void AfficherPages();

    Possede<TDocumentImprime> FDocumentImprime;
};

} // namespace orv
