// The program's message and waiting boxes, the value dialogs of the menu commands, and the
// base-file manager as the File menu reaches it.

#include "app/commandesmenus/CommandesMenusProgramme.h"
#include "app/commandesmenus/Messages.h"
#include "app/mondes/impression/PagesWebProgramme.h"

#include "app/apropos/AboutBox.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "controls/composants/CouleurPalette.h"
#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/skin/IGestionSkin.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/dialogues/FenetreSaisie.h"
#include "screens/cours/dialogues/SaisiesCours.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/fichiers/RegistreApplication.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "runtime/application/ApplicationOV.h"
#include "runtime/application/Dialogues.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "screens/selection/ChoixProprietesCours.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/planning/parametres/FicheApport.h"
#include "app/mondes/parametres/MondeApportProgramme.h"
#include "app/mondes/classes/MondeChoixCursusDePromoProgramme.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCoreApplication>

#include <QDir>
#include <QRect>

#include <algorithm>
#include <iterator>
#include <map>

namespace orv {

namespace {

// The French words of the keys the menu commands show, when no language module gives them.
QString TexteCleCommandes(const QString& ACle)
{
    // The table is built on the first call and reused afterwards. Keys are compared exactly,
    // accents and punctuation included, so an entry must be spelled as the commands pass it.
    static const std::map<QString, QString> defauts = {
        {QStringLiteral("EcranSupBases"), QStringLiteral("Bases")},
        {QStringLiteral("SupConstTraitement_en_cours_...7"), QStringLiteral("Traitement en cours...")},
        {QStringLiteral("SupRessourceSuppressionImpossibleDroitUtilisateur"),
         QStringLiteral("Vos droits ne vous permettent pas cette opération.")},
        {QStringLiteral("EcrFicheCoursModificationImpossible"), QStringLiteral("Modification impossible")},
        {QStringLiteral("SupConstPondérations2"), QStringLiteral("Pondérations")},
        {QStringLiteral("SupConstPondérationT2"), QStringLiteral("Pondération T2")},
        {QStringLiteral("EcrCoursVVChangerPonderationSelection"),
         QStringLiteral("Voulez-vous changer la pondération des cours sélectionnés")},
        {QStringLiteral("EcrCoursConfirmerChangerTypologie"),
         QStringLiteral("Voulez-vous changer la typologie des cours sélectionnés")},
        {QStringLiteral("EcrCoursConfirmerChangerSite"), QStringLiteral("Voulez-vous changer le site des cours sélectionnés")},
        {QStringLiteral("EcrCoursVVChangerEffectifSelection"),
         QStringLiteral("Voulez-vous changer l'effectif des cours sélectionnés")},
        {QStringLiteral("EcrMenusEtesVousSurRendrePresenteRessource"),
         QStringLiteral("Êtes-vous sûr de vouloir rendre les ressources présentes sur toute la période active ?")},
        {QStringLiteral("EcrMenusModificationCours"), QStringLiteral("Modification des cours")},
        {QStringLiteral("SupRessourceModificationPartielle"), QStringLiteral("Modification partielle")},
        {QStringLiteral("EcrMenusConfirmerDupliquerSelectionDiplome"),
         QStringLiteral("Voulez-vous dupliquer les promotions sélectionnées")},
        {QStringLiteral("EcrMenusDuplicationDiplomeTitre"), QStringLiteral("Duplication de promotions")},
        {QStringLiteral("EcrMenusDuplicationEnCours"), QStringLiteral("Duplication en cours...")},
        {QStringLiteral("EcrCoursConfirmerDupliquerSelection"), QStringLiteral("Voulez-vous dupliquer la sélection")},
        {QStringLiteral("EcrMenusDuplicationModuleTitre"), QStringLiteral("Duplication de modules")},
        {QStringLiteral("EcrMenusDuplicationCursusTitre"), QStringLiteral("Duplication de cursus")},
        {QStringLiteral("SupConstAffecter"), QStringLiteral("Affecter")},
        {QStringLiteral("EcrListeCoursTitreNbSeance"), QStringLiteral("Nombre de séances")},
        {QStringLiteral("EcrMenus_RS_RegroupementTermine"), QStringLiteral("Regroupement terminé")},
        {QStringLiteral("EcrMenus_RS_CoursSimpleRegroupe"),
         QStringLiteral("Les cours simples ont bien été regroupés mais la création de père n'a pas été nécessaire.")},
        {QStringLiteral("EcrMenus_RS_CoursCoursAjoutesAuPere"),
         QStringLiteral("Le(s) cours simple(s) a (ont) bien été ajouté(s) au cours père sélectionné.")},
        {QStringLiteral("EcrMenus_RS_CoursSimpleSousPere"),
         QStringLiteral("Les cours simples ont bien été regroupés sous un même père.")},
        {QStringLiteral("EcrMenus_RS_FusionImpossible"), QStringLiteral("Regroupement impossible")},
        {QStringLiteral("EcrMenus_RS_ModificationEchoue"), QStringLiteral("Le regroupement a échoué")},
        {QStringLiteral("EcrMenus_RS_RegroupementEchec"), QStringLiteral("Echec du regroupement")},
        {QStringLiteral("EcrMenus_RS_PlusieursServicesSelectionnes"),
         QStringLiteral("La sélection correspond à différents services d'enseignement.")},
        {QStringLiteral("EcrMenus_RS_AffichageServiceImpossible"),
         QStringLiteral("Affichage du détail des séances du service impossible")},
    };
    const auto i = defauts.find(ACle);
    // A key found neither in the dictionary nor in the table is shown as it is, so a missing text
    // appears on screen as its key instead of a blank. "SupConstAffecter" falls back to
    // "Affecter".
    return TxtOuDefaut(ACle, i != defauts.end() ? i->second : ACle);
}

bool ConfirmationsActives(const TBaseXiOV* ABase)
{
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ABase);
    // Without user settings the confirmations count as active, so questions are asked rather than
    // answered Yes on the user's behalf.
    return !parametres || parametres->ConfirmerMessages();
}

} // namespace

// The box is called directly and not through Message, so the notice appears even when the user has
// turned confirmations off.
void SignalerCommandeIndisponible(const QString& ACommande)
{
    (void)DonnerDialoguesApplication().OzmMessage(commandesmenus::MsgCommandeIndisponible().arg(ACommande),
                                                  commandesmenus::MsgTitreCommandeIndisponible(),
                                                  TOzMMsgDlgType::MDTInformation, MDBOK);
}

// ---- dialogues

int32_t TDialoguesCommandesMenusProgramme::Message(const QString& ACle, const QString& ACleTitre, TOzMMsgDlgType AType,
                                                   TOzMMsgDlgButtons ABoutons, bool AToujours, const QString& ASuite)
{
    // Confirmations off: a question counts as Yes, an information as OK.
    if (!AToujours && !ConfirmationsActives(Base()))
        return (ABoutons & MDBYes) ? mrYes : mrOk;
    // An empty title key stays an empty title and is not looked up. ASuite is added to the text
    // after translation, so it must already be in the words to be shown.
    const QString titre = ACleTitre.isEmpty() ? QString() : TexteCleCommandes(ACleTitre);
    return DonnerDialoguesApplication().OzmMessage(TexteCleCommandes(ACle) + ASuite, titre, AType, ABoutons);
}

// The work runs synchronously inside this call, with the waiting box shown around it. Control
// comes back to the caller once the work is done and the box is hidden.
void TDialoguesCommandesMenusProgramme::AvecPatience(const QString& ACle, const std::function<void()>& ATravail)
{
    Possede<IFichePatience> patience =
        DonnerDialoguesApplication().CreerFichePatience(QString(), TexteCleCommandes(ACle), false, false, true);
    // The box may not have been created; the work then runs all the same, without one.
    if (patience)
        patience->Afficher();
    // Hiding the box is left to a destructor so that it also happens when the work throws. The
    // guard is declared after the box's owner and is therefore destroyed before it, while the
    // pointer it holds is still valid.
    struct TMasquage
    {
        IFichePatience* Fiche;
        ~TMasquage()
        {
            if (Fiche)
                Fiche->Masquer();
        }
    } masquage{patience.get()};
    ATravail();
}

void TDialoguesCommandesMenusProgramme::AvecProgression(const QString& ACle, int32_t ANombre,
                                                        const std::function<void(int32_t)>& APas)
{
    // The program's waiting box offers no interruption yet: every step runs.
    AvecPatience(ACle, [&] {
        // The step receives its index from 0: with ANombre at 3 it is called with 0, 1 and 2. A
        // count of zero or less calls nothing, although the waiting box is still created around
        // the empty loop.
        for (int32_t i = 0; i < ANombre; ++i)
            APas(i);
    });
}

std::optional<int32_t> TDialoguesCommandesMenusProgramme::ChoisirValeur(TypeChoixSelection AChoix, const QString& ACleTitre)
{
    // The values offered are the open session's base's.
    TBaseXiOV* base = Base();
    // Both are needed, the base for the catalogues and the selection dialog to show them; a
    // missing one reads to the caller as a dialog left without a choice.
    if (!base || !Selection)
        return std::nullopt;
    uint32_t valeur = 0;
    bool choisi = false;
    // Both weightings share one dialog and one catalogue and differ only by the title passed in. A
    // kind of choice without a case here leaves choisi false, so the method returns no value.
    switch (AChoix) {
    case TypeChoixSelection::Ponderation:
    case TypeChoixSelection::PonderationT2:
        choisi = ChoisirPonderationDansFicheSelection(*Selection, TexteCleCommandes(ACleTitre), valeur, CataloguePonderations(*base));
        break;
    case TypeChoixSelection::Typologie:
        choisi = ChoisirTypologieDansFicheSelection(*Selection, valeur, CatalogueTypologies(*base));
        break;
    case TypeChoixSelection::Site:
        // The "none" line gives 0: the courses lose their site.
        choisi = ChoisirSiteDansFicheSelection(*Selection, true, valeur, CatalogueSites(*base));
        break;
    }
    // Callers must tell an absent result from 0. Leaving the dialog gives no value and changes
    // nothing, whereas choosing the "none" line for the site gives a value that is present and
    // equal to 0.
    return choisi ? std::optional<int32_t>(int32_t(valeur)) : std::nullopt;
}

std::optional<TChoixSalles> TDialoguesCommandesMenusProgramme::ChoisirSalles()
{
    // The rooms free for the sheet's courses, several at once; none when the dialog was left.
    TFicheSelection* f = Selection;
    if (f == nullptr)
        return std::nullopt;
    // The same dialog serves the other choices of this class, so it is set up again for rooms,
    // with its caption and multiple selection, before being shown.
    f->ReInitialiserSelection(TypeGenreSelection::SelectionSalles, false, false, true, 1, true, false);
    f->SetCaption(Txt_(u"SupConstSalles1"));
    f->DefinirMultiSelection(true);
    // Leaving the dialog gives no result at all. A validated dialog gives one even if no line was
    // chosen, with an empty list of rooms, so the caller has both cases to handle.
    if (f->Afficher(QRect(), f->NombreLignesAffichees(), false, false, false, {}, {}) != mrOk)
        return std::nullopt;
    // A line chosen with a count is repeated that many times: a count of 3 adds three equal
    // entries. A count of 0 is raised to 1, so each chosen line adds at least one entry.
    TChoixSalles choix;
    for (const TypeSelection& l : f->LignesChoisies())
        for (int32_t i = 0; i < std::max(l.NbOccurence, 1); ++i)
            choix.Ressources << TRessourceMenus{l.GenrePointeur, int32_t(l.NumeroPointeur)};
    // Adding rather than replacing goes with the rooms free over the whole period.
    choix.ModeAjout = f->Etat().OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementLibres;
    return choix;
}

std::optional<int32_t> TDialoguesCommandesMenusProgramme::ChoisirMatiere()
{
    // One subject in the program's selection dialog; none when it was left without a choice.
    uint32_t matiere = 0;
    // The tests run from left to right, so the dialog is dereferenced only when there is one. The
    // last test turns a validated dialog that set no subject into no result, since 0 stands for no
    // subject here.
    if (!Selection || ChoisirMatieresDansFicheSelection(*Selection, false, nullptr, QRect(), &matiere) != mrOk || matiere == 0)
        return std::nullopt;
    return int32_t(matiere);
}

std::optional<int32_t> TDialoguesCommandesMenusProgramme::SaisirEffectif()
{
    // The head-count dialog opens its input at once, from no head-count ("-").
    uint32_t effectif = 0;
    // The dialog writes into the variable, which is read only when the entry was validated;
    // otherwise the 0 it started from is not returned.
    if (!SaisirEffectifCours(effectif))
        return std::nullopt;
    return int32_t(effectif);
}

std::optional<int32_t> TDialoguesCommandesMenusProgramme::SaisirNombre(const QString& ACleTitre, const QString& ACleLibelle,
                                                                       std::optional<int32_t> APropose, int32_t AMaximum)
{
    // Without a proposed value (the courses differ) the window shows "XXX".
    int32_t valeur = APropose.value_or(0);
    // A proposed 0 and no proposal both put 0 in valeur, and only the !APropose argument tells the
    // window which it is. Passing the number alone would make courses with differing values look
    // as if they all had 0.
    if (SaisirNombreDansFenetre(TexteCleCommandes(ACleTitre), TexteCleCommandes(ACleLibelle), valeur, !APropose, false, 0,
                                AMaximum)
        != mrOk)
        return std::nullopt;
    return valeur;
}

// The program's shared colour dialog, which keeps its custom colours from one screen to the next.
std::optional<QColor> TDialoguesCommandesMenusProgramme::ChoisirCouleur(const QColor& ADepart)
{
    TFicheGlobales* globales = FicheGlobales();
    // The colour dialog belongs to the program's global form, so without that form there is no
    // dialog to show and no colour is returned.
    if (!globales)
        return std::nullopt;
    TSXbsSkinColorDialog& choix = globales->ColorDialog();
    // The dialog is shared, so the starting colour is set at each call; otherwise it could open on
    // the one left by another screen. An invalid QColor has no usable components and is replaced
    // by 0.
    choix.SetColor(ADepart.isValid() ? CouleurDepuisQColor(ADepart) : 0);
    const IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    // The skin manager may be absent, in which case the dialog is run with null skin data. A
    // dialog that is not validated gives no colour, and the one it holds is not read.
    if (!choix.Execute(gestion ? gestion->GetSkinData(1) : nullptr))
        return std::nullopt;
    return QColorDepuisCouleur(choix.Color());
}

void TDialoguesCommandesMenusProgramme::AfficherAPropos()
{
    TAboutBox::AfficherAPropos(TypePaysDistribution(VersionPaysCourante()));
}

void TDialoguesCommandesMenusProgramme::AfficherPagesHTML()
{
    if (TBaseXiOV* base = Base())
        AfficherSupervisionPagesWebBaseOuverte(*base);
}

// Converts the command's kind of entry to the dialog's. Two enumerators and the absent kind share
// one result: no value, Creation and QuotiteProfesseur all give GS_QuotiteProfesseur, while the
// others each have their own.
TypeGenreSaisie GenreSaisieApport(std::optional<TypeSaisieApport> AGenre)
{
    // Without a kind (another list than the teachers') the dialog keeps the kind it is made with.
    switch (AGenre.value_or(TypeSaisieApport::Creation)) {
    case TypeSaisieApport::Creation:
    case TypeSaisieApport::QuotiteProfesseur:
        return TypeGenreSaisie::GS_QuotiteProfesseur;
    case TypeSaisieApport::QuotiteT1Professeur:
        return TypeGenreSaisie::GS_QuotiteT1Professeur;
    case TypeSaisieApport::QuotiteT3Professeur:
        return TypeGenreSaisie::GS_QuotiteT3Professeur;
    case TypeSaisieApport::T1MaxHebdoProfesseur:
        return TypeGenreSaisie::GS_T1MaxHebdoProfesseur;
    case TypeSaisieApport::T1MaxCycleProfesseur:
        return TypeGenreSaisie::GS_T1MaxCycleProfesseur;
    case TypeSaisieApport::NbMoisProfesseur:
        return TypeGenreSaisie::GS_NbMoisProfesseur;
    case TypeSaisieApport::QuotiteMensuelProfesseur:
        return TypeGenreSaisie::GS_QuotiteMensuelProfesseur;
    }
    // Reached only by a value outside the listed enumerators. The switch has no default, which
    // lets a compiler warn when a new enumerator is left without a case.
    return TypeGenreSaisie::GS_QuotiteProfesseur;
}

void TDialoguesCommandesMenusProgramme::AfficherApport(std::optional<TypeSaisieApport> AGenre)
{
    // The dialog applies the value to the selected teachers itself and names those refused.
    TBaseXiOV* base = Base();
    if (!base)
        return;
    // The dialog works through a reference to this object, which is owned here and lives until the
    // call below has returned.
    const Possede<IMondeApport> monde = CreerMondeApportProgramme(*base);
    (void)SaisirApportProfesseurs(*monde, GenreSaisieApport(AGenre));
}

void TDialoguesCommandesMenusProgramme::AfficherCursusParPeriode(const TListeRessourcesMenus& AClasses,
                                                                 int32_t ACalendrier)
{
    // The command has checked that the promotions share that calendar.
    std::vector<uint32_t> promotions;
    // Numbers of zero or less are dropped before the conversion to unsigned: -1 would otherwise
    // become 4294967295 and be passed on as a promotion.
    for (const TRessourceMenus& r : AClasses)
        if (r.Numero > 0)
            promotions.push_back(uint32_t(r.Numero));
    TBaseXiOV* base = Base();
    // The dialog opens only with a base and at least one promotion left after the filter. The
    // calendar is tested with >= 0, so calendar 0 is accepted, whereas a promotion numbered 0 is
    // not.
    if (base && !promotions.empty() && ACalendrier >= 0)
        (void)ChoisirCursusDePromosProgramme(*base, promotions, uint32_t(ACalendrier));
}

// ---- base files

QString TFichiersBaseMenusProgramme::BaseRecente()
{
    return LireValeurSession(QStringLiteral("Base 1")).trimmed();
}

QString TFichiersBaseMenusProgramme::DossierExemples()
{
    // The closing slash is added by hand because filePath does not put one after the name. With
    // the program in /opt/app the result is /opt/app/Exemples/, to which a file name can be
    // appended directly.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Exemples")) + QLatin1Char('/');
}

QString TFichiersBaseMenusProgramme::Traduire(const QString& ACle)
{
    // The File menu's texts go through the same lookup as the commands' messages, so their French
    // fallbacks belong in the same table.
    return TexteCleCommandes(ACle);
}

bool TFichiersBaseMenusProgramme::ChoisirFichier(const TDemandeOuvertureBase& ADemande, QString& AFichier)
{
    // The file chooser is a hook that may be unset. The method then returns false without touching
    // AFichier, which the caller sees as a choice not made.
    const auto& choisir = FabriqueGestionnaireFichier().EnvironnementFichiers().ChoisirFichier;
    return choisir && choisir(ADemande.Filtre, ADemande.FichierPropose, AFichier);
}

void TFichiersBaseMenusProgramme::OuvrirBaseDansInterface(const QString& AFichier)
{
    (void)TGestionnaireFichier::OuvrirBaseDansInterface(AFichier);
}

void TFichiersBaseMenusProgramme::DemanderEtCreerBase()
{
    (void)TGestionnaireFichier::DemanderEtCreerBase();
}

// Answers with the file behind the open base, or null if there is no way to get the base, no file
// behind it, or a file that is not loaded. The pointer is borrowed, so callers use it at once and
// do not free it.
TNetBase* TFichiersBaseMenusProgramme::FichierCharge() const
{
    const TBaseXiOV* base = FBase ? FBase() : nullptr;
    TNetBase* net = NetBaseDeLaBaseEn<TNetBase>(base);
    return net && net->GetEstChargee() ? net : nullptr;
}

void TFichiersBaseMenusProgramme::EnregistrerBaseCourante()
{
    // Without a loaded file the command does nothing and shows no message. Otherwise a manager is
    // created on that file for this one save, and its result is dropped here.
    if (TNetBase* net = FichierCharge())
        (void)CreerGestionnaireFichier(QString(), net)->EnregistrerLaBaseCourante();
}

void TFichiersBaseMenusProgramme::EnregistrerBaseSous()
{
    // The same condition as for the plain save applies: there must be a loaded file. The test and
    // the use share one pointer, so the file saved is the one that was checked.
    if (TNetBase* net = FichierCharge())
        (void)CreerGestionnaireFichier(QString(), net)->EnregistrerLaBaseSous(QString());
}

void TFichiersBaseMenusProgramme::DemanderEtCopierBase()
{
    (void)TGestionnaireFichier::DemanderEtCopierBase();
}

} // namespace orv
