#pragma once
// TFicheListeProfesseur: the teacher list, primary list of the teachers tab's displays ("LISTE",
// "IDENTITE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGRESSNG", "COURSRESSOURCE",
// "PLANNINGHEBDONG", "PRESENCE", "DEBUTCOURS", "PROGRAMME"). The teachers flat or under the
// sub-families of one teacher family (TAffichageListeProfesseur), each column a
// TInfoColonneOVListeProfesseur. Every change of selection drops the family headers, publishes
// the selected relations in the GL_Professeur entry of SelectionsDesListes, moves the base's
// current teacher and, outside the presence display, refreshes the rest of the current display.
// The user sorts, folds families, edits and creates teachers in place, deletes them, and
// customises the columns. In "PRESENCE" the list shows the weeks strip instead of the
// identity, quota and ownership columns and creates nothing.
//
//   TFicheListeProfesseur::Enregistrer(registre, [&]() -> IMondeListeProfesseur* { return monde.get(); });
//
// GenreListeCourant is GL_Professeur while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/AffichageListeTitreOV.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace orv {

class TAffichageListeProfesseur;
class TInfoColonneOVListeProfesseur;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeListeProfesseur;
struct TContexteListesRessources;

// Pixels of the screen.
struct TDispositionListeProfesseur
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 16;
};

class TFicheListeProfesseur : public TImplFrameAffichageListe, public IAffichageListeTitreOV
{
public:
    static constexpr const char* NomClasse = "TFicheListeProfesseur";
    using TFournisseurMonde = std::function<IMondeListeProfesseur*()>;

    TFicheListeProfesseur(QWidget* AProprietaire, IMondeListeProfesseur& AMonde);
    ~TFicheListeProfesseur() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeProfesseurs; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesProfesseurs(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Professeur; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeProfesseursSurSuppression(); }
    void ActualiserListe() override { ReconstruireLignes(); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // ---- IAffichageListeTitreOV
    void MasquerTitre() override;
    QString DonnerTitre() override;
    QComboBox* DonnerComboOrdonnerRubriques() override { return FCBOrdonnerRubriques; }

    // The user's column settings applied to the list (unless AUniquementLeTri, only the sort
    // column repaired and set).
    void MettreAJourColonnesProfesseurs(bool AUniquementLeTri);
    void MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection);
    void ReconstruireLignes();
    // The teachers sorted again on the user's sort column (the rows are made again from the base,
    // which holds the values they sort on), the selection kept.
    void Retrier();
    TypeColonneProf ColonneTri();

    // ---- what the list's events run (public so that the program and tests reach them)
    void ListeProfesseursSurSelection();
    bool ListeProfesseursSurRequeteCreation();
    bool ListeProfesseursSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeProfesseursSurRequeteSelection(int32_t ARow);
    bool ListeProfesseursSurRequeteSuppression(int32_t ARow);
    void ListeProfesseursSurSuppression();
    void ListeProfesseursSurTrierColonnes();
    void ListeProfesseursSurTailleColonneChangee(int32_t ANumero);
    void ListeProfesseursColumnMoved();
    void ListeProfesseursMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    // The pointer over the list: the double-click cursor over the cells that open courses.
    void ListeProfesseursMouseMove(int32_t AX, int32_t AY);
    QString ListeProfesseursSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol);
    QString IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow);
    void BoutonCumulClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    void SButtonEditerColonnesProfesseursClick();

    TAffichageListeProfesseur* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    QComboBox* ComboFamilles() const { return FCBOrdonnerRubriques; }
    QString Titre() const;
    bool SurAffichageDomaineDePresence() const { return FSurAffichageDomainedePresence; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }
    // The list's column (by list position from 0) and its teacher column.
    TInfoColonneOVListeProfesseur* ColonneAffichee(int32_t ACol) const;

    // The date of the rows (0: none), held by the list: the call-sheet display writes there the
    // date chosen in its selector; the table then lists the teachers with a lesson that day.
    double DateListe() const { return FDateListe; }
    void DefinirDateListe(double ADate) { FDateListe = ADate; }

    TDispositionListeProfesseur Disposition;

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

private:
    // The title row as high as its titles (presentation/cellules/TitreColonneLargeur.h).
    void AjusterLigneTitres();
    void CreerColonnes();
    void AjouterColonne(TypeColonneProf AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    void MettreAJourSelection(bool AGererSelection);
    void MemoriserSelection(bool AActualiser);
    void AfficherInfosListeProfesseurs();
    void MasquerPanels();
    bool PloyerOuDeployerSurClic(int32_t AX, int32_t AY);
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    bool EnConsultation();
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeProfesseur& FMonde;
    TSXSkinListe* FListeProfesseurs = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    QWidget* FPanelBtnOccupationAnnuelle = nullptr;
    QWidget* FPanelBtnOccupationPeriode = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    bool FSurAffichageDomainedePresence = false;
    // The last hint asked is shown even when it fits its column (the strip's, and the table's
    // own hints that say so).
    bool FHintToujours = false;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageCumulRubriques = false;
    bool FSurActualisation = false;
    bool FTitreMasque = false;
    Possede<TContexteListesRessources> FContexteTable;
    Possede<TAffichageListeProfesseur> FTableAffichage;
    bool FRemplissageCombo = false;
    // The columns are being laid out from the settings: their moves and widths are not the user's.
    bool FPoseColonnes = false;
    double FDateListe = 0;
};

// The teacher columns the catalogue shows in the teacher list.
std::vector<TypeColonneProf> ColonnesProfesseursVisibles(IMondeListeProfesseur& AMonde);

} // namespace orv
