#pragma once
// TFicheListeClasse: the promotion list, primary list of the promotions tab's displays ("LISTE",
// "LISTEELEVES", "INTERVENANT", "COMPOSANTE", "APPMATIERE", "GRILLEINDISPONG", "GRILLEOZMNG",
// "COURSRESSOURCE", "PLANNINGRESSNG", "PLANNINGHEBDONG", "PRESENCE", "DEBUTCOURS", "LIENS",
// "MATIEREPERSO", "OCCUPATIONMATIERE") and inner list of the call sheets' selector. The promotions
// with their TDs and options, flat or under the sub-families of one promotion family, the parts
// as rows of their own when the user asks (TAffichageListePromotion), each column a
// TInfoColonneOVListeClasse. Every change of selection drops the family headings, publishes the
// selected relations in the GL_Classe entry of SelectionsDesListes, moves the base's current
// promotion and, outside the presence display, refreshes the rest of the current display. The
// user sorts, folds headings, promotions and parts, edits and creates promotions in place,
// deletes promotions, TDs, options and parts (asked once), and customises the columns. In
// "PRESENCE" the list shows the weeks strip and creates nothing.
//
//   TFicheListeClasse::Enregistrer(registre, [&]() -> IMondeListeClasse* { return monde.get(); });
//
// GenreListeCourant is GL_Classe while the screen exists. The screen is handed its world.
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

class TAffichageListePromotion;
class TInfoColonneOVListeClasse;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeListeClasse;
struct TContexteListesRessources;

// Pixels and colours of the screen.
struct TDispositionListeClasse
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 19;
    // Below the list in the timetable display of a base managed by students: the folded student
    // selection list's strip, and the gap before the next frame.
    int32_t PlaceSelectionEleves = 40;
    int32_t EcartSuivant = 5;
    // The drag shape over the list itself (navy on white), and of a part row in modification.
    int32_t FondFantomeSurListe = 0x800000;
    int32_t FondFantomePartie = 0x0000FF;
    int32_t FormeFantome = 0xFFFFFF;
};

class TFicheListeClasse : public TImplFrameAffichageListe, public IAffichageListeTitreOV
{
public:
    static constexpr const char* NomClasse = "TFicheListeClasse";
    using TFournisseurMonde = std::function<IMondeListeClasse*()>;

    TFicheListeClasse(QWidget* AProprietaire, IMondeListeClasse& AMonde);
    ~TFicheListeClasse() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeClasses; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesClasses(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Classe; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeClassesSurSuppression(); }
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
    // columns repaired and set).
    void MettreAJourColonnesClasses(bool AUniquementLeTri);
    void MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection);
    void ReconstruireLignes();
    // The promotions sorted again on the user's sort column (the rows are made again from the
    // base, which holds the values they sort on), the selection kept.
    void Retrier();
    TypeColonneClasse ColonneTri();

    // ---- what the list's events run (public so that the program and tests reach them)
    void ListeClassesSurSelection();
    bool ListeClassesSurRequeteCreation();
    bool ListeClassesSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeClassesSurRequeteSelection(int32_t ARow);
    bool ListeClassesSurRequeteSuppression(int32_t ARow);
    bool ListeClassesSurRequeteDeplacement(int32_t ARow);
    void ListeClassesSurSuppression();
    void ListeClassesSurTrierColonnes();
    void ListeClassesSurTailleColonneChangee(int32_t ANumero);
    void ListeClassesColumnMoved();
    // A button released at (AX, AY) of the list's viewport.
    void ListeClassesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    QString ListeClassesSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol);
    QString IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow);
    // The drag shape's colours; APointeurSurListe: the pointer is over the list itself.
    void ListeClassesSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond, int32_t& ACouleurForme);
    QString ListeClassesSurAccederInfoFantome(int32_t ARow);
    void BoutonCumulClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    void SButtonEditerColonnesClassesClick();
    void ListeClassesBoutonDeploiementClick();

    TAffichageListePromotion* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    QComboBox* ComboFamilles() const { return FCBOrdonnerRubriques; }
    QString Titre() const;
    bool SurAffichageDomaineDePresence() const { return FSurAffichageDomaineDePresence; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }
    const std::vector<uint32_t>& TabFamilles() const { return FTabFamilles; }
    // The list's column (by list position from 0) and its promotion column.
    TInfoColonneOVListeClasse* ColonneAffichee(int32_t ACol) const;

    // The date of the rows (a day number, 0: none): the call-sheet selector writes there the
    // date chosen; the table then lists the promotions with a lesson that day.
    double DateListe() const { return FDateListe; }
    void DefinirDateListe(double ADate) { FDateListe = ADate; }

    TDispositionListeClasse Disposition;

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

private:
    // The title row as high as its titles (presentation/cellules/TitreColonneLargeur.h).
    void AjusterLigneTitres();
    void CreerColonnes();
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    void MettreAJourSelection(bool AGererSelection);
    void MemoriserSelection(bool AActualiser);
    void MettreAJourBoutonDeploiement();
    void AfficherInfosListeClasses();
    void MasquerPanels();
    bool PloyerOuDeployerSurClic(int32_t AX, int32_t AY);
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    bool EnConsultation();
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeClasse& FMonde;
    TSXSkinListe* FListeClasses = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    QWidget* FPanelBtnOccupationAnnuelle = nullptr;
    QWidget* FPanelBtnOccupationPeriode = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    bool FSurAffichageCumulRubriques = false;
    // The screen is initialised: reading the selection may bring its rows up to date first.
    bool FMettreAJour = false;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageDomaineDePresence = false;
    // The last hint asked is a week of the presence strip: shown even when it fits.
    bool FHintSemaine = false;
    bool FTitreMasque = false;
    bool FRemplissageCombo = false;
    // The columns are being laid out from the settings: their moves and widths are not the user's.
    bool FPoseColonnes = false;
    double FDateListe = 0;
    Possede<TContexteListesRessources> FContexteTable;
    Possede<TAffichageListePromotion> FTableAffichage;
};

// The promotion columns the catalogue shows in the promotion list.
std::vector<TypeColonneClasse> ColonnesClassesVisibles(IMondeListeClasse& AMonde);

} // namespace orv
