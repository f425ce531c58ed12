#pragma once
// TFicheAffichageMatierePerso: the personal subject labels of the promotions, TDs and options
// selected in the promotions list (display "MATIEREPERSO" of the promotions tab). One line per
// subject with the subject those resources show it under ("XXX" when they differ); the user
// personalises the selected subjects with a subject chosen in the subject dialog (the subject
// itself: no personal subject) and depersonalises them after a question. A subject every
// resource already uses as a personal subject cannot be personalised: its personal-subject cell
// is greyed and says why in its hint. "Subjects of the diploma" keeps only the subjects taught to
// the selection.
//
//   TFicheAffichageMatierePerso::Enregistrer(registre, [&]() -> IMondeMatieres* { return monde; });
//
// In consultation (session access Consultation) nothing is changed.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QRect;
class QLabel;
class QWidget;

namespace orv {

class TSourceEquipeBase;
class TSXSkinCheckBox;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TTableMatierePerso;
struct IMondeMatieres;

class TFicheAffichageMatierePerso : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageMatierePerso, IMondeMatieres>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageMatierePerso";

    // AMonde outlives the frame.
    TFicheAffichageMatierePerso(QWidget* AProprietaire, IMondeMatieres& AMonde);
    ~TFicheAffichageMatierePerso() override;

    // ---- what the list's events run (public so that tests reach them)
    // Personalises the selected lines (the line of ARang when it is not selected) with the
    // subject chosen in the dialog over ARect. False when refused or cancelled.
    bool Personnaliser(int32_t ARang, const QRect& ARect);
    // Removes the selected lines' subjects from the selected resources, after the question.
    void Depersonnaliser();
    void CheckBoxMatiereDuDiplomeClick();
    void ToutSelectionner();
    void PreparerMenu();
    // The text a personal-subject cell shows ("XXX", a subject's name or nothing) and its hint.
    QString TextePerso(int32_t ARang) const;
    QString HintLigne(int32_t ARang, const QString& AColonne) const;
    // Whether the personal-subject cell of a line is greyed (the subject cannot be personalised).
    bool PersoGrisee(int32_t ARang) const;

    const TTableMatierePerso& Table() const { return *FTable; }
    std::vector<uint32_t> MatieresSelectionnees() const;

    TSXSkinPanelTitre* TitreMatierePerso = nullptr;
    TSXSkinCheckBox* CheckBoxMatiereDuDiplome = nullptr;
    QWidget* PanelAffichageMatierePerso = nullptr;
    TSXSkinListe* ListeMatierePerso = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    QAction* MenuToutSelectionner = nullptr;
    QAction* MenuPersonnaliser = nullptr;
    QAction* MenuDepersonnaliser = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    bool Consultation() const;
    void DefinirColonnes();
    void Disposer() override;

    IMondeMatieres& FMonde;
    Possede<TSourceEquipeBase> FSource;
    Possede<TTableMatierePerso> FTable;
    bool FSurRafraichissement = false;
};

} // namespace orv
