#pragma once
// TFicheImpCoursListe: the dialog that prints the course list. Its list print panel counts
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
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "users/base/DroitsFonctionnels.h"
#include "screens/impression/listecours/LignesImpressionCours.h"
#include "screens/impression/listecours/OptionsImpCoursListe.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QHideEvent;
class QRect;
class QShowEvent;

namespace orv {

class IMondeImpressionCours;
class TGestionnaireColonnesCours;
class TImprimableCoursListe;
class TOzMStringList;
class TRapportOldListeOV;
class TSXFlatBoutonImage;
class TSXLabel;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;

inline constexpr char NomClasseFicheImpCoursListe[] = "TFicheImpCoursListe";

class TFicheImpCoursListe : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog. The courses are counted here.
    explicit TFicheImpCoursListe(IMondeImpressionCours& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCoursListe() override;

    // The report, the settings, the counts and the column manager; done once, at the first showing.
    void Preparer();
    // The panel's buttons: 1 the preview, 2 the print; the dialog closes after an output that
    // went through.
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void ButtonFormatImpClick();
    // The states chooser opened on the printed states, then the states shown again.
    void ButtonChoixEtatClick();

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinListeParametrable* SXSkinListeParametrable = nullptr;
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
    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    // The rows of the last run (none outside a run).
    const TTableImpressionCours* Table() const { return FTable.get(); }
    TRapportOldListeOV* RapportListe() const { return FRapportListe.get(); }
    TImprimableCoursListe* Imprimable() const { return FImprimable; }
    TGestionnaireColonnesCours* Gestionnaire() const { return FGestionnaire.get(); }
    // The printed columns as the catalogue holds them now.
    std::vector<TypeColonneCours> ColonnesImprimees() const;
    // The states chooser (the program's form unless a test hands one); false when cancelled.
    std::function<bool(TOptionsImpCoursListe::TypeEtats&)> ChoisirEtats;
    // Shows a refusal of the column manager (the program's message box unless a test hands one).
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void CreerOptions();
    void LireOptions();
    void EcrireReglages();
    void AfficherEtats();
    void ActualiserSigneCapacite();
    void DefinirTitresColonnes();
    void DessinerTitreColonneCours(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;
    // The courses of the data choice whose state is printed, each child's parent before it.
    std::vector<uint32_t> CoursDesDonnees();

    IMondeImpressionCours& FMonde;
    TOptionsImpCoursListe FOptions;
    TypeDroitsFonctionnels FDroits;
    TypeDecompteDonneesImp FDecompte;
    Possede<TRapportOldListeOV> FRapportListe;
    TImprimableCoursListe* FImprimable = nullptr;
    IPtr<TGestionnaireColonnesCours> FGestionnaire;
    bool FPrepare = false;
    Possede<TTableImpressionCours> FTable;
};

} // namespace orv
