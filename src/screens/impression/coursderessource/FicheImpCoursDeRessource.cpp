/*
 * Lets the user set up and print the courses of teachers, promotions, students or groupings,
 * either as a cumulated list or as a timetable in list form. The constructor lays the controls of
 * both presentations once; Preparer makes the report later, and a change of presentation makes a
 * new one. Clicks write straight into the options of the current printable, FImprimable, and
 * ArrangerControles goes the other way, checking the controls from those options. FTypeImpression
 * tells which kind of printable that is, so a change of it is followed by CreerRapport, then
 * LireReglages, CaptionFenetre and ArrangerControles. Settings are kept in one subtree per
 * presentation, and ImprimerAvecBouton gathers the resources and launches the preview or the
 * print.
 */
#include "screens/impression/coursderessource/FicheImpCoursDeRessource.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/CacheImages.h"
#include "core/proprietes/Proprietes.h"
#include "domain/enums/Enumerations.h"
#include "editing/etatscours/ChoixEtatsCours.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/cadres/FrameImpEnTeteEmail.h"
#include "printing/cibleemail/CibleMailImprimanteOV.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceCumul.h"
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceOZM.h"
#include "screens/impression/coursderessource/MondeImpCoursDeRessource.h"
#include "users/base/DroitsFonctionnels.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace orv {

namespace {

// The first key holds the chosen presentation as an integer; the two others name the subtrees in
// which the presentations keep their own options. Renaming one of them loses the settings already
// saved under it.
const QString CleListeCoursAImprimer = QStringLiteral("ListeCoursAImprimer");
const QString CleCoursCumules = QStringLiteral("CoursCumules");
const QString CleEmploiDuTemps = QStringLiteral("EmploiDuTemps");

// SetSize takes the height before the width, the order of these two constants. The width also
// sizes the groups that span the form: 775 - 40 gives 735 for the period box and its frame.
constexpr int HauteurFiche = 680;
constexpr int LargeurFiche = 775;
constexpr int HauteurChoixImpression = 50;
constexpr int HauteurDomaine = 90;
constexpr int HauteurInformationsDesCours = 320;

// 0 teachers, 1 promotions, 2 students, 3 groupings.
size_t RangGenre(TypeGenreListe AGenre)
{
    // The rank is used both as an index into the caption tables and as a bit number for the boxes'
    // genres, so it must stay within 0 to 3. A genre without a case of its own takes the teachers'
    // rank, whereas EstEnseignant accepts GL_Professeur alone.
    switch (AGenre) {
    case TypeGenreListe::GL_Classe:
        return 1;
    case TypeGenreListe::GL_Eleve:
        return 2;
    case TypeGenreListe::GL_Groupe:
        return 3;
    default:
        return 0;
    }
}

// The window captions by presentation and kind, the cumulated page titles, the first two levels.
constexpr const char16_t* TitresFenetreCumul[] = {
    u"EcrImpCoursDeRessourceCumulEnseignantTitreFenetre", u"EcrImpCoursDeRessourceCumulDiplomeTitreFenetre",
    u"EcrImpCoursDeRessourceCumulEleveTitreFenetre", u"EcrImpCoursDeRessourceCumulGroupeTitreFenetre"};
// Read with the rank from RangGenre, like the other caption tables here: four entries, teacher
// first, then promotion, student and grouping. GL_Eleve gives 2 and so takes the third entry; an
// entry put in another order would caption the wrong genre.
constexpr const char16_t* TitresFenetreOZM[] = {
    u"EcrImpCoursDeRessourceOZMEnseignantTitreFenetre", u"EcrImpCoursDeRessourceOZMDiplomeTitreFenetre",
    u"EcrImpCoursDeRessourceOZMEleveTitreFenetre", u"EcrImpCoursDeRessourceOZMGroupeTitreFenetre"};
constexpr const char16_t* TitresPageCumul[] = {
    u"EcrImpCoursDeRessourceEnseignanttitrepageCumul", u"EcrImpCoursDeRessourceDiplometitrepageCumul",
    u"EcrImpCoursDeRessourceEleveTitrePageCumul", u"EcrImpCoursDeRessourceGroupetitrepageCumul"};
// Level 1 names the resource and level 2 the resource with a further word. ConstruireCumul makes
// levels 3 to 5 by adding words to the second text, so only these two need a key per genre.
constexpr const char16_t* Niveaux1[] = {u"EcrImpCoursDeRessourceCumulEnseignant1", u"EcrImpCoursDeRessourceCumulDiplome1",
                                        u"EcrImpCoursDeRessourceCumulEtudiant1", u"EcrImpCoursDeRessourceCumulRegroupement1"};
constexpr const char16_t* Niveaux2[] = {u"EcrImpCoursDeRessourceCumulEnseignant2", u"EcrImpCoursDeRessourceCumulDiplome2",
                                        u"EcrImpCoursDeRessourceCumulEtudiant2", u"EcrImpCoursDeRessourceCumulRegroupement2"};

bool EstEnseignant(TypeGenreListe AGenre)
{
    // Tests the genre itself and not its rank, because rank 0 is also the answer for a genre that
    // RangGenre does not know.
    return AGenre == TypeGenreListe::GL_Professeur;
}

using TFiche = TFicheImpCoursDeRessource;

// The genres a box shows for, one bit by RangGenre.
constexpr uint8_t PourEnseignants = 1 << 0;
constexpr uint8_t PourPromotions = 1 << 1;
constexpr uint8_t PourEtudiants = 1 << 2;
constexpr uint8_t PourRegroupements = 1 << 3;
// The four bits together make 1 + 2 + 4 + 8 = 15. Taking one genre out with PourTous &
// ~PourEnseignants leaves 14: promotions, students and groupings. A new genre needs its own bit
// here as well as its rank in RangGenre.
constexpr uint8_t PourTous = PourEnseignants | PourPromotions | PourEtudiants | PourRegroupements;

// A control of the dialog: its member, name, caption (key and French text) and place in its
// parent.
template <class TControle>
struct TLigneControle
{
    // A pointer to the member and not to a control: the tables are constants made before any form,
    // and the same row serves whichever form is given to Poser.
    TControle* TFiche::*Membre;
    const char* Nom;
    const char16_t* Cle;
    // UTF-8 bytes, decoded by Poser with fromUtf8; the accents of the French texts depend on it.
    // TxtOuDefaut receives the text beside the key.
    const char* Defaut;
    QRect Place;

    // The control laid on AParent with its caption, kept in its member of AFiche.
    TControle* Poser(TFiche& AFiche, QWidget* AParent) const
    {
        // The control is stored in the form's member as soon as it is captioned. From then on the
        // rest of the form reaches it by name, while the table code reaches it through Membre.
        TControle* c = Controle<TControle>(AParent, Nom, Place);
        c->SetCaption(TxtOuDefaut(QStringView(Cle), QString::fromUtf8(Defaut)));
        AFiche.*Membre = c;
        return c;
    }
};

// A box, the option of its presentation it copies its state into and is checked from, and the
// genres it shows for.
template <class TOptions>
struct TLigneCase
{
    TLigneControle<TSXSkinCheckBox> Controle;
    // One pointer to a bool member serves both directions: PoserCases writes through it on a click
    // and CocherCases reads through it. A row with the wrong option would therefore show and save
    // the wrong value consistently.
    bool TOptions::*Option;
    // A row that gives no genres is shown for the four of them.
    uint8_t Genres = PourTous;
};

using TCaseCumul = TLigneCase<TOptionsCumul>;
using TCaseOZM = TLigneCase<TOptionsOZM>;

// The options here belong to the cumulated list; CasesOZMTitre holds the same two choices for the
// timetable. The presentations have separate option structures, so a date ticked in one does not
// tick it in the other.
const TCaseCumul CasesCumulTitre[] = {
    {{&TFiche::CheckBoxCumulDate, "CheckBoxCumulDate", u"SupConstDates", "Dates", QRect(10, 18, 160, 18)}, &TOptionsCumul::AvecDate},
    {{&TFiche::CheckBoxCumulNoSemaine, "CheckBoxCumulNoSemaine", u"EcrImpCalendrierNoSemaine", "N° semaine", QRect(180, 18, 170, 18)},
     &TOptionsCumul::AvecNumeroSemaine},
};

// The contribution and the curriculum share a place: never for the same genre.
const TCaseCumul CasesColonnes[] = {
    {{&TFiche::CheckBoxColSalle, "CheckBoxColSalle", u"SupConstSalle1", "Salle", QRect(10, 18, 160, 18)}, &TOptionsCumul::BColSalle},
    {{&TFiche::CheckBoxColEtat, "CheckBoxColEtat", u"SupConstEtat", "État", QRect(180, 18, 170, 18)}, &TOptionsCumul::BColEtat},
    {{&TFiche::CheckBoxColPonderation, "CheckBoxColPonderation", u"SupConstPondération2", "Pondération", QRect(10, 38, 160, 18)},
     &TOptionsCumul::BColPonderation, PourEnseignants | PourPromotions},
    {{&TFiche::CheckBoxColTotalOcc, "CheckBoxColTotalOcc", u"EcrParamCoursDeRessourceTotal", "Total (durée pondérée)",
     QRect(180, 38, 170, 18)}, &TOptionsCumul::BColTotalOcc, PourEnseignants | PourPromotions},
    {{&TFiche::CheckBoxColApport, "CheckBoxColApport", u"SupConstApport1", "Apport", QRect(10, 58, 160, 18)}, &TOptionsCumul::BColApport,
     PourEnseignants},
    {{&TFiche::CheckBoxColCursus, "CheckBoxColCursus", u"SupConstCursus1", "Cursus", QRect(10, 58, 160, 18)}, &TOptionsCumul::BColCursus,
     PourPromotions},
};

// Laid for the four genres, but ArrangerControles puts its group on the options page for teachers
// and groupings only.
const TCaseCumul CasesCumulGroupe[] = {
    {{&TFiche::CheckBoxCumulDetailComposante, "CheckBoxCumulDetailComposante", u"EcrImpCoursDeRessourceDetailComposante",
     "Détail des composantes des regroupements", QRect(10, 18, 340, 18)}, &TOptionsCumul::BCumulDetailComposante},
};

// The naming of the resource: a teacher by code, title and name, the others by code, name and
// (promotions and students) long label.
const TCaseOZM CasesDenomination[] = {
    {{&TFiche::CheckBoxCodeDiplome, "CheckBoxCodeDiplome", u"SupConstCode1", "Code", QRect(10, 18, 100, 18)}, &TOptionsOZM::BTitreCode,
     PourTous & ~PourEnseignants},
    {{&TFiche::CheckBoxNomDiplome, "CheckBoxNomDiplome", u"SupConstNom", "Nom", QRect(120, 18, 100, 18)}, &TOptionsOZM::BTitreNom,
     PourTous & ~PourEnseignants},
    {{&TFiche::CheckBoxLibelleLongDiplome, "CheckBoxLibelleLongDiplome", u"SupConstLibellé_long3", "Libellé long",
     QRect(230, 18, 120, 18)}, &TOptionsOZM::BTitreLibelleLong, PourPromotions | PourEtudiants},
    {{&TFiche::CheckBoxCodeEnseignant, "CheckBoxCodeEnseignant", u"SupConstCode1", "Code", QRect(10, 18, 100, 18)},
     &TOptionsOZM::BCodeEnseignant, PourEnseignants},
    {{&TFiche::CheckBoxCiviliteEnseignant, "CheckBoxCiviliteEnseignant", u"SupConstCivilité2", "Civilité", QRect(120, 18, 100, 18)},
     &TOptionsOZM::BCiviliteEnseignant, PourEnseignants},
    {{&TFiche::CheckBoxNomEnseignant, "CheckBoxNomEnseignant", u"SupConstNom1", "Nom", QRect(230, 18, 120, 18)},
     &TOptionsOZM::BNomEnseignant, PourEnseignants},
};

// Same places and captions as CasesCumulTitre, with controls and options of their own: both sets
// exist side by side on the form and only one group is stacked at a time.
const TCaseOZM CasesOZMTitre[] = {
    {{&TFiche::CheckBoxOZMDate, "CheckBoxOZMDate", u"SupConstDates", "Dates", QRect(10, 18, 160, 18)}, &TOptionsOZM::AvecDate},
    {{&TFiche::CheckBoxOZMNoSemaine, "CheckBoxOZMNoSemaine", u"EcrImpCalendrierNoSemaine", "N° semaine", QRect(180, 18, 170, 18)},
     &TOptionsOZM::AvecNumeroSemaine},
};

// The group of this box is stacked for teachers and groupings only. For a teacher ConstruireOZM
// gives that group another title and a line of text below the box.
const TCaseOZM CasesOZMGroupe[] = {
    {{&TFiche::CheckBoxOZMDetailComposante, "CheckBoxOZMDetailComposante", u"EcrImpCoursDeRessourceDetailComposante",
     "Détail des composantes des regroupements", QRect(10, 18, 340, 18)}, &TOptionsOZM::BOZMDetailComposante},
};

// Alone on its panel, which is visible for groupings only; y = 0 puts it on the line of the label
// "Pour un regroupement".
const TCaseOZM CasesChoixRegroupement[] = {
    {{&TFiche::CheckBoxPourRegroupementCoursComposante, "CheckBoxPourRegroupementCoursComposante",
     u"EcrImpCoursDeRessourcePourUnRegroupementCoursComposante", "Cours des composantes", QRect(120, 0, 235, 18)},
     &TOptionsOZM::BPourRegroupementCoursComposante},
};

// What a promotion, a TD part and an option bring in, under their labels.
const TCaseOZM CasesChoixCours[] = {
    {{&TFiche::CheckBoxPourDiplomeCoursDiplome, "CheckBoxPourDiplomeCoursDiplome", u"SupConstCours_du_diplôme4", "Cours du diplôme",
     QRect(120, 0, 235, 18)}, &TOptionsOZM::BPourDiplomeCoursDiplome},
    {{&TFiche::CheckBoxPourDiplomeCoursTD, "CheckBoxPourDiplomeCoursTD", u"SupConstCours_des_tds5", "Cours des TD",
     QRect(120, 18, 235, 18)}, &TOptionsOZM::BPourDiplomeCoursTD},
    {{&TFiche::CheckBoxPourDiplomeCoursOptions, "CheckBoxPourDiplomeCoursOptions", u"SupConstCours_des_options3", "Cours des options",
     QRect(120, 36, 235, 18)}, &TOptionsOZM::BPourDiplomeCoursOption},
    {{&TFiche::CheckBoxPourTDCoursDiplome, "CheckBoxPourTDCoursDiplome", u"SupConstCours_du_diplôme4", "Cours du diplôme",
     QRect(120, 58, 235, 18)}, &TOptionsOZM::BPourTDCoursDiplome},
    {{&TFiche::CheckBoxPourTDCoursPartiesLies, "CheckBoxPourTDCoursPartiesLies", u"SupConstAvecCoursTdsOptionsLies",
     "Avec les cours des TD et options liés", QRect(120, 76, 235, 18)}, &TOptionsOZM::BPourTDCoursPartiesLies},
    {{&TFiche::CheckBoxPourOptionCoursDiplome, "CheckBoxPourOptionCoursDiplome", u"SupConstCours_du_diplôme4", "Cours du diplôme",
     QRect(120, 98, 235, 18)}, &TOptionsOZM::BPourOptionCoursDiplome},
    {{&TFiche::CheckBoxPourOptionCoursPartiesLies, "CheckBoxPourOptionCoursPartiesLies", u"SupConstAvecCoursTdsOptionsLies",
     "Avec les cours des TD et options liés", QRect(120, 116, 235, 18)}, &TOptionsOZM::BPourOptionCoursPartiesLies},
};

// Lays the boxes of ALignes on AParent, shown for their genres only. A click copies the box's
// state into its option of the options AOptions answers (none without a printable of that kind),
// then tells AApres when given.
template <class TOptions, size_t N, class FOptions>
void PoserCases(TFiche& AFiche, QWidget* AParent, const TLigneCase<TOptions> (&ALignes)[N], TypeGenreListe AGenre,
                FOptions AOptions, const std::function<void(TSXSkinCheckBox&)>& AApres = {})
{
    // A promotion has rank 1, so its bit is 1 << 1 = 2. Tested against a row marked
    // PourEnseignants | PourPromotions, which is 3, it gives 2 and the box shows; against
    // PourEnseignants alone, 1, it gives 0 and the box is hidden.
    const uint8_t genre = uint8_t(1u << RangGenre(AGenre));
    for (const TLigneCase<TOptions>& l : ALignes) {
        // A box is made even for a genre that does not show it, and is hidden instead. CocherCases
        // and DenominationCochee dereference these members whatever the genre, so leaving a row
        // out would leave them without a control.
        TSXSkinCheckBox* c = l.Controle.Poser(AFiche, AParent);
        c->setVisible((l.Genres & genre) != 0);
        bool TOptions::*option = l.Option;
        // AOptions is kept as a function and called on each click. The boxes live as long as the
        // form while the printable is replaced by CreerRapport, so an options address taken here
        // would point into a destroyed object after a change of presentation.
        c->OnClick = [AOptions, option, AApres, c](TSXCustomCBRB& C) {
            // Null before the first report, and whenever the current printable is of the other
            // kind. The click then changes no option.
            if (TOptions* o = AOptions())
                o->*option = C.Checked();
            // Runs after the copy, so the callee sees the new state in the options and may correct
            // it, as DenominationCochee does.
            if (AApres)
                AApres(*c);
        };
    }
}

// Checks the boxes of ALignes from AOptions, without their clicks.
template <class TOptions, size_t N>
void CocherCases(const TFiche& AFiche, const TLigneCase<TOptions> (&ALignes)[N], const TOptions& AOptions)
{
    // Goes through hidden boxes too, so their state equals the option as well. DenominationCochee
    // copies hidden boxes back into the options and relies on that.
    for (const TLigneCase<TOptions>& l : ALignes)
        CocherCaseSansClic(*(AFiche.*l.Controle.Membre), AOptions.*l.Option);
}

using TLigneRadio = TLigneControle<TSXSkinRadioButton>;

// The two orders share a click handler, which tells them apart by address: RadioButtonTriCumul
// means the cumulated order, the other one the chronological order.
const TLigneRadio RadiosTriCumul[] = {
    {&TFiche::RadioButtonTriCumul, "RadioButtonTriCumul", u"SupImpCoursDeRessourceTriCumul", "Cumul", QRect(10, 18, 160, 18)},
    {&TFiche::RadioButtonTriChrono, "RadioButtonTriChrono", u"SupImpCoursDeRessourceTriChronologique", "Ordre chronologique",
     QRect(180, 18, 160, 18)},
};

// Two buttons for one bool, BParSeanceEnseignement: true is by session, false by period.
const TLigneRadio RadiosDetailCours[] = {
    {&TFiche::RadioButtonParSeance, "RadioButtonParSeance", u"EcrImpCoursDeRessourceParSeance", "Par séance", QRect(10, 18, 160, 18)},
    {&TFiche::RadioButtonParPeriode, "RadioButtonParPeriode", u"EcrImpCoursDeRessourceParPeriode", "Par période",
     QRect(180, 18, 170, 18)},
};

// Stored as a TypeTriCours and not a bool: the first button stands for Tri_Matiere, the second for
// Tri_Place, captioned "Par date".
const TLigneRadio RadiosOrdreTri[] = {
    {&TFiche::RadioButtonTriMatiere, "RadioButtonTriMatiere", u"EcrImpCoursDeRessourceTriParMatiere", "Par matière",
     QRect(10, 18, 160, 18)},
    {&TFiche::RadioButtonTriPlace, "RadioButtonTriPlace", u"EcrImpCoursDeRessourceTriParPlace", "Par date", QRect(180, 18, 170, 18)},
};

// Lays the radio buttons of ALignes on AParent, the clicks of all of them told to AClic.
template <size_t N>
void PoserRadios(TFiche& AFiche, QWidget* AParent, const TLigneRadio (&ALignes)[N], const std::function<void(TSXCustomCBRB&)>& AClic)
{
    // The buttons must share a parent that holds no other radio buttons if they are to exclude one
    // another alone, hence the separate parent given to the order's buttons in ConstruireCumul.
    for (const TLigneRadio& l : ALignes)
        l.Poser(AFiche, AParent)->OnClick = AClic;
}

} // namespace

// Starts from the cumulated list and leaves it only when CumulPermis refuses it. This is a
// provisional choice: Preparer replaces it with the one found in the settings.
TFicheImpCoursDeRessource::TFicheImpCoursDeRessource(IMondeImpCoursDeRessource& AMonde, QWidget* AProprietaire)
    : TFicheImpressionPresentations(AProprietaire), FMonde(AMonde), FGenreListe(AMonde.GenreListe()),
      FTypeImpression(TypeImpressionListeCours::impCumul)
{
    setObjectName(QStringLiteral("FicheImpCoursDeRessource"));
    // The choice of states goes through a replaceable function: BoutonChoixEtatClick calls
    // whatever is held here and does nothing when it is empty. It must edit the set it is given
    // and answer true only when the choice is accepted.
    ChoisirEtats = [this](TypeEnsembleEtatCours& AEtats) { return ChoisirEtatsCours(AEtats, this); };
    // Taken before Construire and kept for the life of the form; the printables, the week frame
    // and the date computations in DomaineModifie and JourChoisi use this same copy.
    FAnnee = FMonde.Annee();
    if (!CumulPermis())
        FTypeImpression = TypeImpressionListeCours::impOZMListe;
    // No report exists yet at this point, so FImprimable is null while the controls are being
    // laid. The click handlers test for the printable for this reason, and the values shown are
    // set later by ArrangerControles.
    Construire();
}

TFicheImpCoursDeRessource::~TFicheImpCoursDeRessource()
{
    // The report is bound to the panel and reads the sources: it goes first.
    FImprimable = nullptr;
    // Both pointers only observe objects that belong to the report: the printable was made by it
    // and the e-mail target was handed over to it. They are cleared before the report is released
    // so that nothing reached during its destruction follows them.
    FCibleEmail = nullptr;
    FRapportListe.reset();
    FSources.reset();
}

bool TFicheImpCoursDeRessource::CumulPermis() const
{
    // The rights are asked anew on each call. Either the printing or the PDF right is enough, and
    // teachers have the cumulated list without either. The timetable has no such condition, which
    // is why it is the fallback wherever this answers false.
    const TypeDroitsFonctionnels droits = FMonde.Droits();
    return droits.ActivationImpressions || droits.ActivationGenerationPDF || EstEnseignant(FGenreListe);
}

bool TFicheImpCoursDeRessource::CibleEmailApplicable() const
{
    // Three conditions: not a grouping, the e-mail right, and either the timetable or a list of
    // teachers. A promotion with the right can thus be mailed its timetable but not its cumulated
    // list, while a teacher can be mailed both.
    return FGenreListe != TypeGenreListe::GL_Groupe && FMonde.Droits().ActivationEnvoiMails &&
           (FTypeImpression == TypeImpressionListeCours::impOZMListe || EstEnseignant(FGenreListe));
}

TImprimableCoursDeRessourceCumul* TFicheImpCoursDeRessource::ImprimableCumul() const
{
    // The static cast relies on FTypeImpression alone, with no check of the object. After the type
    // is changed, CreerRapport must run before this is called again, or the old printable would be
    // read as the wrong class. A null FImprimable stays null through the cast.
    return FTypeImpression == TypeImpressionListeCours::impCumul ? static_cast<TImprimableCoursDeRessourceCumul*>(FImprimable)
                                                                  : nullptr;
}

TImprimableCoursDeRessourceOZM* TFicheImpCoursDeRessource::ImprimableOZM() const
{
    // Answers null in the other presentation and before the first report; for the handlers the two
    // cases are alike, nothing to write to.
    return FTypeImpression == TypeImpressionListeCours::impOZMListe ? static_cast<TImprimableCoursDeRessourceOZM*>(FImprimable)
                                                                     : nullptr;
}

void TFicheImpCoursDeRessource::Construire()
{
    PoserPanneau(LargeurFiche - 20, HauteurChoixImpression);
    QWidget* client = Client();
    // For teachers the cumulated presentation is captioned as the list of their services; behind
    // the button it is the same impCumul for the four genres.
    RadioButtonModeCumul = Radio(GBChoixImpression, "RadioButtonModeCumul",
                                 EstEnseignant(FGenreListe)
                                     ? TxtOuDefaut(u"EcrImpCoursDeRessourceListeServicesEnseignant",
                                                   QStringLiteral("Liste des services des enseignants"))
                                     : TxtOuDefaut(u"EcrImpCoursDeRessourceListeCoursCumules",
                                                   QStringLiteral("Liste des cours cumulés")),
                                 QRect(10, 20, 300, 18));
    RadioButtonModeOZM = Radio(GBChoixImpression, "RadioButtonModeOZM",
                               TxtOuDefaut(u"EcrImpCoursDeRessourceOZMEnListe", QStringLiteral("Emploi du temps en liste")),
                               QRect(330, 20, 300, 18));
    // Only the button that has become checked acts; the report of the one being unchecked is
    // ignored, so one change of mode asks for one presentation.
    RadioButtonModeCumul->OnClick = [this](TSXCustomCBRB& R) {
        if (R.Checked())
            ChoisirPresentation(TypeImpressionListeCours::impCumul);
    };
    RadioButtonModeOZM->OnClick = [this](TSXCustomCBRB& R) {
        if (R.Checked())
            ChoisirPresentation(TypeImpressionListeCours::impOZMListe);
    };

    ConstruireCumul(client);
    ConstruireOZM(client);

    // The presentation may change while the form is open, so it is left out of this test: the
    // frame is made whenever some presentation could be mailed. Whether it is shown depends on
    // FCibleEmail, and the pointer stays null for groupings or without the right.
    if (FGenreListe != TypeGenreListe::GL_Groupe && FMonde.Droits().ActivationEnvoiMails) {
        FFrameEnTeteEmail = FairePossede<TFrameImpEnTeteEmail>(client).release(); // owned by the form until placed
        FFrameEnTeteEmail->setObjectName(QStringLiteral("FrameEnTeteEmail"));
        FFrameEnTeteEmail->resize(LargeurFiche - 40, 350);
        FFrameEnTeteEmail->hide();
    }

    // The print panel is set up once here, for both presentations. What differs between them, the
    // height of the period panel and the groups placed on the pages, is left to ArrangerControles.
    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    p.SetBoutonsVisible(TousLesBoutons);
    p.SetTailleFontMin(6);
    p.SetTailleFontMax(14);
    p.SetOptions_Affichage(true);
    // The e-mail tab exists only with the heading frame, which is the one thing ArrangerControles
    // puts on it.
    p.SetAvecTabParametresEmail(FFrameEnTeteEmail != nullptr);
    p.SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, HauteurChoixImpression);
    p.FinChargement();
    p.AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoixImpression, TAlign::alClient);
    // Translates the panel's button numbers into those of ImprimerAvecBouton, 1 for the preview
    // and 2 for the print. Other buttons are ignored here.
    p.OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ANumero) {
        if (ANumero == uint32_t(TypeBouton::BoutonApercu) || ANumero == uint32_t(TypeBouton::BoutonImprimer))
            (void)QRVCLImprimante1ClickButton(ANumero == uint32_t(TypeBouton::BoutonApercu) ? 1 : 2);
    };
    p.FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) { ButtonFormatImpClick(); };
}

void TFicheImpCoursDeRessource::ConstruireCumul(QWidget* AClient)
{
    // The genre is fixed for the life of the form, so captions and visibility that depend on it
    // are settled here and not gone over again when the presentation changes.
    const bool enseignant = EstEnseignant(FGenreListe);
    const bool promotion = FGenreListe == TypeGenreListe::GL_Classe;
    GroupBoxNiveauDeploiement =
        Groupe(AClient, "GroupBoxNiveauDeploiement",
               EntreBlancs(TxtOuDefaut(u"EcrImpCoursDeRessourcePresentation", QStringLiteral("Niveau de déploiement à appliquer"))),
               QRect(0, 0, 360, 160));
    // The order and the level are two choices: the order's buttons have a parent of their own.
    auto* ordre = Controle<QWidget>(GroupBoxNiveauDeploiement, "PanelTriCumul", QRect(0, 0, 360, 40));
    // A change of order also enables or disables the five levels and the contribution column, so
    // the whole form is arranged again from the options. The option must be written first, because
    // ArrangerControles reads it.
    PoserRadios(*this, ordre, RadiosTriCumul, [this](TSXCustomCBRB& R) {
        if (R.Checked() && ImprimableCumul()) {
            // One handler serves both buttons: the address of the sender tells which order was
            // chosen.
            ImprimableCumul()->OptionsCumul().TriListe = &R == RadioButtonTriCumul ? TypeGenreAffichageCoursDeRessource::CumulRessource
                                                                                   : TypeGenreAffichageCoursDeRessource::OrdreChronologique;
            ArrangerControles();
        }
    });
    // Levels 1 and 2 by genre; each further one adds a word to the one above.
    const size_t rang = RangGenre(FGenreListe);
    // The default texts build on one another. With "Ressource" as level 1, level 2 is "Ressource /
    // type de cours"; a translated level 2 is carried into the deeper levels in the same way.
    const QString niveau1 = TxtOuDefaut(QStringView(Niveaux1[rang]), QStringLiteral("Ressource"));
    const QString niveau2 = TxtOuDefaut(QStringView(Niveaux2[rang]), niveau1 + QStringLiteral(" / type de cours"));
    // The second resource is the promotion for a teacher's list and the teacher for the three
    // other genres.
    const QString second = enseignant ? QStringLiteral("diplôme") : QStringLiteral("enseignant");
    // The order of the subject and the second resource follows the display on the screen. For a
    // teacher, false gives level 3 ending in "matière" and level 4 in "matière / diplôme"; true
    // gives "diplôme", then "diplôme / matière". Level 4 thus names both in either case.
    const bool secondAvant = FMonde.EtatAffichage().RessourcesAvantMatiere;
    const QString niveau3 = niveau2 + QStringLiteral(" / ") + (secondAvant ? second : QStringLiteral("matière"));
    const QString niveau4 = niveau3 + QStringLiteral(" / ") + (secondAvant ? QStringLiteral("matière") : second);
    const QString niveau5 = niveau4 + QStringLiteral(" / détail des séances");
    const QString captions[5] = {niveau1, niveau2, niveau3, niveau4, niveau5};
    // The names count from 1 and the stored level from 0: RadioButtonCumulNiveau3 sets
    // FNiveauDeploiement to 2. The rows are 22 apart, so the last starts at 42 + 88 = 130 and ends
    // at 148, inside the box of 160.
    for (uint32_t n = 0; n < 5; ++n) {
        const QByteArray nom = QByteArrayLiteral("RadioButtonCumulNiveau") + QByteArray::number(n + 1);
        RadioButtonCumulNiveau[n] =
            Radio(GroupBoxNiveauDeploiement, nom.constData(), captions[n], QRect(10, 42 + 22 * int(n), 340, 18));
        // The level is captured by value, a copy per button; a reference to the loop's counter
        // would be dead by the time of the click.
        RadioButtonCumulNiveau[n]->OnClick = [this, n](TSXCustomCBRB& R) {
            if (R.Checked() && ImprimableCumul())
                ImprimableCumul()->OptionsCumul().FNiveauDeploiement = n;
        };
    }

    GroupBoxDisposition = Groupe(AClient, "GroupBoxDisposition",
                                 EntreBlancs(TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition"))),
                                 QRect(0, 0, 360, 44));
    // This caption depends on the genre, so the box is laid by hand and not from a table row,
    // which holds one caption only. ArrangerControles must therefore check it separately from the
    // others.
    const QString parPage = enseignant ? TxtOuDefaut(u"EcrImpCoursDeRessourceUnProfesseurParPage", QStringLiteral("Un enseignant par page"))
                            : promotion ? TxtOuDefaut(u"EcrImpCoursDeRessourceUnDiplomeParPage", QStringLiteral("Une promotion par page"))
                            : FGenreListe == TypeGenreListe::GL_Eleve
                                ? TxtOuDefaut(u"EcrImpCoursDeRessourceUnEtudiantParPage", QStringLiteral("Un étudiant par page"))
                                : TxtOuDefaut(u"EcrImpCoursDeRessourceUnRegroupementParPage",
                                              QStringLiteral("Un regroupement par page"));
    CheckBoxUneRessourceParPage = Case(GroupBoxDisposition, "CheckBoxUneRessourceParPage", parPage, QRect(10, 18, 340, 18));

    // Looks up the printable at the moment of the call, so the function stays valid when the
    // report is replaced.
    const auto options = [this]() -> TOptionsCumul* { return ImprimableCumul() ? &ImprimableCumul()->OptionsCumul() : nullptr; };
    CheckBoxUneRessourceParPage->OnClick = [options](TSXCustomCBRB& C) {
        if (TOptionsCumul* o = options())
            o->BUneRessourceParPage = C.Checked();
    };
    GroupBoxCumulTitre = Groupe(AClient, "GroupBoxCumulTitre",
                                EntreBlancs(TxtOuDefaut(u"SupImpressionPeriodeImpression", QStringLiteral("Période d'impression"))),
                                QRect(0, 0, 360, 44));
    // Laying the boxes connects their clicks but leaves their state alone; that comes from the
    // options at the next ArrangerControles.
    PoserCases(*this, GroupBoxCumulTitre, CasesCumulTitre, FGenreListe, options);
    GroupBoxColonnes = Groupe(AClient, "GroupBoxColonnes",
                              EntreBlancs(TxtOuDefaut(u"SupImpressionColonnesOptionnelles", QStringLiteral("Colonnes à imprimer"))),
                              QRect(0, 0, 360, 84));
    PoserCases(*this, GroupBoxColonnes, CasesColonnes, FGenreListe, options);
    GroupBoxCumulGroupe = Groupe(AClient, "GroupBoxCumulGroupe",
                                 EntreBlancs(TxtOuDefaut(u"SupConstRegroupement1", QStringLiteral("Regroupement"))),
                                 QRect(0, 0, 360, 44));
    PoserCases(*this, GroupBoxCumulGroupe, CasesCumulGroupe, FGenreListe, options);
}

void TFicheImpCoursDeRessource::ConstruireOZM(QWidget* AClient)
{
    const bool enseignant = EstEnseignant(FGenreListe);
    GroupBoxDomaineImpression =
        Groupe(AClient, "GroupBoxDomaineImpression",
               EntreBlancs(TxtOuDefaut(u"SupImpressionDefinitionPeriodeImpression", QStringLiteral("Période d'impression"))),
               QRect(0, 0, LargeurFiche - 40, HauteurDomaine));
    // The frame is made on the period read from FMonde at construction, but its weeks are set
    // again by Init each time the timetable is arranged.
    FFrameDomaine = FairePossede<TFrameImpDomaine>(FMonde.Periode(), GroupBoxDomaineImpression).release(); // owned by its box
    FFrameDomaine->setObjectName(QStringLiteral("FrameDomaine"));
    FFrameDomaine->setGeometry(0, 30, LargeurFiche - 40, 35);
    LabelDu = FairePossede<QLabel>(TxtOuDefaut(u"SupConstDu", QStringLiteral("du")), GroupBoxDomaineImpression).release();
    LabelDu->setGeometry(10, 68, 30, 18);
    ComboBoxJourDebutImpression = Controle<QComboBox>(GroupBoxDomaineImpression, "ComboBoxJourDebutImpression", QRect(40, 66, 200, 20));
    LabelAu = FairePossede<QLabel>(TxtOuDefaut(u"SupConstAu", QStringLiteral("au")), GroupBoxDomaineImpression).release();
    LabelAu->setGeometry(250, 68, 30, 18);
    ComboBoxJourFinImpression = Controle<QComboBox>(GroupBoxDomaineImpression, "ComboBoxJourFinImpression", QRect(280, 66, 200, 20));
    // Qt emits activated for a choice made by the user and not for setCurrentIndex. DomaineModifie
    // can therefore refill and select in both lists without calling JourChoisi.
    QObject::connect(ComboBoxJourDebutImpression, &QComboBox::activated, ComboBoxJourDebutImpression,
                     [this](int) { JourChoisi(true); });
    QObject::connect(ComboBoxJourFinImpression, &QComboBox::activated, ComboBoxJourFinImpression,
                     [this](int) { JourChoisi(false); });

    GroupBoxRessource = Groupe(AClient, "GroupBoxRessource",
                               EntreBlancs(FGenreListe == TypeGenreListe::GL_Eleve
                                               ? TxtOuDefaut(u"EcrImpressionEmploiTitrePourEleve", QStringLiteral("Dénomination de l'étudiant"))
                                               : TxtOuDefaut(u"EcrImpressionEmploiTitre", QStringLiteral("Dénomination"))),
                               QRect(0, 0, 360, 44));
    const auto options = [this]() -> TOptionsOZM* { return ImprimableOZM() ? &ImprimableOZM()->OptionsOZM() : nullptr; };
    // The row's own option is copied first, then DenominationCochee looks at the set of boxes,
    // because the rule it keeps concerns several of them together.
    PoserCases(*this, GroupBoxRessource, CasesDenomination, FGenreListe, options,
               [this](TSXSkinCheckBox& ACase) { DenominationCochee(ACase); });

    GroupBoxOZMTitreDomaineImpression =
        Groupe(AClient, "GroupBoxOZMTitreDomaineImpression",
               EntreBlancs(TxtOuDefaut(u"SupImpressionPeriodeImpression", QStringLiteral("Période d'impression"))),
               QRect(0, 0, 360, 44));
    PoserCases(*this, GroupBoxOZMTitreDomaineImpression, CasesOZMTitre, FGenreListe, options);

    GroupBoxOZMGroupe = Groupe(AClient, "GroupBoxOZMGroupe",
                               EntreBlancs(enseignant ? TxtOuDefaut(u"EcrImpCoursDeRessourceBasDePage", QStringLiteral("Bas de page"))
                                                      : TxtOuDefaut(u"SupConstRegroupement1", QStringLiteral("Regroupement"))),
                               QRect(0, 0, 360, 44));
    PoserCases(*this, GroupBoxOZMGroupe, CasesOZMGroupe, FGenreListe, options);
    // The box grows from 44 to 62 to hold the extra line, which starts at 38 and is 18 high. The
    // height must be final before ArrangerControles, since EmpilerOptions places the next group
    // from it.
    if (enseignant) {
        // A teacher's groupings are listed at the foot of his pages.
        GroupBoxOZMGroupe->resize(GroupBoxOZMGroupe->width(), 62);
        Controle<QLabel>(GroupBoxOZMGroupe, "LabelBasDePage", QRect(10, 38, 340, 18))
            ->setText(TxtOuDefaut(u"EcrImpCoursDeRessourceFinLabelBasDePage",
                                  QStringLiteral("(les regroupements de l'enseignant en fin de liste)")));
    }

    // Kept in a method of its own because this box alone changes its height and its panels with
    // the genre.
    ConstruireCoursAImprimer(AClient);

    GroupBoxInformationsDesCours = Groupe(
        AClient, "GroupBoxInformationsDesCours",
        EntreBlancs(TxtOuDefaut(u"EcrImpCoursDeRessourceInformationDesCours", QStringLiteral("Informations des cours"))),
        QRect(0, 0, 360, HauteurInformationsDesCours));
    VCLTreeControl = Controle<TSXSkinTreeControl>(GroupBoxInformationsDesCours, "VCLTreeControl",
                                                  QRect(6, 18, 348, HauteurInformationsDesCours - 26));
    // The tree tells of a click when the mouse is released; the chooser then copies the state of
    // the tree into FRendu. Both tests are needed: the chooser is missing before the first
    // timetable, and it remains after a return to the cumulated list, where there is no such
    // option to write.
    VCLTreeControl->OnMouseUp = [this] {
        if (FChoixRendu && ImprimableOZM())
            FChoixRendu->InitialiserRenduSelonTree(ImprimableOZM()->OptionsOZM().FRendu);
    };

    GroupBoxDetailCours = Groupe(AClient, "GroupBoxDetailCours",
                                 EntreBlancs(TxtOuDefaut(u"EcrImpCoursDeRessourceDetaillerLesCours", QStringLiteral("Détailler les cours"))),
                                 QRect(0, 0, 360, 44));
    // Reads the state of one button and ignores which one has reported, so the result is the same
    // whether the checked or the unchecked button calls. The option is simply true when "Par
    // séance" is checked.
    PoserRadios(*this, GroupBoxDetailCours, RadiosDetailCours, [this](TSXCustomCBRB&) {
        if (ImprimableOZM())
            ImprimableOZM()->OptionsOZM().BParSeanceEnseignement = RadioButtonParSeance->Checked();
    });

    GroupBoxOrdreTri = Groupe(AClient, "GroupBoxOrdreTri",
                              EntreBlancs(TxtOuDefaut(u"SupImpCoursDeRessourceTypeTri", QStringLiteral("Ordre de tri"))),
                              QRect(0, 0, 360, 44));
    // Written like the detail above: whichever button calls, the order follows the state of
    // RadioButtonTriMatiere.
    PoserRadios(*this, GroupBoxOrdreTri, RadiosOrdreTri, [this](TSXCustomCBRB&) {
        if (ImprimableOZM())
            ImprimableOZM()->OptionsOZM().TriCours = RadioButtonTriMatiere->Checked() ? TypeTriCours::Tri_Matiere : TypeTriCours::Tri_Place;
    });

    // The groups of both presentations now lie at the same spot on the client area. They stay
    // hidden until ArrangerControles places those of the current presentation.
    MasquerGroupes();
}

void TFicheImpCoursDeRessource::ConstruireCoursAImprimer(QWidget* AClient)
{
    const bool promotion = FGenreListe == TypeGenreListe::GL_Classe;
    const bool groupes = FGenreListe == TypeGenreListe::GL_Groupe;
    // The choices of promotions and groupings make the box taller.
    constexpr int HautEtats = 50;
    // Holds the seven rows of CasesChoixCours: the last starts at 116 and ends at 134. A further
    // row needs a larger value here, and the box's height follows.
    constexpr int HauteurChoixCours = 136;
    constexpr int HauteurChoixRegroupement = 22;
    // For groupings 50 + 22 + 136 + 8 = 216, for promotions 50 + 136 + 8 = 194, and 75 for
    // teachers and students, who have only the line of states. ArrangerControles uses this height
    // to place the course contents below.
    const int hauteur = groupes      ? HautEtats + HauteurChoixRegroupement + HauteurChoixCours + 8
                        : promotion ? HautEtats + HauteurChoixCours + 8
                                    : 75;
    GroupBoxCoursAImprimer =
        Groupe(AClient, "GroupBoxCoursAImprimer",
               EntreBlancs(TxtOuDefaut(u"EcrImpCoursDeRessourceCoursAImprimer", QStringLiteral("Cours à imprimer"))),
               QRect(0, 0, 360, hauteur));
    LabelTexteEtatsCours = FairePossede<QLabel>(TxtOuDefaut(u"EcrImpCoursListeEtatsCours", QStringLiteral("Etats des cours imprimés :")),
                                                GroupBoxCoursAImprimer)
                               .release(); // owned by its box
    LabelTexteEtatsCours->setObjectName(QStringLiteral("LabelTexteEtatsCours"));
    LabelTexteEtatsCours->setGeometry(10, 24, 110, 18);
    BoutonChoixEtat = Controle<TSXFlatBoutonImage>(GroupBoxCoursAImprimer, "BoutonChoixEtat", QRect(120, 20, 24, 24));
    // The button keeps no picture when there is no skin manager or when it has no such image; it
    // still opens the choice.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            BoutonChoixEtat->SetGraphic(*image);
    BoutonChoixEtat->OnClick = [this] { BoutonChoixEtatClick(); };
    PanelChoixEtats = Controle<QLabel>(GroupBoxCoursAImprimer, "PanelChoixEtats", QRect(150, 24, 36, 18));
    PanelChoixEtats->setAlignment(Qt::AlignCenter);
    PanelImageEtats = Controle<QWidget>(GroupBoxCoursAImprimer, "PanelImageEtats", QRect(190, 15, 2 + 18 * 5, 30));
    // One label per state, made hidden. AfficherEtats finds them as the direct QLabel children of
    // this panel, so another label laid on it would be taken for a picture. The fifth starts at 2
    // + 72 = 74 and ends at 90, within the width of 92.
    for (int i = 0; i < 5; ++i)
        Controle<QLabel>(PanelImageEtats, "ImageEtat", QRect(2 + 18 * i, 7, 16, 16))->hide();

    PanelChoixRegroupement = Controle<QWidget>(GroupBoxCoursAImprimer, "PanelChoixRegroupement",
                                               QRect(0, HautEtats, 360, HauteurChoixRegroupement));
    // The labels on the left take the y of the first box they introduce: "Pour un TD" at 58 and
    // "Pour une option" at 98 match the rows of CasesChoixCours, and must move with them.
    auto etiquette = [](QWidget* AParent, const char* ANom, const QString& ATexte, int AY) {
        auto* l = Controle<QLabel>(AParent, ANom, QRect(10, AY, 110, 18));
        l->setText(ATexte);
        return l;
    };
    etiquette(PanelChoixRegroupement, "LabelPourUnRegroupement",
              TxtOuDefaut(u"EcrImpressionEmploiPourRegroupement", QStringLiteral("Pour un regroupement :")), 0);
    const auto options = [this]() -> TOptionsOZM* { return ImprimableOZM() ? &ImprimableOZM()->OptionsOZM() : nullptr; };
    // Laid even when the genre hides the panel, so that CocherCases finds the box for any genre.
    PoserCases(*this, PanelChoixRegroupement, CasesChoixRegroupement, FGenreListe, options);

    // A promotion's panel takes the grouping's place.
    PanelChoixCours = Controle<QWidget>(GroupBoxCoursAImprimer, "PanelChoixCours",
                                        QRect(0, HautEtats + (groupes ? HauteurChoixRegroupement : 0), 360, HauteurChoixCours));
    etiquette(PanelChoixCours, "LabelPourUnDiplome", TxtOuDefaut(u"EcrImpressionEmploiPourDiplome", QStringLiteral("Pour un diplôme :")), 0);
    etiquette(PanelChoixCours, "LabelPourUnTD", TxtOuDefaut(u"EcrImpressionEmploiPourTD", QStringLiteral("Pour un TD :")), 58);
    etiquette(PanelChoixCours, "LabelPourUneOption",
              TxtOuDefaut(u"EcrImpressionEmploiPourOption", QStringLiteral("Pour une option :")), 98);
    PoserCases(*this, PanelChoixCours, CasesChoixCours, FGenreListe, options);
    // A grouping may hold promotions, TD parts and options, so it shows both panels; a promotion
    // shows only this one, and teachers and students neither.
    PanelChoixCours->setVisible(promotion || groupes);
    PanelChoixRegroupement->setVisible(groupes);
}

void TFicheImpCoursDeRessource::ConstruireArbreContenu()
{
    // Does nothing for the cumulated list, which has no choice of contents. ArrangerControles
    // calls this each time it lays out the timetable, so the tree is rebuilt from the options and
    // keeps no state of its own.
    TImprimableCoursDeRessourceOZM* imp = ImprimableOZM();
    if (!imp)
        return;
    // A fresh chooser: each content is registered once, in the order the tree lists them.
    VCLTreeControl->EffaceTout();
    // The new chooser takes the place of the previous one, which is destroyed by the assignment.
    // The tree has been emptied beforehand, so the contents registered below do not add to the old
    // ones.
    FChoixRendu = FairePossede<TImpChoixRenduClient>(VCLTreeControl);
    TImpChoixRenduClient& choix = *FChoixRendu;
    choix.AjouterContenuMatiere();
    choix.AjouterContenuTypologie();
    choix.AjouterContenuDuree();
    choix.AjouterContenuDureePonderee();
    choix.AjouterContenuPonderation();
    choix.AjouterContenuMemo();
    choix.AjouterContenuEffectif();
    choix.AjouterContenuNumeroSeance();
    const bool enseignant = EstEnseignant(FGenreListe);
    // A list made for a teacher does not offer the teacher as a content.
    if (!enseignant)
        choix.AjouterContenuEnseignant();
    // Likewise a student's list offers neither the promotion nor the grouping.
    if (FGenreListe != TypeGenreListe::GL_Eleve) {
        choix.AjouterContenuDiplome();
        choix.AjouterContenuRegroupement();
    }
    choix.AjouterContenuSalle();
    // The site is offered only when sites are active, and comes last in the tree.
    if (FMonde.AvecSitesActifs())
        choix.AjouterContenuSite();
    // A reference into the printable's options, so the tree is set from the live rendering choices
    // and not from a copy.
    TRenduCoursOV& rendu = imp->OptionsOZM().FRendu;
    choix.DeployerTree(rendu);
    VCLTreeControl->FullExpand();
    // Comes last, once the contents are registered and the tree deployed: the checks need nodes to
    // be set on.
    choix.InitialiserTreeSelonRendu(rendu);
}

void TFicheImpCoursDeRessource::BoutonChoixEtatClick()
{
    // Without a timetable printable there is no set of states to edit, and without a chooser no
    // way to edit it.
    TImprimableCoursDeRessourceOZM* imp = ImprimableOZM();
    if (!imp || !ChoisirEtats)
        return;
    // The chooser works on a copy. When it answers false the copy is dropped and the options,
    // pictures and count stay as they were.
    TypeEnsembleEtatCours etats = imp->OptionsOZM().ChoixEtatsCours;
    if (!ChoisirEtats(etats))
        return;
    // Only the five real states are printed; an empty choice prints the placed and imposed ones.
    TypeEnsembleEtatCours connus;
    // Keeps of the answer only the states that have a rank from 1 to 5, so the count shown by
    // AfficherEtats cannot leave out a state that would be printed.
    for (uint8_t rang = 1; rang <= 5; ++rang) {
        const TypeEtatCours e = EtatCoursDeRangTri(rang);
        if (etats.Contient(e))
            connus.Inclure(e);
    }
    // The set is never stored empty by this method. If only an unranked state was chosen, connus
    // is empty and the option becomes Impose and Pose, the same default that ArrangerControles
    // gives to an empty option.
    imp->OptionsOZM().ChoixEtatsCours =
        connus.EstVide() ? TypeEnsembleEtatCours{TypeEtatCours::Impose, TypeEtatCours::Pose} : connus;
    AfficherEtats();
}

void TFicheImpCoursDeRessource::AfficherEtats()
{
    TImprimableCoursDeRessourceOZM* imp = ImprimableOZM();
    if (!imp)
        return;
    // A reference is enough: the set is only read here, and nothing in the loop changes the
    // options.
    const TypeEnsembleEtatCours& etats = imp->OptionsOZM().ChoixEtatsCours;
    // One picture a state: the chosen ones first, in the states' order, the others hidden.
    const QList<QLabel*> images = PanelImageEtats->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QStringList noms;
    int i = 0;
    for (uint8_t rang = 1; rang <= 5; ++rang) {
        const TypeEtatCours e = EtatCoursDeRangTri(rang);
        // The second test keeps the index within the labels found. A state beyond the last label
        // is left out of the pictures, the names and the count alike, so the three always agree.
        if (!etats.Contient(e) || i >= images.size())
            continue;
        noms << TexteEtatCours(e);
        QLabel* image = images[i];
        image->setPixmap(QPixmap::fromImage(DonnerImageDepuisCache(NomImageEtatCours(e))).scaled(16, 16, Qt::KeepAspectRatio));
        image->setToolTip(TexteEtatCours(e));
        image->show();
        // Advances for a chosen state only, so the pictures close up on the left. With ranks 2 and
        // 5 chosen, labels 0 and 1 are used and 2 to 4 are hidden below.
        ++i;
    }
    // A label may still show a state from the previous choice; whatever the loop did not fill is
    // hidden.
    for (; i < images.size(); ++i)
        images[i]->hide();
    // The number of chosen states out of five, for instance "2/5"; their names are in the tooltip,
    // in rank order.
    PanelChoixEtats->setText(QStringLiteral("%1/5").arg(noms.size()));
    PanelChoixEtats->setToolTip(noms.join(QStringLiteral(", ")));
}

void TFicheImpCoursDeRessource::AfficherDecomptes()
{
    using C = TypeChoixDonneesImp;
    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    // The counts are kept in the form, so the detail texts and the three maxima come from one and
    // the same reading.
    FDecompte = FMonde.Decompte();
    // Promotions and groupings may count resources of several kinds, so their detail is given for
    // the selection, the extraction and the whole. The other genres show the totals alone.
    if (FGenreListe == TypeGenreListe::GL_Classe || FGenreListe == TypeGenreListe::GL_Groupe) {
        const QString tiret = QStringLiteral(" - ");
        p.SetB_DetailRessources(true);
        p.SetDetailsParChoixDonnees(TexteDecomptes(FDecompte, FGenreListe, C::impSelection, tiret, true),
                                    TexteDecomptes(FDecompte, FGenreListe, C::impExtraction, tiret, true),
                                    TexteDecomptes(FDecompte, FGenreListe, C::impTout, tiret, true), 7);
    }
    p.SetNombreMaxSelection(FDecompte.GetDecompteChoix(C::impSelection).Total(), true);
    p.SetNombreMaxExtraction(FDecompte.GetDecompteChoix(C::impExtraction).Total(), true);
    p.SetNombreMaxTout(FDecompte.GetDecompteChoix(C::impTout).Total(), true);
}

TProprietes* TFicheImpCoursDeRessource::SousArbre() const
{
    // Depends on the current FTypeImpression: reading or writing settings before and after a
    // change of presentation reaches two different subtrees. May be null, which both callers test.
    return SousArbreReglages(FTypeImpression == TypeImpressionListeCours::impCumul ? CleCoursCumules : CleEmploiDuTemps);
}

void TFicheImpCoursDeRessource::Preparer()
{
    // Set before the work starts, so that a call to ChoisirPresentation or ImprimerAvecBouton made
    // meanwhile does not prepare a second time.
    FPrepare = true;
    SetSize(HauteurFiche, LargeurFiche);
    // Must come before CreerRapport, which makes the printable of the kind named here, and before
    // LireReglages, which picks the subtree from it.
    FTypeImpression = PresentationDesReglages();
    // The button is disabled, not hidden, when the cumulated list is not allowed;
    // PresentationDesReglages has then already chosen the timetable.
    RadioButtonModeCumul->setEnabled(CumulPermis());
    // The order matters: the report supplies the options, the settings fill them, and the controls
    // are then checked from them. Arranging earlier would show default values, and would
    // dereference a null printable.
    CreerRapport();
    LireReglages();
    CaptionFenetre();
    ArrangerControles();

    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    p.SetAccesFormatImpression(AccesFormatImpression());
    // The options page holds the course contents.
    p.PageControlePpy->setTabText(2, TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")));
    // Tabs are addressed by position, 2 for the contents and 4 for the e-mail settings; a tab
    // inserted before them shifts these numbers.
    p.PageControlePpy->setTabText(4, TxtOuDefaut(u"SupImpressionEmailParametresEmail", QStringLiteral("Paramètres e-mail")));
    AfficherDecomptes();
}

TypeImpressionListeCours TFicheImpCoursDeRessource::PresentationDesReglages()
{
    // PresentationReglee answers a position in the list of keys: 1 is the timetable's, and any
    // other answer gives the cumulated list. The order of the two keys here must not be swapped
    // without the test.
    const TypeImpressionListeCours type =
        PresentationReglee(CleListeCoursAImprimer, int32_t(FTypeImpression), {CleCoursCumules, CleEmploiDuTemps}) == 1
            ? TypeImpressionListeCours::impOZMListe
            : TypeImpressionListeCours::impCumul;
    // The rights prevail over the settings: a saved cumulated list opens as the timetable for a
    // user who may not print it.
    return CumulPermis() ? type : TypeImpressionListeCours::impOZMListe;
}

void TFicheImpCoursDeRessource::CaptionFenetre()
{
    // Takes the caption from the presentation and the genre, so it is called again after each
    // change of FTypeImpression.
    const bool cumul = FTypeImpression == TypeImpressionListeCours::impCumul;
    const size_t rang = RangGenre(FGenreListe);
    SetCaption(cumul ? TxtOuDefaut(QStringView(TitresFenetreCumul[rang]), QStringLiteral("Impression des cours cumulés"))
                     : TxtOuDefaut(QStringView(TitresFenetreOZM[rang]),
                                   QStringLiteral("Impression de l'emploi du temps en liste")));
}

void TFicheImpCoursDeRessource::CreerRapport()
{
    // Same order as in the destructor: the observing pointers first, then the report, then the
    // sources it reads. The new report is made only once the old one is gone, since both are bound
    // to the same panel.
    FImprimable = nullptr;
    FCibleEmail = nullptr;
    FRapportListe.reset();
    FSources.reset();
    // Read again for each report and not kept from construction, so the new report gets the rights
    // of the moment.
    FDroits = FMonde.Droits();
    TServicesRapportListe services{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), FDroits, this,
                                   AfficherApercuRapport};
    FRapportListe = FairePossede<TRapportOldListeOV>(FMonde.IdentiteRapport(), services);
    // An empty target stands for "no e-mail"; it decides further down how the panel is bound to
    // the report.
    Possede<TCibleRapportMailImprimante> mail = CibleEmailApplicable() ? FMonde.CreerCibleEmail(*FRapportListe)
                                                                       : Possede<TCibleRapportMailImprimante>();
    // A cast of a null pointer gives null, and so does a target of another class. In both cases
    // optionsEmail is null and the sources and the printable are made without e-mail options.
    FCibleEmail = dynamic_cast<TCibleMailImprimanteOV*>(mail.get());
    TOptionsEmailOV* optionsEmail = FCibleEmail ? &FCibleEmail->OptionsEmailOV() : nullptr;
    // The sources must exist before the printable, which receives Cumul() or EmploiEnListe() from
    // them, and must outlive it.
    FSources = FMonde.CreerSources(optionsEmail);
    // One snapshot of the screen's state gives the domain, the dates and the level, so the values
    // put into the printable belong together.
    const TEtatAffichageImpCoursDeRessource etat = FMonde.EtatAffichage();
    if (FTypeImpression == TypeImpressionListeCours::impCumul) {
        auto& imp = FRapportListe->CreerImprimable<TImprimableCoursDeRessourceCumul>(FGenreListe, optionsEmail, FAnnee,
                                                                                   FSources->Cumul(), etat.Domaine);
        // The form has five levels, numbered 0 to 4, and a level shown on screen may be deeper: 6
        // becomes 4, the detail of sessions, while 2 stays 2. Without the limit no level button
        // would be checked.
        imp.OptionsCumul().FNiveauDeploiement = std::min<uint32_t>(etat.NiveauDeploiement, 4);
        // The same screen setting that orders the words of the level captions orders the columns
        // of the printed list.
        imp.OptionsCumul().FColRessSecondAvantColMatiere = etat.RessourcesAvantMatiere;
        FImprimable = &imp;
    } else {
        FImprimable = &FRapportListe->CreerImprimable<TImprimableCoursDeRessourceOZM>(FGenreListe, optionsEmail, FAnnee,
                                                                                    FSources->EmploiEnListe(), etat.Domaine);
    }
    // The screen's dates are set for either presentation before LireReglages reads the saved
    // options over them. For the timetable DomaineModifie then sets them from the chosen weeks.
    FImprimable->Options().FDateDebut = etat.DateDebut;
    FImprimable->Options().FDateFin = etat.DateFin;
    FImprimable->NommerDocument = [this](const TypeRessourceImp& R) { return FMonde.NomDocument(R); };
    if (optionsEmail) {
        const bool promotion = FGenreListe == TypeGenreListe::GL_Classe;
        // Captures the address of this target's options. It is valid only with this report, and
        // goes away with the printable when the next report is made.
        FImprimable->DialogueEmail = [this, optionsEmail, promotion] { return FMonde.DialogueEmail(*optionsEmail, promotion); };
    }
    // The heading writes into the options of this report's target.
    if (FFrameEnTeteEmail && FCibleEmail)
        FFrameEnTeteEmail->Init(FCibleEmail->OptionsEmailOV(), FGenreListe);
    // Ownership of the target passes to the report here. The object itself does not move, so
    // FCibleEmail and the option addresses taken above stay valid; mail must not be used
    // afterwards.
    if (mail)
        FRapportListe->InitInterface(*QRVCLImprimante1, std::move(mail));
    else
        FRapportListe->InitInterface(*QRVCLImprimante1);
}

void TFicheImpCoursDeRessource::LireReglages()
{
    const bool cumul = FTypeImpression == TypeImpressionListeCours::impCumul;
    TOptionsImprimableListe& liste = FRapportListe->GetOptionsImprimable();
    // The title, the date and the page number follow the presentation: the cumulated list has the
    // three of them, the timetable none. They are set before the tree is read and are what remains
    // when there is no tree.
    liste.AvecTitre = cumul;
    liste.Titre = cumul ? TxtOuDefaut(QStringView(TitresPageCumul[RangGenre(FGenreListe)]),
                                      QStringLiteral("Liste des cours cumulés"))
                        : TxtOuDefaut(u"EcrImpCoursDeRessourcetitrepageOZM", QStringLiteral("Emploi du temps en liste"));
    FRapportListe->Options().AvecDate = cumul;
    FRapportListe->Options().AvecPage = cumul;
    // A null subtree means that nothing can be read; the report keeps the values it was made with.
    TProprietes* arbre = SousArbre();
    if (!arbre)
        return;
    // The frame alone is not enough: for a promotion's cumulated list it exists but has no target
    // whose options it could fill.
    if (FFrameEnTeteEmail && FCibleEmail)
        FFrameEnTeteEmail->LireOptions(*arbre);
    FImprimable->Options().LireProps(*arbre);
    (void)FRapportListe->LireOptions(*arbre);
}

void TFicheImpCoursDeRessource::EcrireReglages()
{
    // Nothing is touched unless the tree, the subtree and the report are all there, so the saved
    // settings are never emptied without being written again. Before Preparer there is no report,
    // hence nothing to save.
    TProprietes* reglages = OptionsFiche();
    TProprietes* arbre = SousArbre();
    if (!reglages || !arbre || !FRapportListe)
        return;
    // Emptied first so that keys no longer written do not survive; the subtree of the other
    // presentation is left as it is.
    arbre->Vider();
    if (FFrameEnTeteEmail && FCibleEmail)
        FFrameEnTeteEmail->EcrireOptions(*arbre);
    FImprimable->Options().EcrireProps(*arbre);
    (void)FRapportListe->EcrireOptions(*arbre);
    // Goes into the parent tree and not the subtree, because PresentationDesReglages must read it
    // before it knows which subtree to use.
    reglages->Affecter(CleListeCoursAImprimer, TypeValeurProp::DepuisInteger(int32_t(FTypeImpression)));
}

void TFicheImpCoursDeRessource::MasquerGroupes()
{
    // Names the groups of both presentations. A group added to the form must be added here too, or
    // it would stay on the page when the other presentation is laid out.
    for (QWidget* g : std::initializer_list<QWidget*>{GroupBoxNiveauDeploiement, GroupBoxDisposition, GroupBoxCumulTitre,
                                                      GroupBoxColonnes, GroupBoxCumulGroupe, GroupBoxDomaineImpression,
                                                      GroupBoxRessource, GroupBoxOZMTitreDomaineImpression, GroupBoxOZMGroupe,
                                                      GroupBoxCoursAImprimer, GroupBoxInformationsDesCours, GroupBoxDetailCours,
                                                      GroupBoxOrdreTri})
        g->hide();
}

void TFicheImpCoursDeRessource::EmpilerOptions(const std::vector<QWidget*>& AGroupes)
{
    // Places the groups one under the other, 5 apart. For heights 44, 84 and 44 the tops are 0, 49
    // and 138. The heights must be settled before the call.
    int y = 0;
    for (QWidget* g : AGroupes) {
        // The group is handed to the options page first and moved afterwards, so that the position
        // counts within that page.
        QRVCLImprimante1->AffectationOptions(g, TAlign::alNone);
        g->move(0, y);
        g->show();
        y += g->height() + 5;
    }
}

void TFicheImpCoursDeRessource::ArrangerControles()
{
    // Needs a report of the current presentation: both branches below dereference the printable
    // without testing it. Callers therefore run CreerRapport and LireReglages first.
    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    const bool cumul = FTypeImpression == TypeImpressionListeCours::impCumul;
    const bool enseignant = EstEnseignant(FGenreListe);
    const bool promotion = FGenreListe == TypeGenreListe::GL_Classe;
    const bool groupes = FGenreListe == TypeGenreListe::GL_Groupe;
    // Everything is hidden, then the groups wanted are placed, so the result does not depend on
    // what the previous presentation had left visible.
    MasquerGroupes();
    // The strip under the tabs holds the choice of weeks, which only the timetable has; a height
    // of 0 closes it for the cumulated list.
    p.SetHauteurPanel(TypePanelInsertion::PanelSousOnglet, cumul ? 0 : HauteurDomaine);
    if (cumul) {
        const TOptionsCumul& o = ImprimableCumul()->OptionsCumul();
        for (QWidget* g : {static_cast<QWidget*>(GroupBoxNiveauDeploiement), static_cast<QWidget*>(GroupBoxDisposition)})
            p.AffectationPremierePage(g, TAlign::alTop);
        std::vector<QWidget*> options{GroupBoxCumulTitre, GroupBoxColonnes};
        // The detail of the grouping's components concerns a grouping, or a teacher who teaches
        // some; promotions and students do not get the box.
        if (enseignant || groupes)
            options.push_back(GroupBoxCumulGroupe);
        EmpilerOptions(options);
        // The levels apply to the cumulated order only. In chronological order they are disabled
        // but still checked from the option, so the chosen level is there again on return.
        const bool ordreCumul = o.TriListe == TypeGenreAffichageCoursDeRessource::CumulRessource;
        CocherRadioSansClic(*RadioButtonTriCumul, ordreCumul);
        CocherRadioSansClic(*RadioButtonTriChrono, !ordreCumul);
        for (uint32_t n = 0; n < 5; ++n) {
            // Exactly one button matches a level from 0 to 4. The checks are made without a click,
            // otherwise showing the options would write into them.
            RadioButtonCumulNiveau[n]->setEnabled(ordreCumul);
            CocherRadioSansClic(*RadioButtonCumulNiveau[n], o.FNiveauDeploiement == n);
        }
        // The contribution column follows the same rule as the levels; its saved value is not
        // changed by the disabling.
        CheckBoxColApport->setEnabled(ordreCumul);
        CocherCaseSansClic(*CheckBoxUneRessourceParPage, o.BUneRessourceParPage);
        CocherCases(*this, CasesCumulTitre, o);
        CocherCases(*this, CasesColonnes, o);
        CocherCases(*this, CasesCumulGroupe, o);
    } else {
        TOptionsOZM& o = ImprimableOZM()->OptionsOZM();
        // Settings read from the tree may leave the set empty, which would print no course. The
        // default is written into the options themselves, so AfficherEtats and the print see the
        // same states.
        if (o.ChoixEtatsCours.EstVide())
            o.ChoixEtatsCours = TypeEnsembleEtatCours{TypeEtatCours::Impose, TypeEtatCours::Pose};
        p.AffectationPanelInsertion(TypePanelInsertion::PanelSousOnglet, GroupBoxDomaineImpression, TAlign::alClient);
        GroupBoxDomaineImpression->show();
        std::vector<QWidget*> options{GroupBoxRessource, GroupBoxOZMTitreDomaineImpression};
        if (enseignant || groupes)
            options.push_back(GroupBoxOZMGroupe);
        // Teachers and students: the states under the naming; promotions and groupings: the
        // states and the courses they bring in on the right.
        const bool aDroite = promotion || groupes;
        if (!aDroite)
            options.push_back(GroupBoxCoursAImprimer);
        options.push_back(GroupBoxDetailCours);
        options.push_back(GroupBoxOrdreTri);
        EmpilerOptions(options);
        // The course items on the right, under the courses brought in when they stand there.
        int yDroite = 0;
        // With the groups' own heights a promotion gives 194 + 5 = 199 and a grouping 216 + 5 =
        // 221. Teachers and students keep 0, and the contents start at the top of the right
        // column.
        if (aDroite) {
            p.AffectationOptions(GroupBoxCoursAImprimer, TAlign::alNone);
            GroupBoxCoursAImprimer->move(GroupBoxRessource->width() + 10, 0);
            GroupBoxCoursAImprimer->show();
            yDroite = GroupBoxCoursAImprimer->height() + 5;
        }
        p.AffectationOptions(GroupBoxInformationsDesCours, TAlign::alNone);
        // The right column starts at 360 + 10 = 370. The height is what remains of 320, but at
        // least 200: a promotion leaves 121 and a grouping 99, so both get 200, while a teacher or
        // a student gets the full 320.
        GroupBoxInformationsDesCours->setGeometry(GroupBoxRessource->width() + 10, yDroite, GroupBoxRessource->width(),
                                                  std::max(HauteurInformationsDesCours - yDroite, 200));
        // The tree follows its box with the margins used at its making: 360 - 12 = 348 wide, and
        // 174 high in a box of 200.
        VCLTreeControl->setGeometry(6, 18, GroupBoxInformationsDesCours->width() - 12,
                                    GroupBoxInformationsDesCours->height() - 26);
        GroupBoxInformationsDesCours->show();
        // Rebuilt on each layout, because the printable whose rendering it shows may be a new one.
        ConstruireArbreContenu();
        CocherCases(*this, CasesChoixCours, o);
        CocherCases(*this, CasesChoixRegroupement, o);
        AfficherEtats();
        CocherCases(*this, CasesDenomination, o);
        // A title is printed with a name, so its box is open only while the name is chosen.
        // DenominationCochee keeps the same rule on a click.
        CheckBoxCiviliteEnseignant->setEnabled(o.BNomEnseignant);
        CocherCases(*this, CasesOZMTitre, o);
        CocherCases(*this, CasesOZMGroupe, o);
        CocherRadioSansClic(*RadioButtonParSeance, o.BParSeanceEnseignement);
        CocherRadioSansClic(*RadioButtonParPeriode, !o.BParSeanceEnseignement);
        CocherRadioSansClic(*RadioButtonTriMatiere, o.TriCours == TypeTriCours::Tri_Matiere);
        CocherRadioSansClic(*RadioButtonTriPlace, o.TriCours == TypeTriCours::Tri_Place);
        // Init gives the frame the saved weeks and the function to call when they change. The
        // explicit call after it fills the two day lists and sets the dates for the weeks just
        // shown.
        FFrameDomaine->Init(o.Domaine, FAnnee.SemainesCalendaires, [this] { DomaineModifie(); });
        DomaineModifie();
    }
    // Checked without a click, as a click would start ChoisirPresentation. This also puts the mode
    // buttons right when the presentation came from the settings and not from the user.
    CocherRadioSansClic(*RadioButtonModeCumul, cumul);
    CocherRadioSansClic(*RadioButtonModeOZM, !cumul);
    if (FFrameEnTeteEmail) {
        // The target, and not the frame, decides: a promotion that goes from the timetable to the
        // cumulated list keeps its frame, but the frame is hidden.
        if (FCibleEmail) {
            FFrameEnTeteEmail->ActualiserAffichageAvecOptions();
            p.AffectationParametreEmail(FFrameEnTeteEmail, TAlign::alTop);
            FFrameEnTeteEmail->show();
        } else {
            FFrameEnTeteEmail->hide();
        }
    }
    // Back to the first page, since the page that was open may have changed its contents.
    p.PageControlePpy->setCurrentIndex(0);
}

void TFicheImpCoursDeRessource::DomaineModifie()
{
    // Also called by the week frame, so the printable is looked up again; nothing is done unless
    // the timetable is the current one.
    TImprimableCoursDeRessourceOZM* imp = ImprimableOZM();
    if (!imp)
        return;
    TOptionsOZM& o = imp->OptionsOZM();
    // The frame holds the user's weeks; they are copied into the options before anything is
    // derived from them.
    o.Domaine = FFrameDomaine->Domaine();
    ComboBoxJourDebutImpression->clear();
    ComboBoxJourFinImpression->clear();
    // True when the domain covers the whole mask, and also when it is empty: no week chosen counts
    // as the whole year. The comparison with the full mask is needed, since a non-zero result
    // would accept a single week.
    const bool annee = (o.Domaine.Masquee() & TypeDomaine::Masque) == TypeDomaine::Masque || o.Domaine.EstVide();
    ComboBoxJourDebutImpression->setEnabled(!annee);
    ComboBoxJourFinImpression->setEnabled(!annee);
    if (annee) {
        // Over the whole year there is no first or last day to choose: the lists stay empty and
        // disabled, and the dates are the bounds of the year.
        o.FDateDebut = FAnnee.PremiereDate;
        o.FDateFin = FAnnee.DerniereDate();
        return;
    }
    // Weeks count from 1 and week 1 starts on PremiereDate, hence the "- 1" in the computations
    // below.
    const uint32_t premiere = o.Domaine.PremiereSemaine();
    const uint32_t derniere = o.Domaine.DerniereSemaine();
    const double origine = FAnnee.PremiereDate.Valeur();
    bool premierJour = true;
    for (uint32_t j = 0; j < 7; ++j) {
        // A date is a number of days. With weeks 3 to 5 and j = 2, the start is 7 * 2 + 2 = 16
        // days after the first date and the end is 7 * 4 + 2 = 30 days after it.
        const TDateTime debut(origine + 7.0 * double(premiere - 1) + double(j));
        // The day is tested in the first week and skipped in both lists, so the two keep the same
        // days at the same positions.
        if (!FAnnee.Ouvre(debut))
            continue;
        const TDateTime fin(origine + 7.0 * double(derniere - 1) + double(j));
        // The item keeps j, the offset of the day in its week, as its data. Its position in the
        // list is not enough: once a day is skipped, position and offset differ.
        ComboBoxJourDebutImpression->addItem(FormatDateTime(QStringLiteral("dddddd"), debut, FormatSettingsFrancais()), int(j));
        ComboBoxJourFinImpression->addItem(FormatDateTime(QStringLiteral("dddddd"), fin, FormatSettingsFrancais()), int(j));
        // The first day kept gives the start; the end is overwritten at each day kept, so the last
        // one remains. Together they cover the chosen weeks from their first to their last day
        // listed.
        if (premierJour)
            o.FDateDebut = debut;
        premierJour = false;
        o.FDateFin = fin;
    }
    ComboBoxJourDebutImpression->setCurrentIndex(0);
    // Selects the last day, to agree with FDateFin. If no day was listed this is -1, no selection,
    // which JourChoisi tests for.
    ComboBoxJourFinImpression->setCurrentIndex(ComboBoxJourFinImpression->count() - 1);
}

void TFicheImpCoursDeRessource::JourChoisi(bool ADebut)
{
    // Serves both lists: ADebut picks the list, the week and the date that is changed.
    TImprimableCoursDeRessourceOZM* imp = ImprimableOZM();
    QComboBox* combo = ADebut ? ComboBoxJourDebutImpression : ComboBoxJourFinImpression;
    if (!imp || combo->currentIndex() < 0)
        return;
    TOptionsOZM& o = imp->OptionsOZM();
    // The start is a day of the first chosen week and the end a day of the last one; the list
    // alone does not tell the week.
    const uint32_t semaine = ADebut ? o.Domaine.PremiereSemaine() : o.Domaine.DerniereSemaine();
    // Same computation as in DomaineModifie, with the offset taken from the item's data: week 5
    // and offset 4 give 28 + 4 = 32 days after the first date.
    const TDateTime date(FAnnee.PremiereDate.Valeur() + 7.0 * double(semaine - 1) + double(combo->currentData().toInt()));
    // Keeps the start at or before the end. This matters when a single week is chosen: with the
    // end on Tuesday, choosing Thursday as the start gives Tuesday. The end is held in the same
    // way by the start.
    if (ADebut)
        o.FDateDebut = date.Valeur() > o.FDateFin.Valeur() ? o.FDateFin : date;
    else
        o.FDateFin = date.Valeur() < o.FDateDebut.Valeur() ? o.FDateDebut : date;
}

void TFicheImpCoursDeRessource::DenominationCochee(TSXSkinCheckBox& ACase)
{
    TImprimableCoursDeRessourceOZM* imp = ImprimableOZM();
    if (!imp)
        return;
    TOptionsOZM& o = imp->OptionsOZM();
    // The six options are copied again from their boxes, hidden ones included, so the tests below
    // look at one consistent state.
    o.BCodeEnseignant = CheckBoxCodeEnseignant->Checked();
    o.BCiviliteEnseignant = CheckBoxCiviliteEnseignant->Checked();
    o.BNomEnseignant = CheckBoxNomEnseignant->Checked();
    o.BTitreCode = CheckBoxCodeDiplome->Checked();
    o.BTitreNom = CheckBoxNomDiplome->Checked();
    o.BTitreLibelleLong = CheckBoxLibelleLongDiplome->Checked();
    // One naming at least: the name comes back when the last one goes.
    if (&ACase == CheckBoxCodeEnseignant || &ACase == CheckBoxCiviliteEnseignant || &ACase == CheckBoxNomEnseignant) {
        // Unticking the name while it stands alone brings it straight back; unticking it while the
        // code is ticked is accepted.
        if (!o.BCodeEnseignant && !o.BCiviliteEnseignant && !o.BNomEnseignant) {
            o.BNomEnseignant = true;
            // The option is already set on the line above, so the box is checked without a click,
            // which would call this method again from within itself.
            CocherCaseSansClic(*CheckBoxNomEnseignant, true);
        }
        // Follows the name as corrected just above, so the title stays open when the name has come
        // back. Closing it does not untick it.
        CheckBoxCiviliteEnseignant->setEnabled(o.BNomEnseignant);
    } else if (!o.BTitreCode && !o.BTitreNom && !o.BTitreLibelleLong) {
        // The same rule for the other genres, with their own three options. For groupings the long
        // label is hidden, but its option still counts as a naming.
        o.BTitreNom = true;
        CocherCaseSansClic(*CheckBoxNomDiplome, true);
    }
}

void TFicheImpCoursDeRessource::ChoisirPresentation(TypeImpressionListeCours AType)
{
    // The mode may be chosen before the form has been prepared. Preparing may itself change the
    // presentation from the settings, so the comparison comes after.
    if (!FPrepare)
        Preparer();
    // Nothing to do for the presentation already shown; making the report again would cost time
    // and lose nothing but gain nothing.
    if (AType == FTypeImpression)
        return;
    if (AType == TypeImpressionListeCours::impCumul && !CumulPermis()) {
        // Puts the buttons back in line with the presentation kept, without a click that would
        // come back here.
        CocherRadioSansClic(*RadioButtonModeOZM, true);
        return;
    }
    // Must run before FTypeImpression changes: SousArbre follows the type, so writing afterwards
    // would put the old options under the new presentation's key. The printable being saved is
    // also destroyed by CreerRapport below.
    EcrireReglages();
    FTypeImpression = AType;
    CreerRapport();
    LireReglages();
    CaptionFenetre();
    ArrangerControles();
}

void TFicheImpCoursDeRessource::ButtonFormatImpClick()
{
    // Without a report there are no options to write and nothing to reload into.
    if (!FPrepare)
        return;
    // The choices made on the form are written to the tree before the formats are opened. A null
    // answer from that dialog makes RechargerReglages return at once and leaves the form as it is.
    EcrireReglages();
    RechargerReglages(ChoisirFormatImpression(FMonde.ContexteFormatImpression(), CleProprietes(), this));
}

void TFicheImpCoursDeRessource::RechargerReglages(TProprietes* AReglages)
{
    // A null tree means there is nothing to reload, so the current settings stay in force.
    if (!FPrepare || !AReglages)
        return;
    // Must come first: PresentationDesReglages and LireReglages below read from the tree set here.
    SetOptionsFiche(AReglages);
    // The reloaded tree may name the other presentation: its report is made without writing
    // the settings just replaced.
    const TypeImpressionListeCours type = PresentationDesReglages();
    // With the same presentation the report is kept and the new settings are read over its
    // options. Only a change of kind needs another printable.
    if (type != FTypeImpression) {
        FTypeImpression = type;
        CreerRapport();
    }
    // From here on the steps are those of a change of presentation: options, caption, then
    // controls.
    LireReglages();
    CaptionFenetre();
    ArrangerControles();
}

bool TFicheImpCoursDeRessource::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    // The panel's buttons close the form after a successful run; a direct call to
    // ImprimerAvecBouton may keep it open.
    return ImprimerAvecBouton(ANumeroBouton, true);
}

bool TFicheImpCoursDeRessource::ImprimerAvecBouton(uint32_t ANumeroBouton, bool AFermer)
{
    // Makes the report if it does not exist yet, so printing can be asked for without the form
    // having been prepared first.
    if (!FPrepare)
        Preparer();
    // Checked before the progress starts, so an unknown button leaves no progress to stop.
    if (!FRapportListe || !FImprimable || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return false;
    const bool cumul = FTypeImpression == TypeImpressionListeCours::impCumul;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // A local object whose destructor ends the run. The progress is stopped on both returns below,
    // the failed launch as well as the success, without a call on each path.
    struct TFin
    {
        TFicheImpCoursDeRessource& Fiche;
        // The presentation as it was at the start of the run, not read again at its end.
        bool Cumul;
        ~TFin()
        {
            Fiche.FRapportListe->ArreterProgression();
            // The cumulated print built the table again for the printed resources.
            if (Cumul)
                Fiche.FMonde.ActualiserAffichage();
        }
    } fin{*this, cumul};
    // The timetable takes the resources in display order, and so does the cumulated list with one
    // resource per page; only the cumulated list that runs on passes false.
    const bool ordreAffichage = !cumul || ImprimableCumul()->OptionsCumul().BUneRessourceParPage;
    // Kept in a member because the printable receives its address on SetRessources; a local list
    // would be gone while the printable still held it.
    FRessources = FMonde.Ressources(QRVCLImprimante1->ChoixDonnees(), ordreAffichage);
    if (!cumul)
        FRapportListe->Options().NomDuJob = TxtOuDefaut(u"EcrImpCoursDeRessource_RS_OZMListe", QStringLiteral("Emploi du temps en liste"));
    FImprimable->SetRessources(&FRessources);
    // On failure the form stays open and SetDeroulementOK is not called, so the user can change
    // the choices and start again.
    if (!FImprimable->LancerImpression(ANumeroBouton))
        return false;
    // Set before the form closes, so that the outcome is already known to whatever the closing
    // triggers.
    SetDeroulementOK(true);
    if (AFermer)
        close();
    return true;
}

} // namespace orv
