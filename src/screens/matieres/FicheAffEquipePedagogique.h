#pragma once
// TFicheAffEquipePedagogique: the teaching team of the resources selected in the promotions or
// rooms list (display "INTERVENANT" of both tabs): the teachers who teach their courses, then
// their subjects, then (promotions tab) the personal subjects the resources show them under, with
// the hours over the whole year or over the user's working weeks. A click on a line unfolds or
// folds the level under it; the list's level buttons choose how deep the table is built. The
// hours column shows only with the right to see teachers' hours. Printing and mailing read the
// list through IFicheAffEquipePedagogique.
//
//   TFicheAffEquipePedagogique::Enregistrer(registre, [&]() -> IMondeMatieres* { return monde; });
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/matieres/IFicheAffEquipePedagogique.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TEquipePedagogique;
class TSourceEquipeBase;
class TSXSkinListe;
class TSXSkinPanelTitre;
class TSXSkinRadioButton;
struct IMondeMatieres;
struct TypeAffichageIntervenant;

class TFicheAffEquipePedagogique : public TCadreLargeurParClasse,
                                   public virtual IFicheAffEquipePedagogique,
                                   public TEcranSurMonde<TFicheAffEquipePedagogique, IMondeMatieres>
{
public:
    static constexpr const char* NomClasse = "TFicheAffEquipePedagogique";

    // AMonde outlives the frame. The tab is the primary list's at creation (promotions or rooms).
    TFicheAffEquipePedagogique(QWidget* AProprietaire, IMondeMatieres& AMonde);
    ~TFicheAffEquipePedagogique() override;

    // IFicheAffEquipePedagogique
    TSXSkinListe* ListeEquipe() override { return ListeEquipePedagogique; }
    bool EquipeComplete() override;
    std::vector<uint32_t> ProfesseursSelectionnes() override;

    // ---- what the controls' events run (public so that tests reach them)
    void RBEquipePedagogiqueClick();
    void ListeEquipePedagogiqueBoutonNiveauClick();
    // Unfolds or folds the line of a rank from 1 (a click in any of its cells).
    void DeployerLigne(int32_t ARang);

    // The shown line of a rank from 1 (false outside); the number of shown lines.
    bool Ligne(int32_t ARang, TypeAffichageIntervenant& ALigne) const;
    uint32_t NombreLignes() const;
    // The number of levels of the list (3 on the promotions tab with personal subjects, else 2).
    int32_t NombreNiveaux() const { return FNombreNiveaux; }
    // The text of a cell ("2" teacher, "3" subject, "4" hours) of a shown line.
    QString TexteCellule(const QString& AColonne, int32_t ARang) const;

    TSXSkinPanelTitre* PanelTitreEquipePedagogique = nullptr;
    QWidget* PanelOptions = nullptr;
    TSXSkinRadioButton* RBEquipePedagogiqueComplete = nullptr;
    TSXSkinRadioButton* RBEquipePedagogiqueSelonDomaineDeTravail = nullptr;
    TSXSkinListe* ListeEquipePedagogique = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    ORV_INTERFACES(TImplFrameAffichageClientGraphique, IFicheAffEquipePedagogique)

private:
    bool AvecDuree() const;
    void InitialiserListeEquipe();
    void Disposer() override;
    uint32_t NumeroDuRang(int32_t ARang) const;
    void DessinerCellule(int32_t AColonne, int32_t ARow, QRect& ARect, bool ASelectionnee);

    IMondeMatieres& FMonde;
    Possede<TSourceEquipeBase> FSource;
    Possede<TEquipePedagogique> FEquipe;
    TypeGenreListe FGenreListe;
    int32_t FNombreNiveaux = 2;
    int32_t FNiveau = 1;
    bool FAvecDuree = false;
};

} // namespace orv
