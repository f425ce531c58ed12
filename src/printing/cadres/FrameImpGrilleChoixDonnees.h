#pragma once
// TFrameImpGrilleChoixDonnees: which resources of the current list a grid print takes: the
// selected ones, the extracted ones or all of them, each choice with the number of resources it
// covers (by sub-kind for promotions and groups). An empty choice is disabled, and a saved
// choice that covers nothing gives way to the next one that covers something.
//
//   choix->SetChoixDonnees(saved);
//   choix->Init(decompte, TypeGenreListe::GL_Professeur, false, {}, [this] { Actualiser(); });
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "printing/listes/DecompteImp.h"

#include <functional>

class QLabel;

namespace orv {

class TDecompteImp;
class TSXSkinRadioButton;

class TFrameImpGrilleChoixDonnees : public TSXSkinFrame
{
public:
    explicit TFrameImpGrilleChoixDonnees(QWidget* AParent = nullptr);

    // Called with the clicked radio before the extraction or the whole list is taken.
    using TProcPreChoixDonnees = std::function<void(QWidget* AControle)>;

    // The counter outlives the frame.
    void Init(const TDecompteImp& ADecompteur, TypeGenreListe AGenreListe, bool AAvecComposantes,
              TProcPreChoixDonnees AProcPreChoixDonnees, std::function<void()> AProcPostChoixDonnees);

    // The resources of the list's genre in the base (teachers, classes, students, groups, rooms).
    uint32_t NombreRessourcesTotal(TypeGenreListe AGenreListe) const;

    TypeChoixDonneesImp ChoixDonnees() const { return FChoixDonnees; }
    void SetChoixDonnees(TypeChoixDonneesImp AChoix) { FChoixDonnees = AChoix; }
    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }

    TSXSkinRadioButton* RadioButtonSelection = nullptr;
    TSXSkinRadioButton* RadioButtonExtraction = nullptr;
    TSXSkinRadioButton* RadioButtonTout = nullptr;
    QLabel* LabelNbSelections = nullptr;
    QLabel* LabelNbExtractions = nullptr;
    QLabel* LabelNbTout = nullptr;
    QLabel* LabelNombreDiplomeOuRegroupement = nullptr;
    QLabel* LabelNombreComposanteOuParties = nullptr;

private:
    void Choisir(TypeChoixDonneesImp AChoix, QWidget* AControle);
    void ActualiserLibelles();

    const TDecompteImp* FDecompteur = nullptr;
    TypeGenreListe FGenreListe{};
    bool FAvecComposantes = false;
    TypeChoixDonneesImp FChoixDonnees = TypeChoixDonneesImp::impSelection;
    TypeDecompteDonneesImp FDecompte;
    TProcPreChoixDonnees FProcPreChoixDonnees;
    std::function<void()> FProcPostChoixDonnees;
};

} // namespace orv
