#pragma once
// TFicheChoixCursusDePromo: the small modal dialog in which the planner gives one or several
// promotions sharing a calendar a cursus for the whole year and for each period of that
// calendar. One line per period; editing the cursus of a line opens the pick list of one
// cursus; "Valider" sends, promotion by promotion, the cursus of every period to the
// resource-cursus service, and names in one alert the promotions whose cursus were refused
// (the others keep what was sent).
//
//   if (ChoisirCursusDePromos(monde, {promoA, promoB}, calendrier)) liste.MettreAJour();
//
// The client width is remembered in the user's settings whatever the button; with a
// remembered width the cursus column takes what the period column leaves. In consultation the
// dialog shows the cursus and edits none.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QCloseEvent;
class QResizeEvent;
class QShowEvent;

namespace orv {

class TAffichageChoixCursusDePromo;
class TSXbsSkinButton;
class TSXSkinListe;
struct IMondeChoixCursusDePromo;

class TFicheChoixCursusDePromo : public TFicheValidee
{
public:
    TFicheChoixCursusDePromo(QWidget* AParent, IMondeChoixCursusDePromo& AMonde);
    ~TFicheChoixCursusDePromo() override;

    // The promotions and their common calendar, before the dialog shows.
    void DefinirPromotions(const std::vector<uint32_t>& APromos, uint32_t ANumeroCalendrier);
    TSXSkinListe* LstChoixCursus() const { return FListe; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    TAffichageChoixCursusDePromo& TableAffichage() const { return *FTableAffichage; }

    // The widest text of that column over the lines, from 90 ("ColPeriode") or 200
    // ("ColCursus"), at most 300.
    int32_t LargeurColonneChoixCursus(const QString& ANomColonne) const;
    // Edits the cursus cell of a line (from 1) as a click on it does.
    void EditerCursusDeLigne(uint32_t ALigne);
    // The hint of a cell: the line's period over the period column, its cursus elsewhere.
    QString HintCellule(const QString& ANomColonne, uint32_t ALigne) const;
    void BtnValiderClick();

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;

private:
    void InitialiserColonnesChoixCursus();
    // Builds the lines and sizes the columns and the form.
    void Preparer();
    void AjusterHauteur();
    void AjusterColonnes();
    void Fermer(bool AValide) override;

    IMondeChoixCursusDePromo& FMonde;
    Possede<TAffichageChoixCursusDePromo> FTableAffichage;
    std::vector<uint32_t> FTabPromos;
    uint32_t FNumeroCalendrier = 0;
    TSXSkinListe* FListe = nullptr;
    QWidget* FPanelBoutons = nullptr;
    TSXbsSkinButton* FBtnValider = nullptr;
    TSXbsSkinButton* FBtnAnnuler = nullptr;
    bool FPrepare = false;
};

// Opens the dialog for promotions that share that calendar; true when validated.
bool ChoisirCursusDePromos(IMondeChoixCursusDePromo& AMonde, const std::vector<uint32_t>& APromos,
                           uint32_t ANumeroCalendrier);
bool ChoisirCursusDePromo(IMondeChoixCursusDePromo& AMonde, uint32_t APromo, uint32_t ANumeroCalendrier);

} // namespace orv
