#pragma once
// TFicheImpFeuillePresence: the dialog, on the shell of the print dialogs without a column list
// (TFicheImpressionSansColonnesDe), that prints attendance sheets, one a lesson. Its origin is
// fixed when it is made, from the display it is opened over: the call sheet of a teacher or of a
// promotion and the absence grid by promotion or by grouping take the lessons of a chosen date
// in a time slot, from the resources of the panel's data choice (call sheet) or ticked in the
// selection box (absence grid); otherwise the lessons are those of the timetable grid's selection
// (the generic object, a TObjetSelectionGrille) or, without one, of the courses selected in the
// course list over the user's display weeks. Its own controls set the options of the report at
// once: the date and the slot (start and end hour lists), the sort of the sheets, the two course
// filters, the row height (5 to 30 mm), the students' promotions after their names, and the
// two-column sheet, kept in the dialog's settings ("ImprimerSur2Colonnes") with the report's.
// Nothing to print gives a message and the dialog stays open.
//
//   TFicheImpFeuillePresence fiche(monde, fenetre);
//   fiche.Init({"SPECIAL", "FEUILLEPRESENCE"}, reglages, &objet, QStringLiteral("ImpFeuillePresence"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"
#include "screens/impression/absences/MondeImpFeuillePresence.h"
#include "screens/impression/absences/SeanceFeuillePresence.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;

namespace orv {

class TDetailSelectionGrille;
class TImprimableFeuillePresence;
class TOptionsFeuillePresence;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinPanel;
class TSXSkinRadioButton;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinDateEdit;

inline constexpr char NomClasseFicheImpFeuillePresence[] = "TFicheImpFeuillePresence";

class TFicheImpFeuillePresence : public TFicheImpressionSansColonnesDe<TImprimableFeuillePresence>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpFeuillePresence(IMondeImpFeuillePresence& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpFeuillePresence() override;

    // The lessons of the print as its origin gives them now.
    std::vector<TSeanceFeuillePresence> ConstruireSeances() const;

    // The option controls' handlers.
    void SaisieDateCloseUp();
    void CBHeureDebutChange();
    void CBHeureFinChange();
    void CBHauteurLigneEnMmChange();
    void CBImprimerSur2ColonnesClick();
    void RadioButtonTriClick();
    void BtnSelectionPromotionsClick();

    TypeRessourceOrigine Origine() const { return FModeImpr; }
    TDateTime DateChoisie() const { return FDateChoisie; }
    const std::vector<uint32_t>& RessourcesChoisies() const { return FRessourcesChoisies; }
    TOptionsFeuillePresence& OptionsFeuille() const;

    TSXSkinGroupBox* GBFiltres = nullptr;
    TSXSkinPanel* PanelDonnee = nullptr;
    QLabel* LabelFeuilleAppel = nullptr;
    TSXbsSkinDateEdit* SaisieDate = nullptr;
    QLabel* LabelHoraires = nullptr;
    TSXbsSkinComboBox* CBHeureDebut = nullptr;
    QLabel* LabelHeureA = nullptr;
    TSXbsSkinComboBox* CBHeureFin = nullptr;
    TSXSkinPanel* PanelChoixPromo = nullptr;
    QLabel* LabelPromotions = nullptr;
    TSXbsSkinButton* BtnSelectionPromotions = nullptr;
    QLabel* LabelPromotionsChoisies = nullptr;
    TSXSkinCheckBox* CBCoursSurHeureChoisie = nullptr;
    QLabel* LabelTrierPar = nullptr;
    TSXSkinRadioButton* RadioButtonParPromotion = nullptr;
    TSXSkinRadioButton* RadioButtonParHeure = nullptr;
    TSXSkinRadioButton* RadioButtonParSalle = nullptr;
    TSXSkinCheckBox* CBCoursAvecAppel = nullptr;
    TSXSkinGroupBox* GBOptions = nullptr;
    TSXSkinCheckBox* CBImprimerSur2Colonnes = nullptr;
    QLabel* LabelHauteurLigne = nullptr;
    TSXbsSkinComboBox* CBHauteurLigneEnMm = nullptr;
    TSXSkinCheckBox* CBAvecPromos = nullptr;

protected:
    // The one- or two-column printable, as the box says.
    TImprimableFeuillePresence& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    // The lessons of the origin; none: "nothing to print" told, the dialog staying open.
    bool PreparerLignes() override;
    void RienAImprimer() override;
    void ApresImpression() override;
    // The slot and row height kept inside their lists, then shown.
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;
    // The grid's selection read from the generic object, the date's bounds, the two-column box.
    void AvantPreparation() override;
    // Counts for the call sheet only.
    bool AvecDecompte() const override;
    void ApresPreparation() override;

private:
    void Construire();
    void Disposer();
    void AfficherOptions();
    void RemplirHeures();
    void RemplirHauteursLigne();
    void AfficherNombreChoisies();

    IMondeImpFeuillePresence& FMonde;
    TypeRessourceOrigine FModeImpr = TypeRessourceOrigine::troOZMPlanning;
    TDateTime FDateChoisie;
    std::vector<uint32_t> FRessourcesChoisies;
    const TDetailSelectionGrille* FDetail = nullptr;
    // While the controls show the options, their handlers write nothing back.
    bool FAffichage = false;
};

} // namespace orv
