/*
 * Connects the course list screen to the open base, the user's settings and the program's dialogs.
 * Questions about rights, columns and counts are answered from the base or the settings at each
 * call, while edits pass through the operations context that Operations() supplies or through the
 * actions received at construction. The display engine is looked up at each use and may be absent.
 * The one piece of screen state kept here is the export info box: showing one first removes the
 * last, and it goes at the latest with this object.
 */
#include "app/mondes/listecours/MondeListeCoursProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMCustomAbstractList.h"
#include "data/basexi/ListeNetBases.h"
#include "display/principal/FicheGlobales.h"
#include "operations/cours/NombreSeancesCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "screens/cours/creation/ProtectionCoursSalles.h"
#include "operations/protection/SourceProtectionBase.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "screens/cours/liste/BoiteInfosExportLumerel.h"
#include "screens/selection/ChoixProprietesCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "app/mondes/cours/ContexteCursusProgramme.h"
#include "app/mondes/cours/ColonnesListeCoursProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "business/sites/Sites.h"
#include "business/textes/RequetesCoursTextes.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Site.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/tri/TriCours.h"
#include "runtime/patience/RoutinesPatience.h"
#include "screens/cours/dialogues/SaisiesCours.h"
#include "screens/cours/dialogues/StatutExportLumerel.h"
#include "screens/cursus/SelecCursusDuCours.h"
#include "screens/cours/liste/RectangleListeCours.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Looked up at each call rather than kept, and the result may be null: each caller below tests it.
IPtr<IMoteurAffichage> MoteurAffichageListeCours()
{
    return DonnerExtension<IMoteurAffichage>();
}

} // namespace

// The settings client is made once, from the same settings object that the sort columns are read
// from, and lives as long as this world; ParametresClient() hands it out by reference.
TMondeListeCoursProgramme::TMondeListeCoursProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                     TContexteOperationsCoursProgramme& AOperations,
                                                     TActionsListeCoursProgramme AActions, TFicheSelection& ASelection)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FFicheSelection(ASelection), FParametres(AParametres), FOperations(AOperations),
      FClient(ClientParametresUtilisateur(AParametres)), FActions(std::move(AActions))
{
}

// Defined here because the header only declares QWidget, and destroying the owned box needs the
// complete type. A box still on screen disappears with it.
TMondeListeCoursProgramme::~TMondeListeCoursProgramme() = default;

namespace {

// The info box's size and placement limits, in pixels.
struct TTailleBoiteInfosExport
{
    // Applies to the message box only; the detail box takes its width from its frame.
    int Largeur = 300;
    // Applies to both kinds of box.
    int HauteurMin = 50;
};

} // namespace

TEMPLATE_ENSEMBLE<uint32_t>* TMondeListeCoursProgramme::RubriquesDeployees()
{
    // This is the address of the set inside the user's settings, not a copy: what a caller adds or
    // removes changes the settings themselves, and the pointer is good only as long as they live.
    return &FParametres.RubriquesDeployeesDeFamilleCourante[size_t(TypeGenreFamilles::GF_Cours)];
}

TypeColonneCours TMondeListeCoursProgramme::ColonneTri(int32_t ANumero)
{
    // A number other than 1 is taken as the second key. These fields are distinct from the
    // unplaced-courses window's, so sorting one list leaves the other's order alone.
    return ANumero == 1 ? ColonneCoursDeRang(FParametres.TriAffichage.ChampsListeCours1, TypeColonneCours::ColCoursJourHeure)
                        : ColonneCoursDeRang(FParametres.TriAffichage.ChampsListeCours2, TypeColonneCours::ColCoursProf);
}

// The column is kept as one byte, in the field that ColonneTri reads for the same number.
void TMondeListeCoursProgramme::DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne)
{
    (ANumero == 1 ? FParametres.TriAffichage.ChampsListeCours1 : FParametres.TriAffichage.ChampsListeCours2) =
        uint8_t(AColonne);
}

TContexteOperationsCours TMondeListeCoursProgramme::Operations()
{
    return FOperations.Contexte();
}

bool TMondeListeCoursProgramme::DroitModificationCours()
{
    return DroitUtilisateurModificationDeCours(FBase);
}

bool TMondeListeCoursProgramme::DroitSuppressionCours()
{
    return DroitUtilisateurSuppressionDeCours(FBase);
}

bool TMondeListeCoursProgramme::DroitEnseignantsConsult()
{
    return DroitUtilisateurEnseignantsConsult(FBase);
}

int32_t TMondeListeCoursProgramme::GenreAffichageCouleurCours()
{
    return int32_t(FParametres.GenreAffichageCouleurCours());
}

TPresenceColonnesListeCours TMondeListeCoursProgramme::PresenceColonnes()
{
    TPresenceColonnesListeCours p;
    p.Site = TSites(FBase).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeCours);
    // Without a configuration, these three fields keep the initial values of
    // TPresenceColonnesListeCours.
    if (const TParametresConfiguration* configuration = FBase.ParametresConfiguration()) {
        p.PonderationT2 = configuration->FActivationCFA;
        p.Cursus = configuration->FModulesEtCursusActives;
        p.GestionParEleves = configuration->FGestionParEleves;
    }
    TApplicationOV* application = DonnerApplicationOV();
    // Either source is enough: the debug option shows the column even when there is no application
    // or its function is off.
    p.DemandeReservation = (application && application->GetFonctionnaliteOV().FGestionDemandeReservation)
                           || OptionsDebug().AvecDemandeReservation;
    const TParametresDemiPension* demiPension = FBase.DemiPension();
    // Without half-board settings the pause column is absent.
    p.Pause = demiPension && demiPension->GetPauseActive(1);
    return p;
}

QString TMondeListeCoursProgramme::GroupeDeTravail()
{
    IPtr<IMoteurAffichage> moteur = MoteurAffichageListeCours();
    // An empty string stands for no display engine. OngletCourant follows the same path with index
    // 1 instead of 0.
    return moteur ? moteur->DonnerIDAffichageCourant(0) : QString();
}

QString TMondeListeCoursProgramme::OngletCourant()
{
    IPtr<IMoteurAffichage> moteur = MoteurAffichageListeCours();
    return moteur ? moteur->DonnerIDAffichageCourant(1) : QString();
}

void TMondeListeCoursProgramme::SynchroniserCalendrierFicheCours()
{
    // Nothing happens unless both the action was supplied and the operations have a sheet; both
    // are optional.
    const TContexteOperationsCours ops = Operations();
    if (FActions.SynchroniserCalendrier && ops.Fiche)
        FActions.SynchroniserCalendrier(*ops.Fiche);
}

void TMondeListeCoursProgramme::Alerte(const QString& AMessage)
{
    (void)OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TMondeListeCoursProgramme::ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction)
{
    ExecuterAvecPatience2(ATexte, AAction);
}

bool TMondeListeCoursProgramme::ExecuterAvecPatienceInterruptible(const QString& ATexte,
                                                                  const std::function<void()>& AAction)
{
    // The flag is captured by reference, so the callback must not run after this method returns.
    // True means that the interruption was requested, not that AAction stopped early: AAction
    // receives no signal from here.
    bool interrompu = false;
    ExecuterAvecPatienceImp(ATexte, AAction, false, [&interrompu](QObject*) { interrompu = true; }, true);
    return interrompu;
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own selection handler.

void TMondeListeCoursProgramme::ConstructionInterrompue()
{
    IPtr<IMoteurAffichage> moteur = MoteurAffichageListeCours();
    // Only a TCompositionAffichage carries this mark; with no engine, no composition or another
    // type, the call does nothing.
    if (auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr)
        composition->SetConstructionInterrompu(true);
}

void TMondeListeCoursProgramme::AppliquerColonnes(TSXSkinListe& AListe, TypeEnumereListe AGenre, bool ATriSeulement)
{
    // The adapter lives for this call only. The layout is chosen with the same screen class that
    // ClasseResolution() answers, so the two must change together, or the list would compare its
    // layout with another class.
    TListeSkinneeCatalogue controle(AListe);
    (void)AppliquerColonnesListeCoursProgramme(&FBase, controle, AGenre, ClasseEcranColonnes(), ATriSeulement);
}

uint8_t TMondeListeCoursProgramme::ClasseResolution()
{
    return uint8_t(ClasseEcranColonnes());
}

TypeEnsembleColonnesCours TMondeListeCoursProgramme::ColonnesVisibles(TypeEnumereListe AGenre)
{
    return ColonnesCoursVisiblesProgramme(&FBase, AGenre);
}

void TMondeListeCoursProgramme::PersonnaliserColonnes(TSXSkinListe& AListe, TypeEnumereListe AGenre)
{
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, AGenre);
}

bool TMondeListeCoursProgramme::SaisirNomGroupement(const std::vector<uint32_t>& ASelection, QString& ANom)
{
    return SaisirNomGroupementCours(FBase, FFicheSelection, ASelection, ANom);
}

bool TMondeListeCoursProgramme::SaisirEffectifDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow,
                                                          int32_t& AValeur)
{
    // The orv:: prefix is needed: without it the name would find this very method, with the same
    // parameters, and call it without end.
    return orv::SaisirEffectifDansCellule(AListe, ACol, ARow, AValeur);
}

void TMondeListeCoursProgramme::ModifierStatusExportLumerel(const std::vector<uint32_t>& ACours)
{
    TContexteOperationsCours contexte = Operations();
    // The prefix again reaches the free function hidden by the method's name. The status is asked
    // through the lambda, so it is the operation that calls for the choice, which opens against
    // the list's rectangle on screen.
    orv::ModifierStatusExportLumerel(FBase, contexte, ACours, true, [this](TypeStatusExportationLumerel& AStatus) {
        return ChoisirStatusExportLumerel(FFicheSelection, AStatus, RectangleEcranListeCours());
    });
}

// The cursus of the selected courses, added or removed for all of them at once, as the menu
// command does for the sheet's courses.
void TMondeListeCoursProgramme::ModifierCursus(const std::vector<uint32_t>& ACours)
{
    // An empty selection leaves before any operations or cursus context is prepared.
    if (ACours.empty())
        return;
    TContexteOperationsCours contexte = Operations();
    SurContexteCursusProgramme(
        FBase, [&](const TContexteCursus& ACursus) { ModifierCursusAssociesAuxCours(contexte, ACursus, ACours); });
}

bool TMondeListeCoursProgramme::SaisirNombreSeancesDansCellule(TOzMCustomAbstractList* AListe, int32_t ACol,
                                                               int32_t ARow, int32_t& AValeur)
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The entry works on a copy, so a refused entry leaves AValeur as it was: with 3 in the cell
    // and the entry abandoned, the caller still has 3. A null list is refused first, before its
    // viewport is asked for.
    int32_t valeur = AValeur;
    if (!AListe
        || !SaisirEntier(AListe->viewport(), AListe->CellRect(ACol, ARow), false, 0, KNombreSeancesEditeur, true,
                         false, {}, touche, valeur, false, QString()))
        return false;
    AValeur = valeur;
    return true;
}

bool TMondeListeCoursProgramme::ChoisirValeurColonne(TypeColonneCours AColonne, const QRect& ARect, uint32_t& AValeur)
{
    // True means that AValeur holds a choice to apply. A column without a case here has no
    // chooser: it answers false and leaves AValeur untouched.
    switch (AColonne) {
    case TypeColonneCours::ColCoursTypologie: return ChoisirTypologieDansFicheSelection(FFicheSelection, AValeur, CatalogueTypologies(FBase));
    case TypeColonneCours::ColCoursSite: return ChoisirSiteDansFicheSelection(FFicheSelection, true, AValeur, CatalogueSites(FBase));
    case TypeColonneCours::ColCoursPond: return ChoisirPonderationDansFicheSelection(FFicheSelection, Txt_(u"SupConstPondérations2"), AValeur, CataloguePonderations(FBase));
    case TypeColonneCours::ColCoursPondT2:
        return ChoisirPonderationDansFicheSelection(FFicheSelection, Txt_(u"SupConstPondérationT2"), AValeur, CataloguePonderations(FBase));
    case TypeColonneCours::ColCoursMatiere: {
        // Each subject stands for its own rank: the choice answers a subject number.
        uint32_t matiere = 0;
        // The choice writes to a local, and AValeur changes only on mrOk with a subject other than
        // 0. Closing the dialog, or confirming without a subject, therefore both count as no
        // choice.
        if (ChoisirMatieresDansFicheSelection(FFicheSelection, false, nullptr, ARect, &matiere, [](uint32_t AMatiere) { return AMatiere; })
                != mrOk
            || matiere == 0)
            return false;
        AValeur = matiere;
        return true;
    }
    default: return false;
    }
}

bool TMondeListeCoursProgramme::ChoisirFamillesCours()
{
    // A missing action answers false, the same as an action that reports no choice.
    return FActions.ChoisirFamilles && FActions.ChoisirFamilles(FBase);
}

void TMondeListeCoursProgramme::EditerProtectionCours(uint32_t ACours)
{
    // The protection dialog works on a selection, here a list of one course. The reader and the
    // writer are both bound to this base and last only for this call; the display refresh is
    // handed over as a callback.
    TSourceProtectionBase source(FBase, false);
    TModificationsProtectionServices modifications(FBase);
    (void)ModifierProtectionSelection(true, {ACours}, source, modifications,
                                      [] { orv::RafraichirAffichageCourant(false, true); });
}

void TMondeListeCoursProgramme::AfficherDetailPlaceCours(uint32_t ACours)
{
    // Tested first, so that no operations context is requested for nothing.
    if (!FActions.AfficherDetailPlace)
        return;
    TContexteOperationsCours contexte = Operations();
    FActions.AfficherDetailPlace(FBase, contexte, ACours);
}

void TMondeListeCoursProgramme::ChoisirFamilleDansPopUp(const QPoint& APoint)
{
    // Without the shared globals form, no menu opens and the call has no effect.
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Cours, true, 0, APoint);
}

TypeCompteursCours TMondeListeCoursProgramme::CompteursCours()
{
    // Counted anew at each call, so the figures follow the base; a caller needing several of them
    // should keep the result, as the print dialog's DecompteCours does.
    TypeCompteursCours n;
    TCours::CompterCoursParCategorie(FBase, n);
    return n;
}

TypeInfosComplementairesLumerel TMondeListeCoursProgramme::InfosExportLumerel(uint32_t ACours)
{
    return CalculerInfosComplementairesExportLumerel(FBase, ACours);
}

// The message kind is a small title-less box of its title and lines; the detail kind holds the
// export screens' frame, and without one nothing shows.
bool TMondeListeCoursProgramme::AfficherBoiteInfosExport(uint32_t ACours, const TBoiteInfosExportLumerel& ABoite,
                                                         const QPoint& APosition)
{
    // Comes before everything else, so that two boxes never show together and a detail box refused
    // further down leaves no older one on screen.
    MasquerBoiteInfosExport();
    const TTailleBoiteInfosExport taille;
    // The box has no parent widget, so Qt will not free it: its lifetime rests on the owning
    // pointer alone.
    auto boite = FairePossede<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    boite->setObjectName(QStringLiteral("BoiteInfosExportLumerel"));
    auto disposition = FairePossede<QVBoxLayout>();
    auto titre = FairePossede<QLabel>(ABoite.Titre);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    disposition->addWidget(titre.release()); // the layout's widget then the box's
    if (ABoite.Genre == TBoiteInfosExportLumerel::TGenre::Detail) {
        bool afficher = true;
        // There are two ways to refuse: the maker returns no frame, or it clears afficher, which
        // it receives by reference. A missing maker counts as no frame.
        Possede<QWidget> cadre =
            FActions.CreerCadreDetailExport ? FActions.CreerCadreDetailExport(FBase, ACours, afficher) : nullptr;
        if (!cadre || !afficher)
            return false;
        disposition->addWidget(cadre.release());
    } else {
        // The text is copied because replace() modifies the string in place and ABoite is
        // constant. Line ends are brought to the single "\n".
        auto texte = FairePossede<QLabel>(QString(ABoite.Texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        texte->setWordWrap(true);
        disposition->addWidget(texte.release());
    }
    // From here the box owns the layout, and the widgets already placed in it become the box's
    // children.
    boite->setLayout(disposition.release());
    // The message box has its fixed width; the detail box takes its frame's size, every column
    // and row of its list in view.
    if (ABoite.Genre != TBoiteInfosExportLumerel::TGenre::Detail)
        boite->setFixedWidth(taille.Largeur);
    boite->setMinimumHeight(taille.HauteurMin);
    // Runs after the width and minimum height are set, so that the wrapped text gets its height
    // for the 300-pixel width.
    boite->adjustSize();
    // adjustSize keeps a window within two thirds of the screen: the frame's list is not cut.
    if (ABoite.Genre == TBoiteInfosExportLumerel::TGenre::Detail)
        boite->resize(boite->size().expandedTo(boite->minimumSizeHint()));
    const QRect liste = RectangleEcranListeCours();
    // The box's right edge goes to the given point, but its left edge does not pass the list's.
    // With the list starting at 100 and a box 300 wide, a point at 600 gives x = 300, while a
    // point at 350 would give 50 and is brought back to 100. With an empty list rectangle, only
    // the point counts.
    const int x = std::max(liste.isEmpty() ? APosition.x() - boite->width() : liste.left(), APosition.x() - boite->width());
    boite->move(x, APosition.y());
    boite->show();
    // Without this transfer the box would be destroyed on return, just after being shown.
    FBoiteInfosExport = std::move(boite);
    return true;
}

void TMondeListeCoursProgramme::MasquerBoiteInfosExport()
{
    // Destroying the widget also takes it off the screen. With no box showing this does nothing,
    // so it may be called at any time.
    FBoiteInfosExport.reset();
}

TCatalogueColonnes* TMondeListeCoursProgramme::Catalogue()
{
    // Null when the base has no user net base of this type: the caller must then do without a
    // column catalogue.
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    return net != nullptr ? CatalogueColonnes(*net) : nullptr;
}

} // namespace orv
