/*
 * Shows the absence report of one student: the absences on the left, their detail by subject on
 * the right, a draggable bar between them and two day boxes above. Rafraichir is the centre: it
 * reads the boxes, the current student and the display weeks, refills both tables, then sets the
 * row counts of both lists. A change of selection takes a shorter path that only updates the
 * detail. FRemplissage mutes the boxes while code fills them. Column widths and the bar's position
 * are read from the layout whenever the columns are built, and written back on destruction.
 */
#include "screens/coursmanques/releve/FicheAffichageReleveAbsences.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/mobilier/SXSkinPuceTitre.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "display/composition/SXCompositionAffichage.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/colonnes/ColonnesListe.h"
#include "controls/listes/InfoColonne.h"
#include "screens/absences/InfoColonneOVListeAbsenceEleve.h"
#include "screens/absences/MenuAbsences.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"
#include "screens/coursmanques/releve/InfoColonneOVAbsenceEleveMatiere.h"
#include "screens/coursmanques/releve/SeparateurReleve.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/visu/LibellesAffichage.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;
using CM = TypeColonneAbsenceEleveMatiere;

// The layout of the report, in pixels.
struct TDispositionReleve
{
    int32_t HauteurTitre = 23;
    int32_t HauteurEntete = 22;
    int32_t LargeurCombo = 200;
    int32_t HauteurCombo = 20;
    int32_t HauteurLigne = 19;
    // Where the bar starts, and the value used when the layout holds no position for it.
    int32_t LargeurAbsences = 478;
    // Floor of the bar's position, applied both when a stored one is read and when the bar is
    // dragged.
    int32_t LargeurAbsencesMin = 30;
    // Width of the bar itself, and also the margin kept to the right of the detail.
    int32_t Ecart = 7;
    int32_t TaillePolice = 11;
};

const TDispositionReleve& Disposition()
{
    static const TDispositionReleve d;
    return d;
}

// The bar's position is kept in the layout under the bar's name.
const QString CleSeparateur = QStringLiteral("Splitter");

// The needed width by the main window's width class 0..7.
constexpr int32_t LargeursNecessaires[] = {55, 360, 540, 660, 810, 900, 900, 900};

TypeJourOV JourOuvreExtreme(const TParametresTemps& AGrille, bool ADernier)
{
    return ADernier ? AGrille.JoursOuvres().RecupererLeDernierJourOuvre()
                    : AGrille.JoursOuvres().RecupererLePremierJourOuvre();
}

// The date of the day a position of the period falls on (the hour labels not read).
TDateTime DateDeLaPosition(const TParametresTemps& AGrille, const TypeSemaineEtPlace& APosition)
{
    // At least 1, because the next line divides by it. With 20 places a day, place 45 falls in day
    // 2 of the grid (45 / 20); the remainder is the hour within the day and is dropped.
    const uint32_t placesParJour = std::max<uint32_t>(1, AGrille.PlacesParJour());
    // The quotient counts days of the grid, which holds working days, so it is converted before a
    // date can be computed from it.
    const TypeJourOV jour = AGrille.JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(APosition.Place / placesParJour));
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(APosition.Semaine), AGrille.PremiereDate());
}

QString TexteAjouterSemaine()
{
    return TxtOuDefaut(u"EcrReleveAbsencesAjouterSemaine",
                       QStringLiteral("Ajoutez au moins une semaine à la période active pour afficher le relevé d'absences"));
}

QString TexteSelectionnerEtudiant()
{
    return TxtOuDefaut(u"EcrReleveAbsencesSelectionnerEtudiant",
                       QStringLiteral("Sélectionnez un étudiant pour afficher son relevé d'absences"));
}

} // namespace

// Goes from the widgets to the tables, then the callbacks, the columns, the boxes and the layout.
// The columns need the tables, which they hold by reference, and Disposer needs the columns, whose
// total width limits the lists. No report is read here: that waits for the first Rafraichir.
// AMonde is kept by reference and used again in the destructor, so it must outlive the frame.
TFicheAffichageReleveAbsences::TFicheAffichageReleveAbsences(QWidget* AProprietaire, TMondeReleveAbsences& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde), FListeColonnes(FairePossede<TColonnes>())
{
    setObjectName(QString::fromLatin1(NomClasse));
    const TDispositionReleve& d = Disposition();
    FPanelNoSelec = new QLabel(TexteSelectionnerEtudiant(), this);
    FPanelNoSelec->setObjectName(QStringLiteral("PanelNoSelec"));
    FPanelNoSelec->setAlignment(Qt::AlignCenter);
    FPanelContent = new QWidget(this);
    FPanelContent->setObjectName(QStringLiteral("PanelContent"));
    FPanelTitre = FairePossede<TSXSkinPanelTitre>(FPanelContent).release(); // owned by the content panel
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreReleveAbsence"));
    FPanelTitre->SetTypeTitre(EnumTypeTitre::TT_Principal);
    // Its height is the screen's layout, not that of the band's own (empty) caption.
    FPanelTitre->SetVertAutoSize(false);
    FBandeau = CreerBandeauPeriode(*FPanelTitre, TxtOuDefaut(u"EcrReleveAbsencesTitre", QStringLiteral("Relevé d'absences")),
                                   TxtOuDefaut(u"EcrReleveAbsencesDu", QStringLiteral("du")),
                                   TxtOuDefaut(u"EcrReleveAbsencesAu", QStringLiteral("au")));
    // White bold Arial over the band's colour, the band showing through.
    EcrireBandeauEnBlanc(FBandeau, d.TaillePolice);
    // The day boxes keep the screen's font, not the band's bold title font: a long date fits.
    QFont normal = font();
    // Each attribute set, so that the band's font does not reach the boxes.
    normal.setFamilies(normal.families());
    normal.setPointSizeF(normal.pointSizeF());
    normal.setBold(false);
    FBandeau.Debut->setFont(normal);
    FBandeau.Fin->setFont(normal);
    // Automatic height is off for the section titles because Disposer gives them theirs.
    const auto creerTitreSection = [this](const char* ANom, const QString& ATexte) {
        auto* titre = ControleNomme<TSXSkinPuceTitre>(FPanelContent, ANom); // owned by the content panel
        titre->SetCaption(ATexte);
        titre->SetVertAutoSize(false);
        titre->SetTransparent(true);
        return titre;
    };
    FTitreListeAbsence =
        creerTitreSection("TitreListeAbsence", TxtOuDefaut(u"EcrReleveAbsencesListe", QStringLiteral("Liste des absences")));
    FTitreDetailParMatiere = creerTitreSection(
        "TitreDetailParMatiere",
        TxtOuDefaut(u"EcrReleveAbsencesDetail", QStringLiteral("Détail par matière sur la période active")));

    FListeAbsences = FairePossede<TSXSkinListe>(FPanelContent).release(); // owned by the content panel
    FListeAbsences->setObjectName(QStringLiteral("ListeAbsenceEleve"));
    FListeAbsences->SetDefaultRowHeight(d.HauteurLigne);
    // Editing is allowed for the list as a whole; InitialiserColonnes then decides column by
    // column, and only the justification can be editable.
    FListeAbsences->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification);
    FListeDetail = FairePossede<TSXSkinListe>(FPanelContent).release(); // owned by the content panel
    FListeDetail->setObjectName(QStringLiteral("ListeDetailParMatiere"));
    FListeDetail->SetDefaultRowHeight(d.HauteurLigne);
    FSeparateur = FairePossede<TSeparateurReleve>(FPanelContent).release(); // owned by the content panel
    FSeparateur->setObjectName(CleSeparateur);
    // The bar reports a displacement, not a position; DeplacerSeparateur turns it into one.
    FSeparateur->SurDeplacement = [this](int32_t ADecalage) { DeplacerSeparateur(ADecalage); };
    FPositionSeparateur = d.LargeurAbsences;

    // Every course with compulsory attendance: the compulsory hours' column.
    TEnsembleColonnesLignes visibles;
    // The table's set of columns follows the same condition as the list's columns in
    // InitialiserColonnes; the two tests have to stay in step.
    for (CA c : {CA::ColAbsenceEleveDateEtHeure, CA::ColAbsenceEleveHCours, CA::ColAbsenceEleveHOblig,
                 CA::ColAbsenceEleveJustif})
        if (c != CA::ColAbsenceEleveHOblig || FMonde.Absences.AvecCoursPresenceObligatoire())
            visibles.Inclure(int(c));
    FTableAbsences =
        FairePossede<TAffichageListeAbsenceEleve>(FMonde.Absences.Lignes(), CA::ColAbsenceEleveEtudiant, visibles);
    FTableDetail = FairePossede<TAffichageListeAbsenceEleveMatiere>(FMonde.Base, CM::ColAbsenceEleveMatiereMatiere);

    // Filling a box from code can fire OnChange as well; without the flag the report could be read
    // while only one of the two boxes is up to date.
    FBandeau.Debut->OnChange = [this] {
        if (!FRemplissage)
            Rafraichir();
    };
    FBandeau.Fin->OnChange = [this] {
        if (!FRemplissage)
            Rafraichir();
    };
    FListeAbsences->SurSelection = [this](TSXSkinListe*) { SurSelection(); };
    FListeAbsences->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAbsences->GetRangPourParseur(AChaine);
    };
    // A new sort order of either list: everything read again.
    FListeAbsences->SurTrierColonnes = [this](TSXSkinListe*, TSXSkinListe::TypeTrisChanges) { Rafraichir(); };
    FListeDetail->SurTrierColonnes = [this](TSXSkinListe*, TSXSkinListe::TypeTrisChanges) { Rafraichir(); };
    // The absence panel is never wider than its columns, so a resized column can move the bar and
    // the detail.
    FListeAbsences->OnColWidthsChanged = [this](TSXSkinListe*) { Disposer(); };
    // The menu is rebuilt at each opening, so that its enabled entries match the selection and the
    // rights of that moment.
    FListeAbsences->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu* AMenu) {
        AMenu->clear();
        RemplirMenuAbsences(*AMenu, EntreesMenu());
        AMenu->MenuAdded();
    };
    FMonde.Absences.DefinirSurChangementPeriode([this] { SurChangementDomaine(); });
    InitialiserColonnes();
    InitialiserCombosDates();
    Disposer();
}

TFicheAffichageReleveAbsences::~TFicheAffichageReleveAbsences()
{
    // The registered callback captures this, and the object holding it lives on after the frame.
    FMonde.Absences.DefinirSurChangementPeriode({});
    // Must run in the destructor's body: the lists are child widgets, deleted later by the base
    // class, and their widths can still be read here.
    SauverLargeurs();
}

// Takes the widths the columns were built with into FListeColonnes, hands that collection the
// layout, then writes the widths it holds back to the lists. Run it once the columns exist; before
// that there is nothing to collect.
void TFicheAffichageReleveAbsences::ChargerLargeurs()
{
    FListeColonnes->SupprimerColonnes();
    // Both lists share one collection. Columns are found again by name in either list, so a name
    // used in both would tie their widths together.
    for (TSXSkinListe* liste : {FListeAbsences, FListeDetail})
        for (int32_t n = 1; n <= liste->ColCount(); ++n)
            if (const TInfoColonne* c = liste->Liste()->Colonne(n))
                FListeColonnes->AjouterColonne(c->Nom, c->Nom, QString(), uint32_t(n), true, false,
                                               uint32_t(std::max(0, liste->LargeurColonne(n))));
    // The layout is optional twice over: the callback may be unset or may return null. The
    // built-in widths and the current bar position then stay.
    TProprietes* disposition = FMonde.Disposition ? FMonde.Disposition() : nullptr;
    if (!disposition)
        return;
    FListeColonnes->SetTProprietesPourSauvegarde(*disposition);
    // A stored position of 12 becomes 30, so a bar saved too far left can still be grabbed.
    FPositionSeparateur =
        std::max(Disposition().LargeurAbsencesMin, disposition->Get(CleSeparateur, Disposition().LargeurAbsences));
    TColonne* c = nullptr;
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
        for (TSXSkinListe* liste : {FListeAbsences, FListeDetail})
            if (const int32_t n = liste->NumeroColonneParNom(c->NomIdent); n >= 1 && c->Largeur > 0)
                liste->ModifierLargeurColonne(n, int32_t(c->Largeur));
}

// The reverse of ChargerLargeurs: the widths on screen go into the collection by name, then the
// collection and the bar's position go into the layout.
void TFicheAffichageReleveAbsences::SauverLargeurs()
{
    TProprietes* disposition = FMonde.Disposition ? FMonde.Disposition() : nullptr;
    // An empty collection means that no column was ever collected, so the stored layout is left as
    // it was.
    if (!disposition || FListeColonnes->NombreColonnes() == 0)
        return;
    TColonne* c = nullptr;
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c))
        for (TSXSkinListe* liste : {FListeAbsences, FListeDetail})
            if (const int32_t n = liste->NumeroColonneParNom(c->NomIdent); n >= 1)
                c->Largeur = uint32_t(std::max(0, liste->LargeurColonne(n)));
    FListeColonnes->GetTProprietesPourSauvegarde(*disposition);
    // Saves the wanted position, not the width shown, which may be smaller when the columns are
    // narrow.
    disposition->Affecter(CleSeparateur, TypeValeurProp::DepuisInteger(FPositionSeparateur));
}

void TFicheAffichageReleveAbsences::DeplacerSeparateur(int32_t ADecalage)
{
    // From the panel as shown: dragging a bar that stands left of its position narrows at once.
    const int32_t actuelle = std::min(FPositionSeparateur, FListeAbsences->LargeurTotale());
    // With a position of 478 and columns totalling 368, the bar stands at 368; a drag of -20 gives
    // 348. Counting from 478 would give 458, and the bar would not move. There is no upper limit
    // here, since Disposer caps the width shown.
    FPositionSeparateur = std::max(Disposition().LargeurAbsencesMin, actuelle + ADecalage);
    Disposer();
}

// Runs at construction and again at each Entrer, hence the removal of the old columns first.
// Rebuilding also picks up the current resolution class, consultation mode and compulsory
// attendance.
void TFicheAffichageReleveAbsences::InitialiserColonnes()
{
    // The absence list: four read-only columns but the justification.
    FListeAbsences->SupprimerColonnes(false);
    FListeAbsences->SetFixedRows(1);
    FListeAbsences->SetFixedCols(0);
    // From class 7 up the second width of each entry applies, for example 400 instead of 210 for
    // the date.
    const bool large = FMonde.Absences.ClasseResolution() >= 7;
    const struct
    {
        CA Genre;
        int32_t Largeur, LargeurLarge;
        const char16_t* Cle;
        const char* Hint;
        bool Editable;
    } absences[] = {
        {CA::ColAbsenceEleveDateEtHeure, 210, 400, nullptr, "", false},
        {CA::ColAbsenceEleveHCours, 50, 150, u"EcrReleveAbsencesHintHCours",
         "Nombre d'heures de cours manquées sur la période active", false},
        {CA::ColAbsenceEleveHOblig, 50, 150, u"EcrReleveAbsencesHintHOblig",
         "Nombre d'heures de cours obligatoires manquées sur la période active", false},
        {CA::ColAbsenceEleveJustif, 58, 100, nullptr, "", true},
    };
    for (const auto& c : absences) {
        if (c.Genre == CA::ColAbsenceEleveHOblig && !FMonde.Absences.AvecCoursPresenceObligatoire())
            continue;
        // A null key stands for a column without a hint, and no translation is looked up for it.
        const QString hint = c.Cle ? TxtOuDefaut(c.Cle, QString::fromUtf8(c.Hint)) : QString();
        // In consultation even the justification column is created read-only, whatever the table
        // above says.
        auto colonne = FairePossede<TInfoColonneOVListeAbsenceEleve>(TParametresColonneAbsenceEleve{
            *FTableAbsences, *FListeAbsences, FMonde.Absences, c.Genre, large ? c.LargeurLarge : c.Largeur, hint,
            c.Editable && !FMonde.Absences.Consultation()});
        // A justification changed in place: the report read again.
        if (c.Genre == CA::ColAbsenceEleveJustif)
            colonne->OnEdition.push_back([this] { Rafraichir(); });
        FListeAbsences->AjouterColonne(std::move(colonne));
    }

    // The detail: two header rows, seven read-only columns.
    FListeDetail->SupprimerColonnes(false);
    FListeDetail->SetFixedRows(2);
    FListeDetail->SetFixedCols(0);
    // The subject column is added apart from the others because it is wider, 158 against 55, and
    // has no hint. The order of the entries below is the order on screen.
    FListeDetail->AjouterColonne(
        FairePossede<TInfoColonneOVAbsenceEleveMatiere>(*FTableDetail, CM::ColAbsenceEleveMatiereMatiere, 158, QString()));
    const struct
    {
        CM Genre;
        const char16_t* Cle;
        const char* Hint;
    } detail[] = {
        {CM::ColAbsenceEleveMatiereAbsenceCours, u"EcrReleveAbsencesHintSelec",
         "Nombre d'heures de cours manquées pour l'absence sélectionnée"},
        {CM::ColAbsenceEleveMatiereAbsenceMatiereOblig, u"EcrReleveAbsencesHintSelecOblig",
         "Nombre d'heures de cours obligatoires manquées pour l'absence sélectionnée"},
        {CM::ColAbsenceEleveMatiereAbsenceCoursPeriode, u"EcrReleveAbsencesHintHCours",
         "Nombre d'heures de cours manquées sur la période active"},
        {CM::ColAbsenceEleveMatiereAbsenceMatiereObligPeriode, u"EcrReleveAbsencesHintHOblig",
         "Nombre d'heures de cours obligatoires manquées sur la période active"},
        {CM::ColAbsenceEleveMatiereCoursPrevuPeriode, u"EcrReleveAbsencesHintPrevu",
         "Nombre d'heures de cours prévues sur la période active"},
        {CM::ColAbsenceEleveMatiereCoursObligPrevuPeriode, u"EcrReleveAbsencesHintPrevuOblig",
         "Nombre d'heures de cours obligatoires prévues sur la période active"},
    };
    for (const auto& c : detail)
        FListeDetail->AjouterColonne(FairePossede<TInfoColonneOVAbsenceEleveMatiere>(
            *FTableDetail, c.Genre, 55, TxtOuDefaut(c.Cle, QString::fromUtf8(c.Hint))));
    // Last, because it walks the columns of both lists by number and overrides the widths just
    // given.
    ChargerLargeurs();
}

// Fills both boxes without triggering a refresh, so a caller that needs the report updated has to
// call Rafraichir itself.
void TFicheAffichageReleveAbsences::InitialiserCombosDates()
{
    FRemplissage = true;
    const TParametresTemps& grille = FMonde.Absences.Grille();
    const TypeDomaine semaines = FMonde.Absences.DomaineAffichage();
    // An empty domain has no first or last week to ask for, so 0 is passed instead.
    const uint32_t premiere = semaines.EstVide() ? 0 : semaines.PremiereSemaine();
    const uint32_t derniere = semaines.EstVide() ? 0 : semaines.DerniereSemaine();
    // The start box is built on the first working day of the first week, the end box on the last
    // working day of the last week. The dates passed last are those Rafraichir stored in FMonde,
    // which is how a choice can outlast a refill of the boxes.
    InitialiserComboDate(*FBandeau.Debut, grille, JourOuvreExtreme(grille, false), premiere, 0, FMonde.DerniereDateDebut);
    InitialiserComboDate(*FBandeau.Fin, grille, JourOuvreExtreme(grille, true), derniere, 0, FMonde.DerniereDateFin);
    FRemplissage = false;
}

void TFicheAffichageReleveAbsences::Entrer()
{
    InitialiserColonnes();
    InitialiserCombosDates();
    // The report concerns one student.
    if (FMonde.GarderPremierEleve)
        FMonde.GarderPremierEleve();
}

void TFicheAffichageReleveAbsences::Sortir()
{
    FMonde.Absences.DefinirSurChangementPeriode({});
}

// The selections are dropped before the tables are read again, because they are ranks and the same
// rank may then be another row.
void TFicheAffichageReleveAbsences::ActualiserCadre(bool)
{
    FListeAbsences->DeselectionnerLignes();
    FListeDetail->DeselectionnerLignes();
    Rafraichir();
}

// Decides whether there is anything to show, fills or empties both tables, then updates the panels
// and the row counts. The end of the method is common to both cases, so the lists never keep the
// row count of a previous student.
void TFicheAffichageReleveAbsences::Rafraichir()
{
    const TypeDomaine semaines = FMonde.Absences.DomaineAffichage();
    const uint32_t eleve = FMonde.EleveCourant ? FMonde.EleveCourant() : 0;
    // All four conditions are needed: both boxes filled, a current student (0 stands for none) and
    // at least one display week.
    const bool contenu =
        FBandeau.Debut->count() > 0 && FBandeau.Fin->count() > 0 && eleve != 0 && !semaines.EstVide();
    if (!contenu) {
        // Student 0 over an empty domain leaves the absence table with nothing to list.
        FTableAbsences->Initialiser(TypeDomaine(), 0, 0, CA::ColAbsenceEleveDateEtHeure, false, 0);
        FTableDetail->Clear();
    } else {
        TypeSemaineEtPlace debut;
        TypeSemaineEtPlace fin;
        DonnerDebutPeriodeComboDate(*FBandeau.Debut, FMonde.Absences.ContextePositions(), semaines, debut);
        DonnerFinPeriodeComboDate(*FBandeau.Fin, FMonde.Absences.ContextePositions(), semaines, fin);
        // Kept in FMonde rather than in the frame, for InitialiserCombosDates to pass to the boxes
        // later.
        FMonde.DerniereDateDebut = DateDeLaPosition(FMonde.Absences.Grille(), debut);
        FMonde.DerniereDateFin = DateDeLaPosition(FMonde.Absences.Grille(), fin);
        // Date order unless the list names a first sort column.
        CA triAbsences = CA::ColAbsenceEleveDateEtHeure;
        if (const QString nom = FListeAbsences->NomColonneTri(1); !nom.isEmpty())
            triAbsences = TColonneAbsenceEleveHelper::ChercherTypeColonne(nom);
        FTableAbsences->Initialiser(semaines, debut.Place, fin.Place, triAbsences, eleve, false, 0,
                                    TAffichageListeAbsenceEleve::TypeAbsencePourImpression::Indifferent);
        CM triDetail = CM::ColAbsenceEleveMatiereMatiere;
        const QString nomDetail = FListeDetail->NomColonneTri(1);
        // Looks for the kind whose name is the sort column's. The loop steps through the numeric
        // values, so the kinds between these two bounds must stay contiguous; a name that matches
        // none leaves the sort on the subject.
        for (uint8_t g = uint8_t(CM::ColAbsenceEleveMatiereMatiere);
             g <= uint8_t(CM::ColAbsenceEleveMatiereCoursObligPrevuPeriode); ++g)
            if (NomColonneAbsenceEleveMatiere(CM(g)) == nomDetail)
                triDetail = CM(g);
        FTableDetail->Initialiser(eleve, uint32_t(debut.Semaine), debut.Place, uint32_t(fin.Semaine), fin.Place, triDetail,
                                  LireChampsLibelleAffichage(FMonde.Parametres.LibellesAffichage(),
                                                             TypeCategorieRessource::CR_Matieres,
                                                             TypeGenreAffichage::GA_Liste));
    }
    // The text is set in both cases but only seen without content. Missing weeks take precedence
    // over a missing student.
    FPanelNoSelec->setText(semaines.EstVide() ? TexteAjouterSemaine() : TexteSelectionnerEtudiant());
    FPanelContent->setVisible(contenu);
    FPanelNoSelec->setVisible(!contenu);
    FListeAbsences->InitialiserNombreLignes(int32_t(FTableAbsences->NombreArticlesVisibles()), 1);
    // After the absence table is filled, because the detail depends on its rows and its selection.
    MettreAJourDetailMatiere();
}

// Reads the table's own selection, not the list's; SurSelection copies one into the other. The
// result identifies absences, not ranks, so it stays usable when rows move.
std::vector<uint32_t> TFicheAffichageReleveAbsences::AbsencesSelectionnees() const
{
    return FTableAbsences->GetAbsenceElevesSelectionnees();
}

void TFicheAffichageReleveAbsences::MettreAJourDetailMatiere()
{
    // With no visible row the detail gets an empty set, so that a selection left in the table
    // cannot feed it.
    FTableDetail->SetAbsencesActives(FTableAbsences->NombreArticlesVisibles() == 0 ? std::vector<uint32_t>{}
                                                                                  : AbsencesSelectionnees(),
                                     true);
    FListeDetail->InitialiserNombreLignes(int32_t(FTableDetail->NombreArticlesVisibles()), 1);
}

// Carries the list's selection to the table as ranks: rows 2 and 5 selected give {2, 5}, and no
// selected row gives an empty vector, which clears the table's selection too. The two reports are
// not read again.
void TFicheAffichageReleveAbsences::SurSelection()
{
    std::vector<uint32_t> rangs;
    for (int32_t i = 1; i <= FListeAbsences->NombreLignesSelectionnees(); ++i)
        rangs.push_back(FListeAbsences->LigneSelectionnee(i));
    FTableAbsences->SetSelection(rangs);
    MettreAJourDetailMatiere();
}

void TFicheAffichageReleveAbsences::SelectionnerToutesLesAbsences()
{
    // Starts from an empty selection so that no row is added twice. Ranks run from 1 to the count
    // inclusive, and an empty table adds none.
    FListeAbsences->DeselectionnerLignes();
    for (uint32_t r = 1; r <= FTableAbsences->NombreArticlesVisibles(); ++r)
        FListeAbsences->AjouterSelection(r);
    // As a row click does: the detail follows the selection.
    SurSelection();
    FListeAbsences->Liste()->update();
}

// Applies one justification to the whole selection. Only the rows concerned are read again,
// without a full Rafraichir, so the list keeps its rows in place.
void TFicheAffichageReleveAbsences::JustifierSelection(bool AJustifiee)
{
    // The menu already disables these entries in consultation; the test here holds for any other
    // caller.
    if (FMonde.Absences.Consultation())
        return;
    // This copy is taken before the change and serves three times: to modify, to reread the rows
    // and to restore the selection.
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    if (absences.empty())
        return;
    const TStatut statut = FMonde.Absences.ModifierReglementTableau(absences, AJustifiee);
    // The rows show the base as it is, whatever was refused.
    FTableAbsences->MettreAJourLignes(absences);
    FTableAbsences->SetSelectionSelonAbsenceEleves(absences);
    FListeAbsences->Liste()->update();
    // Reported last, so that the rows already show the real state while the message is open.
    if (!statut) {
        QApplication::beep();
        OzmMessage(true, statut.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
}

std::vector<TypeEntreeMenuAbsences> TFicheAffichageReleveAbsences::EntreesMenu()
{
    // When this call returns true the menu stays empty, so no command can act on the rows while an
    // entry is being dealt with.
    if (TerminerSaisieDynamique(false))
        return {};
    const bool modif = !FMonde.Absences.Consultation();
    std::vector<TypeEntreeMenuAbsences> r;
    r.push_back({Txt_(u"SupConstToutSelectionner"), true, true, [this] { SelectionnerToutesLesAbsences(); }, {}});
    TypeEntreeMenuAbsences justifier{Txt_(u"EcrAffReleveAbsenceJustifier"), true, modif, {}, {}};
    // Each answer is enabled when it would change at least one selected absence. With one
    // justified and one not, both Oui and Non are enabled; with both justified, only Non is.
    justifier.SousMenu.push_back({Txt_(u"SupConstOui"), true, modif && FTableAbsences->AuMoinsUnEltSelectionneNEstPasJustifie(),
                                  [this] { JustifierSelection(true); }, {}});
    justifier.SousMenu.push_back({Txt_(u"SupConstNon"), true, modif && FTableAbsences->AuMoinsUnEltSelectionneEstJustifie(),
                                  [this] { JustifierSelection(false); }, {}});
    r.push_back(std::move(justifier));
    return r;
}

// The boxes are refilled first, since Rafraichir reads the period from them. Without any week the
// method stops at the message and leaves the tables alone.
void TFicheAffichageReleveAbsences::SurChangementDomaine()
{
    InitialiserCombosDates();
    if (FMonde.Absences.DomaineAffichage().EstVide()) {
        FPanelContent->hide();
        FPanelNoSelec->setText(TexteAjouterSemaine());
        FPanelNoSelec->show();
        return;
    }
    Rafraichir();
}

void TFicheAffichageReleveAbsences::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                        bool& AAffichageFixe)
{
    // Classes beyond the table take its last entry: class 2 asks for 540 pixels, class 9 is read
    // as 7 and asks for 900. Only the width is set.
    ATaille.setX(LargeursNecessaires[std::min<size_t>(AInfo.IndiceLargeur, 7)]);
    AAffichageFixe = false;
}

void TFicheAffichageReleveAbsences::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    // Qt sends no resize event when the size is unchanged and delays it for a hidden widget, so
    // the layout is done here as well.
    Disposer();
}

void TFicheAffichageReleveAbsences::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
    Disposer();
}

// Places everything from the frame's size, the bar's position and the columns' total widths. It
// changes none of that state, so it can be called again at any time.
void TFicheAffichageReleveAbsences::Disposer()
{
    const TDispositionReleve& d = Disposition();
    FPanelNoSelec->setGeometry(0, 0, width(), height());
    FPanelContent->setGeometry(0, 0, width(), height());
    FPanelTitre->setGeometry(0, 0, width(), d.HauteurTitre);
    DisposerBandeauPeriode(FBandeau, 11, 5, d.LargeurCombo, d.HauteurCombo);

    const int32_t haut = d.HauteurTitre + d.HauteurEntete;
    // The title band and the section titles take 23 + 22 = 45 pixels, so a height of 220 leaves
    // 174 for the lists. The floor of 0 avoids a negative size in a very low frame.
    const int32_t hauteur = std::max(0, height() - haut - 1);
    const int32_t largeurAbsences = std::min(FPositionSeparateur, FListeAbsences->LargeurTotale());
    FTitreListeAbsence->setGeometry(4, d.HauteurTitre, largeurAbsences, d.HauteurEntete);
    FListeAbsences->setGeometry(0, haut, largeurAbsences, hauteur);
    // The bar starts right under the title band, so it can be grabbed beside the section titles as
    // well as beside the lists.
    FSeparateur->setGeometry(largeurAbsences, d.HauteurTitre, d.Ecart, std::max(0, height() - d.HauteurTitre));
    const int32_t gauche = largeurAbsences + d.Ecart;
    // In a frame 900 wide with the bar at 368, the detail starts at 375 and has 900 - 375 - 7 =
    // 518 pixels; columns totalling 488 then make the list 488 wide.
    const int32_t largeurDetail = std::min(FListeDetail->LargeurTotale(), std::max(0, width() - gauche - d.Ecart));
    FTitreDetailParMatiere->setGeometry(gauche + 4, d.HauteurTitre, std::max(0, width() - gauche), d.HauteurEntete);
    FListeDetail->setGeometry(gauche, haut, largeurDetail, hauteur);
}

} // namespace orv
