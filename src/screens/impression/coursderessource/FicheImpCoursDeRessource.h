#pragma once
// TFicheImpCoursDeRessource: the print dialog of the display of the courses of a teacher,
// promotion, student or grouping. It offers the cumulated list and the timetable as a list, each
// with its own settings kept apart (each switch writes the one left before reading the one
// chosen), and prints, previews, writes PDFs or mails the resources of the panel's data choice.
// The cumulated list takes its deployment level and column order from the display; the timetable
// list works on a period of weeks with the first and last days chosen among the working days.
// Without the print and PDF rights only a teacher list offers the cumulated list; groupings are
// never mailed. The dialog closes when an output went through.
//
//   TFicheImpCoursDeRessource fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "COURSRESSOURCE"}, reglages, nullptr, QStringLiteral("ImpEnseignantCoursDeRess"));
//   fiche.exec();
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "printing/calendriers/AnneeCalendrier.h"
#include "screens/impression/preparation/FicheImpressionPresentations.h"
#include "printing/listes/DecompteImp.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/base/DroitsFonctionnels.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;

namespace orv {

class IMondeImpCoursDeRessource;
class ISourcesImpCoursDeRessource;
class TCibleMailImprimanteOV;
class TFrameImpDomaine;
class TFrameImpEnTeteEmail;
class TImpChoixRenduClient;
class TImprimableCoursDeRessource;
class TImprimableCoursDeRessourceCumul;
class TImprimableCoursDeRessourceOZM;
class TProprietes;
class TRapportOldListeOV;
class TSXCustomCBRB;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;
class TSXSkinRadioButton;
class TSXSkinTreeControl;
enum class TypeGenreListe : uint8_t;

inline constexpr char NomClasseFicheImpCoursDeRessource[] = "TFicheImpCoursDeRessource";

// The presentations as the settings number them.
enum class TypeImpressionListeCours : uint8_t { impCumul = 0, impOZMListe = 1 };

class TFicheImpCoursDeRessource : public TFicheImpressionPresentations
{
public:
    // The world outlives the dialog.
    explicit TFicheImpCoursDeRessource(IMondeImpCoursDeRessource& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpCoursDeRessource() override;

    // The report, the settings and the controls; done once, at the first showing.
    void Preparer() override;
    // Writes the current presentation's settings, takes AType and reads its own.
    void ChoisirPresentation(TypeImpressionListeCours AType);
    // The panel's buttons: 1 the preview, 2 the print (or the mails); true when it went through.
    bool QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void EcrireReglages() override;
    void ButtonFormatImpClick();
    // The settings the print-format dialog reloaded: the presentation they name (when allowed),
    // then its options, and the controls set again.
    void RechargerReglages(TProprietes* AReglages);
    // The choice of the printed course states; the panel shows the states chosen.
    void BoutonChoixEtatClick();
    // The chooser behind BoutonChoixEtatClick: true and the set replaced when validated.
    std::function<bool(TypeEnsembleEtatCours&)> ChoisirEtats;

    TypeImpressionListeCours TypeImpression() const { return FTypeImpression; }
    TypeGenreListe GenreListe() const { return FGenreListe; }
    // What each data choice holds, as the panel shows it.
    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    TRapportOldListeOV* Rapport() const { return FRapportListe.get(); }
    TImprimableCoursDeRessource* Imprimable() const { return FImprimable; }
    TImprimableCoursDeRessourceCumul* ImprimableCumul() const;
    TImprimableCoursDeRessourceOZM* ImprimableOZM() const;
    // The e-mail target of the current report; null when none applies.
    TCibleMailImprimanteOV* CibleEmail() const { return FCibleEmail; }
    TFrameImpEnTeteEmail* FrameEnTeteEmail() const { return FFrameEnTeteEmail; }
    TFrameImpDomaine* FrameDomaine() const { return FFrameDomaine; }
    // The tree of the course items the timetable list prints; null before its first showing.
    TImpChoixRenduClient* ChoixRendu() const { return FChoixRendu.get(); }
    // The cumulated list may be chosen (print or PDF right, or a teacher list).
    bool CumulPermis() const;

    TSXSkinRadioButton* RadioButtonModeCumul = nullptr;
    TSXSkinRadioButton* RadioButtonModeOZM = nullptr;
    // The cumulated list.
    TSXSkinGroupBox* GroupBoxNiveauDeploiement = nullptr;
    TSXSkinRadioButton* RadioButtonTriCumul = nullptr;
    TSXSkinRadioButton* RadioButtonTriChrono = nullptr;
    std::array<TSXSkinRadioButton*, 5> RadioButtonCumulNiveau{};
    TSXSkinGroupBox* GroupBoxDisposition = nullptr;
    TSXSkinCheckBox* CheckBoxUneRessourceParPage = nullptr;
    TSXSkinGroupBox* GroupBoxCumulTitre = nullptr;
    TSXSkinCheckBox* CheckBoxCumulDate = nullptr;
    TSXSkinCheckBox* CheckBoxCumulNoSemaine = nullptr;
    TSXSkinGroupBox* GroupBoxColonnes = nullptr;
    TSXSkinCheckBox* CheckBoxColSalle = nullptr;
    TSXSkinCheckBox* CheckBoxColEtat = nullptr;
    TSXSkinCheckBox* CheckBoxColPonderation = nullptr;
    TSXSkinCheckBox* CheckBoxColTotalOcc = nullptr;
    TSXSkinCheckBox* CheckBoxColApport = nullptr;
    TSXSkinCheckBox* CheckBoxColCursus = nullptr;
    TSXSkinGroupBox* GroupBoxCumulGroupe = nullptr;
    TSXSkinCheckBox* CheckBoxCumulDetailComposante = nullptr;
    // The timetable as a list.
    TSXSkinGroupBox* GroupBoxDomaineImpression = nullptr;
    QComboBox* ComboBoxJourDebutImpression = nullptr;
    QComboBox* ComboBoxJourFinImpression = nullptr;
    TSXSkinGroupBox* GroupBoxRessource = nullptr;
    TSXSkinCheckBox* CheckBoxCodeDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxNomDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxLibelleLongDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxCodeEnseignant = nullptr;
    TSXSkinCheckBox* CheckBoxCiviliteEnseignant = nullptr;
    TSXSkinCheckBox* CheckBoxNomEnseignant = nullptr;
    TSXSkinGroupBox* GroupBoxOZMTitreDomaineImpression = nullptr;
    TSXSkinCheckBox* CheckBoxOZMDate = nullptr;
    TSXSkinCheckBox* CheckBoxOZMNoSemaine = nullptr;
    TSXSkinGroupBox* GroupBoxOZMGroupe = nullptr;
    TSXSkinCheckBox* CheckBoxOZMDetailComposante = nullptr;
    TSXSkinGroupBox* GroupBoxCoursAImprimer = nullptr;
    QLabel* LabelTexteEtatsCours = nullptr;
    TSXFlatBoutonImage* BoutonChoixEtat = nullptr;
    // "n/5", the names of the states as hint.
    QLabel* PanelChoixEtats = nullptr;
    // One 16 x 16 picture a chosen state, in the states' order.
    QWidget* PanelImageEtats = nullptr;
    // Promotions and groupings: the courses a promotion, TD part or option brings in.
    QWidget* PanelChoixCours = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursTD = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursOptions = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursPartiesLies = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursPartiesLies = nullptr;
    // Groupings: the courses of the components too.
    QWidget* PanelChoixRegroupement = nullptr;
    TSXSkinCheckBox* CheckBoxPourRegroupementCoursComposante = nullptr;
    // The course items printed, read back into the options on each release of the mouse.
    TSXSkinGroupBox* GroupBoxInformationsDesCours = nullptr;
    TSXSkinTreeControl* VCLTreeControl = nullptr;
    TSXSkinGroupBox* GroupBoxDetailCours = nullptr;
    TSXSkinRadioButton* RadioButtonParSeance = nullptr;
    TSXSkinRadioButton* RadioButtonParPeriode = nullptr;
    TSXSkinGroupBox* GroupBoxOrdreTri = nullptr;
    TSXSkinRadioButton* RadioButtonTriMatiere = nullptr;
    TSXSkinRadioButton* RadioButtonTriPlace = nullptr;

private:
    void Construire();
    void ConstruireCumul(QWidget* AClient);
    void ConstruireOZM(QWidget* AClient);
    void ConstruireCoursAImprimer(QWidget* AClient);
    // The tree of course items made again from the timetable list's options.
    void ConstruireArbreContenu();
    // The count of the chosen states and their pictures.
    void AfficherEtats();
    // The panel's counts, and their detail for promotions and groupings.
    void AfficherDecomptes();
    bool CibleEmailApplicable() const;
    void CreerRapport();
    void LireReglages();
    // The presentation the settings name (the cumulated list only when allowed), their two
    // sub-trees made when absent.
    TypeImpressionListeCours PresentationDesReglages();
    void ArrangerControles();
    // Every group of both presentations hidden.
    void MasquerGroupes();
    // The groups laid one under the other on the options page, 5 pixels apart.
    void EmpilerOptions(const std::vector<QWidget*>& AGroupes);
    void CaptionFenetre();
    TProprietes* SousArbre() const;
    // The day combos refilled from the period's weeks.
    void DomaineModifie();
    void JourChoisi(bool ADebut);
    // A naming box of the teacher or the promotion clicked.
    void DenominationCochee(TSXSkinCheckBox& ACase);
    bool ImprimerAvecBouton(uint32_t ANumeroBouton, bool AFermer);

    IMondeImpCoursDeRessource& FMonde;
    TypeGenreListe FGenreListe;
    TypeImpressionListeCours FTypeImpression;
    // The printables read it: it outlives them.
    TAnneeCalendrier FAnnee;
    // The report's services keep them by reference.
    TypeDroitsFonctionnels FDroits;
    std::vector<uint32_t> FRessources;
    TypeDecompteDonneesImp FDecompte;
    // The answers of the current report: they outlive its printable.
    Possede<ISourcesImpCoursDeRessource> FSources;
    Possede<TRapportOldListeOV> FRapportListe;
    TImprimableCoursDeRessource* FImprimable = nullptr;
    TCibleMailImprimanteOV* FCibleEmail = nullptr;
    TFrameImpDomaine* FFrameDomaine = nullptr;
    TFrameImpEnTeteEmail* FFrameEnTeteEmail = nullptr;
    Possede<TImpChoixRenduClient> FChoixRendu;
    QLabel* LabelDu = nullptr;
    QLabel* LabelAu = nullptr;
};

} // namespace orv
