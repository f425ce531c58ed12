#pragma once
// TFrameImpPageTitre: the grid title of a print dialog: the title text with its tags (inserted
// from a pop-up menu while the text has the focus) and the ruler printed beside the title, with
// its dates or its week numbers (never neither). Every change is written at once into the grid's
// title options.
//
//   titre->Init(options.OptionsTitre, TypeGenreRessourceGrille::RG_Professeur, false, idAffichage);
//   titre->ActualiserOptionsTitre(true, true, true, false);   // what the layout allows
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"

#include <QString>

#include <cstdint>

class QMenu;

namespace orv {

class TOptionsTitre;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinMemo;
enum class TypeGenreRessourceGrille : uint8_t;

class TFrameImpPageTitre : public TSXSkinFrame
{
public:
    explicit TFrameImpPageTitre(QWidget* AParent = nullptr);

    // The options are not owned. The title options are initialised for the genre and for the
    // display printed ("GRILLEOZMNG" when publishing): once per options object.
    void Init(TOptionsTitre& AOptions, TypeGenreRessourceGrille AGenre, bool APublicationHTML,
              const QString& AIdAffichageCourant);
    void ActualiserAffichageAvecOptions();
    // Which ruler and which kinds of tags the printed layout makes meaningful.
    void ActualiserOptionsTitre(bool AAvecReglette, bool AAvecPeriode, bool AAvecSemaine, bool AAvecJour);
    // The insert button is enabled only while the title text has the focus.
    void ActualiserActivationButtonInserer();

    TSXSkinGroupBox* GBOptionsTitre = nullptr;
    TSXSkinMemo* METexteTitre = nullptr;
    TSXSkinCheckBox* CBPeriodeSurReglette = nullptr;
    TSXSkinCheckBox* CBDateSurReglette = nullptr;
    TSXSkinCheckBox* CBSemaineSurReglette = nullptr;
    TSXbsSkinButton* ButtonInserer = nullptr;
    QMenu* PMChoixBalise = nullptr;

private:
    void RemplirMenuBalises();
    void SynchroniserReglette();
    void EnregistrerReglette();

    TOptionsTitre* FOptions = nullptr;
    TypeGenreRessourceGrille FGenreGrille{};
};

} // namespace orv
