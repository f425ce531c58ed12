#pragma once
// TFicheListeEtudiants: the student list, primary list of the students tab's displays ("LISTE",
// "IDENTITE", "COMPOSANTE", "GRILLEOZMNG", "COURSRESSOURCE", "PRESENCE", "RELEVEABSENCES",
// "COURSMANQUES") and of the absences tab's "GRILLEABSENCES". Above the list the user chooses
// which students are extracted: every student, every class (group), the students without class
// (group), or one class (group). The students flat or under the sub-families of one student
// family (TAffichageListeEtudiant), each column a TInfoColonneOVListeEtudiant, sorted on two
// levels. Every change of selection drops the family headings, publishes the selected students
// in the GL_Eleve entry of SelectionsDesListes and, outside the presence display, refreshes the
// rest of the current display. The user edits and creates students in place (four steps on the
// creation row), deletes them, and customises the columns. In "PRESENCE" the list shows the
// weeks of presence instead of the promotions, family, owner and visibility, and creates nothing.
//
//   TFicheListeEtudiants::Enregistrer(registre, [&]() -> IMondeFicheListeEtudiants* { return monde.get(); });
//
// GenreListeCourant is GL_Eleve while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace orv {

class TAffichageListeEtudiant;
class TCatalogueColonnes;
class TInfoColonneOVListeEtudiant;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeFicheListeEtudiants;

// Pixels of the screen.
struct TDispositionListeEtudiants
{
    int32_t HauteurTitre = 22;
    int32_t HauteurCombos = 23;
    int32_t EcartCombos = 6;
    int32_t EcartListe = 12;
    int32_t LargeurComboGenre = 113;
    int32_t LargeurComboRessources = 321;
    int32_t HauteurLigne = 19;
    // The widths the birth-date and national-number columns always take back.
    int32_t LargeurNaissance = 65;
    int32_t LargeurNumeroNational = 100;
};

class TFicheListeEtudiants : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeEtudiants";
    using TFournisseurMonde = std::function<IMondeFicheListeEtudiants*()>;

    TFicheListeEtudiants(QWidget* AProprietaire, IMondeFicheListeEtudiants& AMonde);
    ~TFicheListeEtudiants() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeEleves; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesEcran(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Eleve; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeElevesSurSuppression(); }
    void ActualiserListe() override;
    void DesactiverListe() override;
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    void MettreAJourColonnesEcran(bool AUniquementLeTri);
    void MettreAJourLignesDe(const std::vector<uint32_t>& AEleves, bool AActualiserSelection);
    void ReconstruireLignes();

    // ---- the choice of students
    void RemplirComboRessources(bool ARestaurer);
    void ComboBoxGenreRessourceChange(int32_t AIndex);
    void ComboBoxRessourcesChange(int32_t AIndex);
    void RestaurerChoixRessource();

    // ---- what the list's events run (public so that the program and tests reach them)
    void ListeElevesSurSelection();
    bool ListeElevesSurRequeteCreation();
    bool ListeElevesSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeElevesSurRequeteSelection(int32_t ARow);
    bool ListeElevesSurRequeteSuppression(int32_t ARow);
    void ListeElevesSurSuppression();
    void ListeElevesSurTrierColonnes(uint8_t ATrisChanges);
    void ListeElevesSurTailleColonneChangee(int32_t ANumero);
    void ListeElevesColumnMoved();
    void ListeElevesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    void BoutonCumulClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    void SButtonEditerColonnesElevesClick();

    TAffichageListeEtudiant* TableAffichage() const { return FTableAffichage.get(); }
    QComboBox* ComboGenre() const { return FComboGenre; }
    QComboBox* ComboRessources() const { return FComboRessources; }
    QComboBox* ComboFamilles() const { return FCBOrdonnerRubriques; }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    QString Titre() const;
    bool SurAffichageDomaineDePresence() const { return FSurAffichageDomaineDePresence; }
    // The list's column at that position (from 0), or null.
    TInfoColonneOVListeEtudiant* ColonneAffichee(int32_t ACol) const;
    TypeEleve& EleveSaisi() { return FEleveSaisi; }

    TDispositionListeEtudiants Disposition;

private:
    void CreerColonnes();
    QString IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow);
    void AjouterColonne(TypeColonneEleve AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void AppliquerChoixRessource();
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    void MettreAJourSelection(bool AGererSelection);
    void MemoriserSelection(bool AActualiser);
    void AfficherInfosListeEleves();
    bool PloyerOuDeployerSurClic(int32_t AX, int32_t AY);
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeFicheListeEtudiants& FMonde;
    TSXSkinListe* FListeEleves = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QComboBox* FComboGenre = nullptr;
    QComboBox* FComboRessources = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    bool FSurInitialisation = false;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageCumulRubriques = false;
    bool FSurAffichageDomaineDePresence = false;
    // The last hint asked is a week of the presence strip: shown even when it fits.
    bool FHintSemaine = false;
    bool FSurActualisation = false;
    bool FRemplissageCombo = false;
    // The columns are being laid out from the settings: their moves and widths are not the user's.
    bool FPoseColonnes = false;
    TypeEleve FEleveSaisi;
    Possede<TAffichageListeEtudiant> FTableAffichage;
};

// The student columns the catalogue shows in the student list (all but the placeholder when
// there is no catalogue).
std::vector<TypeColonneEleve> ColonnesElevesVisibles(TCatalogueColonnes* ACatalogue);
// The user's column settings of the student list applied to a student list: widths, order and
// states from the catalogue (unless AUniquementLeTri), the two sort levels (a hidden sort column
// gives way to the name, then the first name; the settings are not changed), the birth date and
// the national number back to their widths, and the creation order name, first name, birth
// date, sex. Shared by the lists of students.
void MettreAJourColonnesEleves(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, int32_t AClasseResolution,
                               TypeColonneEleve ATri1, TypeColonneEleve ATri2, bool AUniquementLeTri,
                               const TDispositionListeEtudiants& ADisposition = {});

} // namespace orv
