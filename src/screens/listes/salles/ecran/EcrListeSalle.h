#pragma once
// TFicheListeSalle: the room list, primary list of the rooms tab's displays ("LISTE",
// "INTERVENANT", "GROUPESALLE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGRESSNG",
// "PLANNINGHEBDONG", "RESERVATIONSALLE"). The rooms flat or under the sub-families of one room
// family (TAffichageListeSalle), each column a TInfoColonneOVListeSalle. Every change of
// selection drops the family headers, publishes the selected relations in the GL_Salle entry
// of SelectionsDesListes, moves the base's current room and refreshes the rest of the current
// display, which follows the selected rooms. The user sorts, folds families and room groups,
// edits and creates rooms in place, deletes them, and customises the columns.
//
//   TFicheListeSalle::Enregistrer(registre, [&]() -> IMondeListeSalle* { return monde.get(); });
//
// GenreListeCourant is GL_Salle while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace orv {

class TAffichageListeSalle;
class TRegistreClassesCadres;
class TRubriquesDeployeesEnMemoire;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TInfoColonneOVListeSalle;
struct IMondeListeSalle;
struct TContexteListesRessources;

class TFicheListeSalle : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeSalle";
    using TFournisseurMonde = std::function<IMondeListeSalle*()>;

    TFicheListeSalle(QWidget* AProprietaire, IMondeListeSalle& AMonde);
    ~TFicheListeSalle() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeSalles; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesSalles(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Salle; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeSallesSurSuppression(); }
    void ActualiserListe() override { ReconstruireLignes(); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // The user's column settings applied to the list (unless AUniquementLeTri, only the sort
    // column repaired and set).
    void MettreAJourColonnesSalles(bool AUniquementLeTri);
    // The rows of those relations brought up to date; the selection published again with
    // AActualiserSelection.
    void MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection);
    void ReconstruireLignes();
    // The rooms sorted again on the user's sort column (the rows are made again from the base,
    // which holds the values they sort on), the selection kept.
    void Retrier();
    TypeColonneSalle ColonneTri();

    // ---- what the list's events run (public so that the program and tests reach them)
    void ListeSallesSurSelection();
    bool ListeSallesSurRequeteCreation();
    bool ListeSallesSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeSallesSurRequeteSelection(int32_t ARow);
    bool ListeSallesSurRequeteSuppression(int32_t ARow);
    void ListeSallesSurSuppression();
    void ListeSallesSurTrierColonnes();
    void ListeSallesSurTailleColonneChangee(int32_t ANumero);
    void ListeSallesColumnMoved();
    // A left button released at (AX, AY) of the list's viewport.
    void ListeSallesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    QString ListeSallesSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol);
    void BoutonCumulClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    void SButtonEditerColonnesSallesClick();
    void ListeSallesBoutonDeploiementClick();

    TAffichageListeSalle* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    QComboBox* ComboFamilles() const { return FCBOrdonnerRubriques; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }
    const std::vector<uint32_t>& TabFamilles() const { return FTabFamilles; }
    // The list's column (by list position from 0) and its room column.
    TInfoColonneOVListeSalle* ColonneAffichee(int32_t ACol) const;

private:
    // The title row as high as its titles (presentation/cellules/TitreColonneLargeur.h).
    void AjusterLigneTitres();
    void CreerColonnes();
    void AjouterColonne(TypeColonneSalle AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    void MettreAJourSelection(bool AGererSelection);
    void MemoriserSelection(bool AActualiser);
    void MettreAJourBoutonDeploiement();
    void AfficherInfosListeSalles();
    void MasquerPanels();
    bool PloyerOuDeployerSurClic(int32_t AX, int32_t AY);
    // True when an in-place input had to be closed.
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    bool EnConsultation();
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeSalle& FMonde;
    TSXSkinListe* FListeSalles = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    QWidget* FPanelBtnOccupationAnnuelle = nullptr;
    QWidget* FPanelBtnOccupationPeriode = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    bool FSurAffichageCumulRubriques = false;
    std::vector<uint32_t> FTabFamilles;
    Possede<TContexteListesRessources> FContexteTable;
    Possede<TAffichageListeSalle> FTableAffichage;
    bool FRemplissageCombo = false;
};

// The room columns the catalogue shows in the room list.
std::vector<TypeColonneSalle> ColonnesSallesVisibles(IMondeListeSalle& AMonde);

} // namespace orv
