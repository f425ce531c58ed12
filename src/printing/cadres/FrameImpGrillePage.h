#pragma once
// TFrameImpGrillePage: the page of a grid print dialog: the four margins (centimetres, bounded
// by two thirds of the paper's smaller side and never below the target's non-printable margins),
// the words of the page header, the grid title (TFrameImpPageTitre), the grid footer and the
// page footer. Every change is written at once into the report's options and shown on the
// sketch; a publication has no margins or header of its own.
//
//   page->Init(rapport, previ, false, [this] { MargesChangees(); }, RG_Professeur, idAffichage);
//   page->ReinitialiserMarges();          // after another paper format
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QString>

#include <cstdint>
#include <functional>

class QLabel;

namespace orv {

class TFrameImpPageTitre;
class TMarges;
class TRapport;
class TSXbsSkinEdit;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImpressionPrevi;
class TSXSkinMemo;
class TSXSkinPanel;
enum class TypeGenreRessourceGrille : uint8_t;
enum class TypeToucheDeValidation : uint8_t;

class TFrameImpGrillePage : public TSXSkinFrame
{
public:
    // The sides of a margin, as the report keeps them.
    enum class TCoteMarge : uint8_t { Gauche, Haut, Droite, Bas };

    explicit TFrameImpGrillePage(QWidget* AParent = nullptr);

    // The report (its first printable a grid) and the sketch are not owned. AIdAffichageCourant:
    // the display printed, for the title's tags.
    void Init(TRapport& ARapport, TSXSkinImpressionPrevi* AVisualisation, bool AEstPubliHTML,
              std::function<void()> AProcActualisationMarge, TypeGenreRessourceGrille AGenre,
              const QString& AIdAffichageCourant);
    void ActualiserAffichageAvecOptions();
    // Margins below the target's non-printable ones raised to them (a publication's reset).
    void ActualiserMarges();
    // Every margin to the target's non-printable one, at least 1 cm.
    void ReinitialiserMarges();
    // A margin entered as the in-place editor gives it, bounded as the page allows; AToucheFinale
    // moves the focus on when it is the key that moves on.
    void AppliquerSaisieMarge(TCoteMarge ACote, double AValeur, TypeToucheDeValidation AToucheFinale);

    TFrameImpPageTitre* FramePageTitre() const { return FFramePageTitre; }

    TSXSkinGroupBox* GroupBoxMarges = nullptr;
    TSXbsSkinEdit* EditMargeGauche = nullptr;
    TSXbsSkinEdit* EditMargeDroite = nullptr;
    TSXbsSkinEdit* EditMargeHaut = nullptr;
    TSXbsSkinEdit* EditMargeBas = nullptr;
    QLabel* LabelMargeGauche = nullptr;
    QLabel* LabelMargeDroite = nullptr;
    QLabel* LabelMargeHaut = nullptr;
    QLabel* LabelMargeBas = nullptr;
    TSXSkinGroupBox* GroupBoxEntete = nullptr;
    TSXSkinCheckBox* CheckBoxEnteteDate = nullptr;
    TSXSkinCheckBox* CheckBoxEntetePage = nullptr;
    TSXSkinCheckBox* CheckBoxEnteteBase = nullptr;
    TSXSkinCheckBox* CheckBoxEnteteEtab = nullptr;
    TSXSkinPanel* PanelTitreGrille = nullptr;
    TSXSkinGroupBox* GroupBoxPiedDeGrille = nullptr;
    TSXSkinMemo* EditPiedGrille = nullptr;
    TSXSkinPanel* PanelPiedDePage = nullptr;
    TSXSkinGroupBox* GBPiedDePage = nullptr;
    TSXSkinMemo* SXMemoPied = nullptr;

private:
    TSXbsSkinEdit* EditMarge(TCoteMarge ACote) const;
    long double NonImprimable(TCoteMarge ACote) const;
    TMarges& Marges() const;
    void AfficherMarge(TCoteMarge ACote);
    void SaisirMarge(TCoteMarge ACote);
    void ActualiserVisualisation();
    void Notifier();

    TRapport* FRapport = nullptr;
    TSXSkinImpressionPrevi* FVisualisation = nullptr;
    bool FPubliHTML = false;
    std::function<void()> FProcActualisationMarge;
    TFrameImpPageTitre* FFramePageTitre = nullptr;
};

} // namespace orv
