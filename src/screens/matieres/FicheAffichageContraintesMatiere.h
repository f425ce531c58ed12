#pragma once
// TFicheAffichageContraintesMatiere: the subjects that may not be taught on the same day as the
// subjects selected in the subjects list (display "CONTRAINTES" of the subjects tab). One row per
// incompatibility whose first subject is selected; the creation line opens the subject choice
// and makes each chosen subject incompatible with each selected one; deleting rows makes their
// subjects compatible again after a question. A subject incompatible with itself while it has a
// daily maximum is drawn grey and struck out: that constraint is ignored. Refused creations and
// removals are named in one message after the run.
//
//   TFicheAffichageContraintesMatiere::Enregistrer(registre, [&]() -> IMondeMatieres* { return monde; });
//
// In consultation (session access Consultation) nothing is added or removed.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "screens/matieres/SupAffContraintesMatiere.h"

#include <cstdint>
#include <vector>

class QAction;
class QRect;
class QLabel;
class QWidget;

namespace orv {

class TSXSkinListe;
class TSXSkinPanelTitre;
struct IMondeMatieres;

class TFicheAffichageContraintesMatiere : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageContraintesMatiere, IMondeMatieres>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageContraintesMatiere";

    // AMonde outlives the frame.
    TFicheAffichageContraintesMatiere(QWidget* AProprietaire, IMondeMatieres& AMonde);
    ~TFicheAffichageContraintesMatiere() override;

    // ---- what the list's events run (public so that tests reach them)
    // The creation line's subject choice over ARect: each chosen subject made incompatible with
    // each selected subject, the selected subject first.
    void Ajouter(const QRect& ARect);
    // The selected rows made compatible again, after the question.
    void SupprimerSelection();
    void ToutSelectionner();
    // The hint of a data row (1-based rank), empty when none.
    QString HintLigne(int32_t ARang) const;
    // The ghost text of a data row: both subjects' names.
    QString InfoFantome(int32_t ARang) const;
    void PreparerMenu();

    const TTableContraintesMatiere& Table() const { return FTable; }

    TSXSkinPanelTitre* TitreListeContraintesMatiere = nullptr;
    TSXSkinListe* ListeContraintesMatiere = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    QAction* MenuToutSelectionner = nullptr;
    QAction* MenuSupprimer = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    bool Consultation() const;
    void DefinirColonnes();
    void Disposer() override;
    void AfficherInfos();
    std::vector<uint32_t> MatieresSelectionnees() const;

    IMondeMatieres& FMonde;
    TTableContraintesMatiere FTable;
};

} // namespace orv
