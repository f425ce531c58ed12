#pragma once
// TFicheDetailCours: the dialog of the course detail of an apprenticeship hour cell, a skinned
// rounded form with the list of the lines (TXiDetailCours) and a close button. Showing it sets
// its title, columns and lines; the list's rows follow the lines' sort order.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/detailcfa/ParametresDetailCours.h"

#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TSXbsSkinButton;
class TSXSkinListe;
class TXiDetailCours;

class TFicheDetailCours : public TSXSkinFormArrondie
{
public:
    explicit TFicheDetailCours(QWidget* AParent = nullptr);
    ~TFicheDetailCours() override;

    // ABase (outliving the form) holds the courses; ARessources empty: the courses of everyone.
    // Defined before the form is shown.
    void Definir(TBaseXiOV& ABase, uint32_t ASousFamille, const TypeDomaine& ADomaine, std::vector<uint32_t> ARessources,
                 const TParametresDetailCours& AParametres);
    // What the showing does: title, columns, lines (done again at each showing).
    void Preparer();

    // The line table of the last preparation (nullptr before).
    TXiDetailCours* Lignes() const { return FLignes.get(); }
    const TParametresDetailCours& Parametres() const { return FParametres; }
    // The base given by Definir.
    TBaseXiOV& Base() const { return *FBase; }
    // The text a cell of the column shows on the row of rank ARang (from 1); the picture
    // columns answer the name of what they draw (state, colour as a number). The cursors are
    // put back.
    QString TexteCellule(TypeColonneDetailCours AColonne, uint32_t ARang);

    TSXbsSkinButton* BtnFermer = nullptr;
    TSXSkinListe* ListeDetail = nullptr;

    uint32_t FNumeroSousFamille = 0;
    std::vector<uint32_t> FRessources;
    TypeDomaine FDomaine;

    // The list's row handlers: the line of the cell's row becomes the current line and its
    // course the current course; the course table's current article is kept around a paint.
    void ListeDetailSurAcceder(int32_t ARow);
    void ListeDetailSurSauverPointeurs();
    void ListeDetailSurRestaurerPointeurs();
    // The text of the column for the current line and course.
    QString TexteColonneCourante(TypeColonneDetailCours AColonne) const;
    // The current line is that of a mobile course not placed.
    bool CoursMobileNonPlaceCourant() const;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void DefinirColonnesDetailCours();

    TBaseXiOV* FBase = nullptr;
    TParametresDetailCours FParametres;
    Possede<TXiDetailCours> FLignes;
    // The course table's current article when the list began to paint.
    uint32_t FCoursAvantPeinture = 0;
};

} // namespace orv
