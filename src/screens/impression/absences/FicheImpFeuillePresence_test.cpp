// The attendance-sheet dialog over a small world of its own: the origin taken from the display
// it is opened over, the lessons of a date by resource (the time slot with and without the
// "starting in the slot" box, the courses that never give a sheet, a date after the year's end),
// the course list over three display weeks, the hour and row-height lists, the saved settings
// and the two-column box, "nothing to print" with the dialog staying open, and the road to a PDF
// read back with pdftotext.

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/absences/FicheImpFeuillePresence.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "domain/cours/Cours.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/absences/ContenuFeuillesPresence.h"
#include "screens/impression/absences/ImprimableFeuillePresence.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/ObjetSelectionGrille.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"
#include "screens/impression/absences/SeancesDeDate.h"
#include "screens/impression/absences/testing/FicheImpAbsencesEssai.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace orv {

namespace {

using O = TypeRessourceOrigine;
using TD = TypeChoixDonneesImp;
using T = TypeTriFeuillePresence;

// Twelve places a day, one an hour from 07h00; the year starts on Monday 31 August 2026.
constexpr int32_t KPlaces = 12;
const TDateTime KPremiere = EncodeDate(2026, 8, 31);

// Weeks and days both count from 1, so (2, 1) is 7 days after KPremiere, Monday 7 September 2026.
// Nothing bounds the week: (53, 1) gives the day after DerniereDate, which the test of a date past
// the year's end relies on.
TDateTime JourDeLAnnee(int32_t ASemaine, int32_t AJour)
{
    return TDateTime(KPremiere.Valeur() + double(7 * (ASemaine - 1) + AJour - 1));
}

// A placed simple course with a compulsory call, every week.
TypeCours CoursPose(int32_t AJour, int32_t APlaceDuJour, uint32_t ADuree)
{
    // AJour counts from 1 but APlaceDuJour from 0. Tuesday at place 3 gives (2 - 1) * 12 + 3 = 15,
    // and JourDePlace turns 15 back into day 2.
    TypeCours c;
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.AppelOblig = true;
    c.Place = uint32_t((AJour - 1) * KPlaces + APlaceDuJour);
    // The duration is a number of places, one hour each: place 3 with a duration of 2 runs from
    // 10h00 to 12h00.
    c.Duree = ADuree;
    c.DomaineCours.AjouterIntervalle(1, 52);
    return c;
}

// Stands in for the real sheet contents. The title carries the course number and the week, so a
// test can tell from the printed text alone which sessions were printed and in which order.
class TContenuFicheEssai : public IContenuFeuillesPresence
{
public:
    std::map<uint32_t, std::vector<uint32_t>> ElevesDuCours;

    std::vector<uint32_t> ElevesDeSeance(const TSeanceFeuillePresence& ASeance) const override
    {
        // A course that is not in the map has no student, which is how AjouterCours with 0
        // students makes a course without a sheet.
        const auto it = ElevesDuCours.find(ASeance.NumeroCours);
        return it == ElevesDuCours.end() ? std::vector<uint32_t>{} : it->second;
    }
    QString TitreSeance(const TSeanceFeuillePresence& ASeance) const override
    {
        // Brancher picks out titles by their "Cours " prefix, so a change to this text must be
        // made there too. The week shown is the first of the session's weeks; a session over weeks
        // 5 to 7 would read "semaine 5", and three titles therefore prove three separate sessions.
        return QStringLiteral("Cours %1 semaine %2").arg(ASeance.NumeroCours).arg(ASeance.DomaineSeance.PremiereSemaine());
    }
    QString RessourcesSeance(const TSeanceFeuillePresence&) const override { return QStringLiteral("DURAND"); }
    bool NomEleve(uint32_t ANumeroEleve, QString& ANom) const override
    {
        ANom = QStringLiteral("Eleve %1").arg(ANumeroEleve);
        return true;
    }
    QString PromotionsEleve(uint32_t, const TSeanceFeuillePresence&) const override { return {}; }
};

// The world the dialog reads through its interface. Tests write the public fields before opening
// the dialog and change a few of them, such as ConfirmerChoix, while it is open. The methods
// compute their answer from the fields at each call and keep no cache, so such a change takes
// effect at the next question.
class TMondeFicheEssai : public test::TServicesImpressionRapportEssai<IMondeImpFeuillePresence>
{
public:

    QString IdentifiantAffichage(int32_t ANiveau) const override
    {
        // A level past the end of the path gives an empty string rather than an error. An empty
        // path therefore names no display, and the dialog then takes the course list as its
        // origin.
        return ANiveau >= 0 && ANiveau < Chemin.size() ? Chemin[ANiveau] : QString();
    }
    bool FeuilleAppelEnseignant() const override { return Enseignant; }
    TDateTime DateFeuilleAppel() const override { return DateAppel; }
    bool GrilleParRegroupement() const override { return Regroupement; }
    std::vector<uint32_t> RessourcesGrille() const override { return Grille; }
    TypeDecompteDonneesImp DecompteFeuilleAppel() const override
    {
        // The extraction and the whole are counted from the same list, which matches
        // RessourcesFeuilleAppel: it gives Selectionnees for the selection and Toutes for any
        // other choice.
        TypeDecompteDonneesImp d;
        d.GetDecompteChoix(TD::impSelection).Initialiser(uint32_t(Selectionnees.size()));
        d.GetDecompteChoix(TD::impExtraction).Initialiser(uint32_t(Toutes.size()));
        d.GetDecompteChoix(TD::impTout).Initialiser(uint32_t(Toutes.size()));
        return d;
    }
    std::vector<uint32_t> RessourcesFeuilleAppel(bool, TD AChoix) const override
    {
        return AChoix == TD::impSelection ? Selectionnees : Toutes;
    }
    uint32_t NombreRessources(bool) const override { return uint32_t(Toutes.size()); }
    // Kept apart from Toutes so that a display showing nothing can be told from a base that holds
    // nothing; the dialog has nothing to print just in the second case.
    uint32_t NombreRessourcesFeuilleAppel(bool) const override { return NombreDansLaBase; }
    bool ChoisirRessources(bool, std::vector<uint32_t>& AListe) override
    {
        // A cancelled choice returns before AListe is touched. A confirmed one replaces the whole
        // list, even by an empty one.
        if (!ConfirmerChoix)
            return false;
        AListe = Choix;
        return true;
    }
    std::vector<uint32_t> CoursSelectionnesListe() const override { return SelectionListe; }
    TypeDomaine DomaineAffichage() const override { return Affichage; }

    int32_t PlacesParJour() const override { return KPlaces; }
    TDateTime PremiereDate() const override { return KPremiere; }
    TDateTime DerniereDate() const override { return JourDeLAnnee(52, 7); }
    TypeDomaine SemainesAnnee() const override
    {
        TypeDomaine d;
        d.AjouterIntervalle(1, 52);
        return d;
    }
    uint32_t SemaineDeDate(TDateTime ADate) const override
    {
        // Whole days since the first Monday, divided by 7, plus 1: 7 September is 7 days on, so 7
        // / 7 + 1 = week 2. A date after the year's end still gets a number, 53 for the day after
        // the last.
        return uint32_t(int32_t(ADate.Valeur() - KPremiere.Valeur()) / 7 + 1);
    }
    // The remainder gives the day from Monday as 1 to Sunday as 7. The Sunday of week 3 is 20 days
    // on, so 20 % 7 + 1 = 7, which EstUnJourOuvre refuses.
    int32_t JourDeDate(TDateTime ADate) const override { return int32_t(ADate.Valeur() - KPremiere.Valeur()) % 7 + 1; }
    int32_t JourDePlace(uint32_t APlace) const override { return int32_t(APlace) / KPlaces + 1; }
    bool EstUnJourOuvre(TDateTime ADate) const override { return JourDeDate(ADate) <= 5; }
    // APlace is a place within the day, from 0. Place 1 reads "08h00" as a start and "09h00" as an
    // end, so the end of one place has the same label as the start of the next.
    QString LibelleHeure(bool AFin, int32_t APlace) const override
    {
        return QStringLiteral("%1h00").arg(7 + APlace + (AFin ? 1 : 0), 2, 10, QLatin1Char('0'));
    }

    // The second argument is ignored: a resource has the same courses whatever is asked with it,
    // and an unknown resource has none.
    std::vector<uint32_t> CoursDeRessource(uint32_t ARessource, uint32_t) const override
    {
        const auto it = Relations.find(ARessource);
        return it == Relations.end() ? std::vector<uint32_t>{} : it->second;
    }
    bool Cours(uint32_t ANumeroCours, TypeCours& ACours) const override
    {
        // An unknown number returns false and leaves ACours as the caller passed it.
        const auto it = LesCours.find(ANumeroCours);
        if (it == LesCours.end())
            return false;
        ACours = it->second;
        return true;
    }
    bool CoursAEleves(uint32_t ANumeroCours, const TypeDomaine&) const override
    {
        // The session is asked for week 1 whatever the domain. This holds as long as
        // ElevesDeSeance looks at the course number alone; students that varied by week would need
        // the domain here.
        return !LeContenu.ElevesDeSeance(TSeanceFeuillePresence(ANumeroCours, 1u)).empty();
    }
    // By hour: by place; by room: by the room's name; by promotion: by number.
    std::vector<uint32_t> OrdonnerCours(const std::vector<uint32_t>& ACours, T ATri, bool AParEnseignant) const override
    {
        // Each call is recorded so that a test can check which sort was asked for and how often.
        // The method is const, hence the mutable list.
        TrisDemandes.emplace_back(ATri, AParEnseignant);
        std::vector<uint32_t> c(ACours);
        // Sorting by number first brings duplicates together for unique, and also settles ties:
        // the stable sort below keeps courses with equal keys in the order of their numbers.
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        // The keys are compared as text, so numbers are padded to four digits: "0005" comes before
        // "0015", whereas "5" would come after "15". A course without a room has an empty key and
        // goes first. Sorting by hour needs the course to be in LesCours, since at() throws
        // otherwise.
        const auto cle = [&](uint32_t ANumero) -> QString {
            if (ATri == T::tfpParHeure)
                return QStringLiteral("%1").arg(LesCours.at(ANumero).Place, 4, 10, QLatin1Char('0'));
            if (ATri == T::tfpParSalle)
                return Salles.count(ANumero) ? Salles.at(ANumero) : QString();
            return QStringLiteral("%1").arg(ANumero, 4, 10, QLatin1Char('0'));
        };
        std::stable_sort(c.begin(), c.end(), [&](uint32_t A, uint32_t B) { return cle(A) < cle(B); });
        return c;
    }

    const IContenuFeuillesPresence& Contenu() const override { return LeContenu; }
    // Title and text are joined by a bar so that one string comparison checks both.
    void Informer(const QString& ATitre, const QString& AMessage) override { Messages << ATitre + u'|' + AMessage; }

    // A course with students (numbers ACours * 100 + 1..)
    void AjouterCours(uint32_t ANumero, const TypeCours& ACours, int32_t AEleves = 2)
    {
        // A second call with the same number replaces the course but adds to its students. Course
        // 1 with 3 students gets 101, 102 and 103.
        LesCours[ANumero] = ACours;
        for (int32_t i = 1; i <= AEleves; ++i)
            LeContenu.ElevesDuCours[ANumero].push_back(ANumero * 100 + uint32_t(i));
    }

    QStringList Chemin;
    bool Enseignant = false;
    // Monday of week 2, which is why the call-sheet tests expect "semaine 2" in their titles
    // without setting a date.
    TDateTime DateAppel = JourDeLAnnee(2, 1);
    bool Regroupement = false;
    std::vector<uint32_t> Grille;
    std::vector<uint32_t> Selectionnees;
    std::vector<uint32_t> Toutes;
    uint32_t NombreDansLaBase = 2;
    bool ConfirmerChoix = true;
    std::vector<uint32_t> Choix;
    std::vector<uint32_t> SelectionListe;
    TypeDomaine Affichage;
    std::map<uint32_t, std::vector<uint32_t>> Relations;
    std::map<uint32_t, TypeCours> LesCours;
    std::map<uint32_t, QString> Salles;
    mutable std::vector<std::pair<T, bool>> TrisDemandes;
    TContenuFicheEssai LeContenu;
    QStringList Messages;
};

// The two paths differ in their last level alone, which separates the call sheet from the absence
// grid. The promotion, teacher and grouping variants come from the flags Enseignant and
// Regroupement.
const QStringList KFeuilleAppel{QStringLiteral("ABSENCES"), QStringLiteral("ABSENCEELEVE"), QStringLiteral("FEUILLEAPPEL")};
const QStringList KGrille{QStringLiteral("ABSENCES"), QStringLiteral("ABSENCEELEVE"), QStringLiteral("GRILLEABSENCES")};

// Opens the dialog over Monde and collects in Titres what its preview would show. Reglages is
// handed to each dialog opened in a test, so a second one reads what the first one saved.
struct FicheImpFeuillePresenceEssai : test::TFicheImpAbsencesEssai<TFicheImpFeuillePresence>
{
    // Each call puts a new dialog in Fiche, so a reference returned by an earlier call must no
    // longer be used. Brancher comes after Init and show because it works on the report the dialog
    // holds by then.
    TFicheImpFeuillePresence& Ouvrir(TObject* AObjet = nullptr)
    {
        Fiche = FairePossede<TFicheImpFeuillePresence>(Monde);
        Fiche->Init({QStringLiteral("SPECIAL"), QStringLiteral("FEUILLEPRESENCE")}, &Reglages, AObjet,
                    QStringLiteral("ImpFeuillePresence"));
        Fiche->show();
        // Lets Qt handle the events queued by show() before the test starts to click and type.
        QApplication::processEvents();
        Brancher();
        return *Fiche;
    }
    // The preview generates the pages here (again after the report is made anew).
    void Brancher()
    {
        Fiche->RapportListe()->Options().AvecDate = false;
        // Takes the place of the preview window, so no test waits for a user. Titres is emptied at
        // the start of each run and filled in page order; a preview that is never reached leaves
        // it as it was. The pages are read before they are freed.
        Fiche->RapportListe()->AfficherApercu = [this](TRapport& ARapport, std::function<bool()>) {
            ARapport.GenererPages();
            Titres.clear();
            for (int32_t i = 1; i <= ARapport.NumeroDernierePage(); ++i)
                for (const QString& t : test::TextesPage(*ARapport.GetPage(i)))
                    if (t.startsWith(QStringLiteral("Cours ")))
                        Titres << t;
            ARapport.LibererPages();
            return false;
        };
    }
    // The date's digits typed over the date field, whose mask writes the separators.
    void TaperLaDate(TDateTime ADate)
    {
        TSXbsSkinDateEdit& champ = *Fiche->SaisieDate;
        // Without a successful click the keys would go elsewhere, so nothing is typed; the date
        // then stays as it was and the expectations of the test fail.
        if (!test::CliquerPourRetaper(champ, champ))
            return;
        test::TaperLesTouches(champ, DateToStr(ADate, FormatSettingsFrancais()).remove(QLatin1Char('/')));
    }
    // Printer output is ticked first, then the preview button goes through the dialog's own path
    // down to the function set by Brancher.
    void Apercu()
    {
        test::CocherCase(*Fiche->QRVCLImprimante1->RBSortieImprimante, true);
        test::CliquerBouton(*Fiche->QRVCLImprimante1->BoutonPreview);
    }

    TMondeFicheEssai Monde;
    QStringList Titres;
};

} // namespace

// One table covers the six origins. Each row changes the world and opens a new dialog, because the
// origin is taken from the display at opening. The path decides first, then the two flags; the
// course grid also hands over its selection object.
TEST_F(FicheImpFeuillePresenceEssai, LOrigineVientDeLAffichage)
{
    Monde.Toutes = {1, 2};
    Monde.Grille = {2};
    TDetailSelectionGrille detail;
    TObjetSelectionGrille objet(&detail);
    // The last three fields follow the origin: call sheets and grids have a date, grids alone show
    // the chosen promotions, and call sheets alone offer the choice of data.
    struct TCas
    {
        const char* Nom;
        QStringList Chemin;
        bool Enseignant, Regroupement;
        TObject* Objet;
        O Origine;
        QString Tri;
        bool Date, Promotions, ChoixDonnees;
    };
    const TCas cas[] = {
        {"feuille d'appel de promotion", KFeuilleAppel, false, false, nullptr, O::troFeuillePromotion, "Promotion", true, false, true},
        {"feuille d'appel d'enseignant", KFeuilleAppel, true, false, nullptr, O::troFeuilleEnseignant, "Enseignant", true, false, true},
        {"grille par promotion", KGrille, false, false, nullptr, O::troGrillePromotion, "Promotion", true, true, false},
        {"grille par regroupement", KGrille, false, true, nullptr, O::troGrilleRegroupement, "Regroupement", true, true, false},
        {"grille des cours", {QStringLiteral("EMPLOIDUTEMPS"), QStringLiteral("CLASSE")}, false, false, &objet, O::troOZMPlanning,
         "Promotion", false, false, false},
        {"liste de cours", {}, false, false, nullptr, O::troListeCours, "Promotion", false, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Chemin = c.Chemin;
        Monde.Enseignant = c.Enseignant;
        Monde.Regroupement = c.Regroupement;
        TFicheImpFeuillePresence& fiche = Ouvrir(c.Objet);
        EXPECT_EQ(fiche.Origine(), c.Origine);
        EXPECT_EQ(fiche.RadioButtonParPromotion->Caption(), c.Tri);
        // isVisibleTo asks whether the field would show if the dialog does, so the result does not
        // depend on the window system.
        EXPECT_EQ(fiche.SaisieDate->isVisibleTo(&fiche), c.Date);
        EXPECT_EQ(fiche.LabelPromotionsChoisies->isVisibleTo(&fiche), c.Promotions);
        EXPECT_EQ(fiche.QRVCLImprimante1->AvecChoixDonnees(), c.ChoixDonnees);
        EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
        if (c.Origine == O::troFeuillePromotion) {
            EXPECT_EQ(fiche.DateChoisie().Valeur(), Monde.DateAppel.Valeur()) << "the call sheet's date";
        }
        if (c.Promotions) {
            // The grid shows resource 2 alone out of the two in Toutes, hence the label "(1 / 2)".
            EXPECT_EQ(fiche.RessourcesChoisies(), std::vector<uint32_t>{2});
            EXPECT_EQ(fiche.LabelPromotionsChoisies->text(), QStringLiteral("(1 / 2)"));
        }
    }
    // A call sheet whose list shows nothing still opens; a base without any resource of its
    // kind has nothing to print.
    Monde.Chemin = KFeuilleAppel;
    // NombreDansLaBase is still 2 here, so an empty list alone does not count as nothing to print.
    // These two dialogs are neither initialised nor shown: StrAucuneDonnee already answers after
    // construction.
    Monde.Toutes.clear();
    {
        TFicheImpFeuillePresence vide(Monde);
        EXPECT_TRUE(vide.StrAucuneDonnee().isEmpty());
    }
    Monde.NombreDansLaBase = 0;
    TFicheImpFeuillePresence vide(Monde);
    EXPECT_EQ(vide.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

// Each course differs from the first by one thing that may keep it out. Courses 3, 4, 6 and 7 stay
// out in every row: a parent course, one not placed, one on Tuesday, one without students. Courses
// 2 and 5 come and go with the two options.
TEST_F(FicheImpFeuillePresenceEssai, LesSeancesDUneDateParRessource)
{
    // Monday of week 2; the slot from 08h00 (place 1) to 10h00 (place 3 starts then).
    const TDateTime lundi = JourDeLAnnee(2, 1);
    TypeCours parent = CoursPose(1, 3, 2);
    parent.ParenteCours = TypeParenteCours::CoursPere;
    TypeCours nonPlace = CoursPose(1, 3, 2);
    nonPlace.Etat = TypeEtatCours::APoser;
    TypeCours sansAppel = CoursPose(1, 3, 2);
    sansAppel.AppelOblig = false;
    Monde.AjouterCours(1, CoursPose(1, 3, 2));  // 10h00-12h00: starts when the slot ends
    Monde.AjouterCours(2, CoursPose(1, 0, 2));  // 07h00-09h00: ends in the slot
    Monde.AjouterCours(3, parent);
    Monde.AjouterCours(4, nonPlace);
    Monde.AjouterCours(5, sansAppel);
    Monde.AjouterCours(6, CoursPose(2, 3, 2));  // Tuesday
    Monde.AjouterCours(7, CoursPose(1, 2, 1), 0); // no student
    Monde.Relations[10] = {1, 2, 3, 4, 5, 6, 7};
    Monde.Relations[11] = {1};
    struct TCas
    {
        const char* Nom;
        bool DuCreneau, AvecAppel;
        TDateTime Date;
        std::vector<uint32_t> Attendus;
    };
    // With the box ticked a course must start at place 1, 2 or 3, so course 2 at place 0 is out;
    // unticked, it counts because it still runs from 08h00 to 09h00. Course 5 appears once the
    // compulsory call is no longer required. The last row uses the widest options, so the date
    // alone explains the empty result.
    const TCas cas[] = {
        {"débutant sur le créneau", true, true, lundi, {1}},
        {"finissant sur le créneau", false, true, lundi, {1, 2}},
        {"sans la présence obligatoire", true, false, lundi, {1, 5}},
        {"après la fin de l'année", false, false, JourDeLAnnee(53, 1), {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsFeuillePresence o(KPlaces);
        o.FPlaceDebut = 1;
        o.FPlaceFin = 3;
        o.FCoursDuCreneau = c.DuCreneau;
        o.FCoursAvecAppel = c.AvecAppel;
        std::vector<TSeanceFeuillePresence> seances;
        // Course 1 is reached through resources 10 and 11 but must appear once. The list is
        // declared inside the loop because the function adds to what it is given.
        AjouterSeancesDeRessources(Monde, {10, 11}, c.Date, o, false, seances);
        std::vector<uint32_t> cours;
        for (const TSeanceFeuillePresence& s : seances) {
            cours.push_back(s.NumeroCours);
            // The course runs over weeks 1 to 52, but its session is cut down to the week of the
            // date.
            EXPECT_EQ(s.DomaineSeance.EnTableau(), std::vector<uint32_t>{2});
        }
        EXPECT_EQ(cours, c.Attendus) << "a course met through two resources gives one sheet";
    }
}

// Places 5, 1, 3 and rooms A, C, B are chosen so that the three sorts give three different orders:
// 2, 3, 1 by hour, 1, 3, 2 by room and 1, 2, 3 by number. A sort mistaken for another therefore
// shows.
TEST_F(FicheImpFeuillePresenceEssai, LesTroisTrisDesFeuilles)
{
    Monde.Chemin = KFeuilleAppel;
    Monde.Enseignant = true;
    Monde.Toutes = {10};
    Monde.AjouterCours(1, CoursPose(1, 5, 1));
    Monde.AjouterCours(2, CoursPose(1, 1, 1));
    Monde.AjouterCours(3, CoursPose(1, 3, 1));
    Monde.Salles = {{1, QStringLiteral("A")}, {2, QStringLiteral("C")}, {3, QStringLiteral("B")}};
    Monde.Relations[10] = {1, 2, 3};
    struct TCas
    {
        // A pointer to member, since the table is written before the dialog exists.
        TSXSkinRadioButton* TFicheImpFeuillePresence::*Radio;
        T Tri;
        QStringList Titres;
    };
    const TCas cas[] = {
        {&TFicheImpFeuillePresence::RadioButtonParHeure, T::tfpParHeure, {"Cours 2 semaine 2", "Cours 3 semaine 2", "Cours 1 semaine 2"}},
        {&TFicheImpFeuillePresence::RadioButtonParSalle, T::tfpParSalle, {"Cours 1 semaine 2", "Cours 3 semaine 2", "Cours 2 semaine 2"}},
        {&TFicheImpFeuillePresence::RadioButtonParPromotion, T::tfpParPromotion, {"Cours 1 semaine 2", "Cours 2 semaine 2", "Cours 3 semaine 2"}},
    };
    TFicheImpFeuillePresence& fiche = Ouvrir();
    // The world's selection is empty, so it is the choice of everything that brings in resource
    // 10.
    test::CocherCase(*fiche.QRVCLImprimante1->ChkBoxTout, true);
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Tri));
        test::CliquerCase(*(fiche.*c.Radio));
        EXPECT_EQ(fiche.OptionsFeuille().FTri, c.Tri);
        // Emptied for each row, so the single entry expected below belongs to this preview. That
        // check is an ASSERT because the next line reads entry 0.
        Monde.TrisDemandes.clear();
        Apercu();
        EXPECT_EQ(Titres, c.Titres);
        ASSERT_EQ(Monde.TrisDemandes.size(), 1u);
        EXPECT_EQ(Monde.TrisDemandes[0], std::make_pair(c.Tri, true)) << "a teacher's call sheet sorts by teacher";
    }
}

// With no path the selected courses are printed over the display's weeks, one sheet a week from 5
// to 7. Course 2 has no student and is left out silently, without a message, as long as another
// course gives a sheet.
TEST_F(FicheImpFeuillePresenceEssai, LaListeDeCoursSurTroisSemaines)
{
    Monde.AjouterCours(1, CoursPose(1, 3, 2));
    Monde.AjouterCours(2, CoursPose(1, 3, 2), 0);
    Monde.SelectionListe = {1, 2};
    Monde.Affichage.AjouterIntervalle(5, 7);
    Ouvrir();
    Apercu();
    EXPECT_EQ(Titres, (QStringList{"Cours 1 semaine 5", "Cours 1 semaine 6", "Cours 1 semaine 7"}));
    EXPECT_TRUE(Monde.Messages.isEmpty());
}

TEST_F(FicheImpFeuillePresenceEssai, LaSelectionDeLaGrilleDesCours)
{
    Monde.AjouterCours(1, CoursPose(1, 3, 2));
    TypeCours pere = CoursPose(1, 3, 2);
    pere.ParenteCours = TypeParenteCours::CoursPere;
    // The parent course is selected with the same weeks as course 1, yet it must add no sheet: the
    // filter on the kind of course still applies to a grid selection.
    Monde.AjouterCours(2, pere);
    TDetailSelectionGrille detail;
    TypeDomaine semaines;
    semaines.AjouterIntervalle(9, 10);
    detail.Ajouter(1, TypeRessourceEx{}, semaines);
    detail.Ajouter(2, TypeRessourceEx{}, semaines);
    TObjetSelectionGrille objet(&detail);
    Monde.Chemin = {QStringLiteral("EMPLOIDUTEMPS"), QStringLiteral("CLASSE")};
    Ouvrir(&objet);
    // An ASSERT, since the titles below would mean nothing with another origin.
    ASSERT_EQ(Fiche->Origine(), O::troOZMPlanning);
    Apercu();
    EXPECT_EQ(Titres, (QStringList{"Cours 1 semaine 9", "Cours 1 semaine 10"})) << "neither the date nor the slot filter them";
}

// Course 1 is on Monday, so a Tuesday is a valid date with nothing to print. The test goes through
// a refused date, then an accepted but empty one, then the choice of promotions.
TEST_F(FicheImpFeuillePresenceEssai, RienAImprimerLaisseLaFicheOuverte)
{
    Monde.Chemin = KGrille;
    Monde.Toutes = {10};
    Monde.Grille = {10};
    Monde.AjouterCours(1, CoursPose(1, 3, 2));
    Monde.Relations[10] = {1};
    TFicheImpFeuillePresence& fiche = Ouvrir();
    // A Sunday is not a working day: the field shows the chosen date again.
    const TDateTime avant = fiche.DateChoisie();
    TaperLaDate(JourDeLAnnee(3, 7));
    // Both the date kept by the dialog and the one shown in the field are checked; either could go
    // wrong without the other.
    EXPECT_EQ(fiche.DateChoisie().Valeur(), avant.Valeur());
    EXPECT_EQ(fiche.SaisieDate->Date().Valeur(), avant.Valeur());
    // Tuesday of week 3: no course that day.
    TaperLaDate(JourDeLAnnee(3, 2));
    EXPECT_EQ(fiche.DateChoisie().Valeur(), JourDeLAnnee(3, 2).Valeur());
    Apercu();
    // Comparing the whole list also proves that the message came once.
    EXPECT_EQ(Monde.Messages, QStringList{"Impression impossible !|Il n'y a aucune donnée à imprimer."});
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_TRUE(Titres.isEmpty());
    // The box cancelled leaves the chosen promotions; confirmed, they are its.
    Monde.ConfirmerChoix = false;
    // The choice is empty both times, so ConfirmerChoix alone makes the difference between keeping
    // resource 10 and ending with none.
    Monde.Choix = {};
    test::CliquerBouton(*fiche.BtnSelectionPromotions);
    EXPECT_EQ(fiche.RessourcesChoisies(), std::vector<uint32_t>{10});
    Monde.ConfirmerChoix = true;
    test::CliquerBouton(*fiche.BtnSelectionPromotions);
    EXPECT_TRUE(fiche.RessourcesChoisies().empty());
    EXPECT_EQ(fiche.LabelPromotionsChoisies->text(), QStringLiteral("(0 / 1)"));
}

TEST_F(FicheImpFeuillePresenceEssai, LesListesDHeuresEtDeHauteurs)
{
    Monde.Chemin = KFeuilleAppel;
    Monde.Toutes = {10};
    TFicheImpFeuillePresence& fiche = Ouvrir();
    TOptionsFeuillePresence& o = fiche.OptionsFeuille();
    EXPECT_EQ(fiche.CBHeureDebut->count(), KPlaces);
    EXPECT_EQ(fiche.CBHeureFin->count(), KPlaces);
    // Place 10 ends at 7 + 10 + 1 = 18h00; the twelfth item, for place 11, would read 19h00.
    EXPECT_EQ(fiche.CBHeureFin->currentText(), QStringLiteral("18h00")) << "the item of the place before the last";
    // From 08h00 to 10h00: the place that starts at 10h00 ends the slot.
    test::ChoisirDansLaListe(*fiche.CBHeureDebut, 1);
    EXPECT_EQ(o.FPlaceDebut, 1);
    // Each list is limited by the other. With a start at 08h00 the end 07h00-08h00 drops out,
    // which leaves 09h00 to 19h00, eleven items, so an index no longer equals a place.
    EXPECT_EQ(fiche.CBHeureFin->count(), KPlaces - 1);
    EXPECT_EQ(fiche.CBHeureFin->itemText(0), QStringLiteral("09h00"));
    test::ChoisirDansLaListe(*fiche.CBHeureFin, 1);
    EXPECT_EQ(fiche.CBHeureFin->currentText(), QStringLiteral("10h00"));
    // The item 10h00 is the end of place 2 but is stored as place 3, the one that starts at that
    // hour. The starts left are places 0 to 3, hence four.
    EXPECT_EQ(o.FPlaceFin, 3);
    EXPECT_EQ(fiche.CBHeureDebut->count(), 4) << "the starts up to the end of the slot";
    // 5 to 30 mm.
    ASSERT_EQ(fiche.CBHauteurLigneEnMm->count(), 26);
    EXPECT_EQ(fiche.CBHauteurLigneEnMm->currentText(), QStringLiteral("10 mm"));
    EXPECT_EQ(fiche.CBHauteurLigneEnMm->itemText(25), QStringLiteral("30 mm"));
    test::ChoisirDansLaListe(*fiche.CBHauteurLigneEnMm, 7);
    EXPECT_EQ(o.FHauteurLigneEnMm, 12);
}

// The dialog is opened three times on the same settings: to change them, to find them again, and
// to meet a saved value out of range.
TEST_F(FicheImpFeuillePresenceEssai, LesReglagesSontGardes)
{
    Monde.Chemin = KFeuilleAppel;
    Monde.Toutes = {10};
    {
        TFicheImpFeuillePresence& fiche = Ouvrir();
        // The type of the printable tells which layout is in use, since ticking the box replaces
        // the object rather than setting a flag on it.
        EXPECT_EQ(dynamic_cast<TImprimableFeuillePresenceSur2Colonnes*>(fiche.Imprimable()), nullptr);
        test::CliquerCase(*fiche.RadioButtonParSalle);
        test::CliquerCase(*fiche.CBAvecPromos);
        test::CliquerCase(*fiche.CBImprimerSur2Colonnes);
        EXPECT_NE(dynamic_cast<TImprimableFeuillePresenceSur2Colonnes*>(fiche.Imprimable()), nullptr);
        EXPECT_EQ(fiche.OptionsFeuille().FTri, T::tfpParSalle) << "the options survive the new report";
        fiche.close();
        // The dialog is closed and destroyed before the settings are read, so what follows depends
        // on what was saved and not on a live object.
        Fiche.reset();
    }
    bool deuxColonnes = false;
    LireOptionImp(Reglages, QStringLiteral("ImprimerSur2Colonnes"), deuxColonnes);
    EXPECT_TRUE(deuxColonnes);
    {
        TFicheImpFeuillePresence& fiche = Ouvrir();
        EXPECT_NE(dynamic_cast<TImprimableFeuillePresenceSur2Colonnes*>(fiche.Imprimable()), nullptr);
        EXPECT_TRUE(fiche.CBImprimerSur2Colonnes->Checked());
        EXPECT_TRUE(fiche.RadioButtonParSalle->Checked());
        EXPECT_TRUE(fiche.CBAvecPromos->Checked());
        fiche.close();
        Fiche.reset();
    }
    // A saved sort of 5 is no sort: by promotion.
    EcrireOptionImp(*Reglages.GetAvecException(QStringLiteral("Imprimable1.OptionsImprimable")).EnProprietes(),
                    QStringLiteral("TriDesFeuilles"), int32_t(5));
    TFicheImpFeuillePresence& fiche = Ouvrir();
    EXPECT_EQ(fiche.OptionsFeuille().FTri, T::tfpParPromotion);
    EXPECT_TRUE(fiche.RadioButtonParPromotion->Checked());
}

// Three students and weeks 5 and 6 give two sheets, so each text that appears once a sheet must be
// found twice. "Eleve 103" is the last student and shows that the list is printed to its end.
TEST_F(FicheImpFeuillePresenceEssai, UnPdfReluParPdftotext)
{
    Monde.AjouterCours(1, CoursPose(1, 3, 2), 3);
    Monde.SelectionListe = {1};
    Monde.Affichage.AjouterIntervalle(5, 6);
    (void)Ouvrir();
    QString texte, erreur;
    // A fatal failure inside the helper leaves the helper alone; this macro also stops the test,
    // which would otherwise examine an empty text.
    ASSERT_NO_FATAL_FAILURE(LirePdfImprime(texte, &erreur));
    ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("Feuille de présence")), 2);
    EXPECT_TRUE(texte.contains(QStringLiteral("Cours 1 semaine 5")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Cours 1 semaine 6")));
    EXPECT_EQ(texte.count(QStringLiteral("Eleve 103")), 2);
    EXPECT_EQ(texte.count(QStringLiteral("Signature")), 2);
}

} // namespace orv
