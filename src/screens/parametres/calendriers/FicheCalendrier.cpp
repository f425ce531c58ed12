/*
 * Runs the settings page that lists the calendars and edits the five week periods of the selected
 * one. The list's selection drives the page: ListeCalendrierSurSelection hands it to the table,
 * reads the calendar from the base and fills the editors, or empties the detail unless exactly one
 * calendar is selected. Edits, copies and deletions travel the other way, through the world
 * (FMonde), after which the display is refreshed. FSurRafraichissement silences the selection
 * handler while rows are being updated. Editor numbers run opposite to period indexes, so both
 * reading and writing go through the same reversal.
 */
#include "screens/parametres/calendriers/FicheCalendrier.h"

#include "business/calendriers/Calendriers.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/domaine/TypesDomaine.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/CacheImages.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "display/principal/EcranPrincipal.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/NomCopie.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ParametrageDomaines.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/listesproprietaire/ListeProprietaire.h"
#include "screens/parametres/listesproprietaire/MenuListeProprietaire.h"
#include "screens/parametres/calendriers/InfoColonneOVCalendrier.h"
#include "screens/parametres/calendriers/MondeCalendriers.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QBitmap>
#include <QGroupBox>
#include <QIcon>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneCalendrier;

// Shared by the editors, the stored periods, the period names and the rows of the fixed week
// table; the reversal between editor and period also depends on it, so these must change together.
constexpr int32_t NombrePeriodesCalendrier = 5;
constexpr int32_t HauteurLigneCalendrier = 18;
constexpr int32_t HauteurTitrePage = 24;
constexpr int32_t BordurePanelListe = 10;
constexpr int32_t HauteurGroupeCalendrier = 200;
constexpr int32_t EcartBoutons = 20;
constexpr int32_t LargeurBouton = 180;
constexpr int32_t HauteurBouton = 25;
constexpr int32_t LeftDomainesCalendrier = 120;
constexpr int32_t CouleurFondMoisCalendrier = 8454143;
constexpr int32_t TaillePoliceMoisCalendrier = 12;
constexpr uint32_t LongueurLibellePeriode = 12;
constexpr int32_t NombreMaxEssaisCopie = 100;
constexpr int HauteurTraitPeriodes = 1;

// Period of editor e (1 to 5): the panel's rows count from the bottom, editor 1 shows period 5.
size_t IndexPeriodeDeLEditeur(int32_t AEditeur)
{
    // Answers a 0-based index: editor 5 gives 0, the first period, and editor 1 gives 4. The
    // argument must already lie in 1 to 5, since 0 would give 5, one past the end, and 6 would
    // wrap round to a huge size_t.
    return size_t(NombrePeriodesCalendrier - AEditeur);
}

QString LibellePeriodeParDefaut(int32_t APeriode)
{
    // APeriode is the number the user reads, from 1, and not the 0-based index: period index 4 is
    // shown with the number 5.
    return Txt_(u"SupConstPériode2") + QLatin1Char(' ') + QString::number(APeriode);
}

// Weeks 1-52, then the four quarters.
TypeDomaine DomaineRepartitionFixe(size_t APeriode)
{
    // Indexed by the 0-based period, 0 to 4, without a range check. The last four rows follow one
    // another without gap or overlap, 13 weeks each, and together cover the 52 weeks of the first
    // row.
    static constexpr uint32_t bornes[NombrePeriodesCalendrier][2] = {{1, 52}, {1, 13}, {14, 26}, {27, 39}, {40, 52}};
    TypeDomaine d;
    d.AjouterIntervalle(bornes[APeriode][0], bornes[APeriode][1]);
    return d;
}

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur)
{
    return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

} // namespace

// The menu's pictures, found by their position: 0 open eye, 1 barred eye, 2 inactive barred eye, 3
// inactive open eye. PreparerMenuCalendriers uses these numbers directly, so the order must stay
// that of the names in CreerImagesCommandes.
struct TFicheCalendrier::TImagesCommandes
{
    std::vector<QIcon> Images;
    const QIcon& Image(size_t AIndex) const
    {
        // Static because the method returns a reference: an index beyond the loaded pictures must
        // still refer to an icon that outlives the call.
        static const QIcon aucune;
        return AIndex < Images.size() ? Images[AIndex] : aucune;
    }
};

// The context's functions keep a reference to AMonde, so the world must outlive the page. The
// context is a member because the table built from it needs it for as long as the table lives.
TFicheCalendrier::TFicheCalendrier(QWidget* AProprietaire, IMondeCalendriers& AMonde)
    : TPageListeProprietaire(AProprietaire, AMonde),
      FContexteTable(FairePossede<TContexteListeCalendrier>(TContexteListeCalendrier{
          AMonde.Base(), [&AMonde](uint32_t C) { return AMonde.CalendrierVisible(C); },
          [&AMonde](uint32_t C) { return AMonde.CalendrierVisibleSelonFiltrage(C); }}))
{
    setObjectName(QString::fromLatin1(NomClasse));
    FTableAffichage = FairePossede<TAffichageListeCalendrier>(*FContexteTable);
    FTableAffichage->Initialiser(false);
    const bool consultation = FMonde.Consultation();
    const bool edition = FMonde.EditionCalendrierAutorisee();

    // Here and for the widgets below, release() gives up the smart pointer's ownership, since the
    // Qt parent passed to the constructor deletes the widget; keeping both owners would delete it
    // twice.
    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the page
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->SetCaption(Txt_(u"EcrCalenEditeurDesCalendriers"));
    FPanelTitre->SetIdentifiantAide(QStringLiteral("MFicheCalendriers"));

    FPanelListe = FairePossede<QWidget>(this).release(); // owned by the page
    FPanelListe->setObjectName(QStringLiteral("PanelListe"));
    FListe = FairePossede<TSXSkinListe>(FPanelListe).release(); // owned by its panel
    FListe->setObjectName(QStringLiteral("ListeCalendrier"));
    // The creation line needs both conditions: a base open for changes and the right to edit
    // calendars. The handlers capture the page itself, which is why the destructor releases the
    // list first.
    ConfigurerListe(TConfigurationListeProprietaire{
        .Creation = !consultation && edition,
        .LibelleCreationCourt = Txt_(u"SupConstNouveau1"),
        .LibelleCreationLong = Txt_(u"EcrCalenCliquezPourCreer"),
        .HauteurLigne = HauteurLigneCalendrier,
        .SurSuppression = [this] { ListeCalendrierSurSuppression(); },
        .NomDuRang = {}, // the page gives the ghost names and hints of its table
        .HintDuRang = {},
        .SurSelection = [this] { ListeCalendrierSurSelection(); },
        .SurTerminerCreation = [this] { return ListeCalendrierSurTerminerCreation(); },
        .SurTerminerEdition = [this] { ListeCalendrierSurTerminerEdition(); }});
    CreerColonnes();

    FGroupNomCalendrier = FairePossede<QGroupBox>(this).release(); // owned by the page
    FGroupNomCalendrier->setObjectName(QStringLiteral("GroupNomCalendrier"));
    FPanelCalendrier = FairePossede<QWidget>(FGroupNomCalendrier).release(); // owned by its group
    FPanelCalendrier->setObjectName(QStringLiteral("PanelCalendrier"));
    FDomainesCalendrier = FairePossede<TSXSkinObjetDomaine>(FPanelCalendrier).release(); // owned by its panel
    FDomainesCalendrier->setObjectName(QStringLiteral("DomainesCalendrier"));
    // The program's week colours and edit picture first: they set the panel's fonts, which the
    // page then makes its own.
    AppliquerCouleursObjetDomaine(NombrePeriodesCalendrier, *FDomainesCalendrier, HauteurTraitPeriodes,
                                  CouleurDomaineRessource, nullptr, ImageDomaineRessource);
    FDomainesCalendrier->SetNombreDomaines(NombrePeriodesCalendrier);
    FDomainesCalendrier->SetOptionDomaine(TypeOptionDomaine::OdDefinition);
    FDomainesCalendrier->SetAfficherTotal(true);
    FDomainesCalendrier->SetCellHint(true);
    FDomainesCalendrier->SetLeftDomaines(LeftDomainesCalendrier);
    FDomainesCalendrier->SetCouleurFondMois(CouleurFondMoisCalendrier);
    QFont mois(QStringLiteral("Arial"));
    mois.setPixelSize(TaillePoliceMoisCalendrier);
    mois.setBold(true);
    FDomainesCalendrier->SetFontInfosMois(mois);
    // In consultation the mask is the empty set of weeks, otherwise the full one. Ocd_Nombres is
    // added to the options already set, so those given earlier are kept.
    for (int32_t e = NombrePeriodesCalendrier; e >= 1; --e) {
        TSXSkinCustomDomaine& editeur = FDomainesCalendrier->DonnerDomaine(e);
        editeur.SetMaskDomaine(consultation ? TypeDomaine() : DomainePlein);
        editeur.SetOptions(editeur.Options() | Ocd_Nombres);
        editeur.SetLongueurLibelle(LongueurLibellePeriode);
    }
    // Disabling the editors themselves, and not their panel, makes the lock last:
    // ListeCalendrierSurSelection enables the panel again at each valid selection, but Qt keeps a
    // child disabled when it was disabled explicitly.
    if (!edition)
        FDomainesCalendrier->setEnabled(false);
    // The base may have no time settings; the first day's text is then left as it was.
    if (TParametresTemps* temps = FMonde.Base().ParametresTemps())
        FDomainesCalendrier->SetPremierJourTexte(DateToStr(temps->PremiereDate(), FormatSettingsFrancais()));
    FDomainesCalendrier->SetSemainesCalendaires(FMonde.SemainesCalendaires());
    FDomainesCalendrier->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t AEditeur) {
        DomainesCalendrierSurPostModification(AEditeur);
    };
    FDomainesCalendrier->SurModificationLibelle = [this](TSXSkinObjetDomaine&) {
        DomainesCalendrierSurModificationLibelle();
    };
    // Weeks count from 1, so 0 or a negative number, which names no week, gets an empty hint.
    FDomainesCalendrier->SurAccederInfoFantome = [this](TSXSkinObjetDomaine&, TSXSkinCustomDomaine&, int32_t ASemaine) {
        return ASemaine > 0 ? TexteSemaineAvecDates(FMonde.Base(), uint32_t(ASemaine)) : QString();
    };

    FBtnDupliquer = FairePossede<TSXbsSkinButton>(this).release(); // owned by the page
    FBtnDupliquer->setObjectName(QStringLiteral("BtnDupliquer"));
    FBtnDupliquer->SetCaption(Txt_(u"EcrCalenDupliquer"));
    FBtnDupliquer->OnClick = [this] { BtnDupliquerClick(); };
    FBtnDupliquer->setVisible(edition);
    FButtonImprimerDetaille = FairePossede<TSXbsSkinButton>(this).release(); // owned by the page
    FButtonImprimerDetaille->setObjectName(QStringLiteral("ButtonImprimerDetaille"));
    FButtonImprimerDetaille->SetCaption(Txt_(u"EcrImpCalendrierImprimerCalendrierDetaille"));
    FButtonImprimerDetaille->OnClick = [this] { ButtonImprimerDetailleClick(); };
    FButtonImprimerDetaille->setVisible(FMonde.ImpressionAutorisee());

    // The detail is emptied before the list is filled, so that the page starts from a known state
    // whether or not the main window has a calendar to propose.
    FListe->DeselectionnerLignes();
    ViderDetailCalendrier();
    ActualiserListeCalendrier();
    if (const int32_t rang = FMonde.RangCalendrierFenetrePrincipale(); rang >= 0) {
        FListe->DeselectionnerLignes();
        FListe->AjouterSelection(uint32_t(rang) + 1);
    }
    // Called directly so that the table's selection and the detail match the line just selected,
    // without relying on the list to signal a selection made by code.
    ListeCalendrierSurSelection();
    CreerImagesCommandes();
    CreerMenu([this] { ListeCalendrierSurSuppression(); }, [this] { PreparerMenuCalendriers(); });
    // Placed last because Disposer dereferences the title, the list, the group, the editors and
    // both buttons, which must all exist by then.
    Disposer();
}

TFicheCalendrier::~TFicheCalendrier()
{
    // Done in the destructor's body, while the context and the other members still exist; they are
    // destroyed as soon as the body ends, before the base class's own destructor runs.
    LibererListe();
}

void TFicheCalendrier::CreerColonnes()
{
    // In consultation the name, default and owner cells are locked, but the eye stays open to
    // clicks because visibility is the user's own setting. The profile column is never editable.
    const bool modifiable = !FMonde.Consultation();
    AjouterColonnes<TInfoColonneOVCalendrier>({
        {Col::ColCalNom, 150, QString(), modifiable},
        {Col::ColCalDefaut, 50, Txt_(u"EcrCalenHintColDefaut"), modifiable},
        {Col::ColCalOeil, 30, Txt_(u"EcrCalenHintColMatVisible"), true},
        {Col::ColCalProprio, 120, Txt_(u"EcrCalenHintProprietaire"), modifiable},
        {Col::ColCalProfil, 120, Txt_(u"EcrCalenHintProfilUtilisation"), false},
    });
}

// ---- rows and selection

void TFicheCalendrier::Actualiser()
{
    ActualiserListeCalendrier();
}

void TFicheCalendrier::ViderDetailCalendrier()
{
    // Weeks are emptied as well as disabled, so that the periods of the calendar selected before
    // do not stay on screen under an empty title.
    for (int32_t e = 1; e <= NombrePeriodesCalendrier; ++e)
        FDomainesCalendrier->DonnerDomaine(e).SetDomaine(TypeDomaine());
    FPanelCalendrier->setEnabled(false);
    FGroupNomCalendrier->setTitle(QString());
    FBtnDupliquer->setEnabled(false);
}

void TFicheCalendrier::ListeCalendrierSurSelection()
{
    // ListeCalendrierSurSuppression raises this flag while it updates rows; a selection read at
    // that moment could pair the list's lines with rows that are changing.
    if (FSurRafraichissement)
        return;
    // The list knows lines and the table knows calendars: the ranks are handed over first so that
    // the numbers asked for next match what the screen shows.
    FTableAffichage->SetSelection(RangsSelectionnesListe(*FListe));
    const std::vector<uint32_t> selection = CalendriersSelectionnes();
    TypeCalendrier calendrier;
    // With none or several selected there is no single calendar to show, and one selected may have
    // vanished from the base; these cases leave an empty, disabled detail.
    if (selection.size() != 1 || !FMonde.Base().XiCalendrier()->TryGet(selection.front(), calendrier)) {
        ViderDetailCalendrier();
        return;
    }
    for (int32_t e = 1; e <= NombrePeriodesCalendrier; ++e)
        FDomainesCalendrier->DonnerDomaine(e).SetDomaine(calendrier.Calendrier[IndexPeriodeDeLEditeur(e)]);
    QStringList libelles;
    for (int32_t j = 0; j < NombrePeriodesCalendrier; ++j) {
        // Names are listed in editor order, from editor 1: j = 0 reads LibPeriodes[4] and, when
        // that is empty, shows the default name with number 5; j = 4 reads LibPeriodes[0] and
        // number 1.
        const QString& libelle = calendrier.LibPeriodes[size_t(NombrePeriodesCalendrier - 1 - j)];
        libelles << (libelle.isEmpty() ? LibellePeriodeParDefaut(NombrePeriodesCalendrier - j) : libelle);
    }
    FDomainesCalendrier->SetLibelleDomaines(libelles);
    // Kept as the reference for DomainesCalendrierSurModificationLibelle, which compares the
    // fields with it to tell a real change from a mere loss of focus. It must hold the names
    // exactly as shown, defaults included.
    FLibellesMontres = libelles;
    FGroupNomCalendrier->setTitle(calendrier.Libelle + QLatin1Char(' ') + Txt_(u"EcrCalenPeriodes"));
    const bool consultation = FMonde.Consultation();
    FPanelCalendrier->setEnabled(!consultation);
    FBtnDupliquer->setEnabled(!consultation);
}

bool TFicheCalendrier::ListeCalendrierSurTerminerCreation()
{
    // Answers false once the detail shows the single selected calendar, and true when the
    // selection is empty or multiple, in which case the detail is left untouched.
    if (CalendriersSelectionnes().size() == 1) {
        ListeCalendrierSurSelection();
        return false;
    }
    return true;
}

void TFicheCalendrier::ListeCalendrierSurTerminerEdition()
{
    // The base is read again after an edit, so that a new name also reaches the title of the
    // periods group; without a single selection the detail is emptied.
    if (CalendriersSelectionnes().size() == 1)
        ListeCalendrierSurSelection();
    else
        ViderDetailCalendrier();
}

TypeDomaine TFicheCalendrier::DomaineEditeur(int32_t AEditeur) const
{
    return FDomainesCalendrier->DonnerDomaine(AEditeur).Domaine();
}

void TFicheCalendrier::DefinirDomaineEditeur(int32_t AEditeur, const TypeDomaine& ADomaine)
{
    FDomainesCalendrier->DonnerDomaine(AEditeur).SetDomaine(ADomaine);
}

// ---- the periods

void TFicheCalendrier::DomainesCalendrierSurPostModification(int32_t AEditeur)
{
    (void)TerminerSaisieDynamique(true);
    // The calendar is read afresh from the base and one period replaced in that copy, so the name,
    // the owner and the other periods are sent back as stored. The range test on AEditeur also
    // protects the reversed index used below.
    const std::vector<uint32_t> selection = CalendriersSelectionnes();
    TypeCalendrier calendrier;
    if (AEditeur < 1 || AEditeur > NombrePeriodesCalendrier || selection.size() != 1 || selection.front() == 0
        || !FMonde.Base().XiCalendrier()->TryGet(selection.front(), calendrier))
        return;
    // The rule bears on the five editors together: emptying period 3 is accepted while period 1
    // still has weeks, and refused when it held the last ones.
    bool tousVides = true;
    for (int32_t e = 1; e <= NombrePeriodesCalendrier; ++e)
        tousVides = tousVides && DomaineEditeur(e).EstVide();
    const size_t periode = IndexPeriodeDeLEditeur(AEditeur);
    if (tousVides) {
        // A calendar keeps at least one week: the editor gets its stored weeks back.
        DefinirDomaineEditeur(AEditeur, calendrier.Calendrier[periode]);
        FMonde.Message(Txt_(u"EcrCalenCalendrierVideInterdit"), QString());
    } else {
        calendrier.Calendrier[periode] = DomaineEditeur(AEditeur);
        if (const TStatut s = FMonde.ModifierCalendrier(selection.front(), calendrier); !s)
            FMonde.Message(s.Message(), QString());
    }
    ActualiserListeCalendrier();
}

void TFicheCalendrier::DomainesCalendrierSurModificationLibelle()
{
    (void)TerminerSaisieDynamique(true);
    const std::vector<uint32_t> selection = CalendriersSelectionnes();
    TypeCalendrier calendrier;
    if (selection.empty() || selection.front() == 0
        || !FMonde.Base().XiCalendrier()->TryGet(selection.front(), calendrier))
        return;
    const QStringList libelles = FDomainesCalendrier->LibelleDomaines();
    // The editors tell each time a name field loses the focus, typed in or not (a click on a
    // button of the page takes it): names as the page showed them write nothing, so such a click
    // sends no change and no refusal is told for a change the user did not make.
    if (libelles == FLibellesMontres)
        return;
    // The reverse of the reading order: the name at j = 0 goes back to LibPeriodes[4]. The five
    // names are written together, so a default name on screen is stored as text when another name
    // changes. The bound on libelles.size() covers a shorter list.
    for (int32_t j = 0; j < NombrePeriodesCalendrier && j < libelles.size(); ++j) {
        QString libelle = libelles[j];
        // Trailing spaces and control characters, code 32 and below, are cut: "Hiver  " is stored
        // as "Hiver", and a name made of spaces becomes empty, which the page shows as the default
        // name.
        while (!libelle.isEmpty() && libelle.back().unicode() <= 32)
            libelle.chop(1);
        calendrier.LibPeriodes[size_t(NombrePeriodesCalendrier - 1 - j)] = libelle;
    }
    if (const TStatut s = FMonde.ModifierCalendrier(selection.front(), calendrier); !s)
        FMonde.Message(s.Message(), QString());
    // Reading the calendar again shows the trimmed names, or the stored ones after a refusal, and
    // renews FLibellesMontres for the next comparison.
    ListeCalendrierSurSelection();
}

void TFicheCalendrier::AfficherPeriodesParDefaut(const QString& ANomCalendrier)
{
    // Fills the editors without calling the world: editor 5 gets weeks 1 to 52, editor 4 weeks 1
    // to 13, and so on down to editor 1 with weeks 40 to 52.
    for (int32_t e = 1; e <= NombrePeriodesCalendrier; ++e)
        DefinirDomaineEditeur(e, DomaineRepartitionFixe(IndexPeriodeDeLEditeur(e)));
    FGroupNomCalendrier->setTitle(ANomCalendrier);
}

// ---- buttons

void TFicheCalendrier::BtnDupliquerClick()
{
    // A click that ended an input in progress does nothing more, so the user clicks again once the
    // input is closed; the print button follows the same rule.
    if (TerminerSaisieDynamique(false))
        return;
    const std::vector<uint32_t> selection = CalendriersSelectionnes();
    TypeCalendrier source;
    // With several calendars selected, the first of the list is the one copied; one deleted in the
    // meantime ends the command without a message.
    if (selection.empty() || !FMonde.Base().XiCalendrier()->TryGet(selection.front(), source))
        return;
    // The first free name among "name - Copie de", "name - Copie de (2)"...
    TNomCopie copie;
    copie.InitialiserNomCopie(source.Libelle, QString(), QString(), LongueurMaxNomCalendrier, NombreMaxEssaisCopie,
                              false);
    QString candidat;
    // Each name refused (already taken) is followed by the next one; when none is accepted, the
    // last refusal is told once.
    TStatut refus = TStatut::Echec(QString());
    // The starting status is a failure with an empty text, so the loop goes on until a creation
    // succeeds or the attempts run out, and if no name could be proposed no empty message is
    // shown. An empty candidate is skipped without a call to the world.
    do {
        copie.NomCopieSuivant(candidat);
        if (!candidat.isEmpty())
            refus = FMonde.CreerCalendrier(candidat, selection.front()).Statut();
    } while (!refus && !copie.NomCopieEssaisEpuises());
    if (!refus && !refus.Message().isEmpty())
        FMonde.Message(refus.Message(), QString());
    AfficherPeriodesParDefaut(source.Libelle);
    ActualiserListeCalendrier();
}

void TFicheCalendrier::ButtonImprimerDetailleClick()
{
    if (TerminerSaisieDynamique(false))
        return;
    // False from the world means that the print could not be offered, and the user is told so; the
    // selection is passed as it is, even when empty.
    if (!FMonde.ImprimerEntree(CheminImpressionCalendrierDetaille(), CalendriersSelectionnes()))
        FMonde.Message(Txt_(u"EcrCalenImpressionNonDisponible"), QString());
}

// ---- deletion

void TFicheCalendrier::ListeCalendrierSurSuppression()
{
    const std::vector<uint32_t> selection = CalendriersSelectionnes();
    if (selection.empty())
        return;
    // Read before the deletion, so that the test below bears on the calendar that was current when
    // the user asked.
    const uint32_t courant = FMonde.CalendrierCourant();
    (void)FMonde.SupprimerCalendriers(selection);
    // The user's current calendar is forgotten only once it is really gone.
    if (courant != 0 && Contient(selection, courant) && !FMonde.Base().XiCalendrier()->Existe(courant))
        FMonde.DefinirCalendrierCourant(0);
    ViderSelection();
    // The answer of the deletion is not used: the user may refuse it, or part of the selection may
    // remain. Asking the base about each number gives the true result. With 3, 5 and 8 selected
    // and only 5 deleted, 3 and 8 are selected again.
    std::vector<uint32_t> restants;
    for (uint32_t c : selection)
        if (FMonde.Base().XiCalendrier()->Existe(c))
            restants.push_back(c);
    // The full former selection is passed, so that rows of deleted calendars are dropped and the
    // others brought up to date. The selection handler stays silent meanwhile and is called once
    // at the end, when rows and selection agree.
    FSurRafraichissement = true;
    FTableAffichage->MettreAJourLignes(selection);
    FSurRafraichissement = false;
    MettreAJourEtSelectionner(restants);
    ListeCalendrierSurSelection();
}

// ---- the menu

void TFicheCalendrier::CreerImagesCommandes()
{
    // At the size of the eye, fuchsia as the transparent colour; a picture the resources lack
    // keeps its place.
    FImagesCommandes = FairePossede<TImagesCommandes>();
    const QImage& reference = DonnerImageDepuisCache(QStringLiteral("Oeil"));
    // When the reference picture is missing, 16 by 16 stands in, so the other pictures still get a
    // common size.
    const QSize taille = reference.isNull() ? QSize(16, 16) : reference.size();
    for (const char* nom : {"Oeil", "OeilBarre", "OeilBarrePourMenuInactif", "OeilPourMenuInactif"}) {
        const QImage& image = DonnerImageDepuisCache(QString::fromLatin1(nom));
        if (image.isNull()) {
            // An empty icon is added instead of skipping the name, because a skipped one would
            // shift the positions after it and give the commands the wrong pictures.
            FImagesCommandes->Images.emplace_back();
            continue;
        }
        QPixmap pixmap = QPixmap::fromImage(image.scaled(taille));
        // The mask is made after scaling, at the icon's final size. Qt's default scaling does not
        // blend neighbouring pixels, so the fuchsia stays exact and the mask can match it.
        pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
        FImagesCommandes->Images.emplace_back(pixmap);
    }
}

void TFicheCalendrier::PreparerMenuCalendriers()
{
    // A right click that only ended an input in progress opens an empty menu.
    const bool vide = TerminerSaisieDynamique(false);
    const bool consultation = FMonde.Consultation();
    bool selectionMasquee = false, selectionVisibleHorsDefaut = false;
    // One calendar is enough to raise a flag, and a mixed selection can raise both. The default
    // calendar, when visible, raises neither: selected alone, it leaves the hide command with its
    // inactive picture.
    for (uint32_t c : CalendriersSelectionnes()) {
        TypeCalendrier calendrier;
        if (!FMonde.Base().XiCalendrier()->TryGet(c, calendrier))
            continue;
        if (!FMonde.CalendrierVisible(c))
            selectionMasquee = true;
        else if (!calendrier.EstParDefaut)
            selectionVisibleHorsDefaut = true;
    }
    const bool existeMasque = FMonde.ExisteCalendrierMasque();
    FMenu->Preparer({vide, consultation, selectionMasquee, existeMasque, selectionVisibleHorsDefaut});
    const bool reduction = selectionMasquee || existeMasque || selectionVisibleHorsDefaut;
    FMenu->Reduction->setEnabled(reduction);
    // The open eye, or its inactive form; the barred eye, or its inactive form.
    FMenu->Reduction->setIcon(FImagesCommandes->Image(reduction ? 0 : 3));
    FMenu->AfficherSelection->setIcon(FImagesCommandes->Image(selectionMasquee ? 0 : 3));
    FMenu->TousVisibles->setIcon(FImagesCommandes->Image(existeMasque ? 0 : 3));
    FMenu->NePasAfficherSelection->setIcon(FImagesCommandes->Image(selectionVisibleHorsDefaut ? 1 : 2));
}

void TFicheCalendrier::RendreNonVisibleSelection()
{
    // Hiding can remove rows from the list, so the detail is computed again from the selection
    // that remains.
    TPageListeProprietaire::RendreNonVisibleSelection();
    ListeCalendrierSurSelection();
}

void TFicheCalendrier::ModifierVisibiliteArticle(uint32_t ACalendrier, bool AVisible)
{
    // The default calendar stays visible.
    if (!AVisible && ACalendrier == FMonde.Base().XiCalendrier()->NumeroDuCalendrierParDefaut())
        return;
    (void)FMonde.ModifierVisibiliteCalendrier(ACalendrier, AVisible);
}

void TFicheCalendrier::RendreTousArticlesVisibles()
{
    FMonde.RendreTousCalendriersVisibles();
}

// ---- layout

void TFicheCalendrier::Disposer()
{
    // The width includes the left margin, which is taken off again for the list itself; the panel
    // adds a right margin of the same size.
    const int32_t largeurListe = FListe->LargeurTotale() + 2 * TSXSkinListe::Dimensions().EpaisseurBordure
                                 + BordurePanelListe;
    // For a page 700 high: 700 - 24 - 200 - 20 = 456, so the list's panel ends at 480 and the
    // group starts at 490, ten pixels lower. On a page too small the height stops at 0 instead of
    // turning negative.
    const int32_t hauteurListe = std::max(0, height() - HauteurTitrePage - HauteurGroupeCalendrier - 2 * BordurePanelListe);
    FPanelTitre->setGeometry(0, 0, width(), HauteurTitrePage);
    FPanelListe->setGeometry(0, HauteurTitrePage, largeurListe + BordurePanelListe, hauteurListe);
    FListe->setGeometry(BordurePanelListe, BordurePanelListe, largeurListe - BordurePanelListe,
                                  std::max(0, hauteurListe - 2 * BordurePanelListe));
    // QRect's right() and bottom() give the last pixel inside the rectangle, hence the + 1 to
    // reach the first one outside.
    const int32_t gaucheBoutons = FPanelListe->geometry().right() + 1 + EcartBoutons;
    FBtnDupliquer->setGeometry(gaucheBoutons, HauteurTitrePage + BordurePanelListe, LargeurBouton, HauteurBouton);
    FButtonImprimerDetaille->setGeometry(gaucheBoutons, FBtnDupliquer->geometry().bottom() + 1 + BordurePanelListe,
                                         LargeurBouton, HauteurBouton);
    FGroupNomCalendrier->setGeometry(BordurePanelListe, height() - HauteurGroupeCalendrier - BordurePanelListe,
                                     std::max(0, width() - 2 * BordurePanelListe), HauteurGroupeCalendrier);
    // The larger top margin, 16 against 4, leaves room for the group's title above the editors.
    const QRect interieur = FGroupNomCalendrier->contentsRect().adjusted(4, 16, -4, -4);
    FPanelCalendrier->setGeometry(interieur);
    FDomainesCalendrier->setGeometry(0, 0, interieur.width(), interieur.height());
}

void TFicheCalendrier::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageParametre::resizeEvent(AEvenement);
    Disposer();
}

QStringList CheminImpressionCalendrierDetaille()
{
    return {QStringLiteral("SPECIAL"), QStringLiteral("CALENDRIER")};
}

void AfficherParametresCalendrier()
{
    OuvrirFenetreParametres(QStringLiteral("AUT"), QStringLiteral("CALENDRIER"));
    // The main screen may not exist; when it does, its calendar list is refreshed once the call
    // that opens the window has returned.
    if (TEcranPrincipal* ecran = EcranPrincipal())
        ecran->ActualiserListeCalendriers();
}

} // namespace orv
