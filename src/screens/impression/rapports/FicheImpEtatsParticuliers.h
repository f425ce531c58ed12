#pragma once
// TFicheImpEtatsParticuliers: the row-table report dialog that prints notices about the courses
// the user chose: a teacher's absence, make-up lessons, room bookings, timetable changes or other
// events, one course per page or as a list, with the course memo, its type and a free comment
// when asked. For a teacher's absence it lists the courses' teachers who teach during the print
// period, each ticked to be printed with a week editor where the user marks the weeks of
// absence. Each kind keeps its own layout, informations and comment (ReglagesEtatsParticuliers.h);
// the courses are those chosen when the dialog opens (CoursEtatsParticuliers), their lines
// gathered for each print (LignesEtatsParticuliers.h).
//
//   TFicheImpEtatsParticuliers fiche(monde, fenetre);
//   fiche.Init({"SPECIAL", "ETATSPARTICULIERS"}, reglages, nullptr, QStringLiteral("ImpEtatsParticuliers"));
//   fiche.Afficher();
//
// Threads: the user-interface thread only.
//
// Reports on courses:
// The report print dialogs stand on the shell of the print dialogs without a column list
// (`TFicheImpressionSansColonnes`: panel, saved settings, preview and print behind the waiting box,
// print format) in two families, each a dialog's differences only, named once by its unit
// (`TDescriptionFicheRapport`: object name "Fiche…", caption and page title keys
// "Ecr…TitreFenetre", "Ecr…TitrePage"):
//
// - **Row-table reports** (`TFicheImpRapportLignes<TImprimable, TTable>`): an older-style report of
//   bands; the dialog gathers every line into a row table made for each run (`RemplirLignes`) and
//   freed after it whatever happens; the printable draws each cell from the table's current line.
//   The apprenticeship-centre statutory base, annual recap and teachers' time not used
//   (`screens/impression/cfa`) and the special states are on it.
//
// - **Printable-list reports** (`TFicheImpRapportListe<TImprimable>`): the printable builds its
//   lists and rows while the pages are laid out.
//
// The special states (`TFicheImpEtatsParticuliers`, "SPECIAL.ETATSPARTICULIERS", key
// "ImpEtatsParticuliers", opened by "Imprimer les états particuliers") print notices about the
// courses the user chose (the course list's selection while it is the current list, the course
// sheet's courses otherwise), fixed when the dialog opens. What is computed is apart from the
// dialog and read without painting: the courses considered and their teachers
// (`CoursEtatsParticuliers`, `EnseignantsDesCours`, `EnseignantPresentSurPeriode`), each course's
// texts by kind over the open base (`TTextesEtatsParticuliersBase`, behind
// `ITextesEtatsParticuliers` so that the lines are tested over texts made by hand), the lines of
// either layout with the page counting of docs/formats.md (`RemplirLignesEtatsParticuliers`), the
// column widths (`LargeursEtatsParticuliers`) and each kind's settings
// (`TReglagesEtatsParticuliers`: one sub-tree per kind beside the report's own options, so that
// switching kinds and back finds each kind's layout, informations and comment again). The dialog's
// world (`IMondeImpressionEtatsParticuliers`) gives the base, the chosen courses, the user's
// period, labels and week numbering and the period frame's questions; the program answers it over
// the timetable print dialogs' world (`TMondeImpressionEtatsParticuliersProgramme`, registered by
// `TImpressionEtatsParticuliers`). The absent teachers are a tick box and a week editor a row
// (`TListeProfAbsent`), visible teachers first by name; a teacher with no course during the print
// period is hidden. Nothing chosen, or no ticked teacher whose absence meets a course, leaves the
// row table empty and the report says there is nothing to print; the dialog stays open.
//
// The weekly hours by subject (`TFicheImpOccupationMatiere`, "CLASSES.OCCUPATIONMATIERE", key
// "ImpOccupationMatiere", the display's "Imprimer") is the first printable-list report: the dialog
// makes its printable through `FaireImprimable` (so that the printable gets what it reads), hands
// it the promotions of the data choice and the user's display period, and keeps "Une liste par
// promotion" and "Une liste par page" in its options (`TOptionsOccupationMatiere`). The values are
// computed apart from the painting (`CalculerOccupationMatiere` over the open base, the settings in
// `TContexteOccupationMatiereImp`; `TListeValeursOccupationMatiere` of
// `TValeursOccupationMatiere`), once per printed list (`TListeOccupationMatiere`: the subject
// column fixed, one column a week and the total walked over the pages). The dialog's world
// (`IMondeImpressionOccupationMatiere`, with `TSourceOccupationMatiere` for the lists) is answered
// over the open base and the user's settings by `TMondeImpressionOccupationMatiereProgramme`,
// registered by `TImpressionOccupationMatiere` (`app/mondes/occupation`); docs/formats.md tells the
// subjects hidden by the data filter and the unplaced courses spread over their first weeks.
//
// The course programmes (`TFicheImpProgramme`, "PROFESSEURS.PROGRAMME", key
// "ImpEnseignantProgramme") print one list a programme (`TListeDeProgrammes`, printable
// `TImprimableProgramme`, options `TOptionsProgramme`): the rows of a programme are read from the
// base apart from the painting (`LignesDuProgramme`, `TexteNumerosSeances`), the teachers, their
// programmes, the programmes of the lines selected on the programme screen and the titles through
// the dialog's world (`IMondeImpressionProgramme`, `TSourceProgramme`), faked in its tests. The
// dialog's own data choice (the only selected programme, or the teachers selected, extracted or
// all) replaces the panel's; "Après chaque programme" is offered only under "Après chaque
// enseignant". In the program the world is `TMondeImpressionProgrammeProgramme`, over the
// programmes display's world (the teachers of the data choices in the teachers display's order, a
// teacher's programmes by name, one programme a line selected on the programmes display on show,
// the title's teacher by civility, name and first name with `TexteServicesDuProgramme` named as the
// display names), registered by `TImpressionProgramme` (`app/mondes/programmes`). "Uniquement le
// programme sélectionné" holds whatever the dialog's enabled state during a run (the waiting box
// disables the dialog), and the programmes display reads the teachers list's selection as the
// relations of its rows, turned into their teachers.
//
// The modules (`TFicheImpModule`, "MODULESCURSUS.MODULES", key "ImpChoixModule") print on the shell
// of the list prints with its columns tab, like the cursus print: either the list of the modules
// (`TImprimableListeModules` over `TSourceListeModules`: family headings and one line a module with
// the columns chosen on the columns tab, `TGestionnaireColonnesModuleListe` offering the
// placeholder column only with the apprenticeship centre and keeping the label) or their subjects
// (`TImprimableModules`, one `TListeMatieresModules` a module or for all over
// `TSourceMatieresModules`: subject and nature fixed on the left and written once for the lines of
// one subject, credits and course types walked over the pages). The subjects of the modules and the
// detail of the cursus share their layout: `TImprimableMatieresParType` (one list a resource or for
// all, the labels heading each block, the course types' titles with their colour squares) over
// `TListeMatieresParType` (fixed text columns in multiples of W, the credits and one column a
// course type walked over the pages, `TTypeCoursImp`); each keeps only its columns, titles and how
// a row merges its cells. The lists of the modules and of the cursus share
// `TImprimableListeFamilles` (family headings, column titles with the eye, one line a resource).
// The mode is kept under "ImpModule" of the dialog's tree, each mode's options
// (`TOptionsListeModules`) under "ImpListeModule" and "ImpModule" of the catalogue. The module
// columns are named in `screens/impression/rapports` (`TypeColonneModuleImp`), below the screens. The
// dialog's world (`IMondeImpressionModules`) is answered by `TMondeImpressionModulesProgramme` over
// the module list's world of the open base (the list's rows as the module list groups them, every
// heading unfolded; the subjects as the module detail shows them), registered by
// `TImpressionModules` (`app/mondes/modules`) with the lists the data choices read handed in by
// start-up. The teacher service report (`TFicheimpServiceEnseignant`, "PROFESSEURS.SERVICE", key
// "ImpServiceEnseignant") prints the rows the teachers' services display shows, in its order and at
// its levels. It reads the display through one interface (`ILectureServices`: rows with their level
// and cell texts, the totals, the sub-family texts, the holiday and weighting settings, the period
// boxes, the families), which the program answers over the display the user is on
// (`TLectureServicesAffichage`, registered with its world by `TImpressionServices` in
// app/mondes/services) and tests over rows given by hand (`LectureServicesEssai.h`). Plain
// functions do the work apart from painting: the print list's preparation from the display
// (`PreparerColonnesServiceEnseignant`: the fixed columns ranked as shown, the holiday column after
// the user's holiday setting, the key columns in the level order, one column a family of the chosen
// genre with sub-families), the mobile columns (`ConstruireColonnesMobiles`: every printed column
// after the taught duration, a family one a sub-family, in bands of five, a horizontal page a band)
// and the lines (`ConstruireLignesService`: each vertical page printed once a band with the same
// continuation flags, the totals line and the fillers of `CompleterPageAvecLignesVides` on the last
// one). The printable (`TImprimableService`) scales the widths so that every page fills the band
// (the last band padded with empty columns), draws the period banner and the two title lines (a
// title over two columns where two columns share it, a family's title over its sub-families of the
// band) and the group cells left open over their lines, tinted and weighted by level, the labels of
// a group continued from the previous page in grey. The print list lives in the program's world for
// the session.
//
// The other service reports are the same dialog (`TFicheimpService`, a report its kind's record) over
// the same functions, told apart by the report (`TypeRapportService`): each report's table of
// columns (`ColonnesDuRapportService`: number, role, catalogue name, print width), its band size
// (`TailleBandeService`: 5 for teachers, 4 for diplomas, none for subjects and rooms) and its main
// resource. The diploma report (`TFicheimpServiceDiplome`, "CLASSES.SERVICE", key
// "ImpServiceDiplome") prepares its list in its column order (`PreparerColonnesServiceDiplome`: the
// part column never printed, one column a subject family when the base has any), reads its teachers
// at their key position and prints no totals. The subject and room reports
// (`TFicheimpServiceMatiere`, `TFicheimpServiceSalle`; `PreparerColonnesServiceMatiere`: the
// subject column after the user's subject setting, the holiday column after the taught duration;
// `PreparerColonnesServiceSalle`) print every column shown on one page width, their key columns
// widened by the share of those not shown, their rows once without totals or filler lines; the room
// report says nothing of missing data. The group cells take the places of the family, the main
// resource and the grouping key columns in the display's level order (`CleDeNiveau`). The program's
// world keeps one print list a report and reads the services display of the report's genre.
//
// The occupancy-rate report's values stand apart from its dialog (`ValeursTauxOccupation.h`): one
// resource's period and weekly texts by the week's place in the period (`TValeursTauxOccupation`,
// never read or written past the 52 weeks it keeps), the weeks printed (`SemainesTauxOccupation`:
// the first 52 of a longer period, with the mark that it was cut) and the text of a week of the
// totals row (`TexteTotalHebdomadaire`: "F", "-", the rate rounded half to even, or the durations).
//
// The occupancy-rate report itself (`TFicheImpTauxOccupation`, one dialog for the teachers',
// classes' and rooms' occupancy displays, its caption and page title by the display's genre) reads
// the display through `ILectureTauxOccupation` and its world (`IMondeImpressionTauxOccupation`).
// Its one list (`TListeTauxOccupation`) reads every resource's texts when it is made and the weekly
// totals over the printed resources; the name column is fixed on every horizontal page, the week
// columns and then the total column are walked over the pages. A period of more than 52 weeks (its
// weeks as the world gives them, `SemainesPeriode`) prints its first 52 and the dialog says so
// above the data choice. In the program `TImpressionTauxOccupation` (`app/mondes/occupation`)
// registers it over the base's occupancy model as the display last computed it: the extraction and
// "all" choices print the display's rows in its order, the selection those of them the list print
// selects; without a computed table the print is not offered. The grid's title above every block is
// the display's own title panel (the genre, the grid used, what is counted), read from the
// occupancy display the user is on when the dialog is made (the page title's text when it is not
// shown). Both weekly reports (the weekly hours by subject and the occupancy rate) draw the band of
// months over their week columns with one function (`BandeMoisSemaines.h`: a month ending inside a
// week closes after its last day there, each day a sixth of the column, the edge rounded to the
// pixel; a week after a gap that starts a new month closes the open one at its left edge). A PDF
// page of the report is compared with its reference picture (`page-taux-occupation.png`).

#include "screens/impression/rapports/FicheImpRapport.h"
#include "screens/impression/rapports/ImprimableEtatsParticuliers.h"
#include "screens/impression/rapports/LignesEtatsParticuliers.h"
#include "screens/impression/rapports/ReglagesEtatsParticuliers.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionEtatsParticuliers;
class TFrameImpDomaine;
class TListeProfAbsent;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinMemo;
class TSXSkinRadioButton;

inline constexpr char NomClasseFicheImpEtatsParticuliers[] = "TFicheImpEtatsParticuliers";

class TFicheImpEtatsParticuliers
    : public TFicheImpRapportLignes<TImprimableEtatsParticuliers, TTableEtatsParticuliers>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEtatsParticuliers(IMondeImpressionEtatsParticuliers& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpEtatsParticuliers() override;

    // Another kind of notice: the settings of the kind shown kept, the report made again, the
    // settings of the new kind shown.
    void ChoisirEtat(TypeEtatAImprimer AEtat);
    const TReglagesEtatsParticuliers& Reglages() const { return FReglages; }
    // The courses considered, fixed when the dialog was made.
    const std::vector<uint32_t>& Cours() const { return FCours; }
    const TypeDomaine& Periode() const { return FPeriode; }
    // The print period changed (the period frame's handler).
    void DefinirPeriode(const TypeDomaine& APeriode);

    TSXSkinGroupBox* GBChoixImpression = nullptr;
    std::array<TSXSkinRadioButton*, NombreEtatsAImprimer> RBEtats{};
    TSXSkinGroupBox* GroupBoxDisposition = nullptr;
    TSXSkinCheckBox* CBUnCoursParPage = nullptr;
    TSXSkinGroupBox* GroupBoxInfosOptionnelles = nullptr;
    TSXSkinCheckBox* CBMemo = nullptr;
    TSXSkinCheckBox* CBType = nullptr;
    TSXSkinCheckBox* CBCommentaire = nullptr;
    TSXSkinMemo* MemoCommentaire = nullptr;
    TSXSkinGroupBox* GroupBoxDefinitionAbsence = nullptr;
    TListeProfAbsent* ListeProf = nullptr;
    TSXSkinGroupBox* GroupBoxParSemaine = nullptr;
    TFrameImpDomaine* FrameDomaine = nullptr;

protected:
    void RemplirLignes(TTableEtatsParticuliers& ATable) override;
    QString TitrePage() const override;
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;
    bool AvecDecompte() const override { return false; }
    void ApresPreparation() override;

private:
    void ActualiserControles();
    void MemoModifie();

    IMondeImpressionEtatsParticuliers& FMonde;
    TReglagesEtatsParticuliers FReglages;
    TypeDomaine FPeriode;
    std::vector<uint32_t> FCours;
};

} // namespace orv
