/*
 * Shows the absences of students over a period, with their selection, sorting, cumulation by
 * family, sending, justification and deletion. FMonde keeps the choices and gives access to the
 * data, FTableAffichage works out the rows, and FListe displays them. Handlers usually change the
 * world or the table first, then give the list its new row count and copy the selection to it by
 * rank. InitialiserListe has to run before the rest is of use, as it creates the table, without
 * which most methods return at once. The selection itself outlives the screen in the shared entry
 * of InfosListes.
 */
#include "screens/absences/EcrListeAbsenceEleve.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/MessageOzm.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/cadres/BoutonCumul.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/absences/EnvoiAbsences.h"
#include "screens/absences/InfoColonneOVListeAbsenceEleve.h"
#include "screens/absences/Messages.h"
#include "screens/absences/SelectionAbsences.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;

// Pixels of the screen.
struct TDispositionListeAbsences
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 19;
    int32_t LargeurComboDate = 215;
    int32_t LargeurComboFamilles = 160;
    int32_t EcartLabel = 5;
    int32_t EcartCombo = 2;
    int32_t EcartOrdonnes = 15;
};
const TDispositionListeAbsences Disposition;

TypeInfosListe& EntreeAbsences()
{
    // A reference into the shared table of lists: writing through it changes what the other users
    // of this entry see, and what the list selects when it is next filled.
    return InfosListes()[size_t(TypeGenreListe::GL_AbsenceEleve)];
}

TEMPLATE_ENSEMBLE<uint32_t> EnsembleDe(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

// The date of the working day shown at the box's entry in that week (0 when none).
TDateTime DateDeLEntree(const TParametresTemps& AGrille, const TSXbsSkinComboBox& ACombo, uint32_t ASemaine)
{
    // Week 0 is what RemplirCombosDates passes on for an empty domain, and an index below 0 means
    // that the box has no chosen entry.
    if (ASemaine == 0 || ACombo.ItemIndex() < 0)
        return 0;
    // The box lists working days only, so its index is a rank among them and not a day number. If
    // Wednesday is not worked, entry 2 is Thursday: Monday takes rank 0, Tuesday 1, Wednesday is
    // skipped without counting, and Thursday matches 2.
    int rang = 0;
    for (TypeJourOV jour = JourLundi; jour <= JourDimanche; ++jour) {
        if (!AGrille.JoursOuvres().EstUnJourOuvre(jour))
            continue;
        if (rang++ == ACombo.ItemIndex())
            return TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ASemaine), AGrille.PremiereDate());
    }
    // Reached when the entry lies beyond the working days of the grid.
    return 0;
}

// The first and last working days of the week.
TypeJourOV PremierJourOuvre(const TParametresTemps& AGrille, bool ADernier)
{
    // Monday is also the answer when no day of the week is worked.
    TypeJourOV trouve = JourLundi;
    bool premier = true;
    for (TypeJourOV jour = JourLundi; jour <= JourDimanche; ++jour)
        if (AGrille.JoursOuvres().EstUnJourOuvre(jour)) {
            // With ADernier each working day replaces the one before, so a week from Monday to
            // Friday ends on Friday. Without it the first one is kept and the loop stops there.
            if (premier || ADernier)
                trouve = jour;
            if (!ADernier && premier)
                break;
            premier = false;
        }
    return trouve;
}

} // namespace

// Builds the controls and connects them, but creates neither the table nor the columns: handlers
// may therefore run while FTableAffichage is null, and they test for it.
TFicheListeAbsenceEleve::TFicheListeAbsenceEleve(QWidget* AProprietaire, IMondeListeAbsenceEleve& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    DefinirGenreListeCourant(TypeGenreListe::GL_AbsenceEleve);

    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreAbsenceEleves"));
    const auto creerLabel = [this](const char* ANom, const QString& ATexte) {
        auto* l = new QLabel(ATexte, FPanelTitre); // owned by the title
        l->setObjectName(QString::fromLatin1(ANom));
        return l;
    };
    const auto creerCombo = [this](const char* ANom) {
        auto* c = ControleNomme<TSXbsSkinComboBox>(FPanelTitre, ANom); // owned by the title
        return c;
    };
    FLabelListeAbs = creerLabel("LabelListeAbs", absences::MsgListeDesAbsences());
    FLabelDu = creerLabel("LabelDu", absences::MsgDu());
    FComboDateDebut = creerCombo("ComboDateDebut");
    FLabelAu = creerLabel("LabelAu", absences::MsgAu());
    FComboDateFin = creerCombo("ComboDateFin");
    FLabelTitreOrdonnes = creerLabel("LabelTitreOrdonnes", absences::MsgOrdonneesPar());
    FCBOrdonnerRubriques = creerCombo("CBOrdonnerRubriques");
    // PlacerTitre shows these two again once the table really displays a cumulation.
    FLabelTitreOrdonnes->hide();
    FCBOrdonnerRubriques->hide();
    // Both boxes share one handler, which reads the two of them again whichever has changed.
    FComboDateDebut->OnChange = [this] { ComboDateChange(); };
    FComboDateFin->OnChange = [this] { ComboDateChange(); };
    FCBOrdonnerRubriques->OnChange = [this] { CBOrdonnerRubriquesChange(); };

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QStringLiteral("ListeAbsenceEleve"));
    TOzMStringList* grille = FListe->Liste();
    // The deletion option is only a starting value: InitialiserListe sets or clears it according
    // to the consultation mode.
    grille->SetOzMOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListe->SetFixedRows(1);
    FListe->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListe->SetNombreTris(1);
    // The key button on the right bar opens the column customisation.
    FListe->SetAvecBouton(TBoutonListe::Cle, true);
    FListe->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    // The two panels are shared by the whole list and handed to the columns, which is why
    // scrolling and hiding a column have to deal with them.
    FPanelBtnLettre = CreerPanelEnvoiAbsences(FListe, QStringLiteral("PanelBtnLettre"), QStringLiteral("EnvoiCourrier"),
                                      absences::MsgHintEnvoiLettre(), FBtnLettre, [this] { BtnLettreClick(); });
    FPanelBtnSMS = CreerPanelEnvoiAbsences(FListe, QStringLiteral("PanelBtnSMS"), QStringLiteral("EnvoiSMS"),
                                   absences::MsgHintEnvoiSMS(), FBtnSMS, [this] { BtnSMSClick(); });

    FBtnCumul = FListe->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGraphic(DonnerImageDepuisCache(QStringLiteral("CumulerListe")));
    FBtnCumul->SetGroupIndex(1);
    // Together with a group of its own, this lets the button stay down or come up again, so it
    // works as a switch.
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };
    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();

    FListe->SurSelection = [this](TSXSkinListe*) { SurSelection(); };
    // Read at each request, so a change of consultation mode needs no new connection.
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord&) { return !FMonde.Consultation(); };
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { SurTrierColonnes(); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) { SurTailleColonneChangee(ANumero); };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) {
        FMonde.EnregistrerColonnes(*FListe);
        MettreAJourBoutonsEnvoi();
    };
    // The panels lie over the rows. They are hidden before the list scrolls, or they would remain
    // above a row that is no longer the one they were shown for.
    FListe->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) {
        FPanelBtnLettre->hide();
        FPanelBtnSMS->hide();
    };
    FListe->OnTopLeftChanged = [this](TSXSkinListe*) { FListe->Liste()->viewport()->update(); };
    // The row is held at 0 or above before it becomes unsigned: -1 would otherwise turn into a
    // huge rank.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return FTableAffichage ? FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)))
                               : QString();
    };
    FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
        return FTableAffichage && FTableAffichage->AutoriserHint(ANomCol, uint32_t(std::max(0, ALigne)));
    };
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        // -1 says that no row was found, and is also the answer while there is no table.
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListe->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        TInfoColonneOVListeAbsence::MettreAJourCurseur(*FListe, FMonde.Consultation(), AX, AY);
    };
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { SurBoutonCle(); };
}

TFicheListeAbsenceEleve::~TFicheListeAbsenceEleve()
{
    // The world is held by reference and keeps a callback that captures this screen; it has to be
    // emptied before the screen goes, or the next change of period would call a destroyed object.
    FMonde.DefinirSurChangementPeriode({});
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    // Left to Qt, the list would be deleted with the other children by the base class, after the
    // member FTableAffichage, and its columns would hold a dangling reference in the meantime.
    liste.reset();
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
IPtr<IAffichageListeOV> TFicheListeAbsenceEleve::GardeVie()
{
    // With no reference counted, the one made here would be both the first and the last, and
    // releasing it could destroy a screen that something else owns.
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

bool TFicheListeAbsenceEleve::TerminerSaisie()
{
    // The callers that test the result give up on true, as an entry in a cell then stands in the
    // way. SurTrierColonnes ignores it, because the list has already changed its sort column.
    return TerminerSaisieDynamique(false);
}

int32_t TFicheListeAbsenceEleve::RangDeLigne(int32_t ARow) const
{
    // Ranks in the table start at 1 for the first row under the headings: with one fixed row, grid
    // row 1 gives 1 - 1 + 1 = 1, and the heading row gives 0.
    return ARow - FListe->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeAbsenceEleve* TFicheListeAbsenceEleve::Colonne(TypeColonneAbsenceEleve AGenre) const
{
    TOzMStringList* grille = FListe->Liste();
    // The search goes by name because the user can move columns, so a number is not stable. The
    // result is null for a column that was not created, such as the compulsory hours when the
    // world does without them.
    const int32_t numero = grille->NumeroColonneParNom(TColonneAbsenceEleveHelper::NomColonne(AGenre));
    return numero < 0 ? nullptr : dynamic_cast<TInfoColonneOVListeAbsenceEleve*>(grille->Colonne(numero));
}

// ---- building

void TFicheListeAbsenceEleve::InitialiserListe()
{
    // Created once only, so the method can run again on the same table; the columns are rebuilt on
    // it each time.
    if (!FTableAffichage)
        FTableAffichage = FairePossede<TAffichageListeAbsenceEleve>(FMonde.Lignes(), CA::ColAbsenceEleveEtudiant,
                                                                    FMonde.ColonnesVisibles());
    CreerDefautPopupListe();
    TOzMStringList* grille = FListe->Liste();
    // Both branches set the option and the two handlers, so that running this again after a change
    // of mode leaves nothing of the former one.
    if (FMonde.Consultation()) {
        grille->SetOzMOptions(grille->OzMOptions() & ~AvecSuppression);
        FListe->SurSuppression = nullptr;
        FListe->SurAccederInfoFantome = nullptr;
    } else {
        grille->SetOzMOptions(grille->OzMOptions() | AvecSuppression);
        FListe->SurSuppression = [this](TSXSkinListe*) { SurSuppression(); };
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffichageListeAbsenceEleve L;
            // A row without an absence gives an empty text instead of a dash between two blanks.
            if (!FTableAffichage
                || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L))
                return {};
            return L.Etudiant + QStringLiteral(" - ") + L.DateEtHeure;
        };
    }
    FListe->SetFixedRows(1);
    // The table must exist by now: AjouterColonne dereferences it without a test.
    CreerColonnes();
    MettreAJourColonnesListe(false);
    // Brings back the selection kept in the shared entry, for instance by an earlier display of
    // this list.
    SetSelection(EntreeAbsences().Selection);
    // Connected last, so that a change of period cannot reach the list before its columns are in
    // place.
    FMonde.DefinirSurChangementPeriode([this] { SurChangementPeriode(); });
}

void TFicheListeAbsenceEleve::AjouterColonne(TypeColonneAbsenceEleve AGenre, const QString& AHint, bool AEditable)
{
    // Keeps the resolution class within the table of widths: a negative class becomes 0, and one
    // that is too large becomes the last.
    const size_t classe = std::min<size_t>(size_t(std::max(0, FMonde.ClasseResolution())), NombreGenresResolution - 1);
    const int32_t largeur = int32_t(TColonnesAbsenceEleve::Tailles[size_t(AGenre)][classe]);
    // The column receives references to the table, the list and the world and pointers to the
    // panels, so it must not outlive any of them; the destructor depends on this.
    auto colonne = FairePossede<TInfoColonneOVListeAbsenceEleve>(TParametresColonneAbsenceEleve{
        *FTableAffichage, *FListe, FMonde, AGenre, largeur, AHint, AEditable, FPanelBtnLettre, FPanelBtnSMS});
    // Editing a justification refills the whole list instead of the one row, which also evaluates
    // the cumulation again.
    if (AGenre == CA::ColAbsenceEleveJustif)
        colonne->OnEdition.push_back([this] { ActualiserListeAbsences(); });
    FListe->AjouterColonne(std::move(colonne));
}

void TFicheListeAbsenceEleve::CreerColonnes()
{
    const bool consultation = FMonde.Consultation();
    // Held until the method returns, so that what it restores on release comes after the last
    // column has been added.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    AjouterColonne(CA::ColAbsenceEleveEtudiant, QString(), false);
    AjouterColonne(CA::ColAbsenceElevePromotion, QString(), false);
    AjouterColonne(CA::ColAbsenceEleveDateEtHeure, QString(), false);
    AjouterColonne(CA::ColAbsenceEleveHCours, absences::MsgHintHCours(), false);
    if (FMonde.AvecCoursPresenceObligatoire())
        AjouterColonne(CA::ColAbsenceEleveHOblig, absences::MsgHintHOblig(), false);
    // Without the right, or in consultation, the column is still created and shown; it just cannot
    // be edited. The justification below depends on the consultation mode alone.
    AjouterColonne(CA::ColAbsenceEleveCourrier, QString(),
                   !consultation && FMonde.Droit(TypeDroitAbsences::ImpressionsOuMails));
    AjouterColonne(CA::ColAbsenceEleveSms, QString(), !consultation && FMonde.Droit(TypeDroitAbsences::EmissionSMS));
    AjouterColonne(CA::ColAbsenceEleveJustif, QString(), !consultation);
}

void TFicheListeAbsenceEleve::MettreAJourColonnesListe(bool AUniquementLeTri)
{
    // With true, the layout is left as it stands and only the sort column and the visible set are
    // brought up to date.
    if (!AUniquementLeTri)
        FMonde.AppliquerColonnes(*FListe);
    const TEnsembleColonnesLignes visibles = FMonde.ColonnesVisibles();
    // A sort column the user removed or hid gives way to the student's.
    CA tri = FMonde.ColonneTri();
    // Both tests are needed: a column can be in the visible set without having been created, and a
    // created one can be hidden.
    if (!visibles.Contient(tri) || !Colonne(tri)) {
        tri = CA::ColAbsenceEleveEtudiant;
        // The replacement is written to the world as well, so that it does not offer the vanished
        // column again next time.
        FMonde.DefinirColonneTri(tri);
    }
    FListe->DefinirColonneTri(1, TColonneAbsenceEleveHelper::NomColonne(tri));
    if (FTableAffichage) {
        FTableAffichage->SetColAbsencesElevesVisibles(visibles);
        if (FTableAffichage->ColTri() != tri)
            FTableAffichage->SetColTri(tri);
    }
    MettreAJourBoutonsEnvoi();
}

void TFicheListeAbsenceEleve::CreerDefautPopupListe()
{
    // The menu receives a function and not a fixed list, since the entries depend on the
    // selection, on the rights and on whether a cell is being edited.
    PoserMenuAbsences(*FListe, [this] { return EntreesMenu(); });
}

// ---- the period

void TFicheListeAbsenceEleve::RemplirCombosDates()
{
    // Filling the boxes can fire their change handler. Without the flag, ComboDateChange would
    // read them while only one is filled and overwrite the chosen dates.
    FRemplissage = true;
    const TypeDomaine domaine = FMonde.DomaineAffichage();
    const TParametresTemps& grille = FMonde.Grille();
    TypeDatesPeriodeAbsences& dates = FMonde.DatesChoisies();
    // An empty domain has no first or last week to ask for; 0 stands for none.
    const uint32_t premiere = domaine.EstVide() ? 0 : domaine.PremiereSemaine();
    const uint32_t derniere = domaine.EstVide() ? 0 : domaine.DerniereSemaine();
    // The start box is given the first working day of the first week and the end box the last
    // working day of the last week, so without an earlier choice the period spans the whole
    // domain. The dates already chosen are passed along.
    InitialiserComboDate(*FComboDateDebut, grille, PremierJourOuvre(grille, false), premiere, 0, dates.Debut);
    InitialiserComboDate(*FComboDateFin, grille, PremierJourOuvre(grille, true), derniere, 0, dates.Fin);
    FRemplissage = false;
    PlacerTitre();
}

void TFicheListeAbsenceEleve::ComboDateChange()
{
    if (FRemplissage)
        return;
    const TypeDomaine domaine = FMonde.DomaineAffichage();
    TypeDatesPeriodeAbsences& dates = FMonde.DatesChoisies();
    if (!domaine.EstVide()) {
        // Each box speaks of its own week. For weeks 10 to 12 worked from Monday to Friday, entry
        // 0 in the first box and entry 4 in the second give Monday of week 10 and Friday of week
        // 12. The dates go straight into the world through the reference; with an empty domain
        // they keep their values.
        dates.Debut = DateDeLEntree(FMonde.Grille(), *FComboDateDebut, domaine.PremiereSemaine());
        dates.Fin = DateDeLEntree(FMonde.Grille(), *FComboDateFin, domaine.DerniereSemaine());
    }
    RemplirListe();
}

TypeSemaineEtPlace TFicheListeAbsenceEleve::SemaineEtPlaceDebut()
{
    TypeSemaineEtPlace p;
    // The position is taken from the entry shown in the box, not from DatesChoisies, so the boxes
    // have to be filled before this is asked for.
    DonnerDebutPeriodeComboDate(*FComboDateDebut, FMonde.ContextePositions(), FMonde.DomaineAffichage(), p);
    return p;
}

TypeSemaineEtPlace TFicheListeAbsenceEleve::SemaineEtPlaceFin()
{
    TypeSemaineEtPlace p;
    DonnerFinPeriodeComboDate(*FComboDateFin, FMonde.ContextePositions(), FMonde.DomaineAffichage(), p);
    return p;
}

void TFicheListeAbsenceEleve::SurChangementPeriode()
{
    // The boxes come first because filling the list reads the limits of the period from them.
    RemplirCombosDates();
    RemplirListe();
    FMonde.MasquerFicheCours();
}

// ---- filling

void TFicheListeAbsenceEleve::ActualiserListeAbsences()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    RemplirCombosDates();
    // The cumulation is settled first, so that the list is never filled under headings of a
    // family that does not exist.
    EvaluerBoutonCumul();
    RemplirListe();
}

void TFicheListeAbsenceEleve::RemplirListe()
{
    if (!FTableAffichage)
        return;
    // A box without entries means that there is no period: the list is then disabled and the table
    // is set up on an empty domain, without cumulation.
    const bool periode = FComboDateDebut->count() > 0 && FComboDateFin->count() > 0;
    FListe->SetEnabled(periode);
    CA tri = CA::ColAbsenceEleveEtudiant;
    // The list's own heading is the reference for the sort; the student's column serves only while
    // the list has none.
    if (const QString nom = FListe->NomColonneTri(1); !nom.isEmpty())
        tri = TColonneAbsenceEleveHelper::ChercherTypeColonne(nom);
    if (!periode) {
        FTableAffichage->Initialiser(TypeDomaine(), 0, 0, tri, false, 0);
    } else {
        // This has to come before the table is set up, since it can replace a family that no
        // longer exists, and the table reads the family from the world just below.
        if (FSurAffichageCumulRubriques)
            RemplirComboFamilles();
        const TypeDomaine domaine = FMonde.DomaineAffichage();
        const TypeSemaineEtPlace debut = SemaineEtPlaceDebut();
        const TypeSemaineEtPlace fin = SemaineEtPlaceFin();
        FTableAffichage->Initialiser(domaine, debut.Place, fin.Place, tri, FSurAffichageCumulRubriques,
                                     FMonde.IdentFamillePourCumul());
        TypeInfosListe& entree = EntreeAbsences();
        // The table was rebuilt, so the absences selected before are looked up again from the
        // shared entry. The selection by family may be absent, in which case a null pointer is
        // passed.
        FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                          entree.Selection.CopierVersTableau(), false);
    }
    // The count is set before the selection is copied, so that the ranks refer to rows the list
    // already has.
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    MettreAJourSelection();
    MettreAJourBoutonsEnvoi();
    // Placed last because the family box appears only if the table, as just set up, really
    // cumulates.
    PlacerTitre();
}

void TFicheListeAbsenceEleve::MettreAJourLignes()
{
    MettreAJourLignesDe(EntreeAbsences().Selection.CopierVersTableau());
}

void TFicheListeAbsenceEleve::MettreAJourLignesDe(const std::vector<uint32_t>& AAbsences)
{
    if (!FTableAffichage)
        return;
    // The table updates these absences first. The list's selection is then dropped, since its
    // ranks may point to other rows, and it is rebuilt from the table once the count is right.
    FTableAffichage->MettreAJourLignes(AAbsences);
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    MettreAJourSelection();
    MettreAJourBoutonsEnvoi();
}

void TFicheListeAbsenceEleve::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), Disposition.HauteurTitre);
    PlacerTitre();
    // The list starts at 22 + 6 = 28 pixels. In a frame 20 pixels high the remainder would be -8,
    // hence the lower limit of 0.
    const int32_t haut = Disposition.HauteurTitre + Disposition.EcartTitre;
    FListe->setGeometry(0, haut, ARect.width(), std::max(0, ARect.height() - haut));
}

void TFicheListeAbsenceEleve::PlacerTitre()
{
    // 22 - 4 = 18 pixels, placed 2 from the top, which leaves as much below.
    const int32_t hauteur = Disposition.HauteurTitre - 4;
    const auto placerLabel = [hauteur](QLabel* ALabel, int32_t AGauche) {
        ALabel->setGeometry(AGauche, 2, ALabel->fontMetrics().horizontalAdvance(ALabel->text()) + 2, hauteur);
        // QRect's right edge is the last pixel inside, so 1 is added: a label at 4 that is 50 wide
        // ends on 53, and the next free position is 54.
        return ALabel->geometry().right() + 1;
    };
    int32_t x = placerLabel(FLabelListeAbs, 4);
    x = placerLabel(FLabelDu, x + Disposition.EcartLabel);
    FComboDateDebut->setGeometry(x + Disposition.EcartCombo, 2, Disposition.LargeurComboDate, hauteur);
    x = placerLabel(FLabelAu, FComboDateDebut->geometry().right() + 1 + Disposition.EcartLabel);
    FComboDateFin->setGeometry(x + Disposition.EcartLabel, 2, Disposition.LargeurComboDate, hauteur);
    // The wish to cumulate is not enough: without a period the table is set up without cumulation,
    // and the family box would then have nothing to order.
    const bool cumul = FSurAffichageCumulRubriques && FTableAffichage && FTableAffichage->AffichageParCumul();
    FLabelTitreOrdonnes->setVisible(cumul);
    FCBOrdonnerRubriques->setVisible(cumul);
    if (cumul) {
        x = placerLabel(FLabelTitreOrdonnes, FComboDateFin->geometry().right() + 1 + Disposition.EcartOrdonnes);
        FCBOrdonnerRubriques->setGeometry(x + Disposition.EcartCombo, 2, Disposition.LargeurComboFamilles, hauteur);
    }
}

// ---- cumulation

void TFicheListeAbsenceEleve::EvaluerBoutonCumul()
{
    // Whether at least one family exists is passed along with the wish to cumulate, as there is
    // nothing to group by without one.
    PoserBoutonCumul(*FBtnCumul, !FMonde.FamillesEleves().empty(), FSurAffichageCumulRubriques, FMonde);
}

void TFicheListeAbsenceEleve::RemplirComboFamilles()
{
    // Shields against CBOrdonnerRubriquesChange, which would otherwise fill the list again from
    // within its own filling.
    FRemplissage = true;
    FCBOrdonnerRubriques->InitClear();
    FTabFamilles.clear();
    const std::vector<std::pair<uint32_t, QString>> familles = FMonde.FamillesEleves();
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    int32_t index = -1;
    for (const auto& [identFamille, nom] : familles) {
        // FTabFamilles runs parallel to the entries of the box. Its size before the addition is
        // the index of the entry to come: with families 7, 9 and 12 and 9 as the current one, the
        // index is 1.
        if (identFamille == ident)
            index = int32_t(FTabFamilles.size());
        FTabFamilles.push_back(identFamille);
        FCBOrdonnerRubriques->InitAddStrComboBox(nom);
    }
    // The current family is no longer offered: the first one replaces it and is written to the
    // world, so that the box and the table speak of the same family. With no family at all the
    // index stays at -1.
    if (index < 0 && !familles.empty()) {
        index = 0;
        FMonde.DefinirIdentFamillePourCumul(familles.front().first);
    }
    FCBOrdonnerRubriques->InitIndex(index);
    FRemplissage = false;
}

void TFicheListeAbsenceEleve::BoutonCumulClick()
{
    // Ended before the switch, and its result passed on, so that BasculerCumul knows whether an
    // entry still stands in the way.
    const bool enCours = TerminerSaisie();
    const IPtr<IAffichageListeOV> garde = GardeVie();
    if (!BasculerCumul(*FBtnCumul, enCours, FTableAffichage && FTableAffichage->AffichageParCumul(),
                       FSurAffichageCumulRubriques, FMonde))
        return;
    RemplirListe();
    // The headings shift the rows, so the selected one is brought back into view.
    FListe->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeAbsenceEleve::CBOrdonnerRubriquesChange()
{
    const int32_t index = FCBOrdonnerRubriques->ItemIndex();
    // The flag covers changes made by the program; the limits protect the access to FTabFamilles
    // when nothing is chosen.
    if (FRemplissage || index < 0 || size_t(index) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(index)]);
    RemplirListe();
}

// ---- selection

std::vector<uint32_t> TFicheListeAbsenceEleve::AbsencesSelectionnees()
{
    // Asks the table, where ListeAbsencesSelectionnees gives what was last stored in the shared
    // entry; the two can differ until MemoriserSelection runs.
    return AbsencesSelectionneesRelues(FTableAffichage.get());
}

std::vector<uint32_t> TFicheListeAbsenceEleve::ListeAbsencesSelectionnees()
{
    return EntreeAbsences().Selection.CopierVersTableau();
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeAbsenceEleve::GetSelection()
{
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    // The count follows the reading of the selection, so that it matches the table even if that
    // reading has changed the rows.
    if (FTableAffichage)
        FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    return EnsembleDe(absences);
}

void TFicheListeAbsenceEleve::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> absences = ASelection.CopierVersTableau();
    // The rows are brought up to date before the selection is placed on them. Nothing is written
    // to the shared entry here; that is left to MemoriserSelection.
    FTableAffichage->MettreAJourLignes(absences);
    FTableAffichage->SetSelectionSelonAbsenceEleves(absences);
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    MettreAJourSelection();
}

void TFicheListeAbsenceEleve::MettreAJourSelection()
{
    if (!FTableAffichage)
        return;
    FListe->DeselectionnerLignes();
    // The copy goes one way, from the table's ranks to the list. The other direction, after a
    // click, is SurSelection.
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    FListe->Liste()->update();
}

void TFicheListeAbsenceEleve::MemoriserSelection()
{
    TypeInfosListe& entree = EntreeAbsences();
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    entree.Selection = EnsembleDe(absences);
    // The table is used without a test from here on, so callers must have made sure that it
    // exists, as SurSelection and SurSuppression do.
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    // 0 records that nothing is selected; the table is not asked for a first absence in that case.
    entree.NoElementSelectionne = absences.empty() ? 0 : FTableAffichage->NumeroPremiereAbsenceEleveSelectionnee();
}

void TFicheListeAbsenceEleve::SurSelection()
{
    if (!FTableAffichage)
        return;
    // The table takes over the list's selection without the heading rows of a cumulation, which
    // stand for no absence. It has to come before the storing, which reads the table.
    PrendreSelectionSansEntetes<TypeAffichageListeAbsenceEleve>(*FListe, *FTableAffichage);
    MemoriserSelection();
    MettreAJourBoutonsEnvoi();
}

void TFicheListeAbsenceEleve::ToutSelectionner()
{
    SelectionnerToutesLesAbsences(*FListe, FTableAffichage.get());
    // The selection was made by the program, so the handler is called here to store it and refresh
    // the buttons as after a click.
    SurSelection();
    FListe->Liste()->update();
}

// ---- columns

void TFicheListeAbsenceEleve::SurTrierColonnes()
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    const CA colonne = TColonneAbsenceEleveHelper::ChercherTypeColonne(FListe->NomColonneTri(1));
    // The table does the sorting; the list has only changed its heading.
    FTableAffichage->SetColTri(colonne);
    FMonde.DefinirColonneTri(colonne);
    // Sorting moves the rows while the list selects by rank: an absence at rank 3 may now be at
    // rank 8, so the ranks are copied again.
    MettreAJourSelection();
}

void TFicheListeAbsenceEleve::SurTailleColonneChangee(int32_t ANumero)
{
    const auto* colonne = dynamic_cast<TInfoColonneOVListeAbsenceEleve*>(FListe->Liste()->Colonne(ANumero));
    TypeMediaMessage media{};
    // A template column keeps its send zone whole.
    const int32_t minimum = TInfoColonneOVListeAbsence::Dimensions().ZoneEnvoi;
    // Only a column tied to a medium is widened; the others can be made as narrow as the user
    // likes. The correction precedes the saving, so the stored width is the corrected one.
    if (colonne && colonne->Media(media) && FListe->LargeurColonne(ANumero) < minimum)
        FListe->ModifierLargeurColonne(ANumero, minimum);
    FMonde.EnregistrerColonnes(*FListe);
}

void TFicheListeAbsenceEleve::SurBoutonCle()
{
    if (TerminerSaisie())
        return;
    FMonde.PersonnaliserColonnes(*FListe);
    // Applies the layout again and replaces the sort column if the user has just removed it.
    MettreAJourColonnesListe(false);
}

// ---- letters and SMS

void TFicheListeAbsenceEleve::MettreAJourBoutonsEnvoi()
{
    const TEnsembleColonnesLignes visibles = FMonde.ColonnesVisibles();
    const bool lignes = FTableAffichage && FTableAffichage->NombreArticlesVisibles() > 0;
    // A button is shown according to the right and the column, and enabled only if there are rows
    // too. The panel is hidden along with its button but is not shown from here.
    const auto regler = [lignes](TSXFlatBoutonImage* ABouton, QWidget* APanel, bool AVisible, bool AActif) {
        ABouton->setVisible(AVisible);
        ABouton->setEnabled(AVisible && lignes && AActif);
        if (!AVisible)
            APanel->hide();
    };
    regler(FBtnLettre, FPanelBtnLettre,
           FMonde.Droit(TypeDroitAbsences::ImpressionsOuMails) && visibles.Contient(CA::ColAbsenceEleveCourrier), true);
    // If sending is not available the SMS button stays visible but disabled, unlike the case of a
    // missing right or column, where it disappears.
    regler(FBtnSMS, FPanelBtnSMS, FMonde.Droit(TypeDroitAbsences::EmissionSMS) && visibles.Contient(CA::ColAbsenceEleveSms),
           FMonde.EnvoiSMSDisponible());
    FListe->Liste()->update();
}

void TFicheListeAbsenceEleve::BtnLettreClick()
{
    EnvoyerDepuisBouton(TypeMediaMessage::MM_Lettre);
}

void TFicheListeAbsenceEleve::BtnSMSClick()
{
    EnvoyerDepuisBouton(TypeMediaMessage::MM_SMS);
}

void TFicheListeAbsenceEleve::EnvoyerDepuisBouton(TypeMediaMessage AMedia)
{
    if (TerminerSaisie() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // Letters alone need a printer, and it is checked before anything is prepared.
    if (AMedia == TypeMediaMessage::MM_Lettre && !FMonde.VerifierImprimante())
        return;
    // The button looks for a template among all the elements of the table, whereas Envoyer, used
    // for the selection, looks among the selected ones only.
    if (!FTableAffichage->AuMoinsUnEltAUnModeleMedia(AMedia)) {
        DireEnvoiImpossible(AMedia);
        return;
    }
    FMonde.Publiposter(AMedia, AbsencesSelectionnees(), FTableAffichage->GetAbsencesAffichees());
    // The whole list is filled again, since the sending may concern any displayed absence and not
    // just the selection.
    ActualiserListeAbsences();
}

void TFicheListeAbsenceEleve::ChoisirModeles(TypeMediaMessage AMedia)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // Taken before the box opens, so that the rows refreshed afterwards are those the templates
    // were chosen for.
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    if (FMonde.ChoisirModeles(absences, AMedia))
        MettreAJourLignesDe(absences);
    FListe->Liste()->update();
}

void TFicheListeAbsenceEleve::Envoyer(TypeMediaMessage AMedia)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    if (!FTableAffichage->AuMoinsUnEltSelectionneAUnModeleMedia(AMedia)) {
        DireEnvoiImpossible(AMedia);
        return;
    }
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    // Only the rows of the selection are updated, and only if the world reports a success.
    if (FMonde.EnvoyerMessages(absences, AMedia))
        MettreAJourLignesDe(absences);
    FListe->Liste()->update();
}

// ---- justification and deletion

void TFicheListeAbsenceEleve::Justifier(bool AReglee)
{
    if (FMonde.Consultation() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    if (absences.empty())
        return;
    // One status covers the whole selection, so part of it may have been changed when an error
    // comes back.
    const TStatut statut = FMonde.ModifierReglementTableau(absences, AReglee);
    // The rows show the base as it is, whatever was refused.
    MettreAJourLignesDe(absences);
    // The message comes after the rows, so the user reads it in front of the real state of the
    // list.
    if (!statut) {
        QApplication::beep();
        OzmMessage(true, statut.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
}

void TFicheListeAbsenceEleve::SurSuppression()
{
    // The handler is removed from the list in consultation, but this method is also reached from
    // the menu, so the mode is tested here too.
    if (FMonde.Consultation() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // The selection is fixed before the question is asked, so the answer applies to the absences
    // selected at that moment.
    const std::vector<uint32_t> absences = AbsencesSelectionnees();
    if (absences.empty())
        return;
    if (OzmMessage(true, absences::MsgConfirmerSuppression(), absences::MsgTitreSuppression(),
                   TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
        != mrYes)
        return;
    // What the service refuses is named (student, span and reason) before the rows change.
    const std::vector<TypeRefusAbsence> refus = FMonde.SupprimerAbsences(absences);
    QStringList lignes;
    IMondeListesEtudiants& monde = FMonde.Lignes();
    for (const TypeRefusAbsence& r : refus) {
        TypeAbsenceEleve a;
        QString texte;
        // A refused absence should still be in the base and is described from there. If it cannot
        // be read, the text stays empty and the line carries only the reason.
        if (monde.AbsenceEleve(r.Absence, a)) {
            TDateTime debut;
            texte = monde.NomEtudiant(a.NumeroEleve) + QStringLiteral(" - ")
                    + monde.TexteIntervalle(a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, debut);
        }
        // Gives a line such as student - span : reason, or without the last part when the service
        // states none.
        lignes.append(r.Raison.isEmpty() ? texte : texte + QStringLiteral(" : ") + r.Raison);
    }
    // All the absences are passed, deleted or refused, so that the table can tell which rows have
    // gone.
    MettreAJourLignesDe(absences);
    // Without this the shared entry would keep the numbers of deleted absences and hand them out
    // through ListeAbsencesSelectionnees.
    MemoriserSelection();
    if (!lignes.isEmpty())
        OzmMessage(true, absences::MsgAbsencesNonSupprimees() + QStringLiteral("\r\n") + lignes.join(QStringLiteral("\r\n")),
                   absences::MsgTitreSuppression(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// ---- the pop-up menu

std::vector<TypeEntreeMenuAbsences> TFicheListeAbsenceEleve::EntreesMenu()
{
    // No entries are offered while a cell is being edited, since their commands would act on rows
    // whose content is not settled.
    if (TerminerSaisie() || !FTableAffichage)
        return {};
    // Every row but the courses' headings; the deletion follows the justification.
    return EntreesMenuAbsencesDe(*this, *FTableAffichage, FMonde, Txt_(u"EcrMenusToutSelectionnerSaufCours"), true,
                                 [this] { SurSuppression(); });
}

} // namespace orv
