#pragma once
// TFicheChoixAffichageCoursOrdre: the "Cours" page of the planning configuration. For one kind of
// timetable at a time (teachers, groupings, classes, rooms, students) it lists the information
// lines of a course block in their order, with a tick for the lines drawn and buttons that move
// the selected line up or down; the public line of groupings, classes and students stays first,
// and the site line is left out (its rank kept) while sites are off. Below the list stand the
// field-choice frame of the selected line (how that information is named in grids), the
// session order-number frame, and the choice of the blocks' colour. Every change applies at once
// to the user's table of block lines and to his settings.
//
//   TFicheChoixAffichageCoursOrdre page(hote, parametres, section.Table());
//   page.SetGenreRessource(TypeGenreRessourceEx::ClasseEx);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "screens/planning/grille/InfoAfficheePlanning.h"

#include <QImage>
#include <QPointer>

#include <cstdint>

class QLabel;

namespace orv {

class TFicheChoixAffichageNumeroOrdreSeance;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinGroupBox;
class TSXSkinListe;
class TSXSkinPuceTitre;
class TSXSkinRadioButton;
struct IParametresAffichagePlanning;

class TFicheChoixAffichageCoursOrdre : public TSXSkinFrame
{
public:
    // The table is the connected user's; both outlive the frame.
    TFicheChoixAffichageCoursOrdre(QWidget* AOwner, IParametresAffichagePlanning& AParametres,
                                   TXiInfoAfficheePlanning& AInfos);
    ~TFicheChoixAffichageCoursOrdre() override;

    // The kind shown first; a part shows its class's lines.
    void SetGenreRessource(TypeGenreRessourceEx AGenre);
    // The kind of the combo box's item, InvalideEx for none.
    TypeGenreRessourceEx GenreChoisi() const;

    // ---- the refresh steps
    void ActualiserNombreLignes();
    void ActualiserListeGenre();
    void MiseAJourBoutons();
    void RetaillerAffichage();
    void BtnUpClick();
    void BtnDownClick();
    // The tick of row ARow (from 1): the line is drawn or not, stored at once.
    void BasculerVisibilite(int32_t ARow);

    // Row ARow (from 1) of the list: the kind's line of that rank, one further from the site
    // line on while sites are off; none beyond the last.
    const TypeInfoAfficheePlanning* LigneDeRangee(int32_t ARow) const;
    // The text of a line in the list.
    static QString LibelleLigne(TypeGenreAAfficher ALigne, TypeGenreRessourceEx AGenre);
    // A line of a kind may move: all but the public line of groupings, classes and students.
    static bool LigneDeplacable(TypeGenreAAfficher ALigne, TypeGenreRessourceEx AGenre);
    int32_t NombreLignes() const;

    TSXSkinListe* ListGenres() const { return FListGenres; }
    TSXbsSkinComboBox* ComboChoixRessource() const { return FComboChoixRessource; }
    TSXFlatBoutonImage* BtnUp() const { return FBtnUp; }
    TSXFlatBoutonImage* BtnDown() const { return FBtnDown; }
    // The field-choice frame of the selected line, none.
    QWidget* SousFrame() const { return FSousFrame; }
    TSXSkinPuceTitre* PuceTitreChampsAffichage() const { return FPuceTitreChampsAffichage; }
    QWidget* PanelParametres() const { return FPanelParametres; }
    QWidget* PnlParametresAffichage() const { return FPnlParametresAffichage; }
    TFicheChoixAffichageNumeroOrdreSeance* ChoixAffichageNumeroOrdreSeance() const { return FChoixAffichageNumeroOrdreSeance; }
    TSXSkinRadioButton* RadioBtnCouleurMatiere() const { return FRadioBtnCouleurMatiere; }
    TSXSkinRadioButton* RadioBtnCouleurTypologie() const { return FRadioBtnCouleurTypologie; }
    TSXSkinRadioButton* RadioBtnCouleurSite() const { return FRadioBtnCouleurSite; }

private:
    void ChangementGenre();
    void CreerSousFrame(const TypeInfoAfficheePlanning& ALigne);
    void LibererSousFrame();
    // The line before (after) a line in rank order, the hidden site line skipped.
    const TypeInfoAfficheePlanning* LigneVoisine(const TypeInfoAfficheePlanning& ALigne, bool AApres) const;
    const TypeInfoAfficheePlanning* LigneDeRang(TypeGenreRessourceEx AGenre, uint32_t ARang) const;
    void Deplacer(bool AVersLeBas);
    int32_t RangeeSelectionnee() const;
    void DessinerCoche(int32_t ARow, QRect& ARect);
    void DessinerLibelle(int32_t ARow, QRect& ARect, bool ASelectionnee);

    IParametresAffichagePlanning& FParametres;
    TXiInfoAfficheePlanning& FInfos;
    TypeGenreRessourceEx FGenreRessource = TypeGenreRessourceEx::ProfesseurEx;
    QImage FCocheVerte;
    TSXSkinGroupBox* FGBInfo = nullptr;
    QLabel* FLabel1 = nullptr;
    QLabel* FLabel2 = nullptr;
    TSXbsSkinComboBox* FComboChoixRessource = nullptr;
    TSXSkinListe* FListGenres = nullptr;
    TSXFlatBoutonImage* FBtnUp = nullptr;
    TSXFlatBoutonImage* FBtnDown = nullptr;
    QWidget* FPnlParametresAffichage = nullptr;
    TSXSkinPuceTitre* FPuceTitreChampsAffichage = nullptr;
    QWidget* FPanelParametres = nullptr;
    QWidget* FPanelParametres2 = nullptr;
    TSXSkinGroupBox* FGBCouleur = nullptr;
    TSXSkinRadioButton* FRadioBtnCouleurMatiere = nullptr;
    TSXSkinRadioButton* FRadioBtnCouleurTypologie = nullptr;
    TSXSkinRadioButton* FRadioBtnCouleurSite = nullptr;
    QPointer<QWidget> FSousFrame;
    TFicheChoixAffichageNumeroOrdreSeance* FChoixAffichageNumeroOrdreSeance = nullptr;
};

} // namespace orv
