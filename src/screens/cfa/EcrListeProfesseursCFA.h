#pragma once
// TFicheListeProfesseursCFA: the teacher list of an apprenticeship centre, primary list of three
// displays of the teachers tab. In "CFABASESTATUTAIRE" it shows and edits in place each
// teacher's annual statutory base (contribution, months of work, monthly quota, overtime mode,
// T1, status and coefficient, T2, T3, T1 maxima); in "CFASUIVIHEBDO" names only, whose selection
// drives the weekly follow-up beside it; in "CFARECAPANNUEL" the annual recap: the base
// (statutory, or reduced for A1 and A2) and the year's figures, with a settings dialog for the
// HSS, HSA and HC columns. Every figure is computed for the row's own teacher as a value.
//
//   TFicheListeProfesseursCFA::Enregistrer(registre, [&]() -> IMondeListesProfesseursCFA* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cfa/CadreListeProfesseursCFA.h"

namespace orv {

class TFicheListeProfesseursCFA : public TCadreListeProfesseursCFA, public TEcranSurMonde<TFicheListeProfesseursCFA, IMondeListesProfesseursCFA>
{
public:
    static constexpr const char* NomClasse = "TFicheListeProfesseursCFA";

    TFicheListeProfesseursCFA(QWidget* AProprietaire, IMondeListesProfesseursCFA& AMonde);

    void BtnParamClick() override;
    // A left click on the base group's title opens the base menu (the recap only); on a cell of
    // the year's T1, A1 or A2 it opens the row's teacher's courses of that rubric.
    void ListeMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY);
    // The pointer over the list: the double-click cursor over the cells that open course details.
    void ListeMouseMove(int32_t AX, int32_t AY);
    // The picture button at the left of the base group's title (the recap only): the base menu.
    void BtnPopup1Click();
    QWidget* PanelBtnPopup1() const { return FPanelBtnPopup1; }
    TCelluleProfesseurCFA Cellule(TypeColonneProf AGenre, uint32_t ARang) override;
    std::vector<TEnteteColonneCFA> Entetes() const override;

    TypeAffichageProfesseursCFA Affichage() const { return FOptions.Affichage; }
    const TOptionsColonnesCFA& Options() const { return FOptions; }

protected:
    std::vector<TColonneProfesseurCFA> DefinirColonnes() override;
    int32_t LargeurInitiale(TypeColonneProf AGenre) const override;
    int32_t LargeurColonne(TypeColonneProf AGenre, int32_t ANiveau) const override;
    int32_t SupplementNomPrenom(int32_t ALargeurTitre, int32_t ALargeurListe) const override;
    const char16_t* CleTitre() const override;
    bool AvecBoutonParametres() const override { return FOptions.Affichage == TypeAffichageProfesseursCFA::RecapAnnuel; }
    QString HintTitre(TypeColonneProf AGenre) const override;
    int32_t GroupePeint(TypeColonneProf AGenre, const QRect& ACellule) override;
    void ColonnesPlacees() override { PlacerBoutonBase(); }
    // The list's viewport resized: the title cells moved with it.
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void LireOptions();
    // The base menu's button over the base group's title cell of the recap, hidden elsewhere or
    // when the cell is not shown or too narrow. Placed when the columns or the list change, not
    // while the list paints: a picture of the frame taken in one pass shows it where it belongs.
    void PlacerBoutonBase();
    void MontrerMenuBase(const QPoint& APoint);

    TOptionsColonnesCFA FOptions;
    QWidget* FPanelBtnPopup1 = nullptr;
};

} // namespace orv
