#pragma once
// TFicheListeParents: the parents list, primary list of the display "PARENTS" of the parents
// tab of the absences work group. The visible parents the user extracted (TAffichageListeParents),
// one row each, in fourteen read-only text columns (TInfoColonneOVListeParents), sorted on two
// cursors kept in the user's settings; the user selects several, deletes them (after the
// question) and customises the columns. Every change of selection publishes the selected
// parents in the GL_Parents entry of SelectionsDesListes, where the mail merge and the deletion
// of the selection read them.
//
//   TFicheListeParents::Enregistrer(registre, [&]() -> IMondeListeParents* { return monde.get(); });
//
// GenreListeCourant is GL_Parents while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesParents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TAffichageListeParents;
class TEnsembleColonnesLignes;
class TInfoColonneOVListeParents;
class TRegistreClassesCadres;
class TSXSkinListe;
struct IMondeListeParents;

// Pixels of the screen's layout.
struct TDispositionListeParents
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 19;
};

class TFicheListeParents : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeParents";
    using TFournisseurMonde = std::function<IMondeListeParents*()>;

    TFicheListeParents(QWidget* AProprietaire, IMondeListeParents& AMonde);
    ~TFicheListeParents() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeParents; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesParents(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Parents; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeParentsSurSuppression(); }
    void ActualiserListe() override;
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // The user's column settings applied to the list (with AUniquementLeTri, only the sort
    // cursors set).
    void MettreAJourColonnesParents(bool AUniquementLeTri);
    // The rows of those parents brought up to date and the selection published again.
    void MettreAJourLignesDe(const std::vector<uint32_t>& AParents);

    // ---- what the list's events run (public so that the program and tests reach them)
    void ListeParentsSurSelection();
    void ListeParentsSurSuppression();
    // ACurseurs: bit 1 << n for cursor n.
    void ListeParentsSurTrierColonnes(uint8_t ACurseurs);
    void ListeParentsSurTailleColonneChangee(int32_t ANumero);
    void ListeParentsColumnMoved();
    QString ListeParentsSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol);
    void ListeParentsBoutonCleClick();
    void AfficherInfosListeParents();

    TAffichageListeParents* TableAffichage() const { return FTableAffichage.get(); }
    TInfoColonneOVListeParents* ColonneAffichee(int32_t ACol) const;
    QLabel* Titre() const { return FTitre; }

    TDispositionListeParents Disposition;

private:
    void CreerColonnes();
    void MettreAJourSelection();
    void MemoriserSelection();
    int32_t RangDeLigne(int32_t ARow) const;

    IMondeListeParents& FMonde;
    TSXSkinListe* FListeParents = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    Possede<TAffichageListeParents> FTableAffichage;
};

// The parents columns the catalogue shows.
TEnsembleColonnesLignes ColonnesParentsVisibles(IMondeListeParents& AMonde);

} // namespace orv
