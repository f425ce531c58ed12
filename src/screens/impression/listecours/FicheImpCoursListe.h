#pragma once
// TFicheImpCoursListe: the dialog, on the shell of the list prints (TFicheImpressionListe), that
// prints the course list. Its list print panel counts
// what the selection (its courses but the parents), the extraction and all would print, lets
// the user pick the columns the base's configuration and his rights allow, two sort levels and
// the target; beside it the detail of a course by period or by session (one or the other), the
// repetition of a block's information on each line, the rooms' capacity sign (offered while
// the room column is printed) and the states of the printed courses. Preview or print gathers
// the rows of the chosen courses into a row table and prints them band by band
// (TImprimableCoursListe, an older-style report). With no course at all it says so instead
// of showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpCoursListe fiche(monde, fenetre);
//   fiche.Init({"COURS", "LISTE"}, reglages, nullptr, QStringLiteral("ImpCoursListe"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/listecours/FicheImpListeDeCours.h"
#include "screens/impression/listecours/LignesImpressionCours.h"
#include "screens/impression/listecours/OptionsImpCoursListe.h"

#include <functional>
#include <vector>

namespace orv {

class IMondeImpressionCours;
class TGestionnaireColonnesCours;
class TImprimableCoursListe;
class TSXFlatBoutonImage;
class TSXLabel;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpCoursListe[] = "TFicheImpCoursListe";

class TFicheImpCoursListe : public TFicheImpListeDeCours<TImprimableCoursListe, TGestionnaireColonnesCours>
{
public:
    // The world outlives the dialog. The courses are counted here.
    explicit TFicheImpCoursListe(IMondeImpressionCours& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCoursListe() override;

    // The states chooser opened on the printed states, then the states shown again.
    void ButtonChoixEtatClick();

    QWidget* PanelGroupBox = nullptr;
    TSXSkinGroupBox* GroupBoxDetaillerCours = nullptr;
    TSXSkinCheckBox* CheckBoxCoursParPeriode = nullptr;
    TSXSkinCheckBox* CheckBoxCoursParSeance = nullptr;
    TSXSkinGroupBox* GroupBoxContenuCours = nullptr;
    TSXSkinCheckBox* CheckBoxRedondance = nullptr;
    TSXLabel* LabelTexteEtatsCours = nullptr;
    TSXLabel* PanelChoixEtats = nullptr;
    TSXFlatBoutonImage* BoutonChoixEtat = nullptr;
    // One 16 by 16 picture a printed state, its label as hint.
    QWidget* PanelImageEtats = nullptr;
    QWidget* PanelSigneCapacite = nullptr;
    TSXLabel* LabelSalle = nullptr;
    TSXSkinCheckBox* CheckBoxImprimerSigneCapacite = nullptr;
    TSXLabel* LabelSigneCapacite = nullptr;
    TSXLabel* LabelCapaciteInsuffisante = nullptr;

    const TOptionsImpCoursListe& Options() const { return FOptions; }
    // The printed columns as the catalogue holds them now.
    std::vector<TypeColonneCours> ColonnesImprimees() const;
    // The states chooser (the program's form unless a test hands one); false when cancelled.
    std::function<bool(TOptionsImpCoursListe::TypeEtats&)> ChoisirEtats;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    // The rows of the chosen courses, the progress told once a course (the user may interrupt).
    void RemplirLignes(TTableImpressionCours& ATable) override;
    // The colour and visibility columns show a picture, the family column the current family.
    void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const override;
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;

private:
    void CreerOptions();
    void AfficherEtats();
    void ActualiserSigneCapacite();
    // The courses of the data choice whose state is printed, each child's parent before it.
    std::vector<uint32_t> CoursDesDonnees();

    TOptionsImpCoursListe FOptions;
};

} // namespace orv
