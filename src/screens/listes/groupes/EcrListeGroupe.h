#pragma once
// TFicheListeGroupe: the group list, primary list of the groups tab's displays ("LISTE",
// "LISTEELEVES", "COMPOSANTE", "GRILLEINDISPONG", "GRILLEOZMNG", "COURSRESSOURCE"). The groups
// of the base (TAffichageListeRegroupement), each followed, when unfolded, by its components
// (promotions' TDs and options, other resources); each column a TInfoColonneOVListeGroupe.
// Every change of selection publishes the selected relations in the GL_Groupe entry of
// SelectionsDesListes, moves the base's current group and refreshes the rest of the current
// display, which follows the selected groups. The user sorts, folds groups, edits and creates
// groups in place, deletes them and customises the columns; there is no grouping by families.
//
//   TFicheListeGroupe::Enregistrer(registre, [&]() -> IMondeListeGroupe* { return monde.get(); });
//
// GenreListeCourant is GL_Groupe while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TAffichageListeRegroupement;
class TInfoColonneOVListeGroupe;
class TRegistreClassesCadres;
class TSXSkinListe;
struct IMondeListeGroupe;

// Pixels of the screen's layout.
struct TDispositionListeGroupe
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 19;
    // Left under the list for the folded student selection list, and between the frame and
    // what the display places below it.
    int32_t PlaceSelectionEleves = 40;
    int32_t EcartSuivant = 5;
    // The drag ghost while the pointer is over the list: navy, its shape white.
    int32_t FondFantomeSurListe = 0x800000;
    int32_t FormeFantome = 0xFFFFFF;
};

class TFicheListeGroupe : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeGroupe";
    using TFournisseurMonde = std::function<IMondeListeGroupe*()>;

    TFicheListeGroupe(QWidget* AProprietaire, IMondeListeGroupe& AMonde);
    ~TFicheListeGroupe() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeGroupes; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesGroupes(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Groupe; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeGroupesSurSuppression(); }
    void ActualiserListe() override { ReconstruireLignes(true); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // The user's column settings applied to the list (with AUniquementLeTri, only the sort
    // column repaired and set).
    void MettreAJourColonnesGroupes(bool AUniquementLeTri);
    // The rows of those relations brought up to date; the selection published again with
    // AActualiserSelection.
    void MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection);
    // The table rebuilt from the base, the selection kept.
    void ReconstruireLignes(bool AGererSelection);
    // The groups sorted again on the user's sort column (the rows are made again from the base,
    // which holds the values they sort on), the selection kept.
    void Retrier();
    TypeColonneGroupe ColonneTri();
    void MettreAJourBoutonComposantes();

    // ---- what the list's events run (public so that the program and tests reach them)
    void ListeGroupesSurSelection();
    bool ListeGroupesSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeGroupesSurRequeteSelection(int32_t ARow);
    void ListeGroupesSurSuppression();
    void ListeGroupesSurTrierColonnes();
    void ListeGroupesSurTailleColonneChangee(int32_t ANumero);
    void ListeGroupesColumnMoved();
    // The drag ghost's colours, the pointer over the list or elsewhere.
    void ListeGroupesSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond, int32_t& ACouleurForme);
    // A button released at (AX, AY) of the list's viewport.
    void ListeGroupesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    QString ListeGroupesSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol);
    bool ListeGroupesSurAutoriserHint(int32_t ALigne, const QString& ANomCol);
    void SButtonEditerColonnesGroupesClick();
    void ListeGroupesBoutonDeploiementClick();

    TAffichageListeRegroupement* TableAffichage() const { return FTableAffichage.get(); }
    // The list's column (by list position from 0) and its group column.
    TInfoColonneOVListeGroupe* ColonneAffichee(int32_t ACol) const;

    TDispositionListeGroupe Disposition;

private:
    // The title row as high as its titles (presentation/cellules/TitreColonneLargeur.h).
    void AjusterLigneTitres();
    void CreerColonnes();
    void AjouterColonne(TypeColonneGroupe AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void MettreAJourSelection(bool AGererSelection);
    void MemoriserSelection(bool AActualiser);
    void AfficherInfosListeGroupes();
    void MasquerPanels();
    bool PloyerOuDeployerSurClic(int32_t AX, int32_t AY);
    // True when an in-place input had to be closed.
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    bool EnConsultation();
    bool SurGrilleOZM();
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeGroupe& FMonde;
    TSXSkinListe* FListeGroupes = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    QWidget* FPanelBtnOccupationAnnuelle = nullptr;
    QWidget* FPanelBtnOccupationPeriode = nullptr;
    Possede<TAffichageListeRegroupement> FTableAffichage;
};

// The group columns the catalogue shows in the group list.
std::vector<TypeColonneGroupe> ColonnesGroupesVisibles(IMondeListeGroupe& AMonde);

} // namespace orv
