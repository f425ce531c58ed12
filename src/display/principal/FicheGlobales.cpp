/*
 * Runs the shared pop-up menu, follows the work session and carries out the two scheduled tasks,
 * reaching the rest of the program through the functions of FContexte. A pop-up choice is made in
 * two steps: the opening method tags the items and stores the kind of data, and the click handler
 * later combines the two to change the user's settings and refresh the display. Each task is a
 * cycle in which the Programmer method arms a timer, the tick stops it, does the work and arms it
 * again. Loading a base subscribes to its session; closing it unsubscribes and stops both timers.
 */
#include "display/principal/FicheGlobales.h"

#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/GestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/reseau/SessionDeTravail.h"
#include "display/principal/EcheancesTaches.h"
#include "display/principal/Messages.h"
#include "display/principal/MinuterieEcheance.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/Messages.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

// Plain pointer that owns nothing: the start-up sets it, and the destructor clears it when it
// still names the module being destroyed.
TFicheGlobales* GFicheGlobales = nullptr;

// Reads the tag stored in a menu item. No item gives -1, while an item without data gives 0, the
// same value as the "new" item.
int32_t Etiquette(const QAction* AItem)
{
    return AItem ? AItem->data().toInt() : -1;
}

// An error escaping a timer's handler goes to the application's handler, as any other.
void TransmettreException()
{
    // Must be called from inside a catch block, since std::current_exception is null elsewhere.
    if (TApplicationSarvex* a = ApplicationSarvexEnregistree())
        a->TraiterException(std::current_exception());
}

// Rethrows the stored error to find its type again. The program's Exception is tried first for its
// own text, then what() read in the local 8-bit encoding; anything else gives an empty text.
// AErreur must not be null.
QString TexteException(const std::exception_ptr& AErreur)
{
    try {
        std::rethrow_exception(AErreur);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

} // namespace

TFicheGlobales* FicheGlobales()
{
    return GFicheGlobales;
}

void DefinirFicheGlobales(TFicheGlobales* AFiche)
{
    GFicheGlobales = AFiche;
}

TFicheGlobales::TFicheGlobales(TContexteFicheGlobales AContexte, QObject* AParent)
    : QObject(AParent), FContexte(std::move(AContexte)), FPopUpListe(FairePossede<TSXSkinPopupMenu>()),
      FColorDialog(FairePossede<TSXbsSkinColorDialog>()), FGenreDonneesOccup(TypeGenreOccupation::GOccup_Professeur)
{
    // The context is completed before anything below reads it: Occupe, Horloge and Limites are
    // copied into the timers, so a later change to the context would not reach them.
    CompleterContexteFicheGlobales(FContexte);
    FColorDialog->SetColor(0);
    FPopUpListe->MenuItemHeight = 21;
    FPopUpListe->SeparatorHeight = 21;
    FPopUpListe->RayonCourbure = 8;
    FPopUpListe->FontName = QStringLiteral("Arial");
    FPopUpListe->FontSize = 9;
    FPopUpListe->UseSystemFont = true;

    const auto occupe = FContexte.Occupe;
    FTimerSauvegarde = FairePossede<TMinuterieEcheance>(FContexte.Limites, FContexte.Horloge, occupe);
    // The save's errors are caught here because TimerSauvegardeTimer lets them through after
    // arming the next date; the lock below catches those of its own work.
    FTimerSauvegarde->SurEcheance = [this] {
        try {
            TimerSauvegardeTimer();
        } catch (...) {
            TransmettreException();
        }
    };
    FTimerClotureAuto = FairePossede<TMinuterieEcheance>(FContexte.Limites, FContexte.Horloge, occupe);
    FTimerClotureAuto->SurEcheance = [this] { TimerClotureAutoTimer(); };
    AbonnerSession();
}

TFicheGlobales::~TFicheGlobales()
{
    // The subscription holds this object's address, so it is removed before the object goes; the
    // event manager must still be alive at that moment.
    DesabonnerSession();
    if (GFicheGlobales == this)
        GFicheGlobales = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pop-ups

void TFicheGlobales::ChoisirDansPopUpFamille(TypeGenreFamilles AGenreDonnees, bool AAvecNouveau, int32_t ATypeAffichage,
                                             const QPoint& APoint)
{
    if (IPtr<IGestionSkin> skin = DonnerExtension<IGestionSkin>())
        TSXSkinPopupMenu::AppliquerCouleurs(*FPopUpListe, skin->GetJeuxCouleursSkinData(ATypeAffichage));
    // One menu serves both the families and the occupation choices, so the previous items are
    // removed before each use.
    FPopUpListe->clear();
    // The click comes after this method has returned, so the kind is kept for MenuFamilleClick.
    FGenreDonneesPopUp = AGenreDonnees;
    if (AAvecNouveau && FContexte.ModeModification()) {
        QAction* nouveau = FPopUpListe->addAction(Txt_(u"SupConstNouveau1"));
        // Tag 0 is reserved for this item; the families start at 1.
        nouveau->setData(0);
        connect(nouveau, &QAction::triggered, this, [this, nouveau] { MenuFamilleClick(nouveau); });
    }
    const TParametresUtilisateur* parametres = FContexte.ParametresUtilisateur();
    // Without user settings nothing is filtered. Below, an unusable family is left out in both
    // cases, but PasseLeFiltre counts only while the filter is on.
    const bool filtrage = parametres && parametres->FiltrageDonneesActif();
    const std::vector<TFamillePopUp> familles = FContexte.FamillesDuGenre(AGenreDonnees);
    for (size_t i = 0; i < familles.size(); ++i) {
        const TFamillePopUp& f = familles[i];
        if (!f.Utilisable || (filtrage && !f.PasseLeFiltre))
            continue;
        QAction* item = FPopUpListe->addAction(f.Nom);
        // The tag keeps the rank, so that a filtered family leaves a gap rather than a shift.
        item->setData(int32_t(i + 1));
        connect(item, &QAction::triggered, this, [this, item] { MenuFamilleClick(item); });
    }
    FPopUpListe->MenuAdded();
    FPopUpListe->Popup(APoint);
}

void TFicheGlobales::MenuFamilleClick(QAction* AItem)
{
    TParametresUtilisateur* parametres = FContexte.ParametresUtilisateur();
    if (!parametres || !AItem)
        return;
    // The old rank is kept because choosing "new" writes 0 over it before being recognised.
    const uint32_t ancien = parametres->GetRangFamilleCourante(FGenreDonneesPopUp);
    // A negative tag is raised to 0 before the unsigned conversion, which would otherwise turn -1
    // into a huge rank.
    parametres->SetRangFamilleCourante(FGenreDonneesPopUp, uint32_t(std::max(Etiquette(AItem), 0)));
    // The rank is read back from the settings rather than taken from the tag, so a choice that the
    // settings hold as 0 is handled as "new" too.
    if (parametres->GetRangFamilleCourante(FGenreDonneesPopUp) == 0) {
        // The "new" item: the current family stays, the families' settings open.
        parametres->SetRangFamilleCourante(FGenreDonneesPopUp, ancien);
        FContexte.OuvrirParametres(QStringLiteral("AUT"), QStringLiteral("FAMILLE"));
    }
    // The list is refreshed only when it shows the same kind of families as the menu; a choice for
    // another kind leaves it alone.
    if (GenreFamillesDeLaListeCourante() == FGenreDonneesPopUp)
        (void)FContexte.ActualiserListePrimaire(false);
}

void TFicheGlobales::ChoisirDansPopUpOccupation(TypeGenreOccupation AGenreDonnees, const QPoint& APoint)
{
    if (IPtr<IGestionSkin> skin = DonnerExtension<IGestionSkin>())
        TSXSkinPopupMenu::AppliquerCouleurs(*FPopUpListe, skin->GetJeuxCouleursSkinData(0));
    FPopUpListe->clear();
    FGenreDonneesOccup = AGenreDonnees;
    // The order must follow the values of TypeAffichageOccupation: the position becomes the tag,
    // which MenuOccupationClick casts straight to that type.
    const char16_t* cles[] = {u"SupConstVolumeHoraire", u"SupConstTauxDOccupation",
                              u"EcrParametrePreferenceDonneesApportOccDureeBrute"};
    for (int32_t tag = 0; tag < 3; ++tag) {
        QAction* item = FPopUpListe->addAction(Txt_(cles[tag]));
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, item] { MenuOccupationClick(item); });
    }
    FPopUpListe->MenuAdded();
    FPopUpListe->Popup(APoint);
}

void TFicheGlobales::MenuOccupationClick(QAction* AItem)
{
    const int32_t tag = Etiquette(AItem);
    // The range test protects the cast: a missing item gives -1 and changes no setting, though the
    // display is still refreshed below.
    if (TParametresUtilisateur* parametres = FContexte.ParametresUtilisateur(); parametres && tag >= 0 && tag <= 2)
        parametres->SetGenreAffichageOccup(FGenreDonneesOccup, TypeAffichageOccupation(tag));
    FContexte.RafraichirAffichageCourant(true);
}

void TFicheGlobales::MenuAffichageCFAClick(QAction* AItem)
{
    TParametresUtilisateur* parametres = FContexte.ParametresUtilisateur();
    if (!parametres)
        return;
    const bool actualisees = Etiquette(AItem) > 0;
    // Choosing the mode already in force ends here, without a needless refresh of the list.
    if (actualisees == parametres->AfficherValeursActualisees())
        return;
    parametres->SetAfficherValeursActualisees(actualisees);
    (void)FContexte.ActualiserListePrimaire(true);
}

// ---------------------------------------------------------------------------------------------
// Work session and notifications

void TFicheGlobales::AbonnerSession()
{
    // Any earlier subscription is dropped first, so repeated calls never leave this object
    // registered twice.
    DesabonnerSession();
    TMulticastEventsManager* evenements = FContexte.EvenementsSession();
    if (!evenements)
        return;
    evenements->Event<TSessionDeTravailChangeEvent>().Add(
        TSessionDeTravailChangeEvent::De<&TFicheGlobales::SurModificationSession>(this));
    // The manager is remembered because the context may answer with another one after a change of
    // base; the removal must go to the one that was subscribed to.
    FEvenementsAbonnes = evenements;
}

void TFicheGlobales::DesabonnerSession()
{
    if (!FEvenementsAbonnes)
        return;
    FEvenementsAbonnes->Event<TSessionDeTravailChangeEvent>().Remove(
        TSessionDeTravailChangeEvent::De<&TFicheGlobales::SurModificationSession>(this));
    FEvenementsAbonnes = nullptr;
}

void TFicheGlobales::SurModificationSession(ISessionDeTravail* ASession)
{
    // A session back to unmodified takes the settings' modified mark with it. The window is
    // notified in either case, as its caption may depend on the change.
    if (ASession && !ASession->GetSessionModifiee())
        if (TParametresUtilisateur* parametres = FContexte.ParametresUtilisateur())
            parametres->SetSontModifies(false);
    FichierOzMNomFichier();
}

void TFicheGlobales::InitSessionDeTravail()
{
    if (ISessionDeTravail* session = FContexte.Session())
        session->ReInitialiserSession();
    if (TParametresUtilisateur* parametres = FContexte.ParametresUtilisateur())
        parametres->SetSontModifies(false);
}

bool TFicheGlobales::LaSessionDeTravailEstModifiee() const
{
    ISessionDeTravail* session = FContexte.Session();
    // Without a session the answer is false.
    return session && session->GetSessionModifiee();
}

// Loading only subscribes to the session: the two Programmer methods have to be called separately
// to arm the timers. The notification comes last, so its receiver finds the subscription already
// changed and, on closing, the timers stopped.
void TFicheGlobales::FichierOzMCharge(bool AOnCharge)
{
    // The session of the base just loaded is the one followed; a closed base's goes with it.
    if (AOnCharge)
        AbonnerSession();
    else {
        DesabonnerSession();
        ArreterSauvegardeAutomatique();
        ArreterClotureAutomatique();
    }
    if (FOnFichierOzmChange)
        FOnFichierOzmChange(AOnCharge);
}

void TFicheGlobales::FichierOzMNomFichier()
{
    if (FOnFichierOzMNomFichier)
        FOnFichierOzMNomFichier();
}

// ---------------------------------------------------------------------------------------------
// Automatic save

void TFicheGlobales::ArreterSauvegardeAutomatique()
{
    FTimerSauvegarde->Arreter();
}

void TFicheGlobales::ProgrammerSauvegardeAutomatique()
{
    // Stopping first means that every early return below leaves no date from older settings armed.
    FTimerSauvegarde->Arreter();
    IBaseSauvegardeAutomatique* base = FContexte.BaseSauvegarde();
    if (!base)
        return;
    const TypeSauvegardeAutomatique p = base->SauvegardeAutomatique();
    if (!p.Active)
        return;
    // A date equal to now counts as due. The save then runs inside this call, which also arms the
    // next date, and an error from it reaches the caller instead of the timer's handler.
    if (p.DateProchaine.Valeur() <= FContexte.Horloge().Valeur()) {
        TimerSauvegardeTimer();
        return;
    }
    FTimerSauvegarde->Armer(p.DateProchaine);
}

void TFicheGlobales::TimerSauvegardeTimer()
{
    FTimerSauvegarde->Arreter();
    // The base and its settings are read again, since the save may have been switched off since
    // the timer was armed.
    IBaseSauvegardeAutomatique* base = FContexte.BaseSauvegarde();
    if (!base)
        return;
    TypeSauvegardeAutomatique p = base->SauvegardeAutomatique();
    if (!p.Active)
        return;
    // The next date moves on before the copy: a copy that fails is tried again at that date,
    // never in a loop.
    const TDateTime prochaine(FContexte.Horloge().Valeur() + PeriodeSauvegarde(p.Frequence, FContexte.SauvegardeEnMinutes()));
    base->SetSauvegardeAutomatiqueDateProchaine(prochaine);
    // The destructor arms the timer on every way out, exceptions included, and only once the save
    // has ended, so no tick is pending while the copy is being made.
    struct TRearmer
    {
        TMinuterieEcheance& Timer;
        TDateTime Date;
        ~TRearmer() { Timer.Armer(Date); }
    } rearmer{*FTimerSauvegarde, prochaine};
    SauvegarderBaseAutomatiquement();
}

void TFicheGlobales::SauvegarderBaseAutomatiquement()
{
    IBaseSauvegardeAutomatique* base = FContexte.BaseSauvegarde();
    if (!base)
        return;
    const QString nomBase = base->NomBase();
    QString repertoire = base->SauvegardeAutomatique().Repertoire;
    // An empty folder is replaced by the base's own and written back to the settings, so the next
    // save finds it filled in.
    if (repertoire.isEmpty()) {
        repertoire = QFileInfo(nomBase).absolutePath();
        base->SetSauvegardeAutomatiqueRepertoire(repertoire);
    }
    // The folder comes with the base, which may have been received from anyone: outside the
    // base's folder and the user's data folder it is neither created nor written to.
    if (!TSauvegardeAutomatique::RepertoireAdmis(repertoire, nomBase)) {
        OzmMessageAvecDelai(QString::fromUtf8(KMsgRepertoireSauvegardeRefuse).arg(repertoire), QString(), 5000,
                            TOzMMsgDlgType::MDTAlerte, MDBOK);
        // Only the local value changes: the base keeps its setting, so the message comes back at
        // the next save while the copy goes beside the base.
        repertoire = QFileInfo(nomBase).absolutePath();
    }
    // mkpath also creates missing parents and succeeds when the folder already exists, so only a
    // real failure ends the save here. The next date is already set by the caller.
    if (!QDir().mkpath(repertoire)) {
        OzmMessageAvecDelai(Txt_(u"SupArchivageEtSauvegardeRepertoireDeSauvegarde") + QLatin1Char(' ') + repertoire
                                + QLatin1Char(' ') + Txt_(u"SupArchivageEtSauvegardeNAPuEtreCree"),
                            QString(), 5000, TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    (void)base->CreerCopieDeLaBase(TSauvegardeAutomatique::NomCopie(nomBase, repertoire), false,
                                   Txt_(u"SupSauvegardeAutomatiqueTitreMssg"));
}

// ---------------------------------------------------------------------------------------------
// Automatic lock of the elapsed weeks

void TFicheGlobales::ArreterClotureAutomatique()
{
    FTimerClotureAuto->Arreter();
}

void TFicheGlobales::ProgrammerClotureAutomatique()
{
    FTimerClotureAuto->Arreter();
    TDateTime premiere;
    // A base without a first date has no weeks to count from, so the timer stays stopped.
    if (!FContexte.PremiereDateBase(premiere))
        return;
    FTimerClotureAuto->Armer(DateClotureSuivante(FContexte.Horloge(), premiere));
}

void TFicheGlobales::TimerClotureAutoTimer()
{
    // The timer is stopped before the work, and each way out below arms it again through
    // ProgrammerClotureAutomatique.
    FTimerClotureAuto->Arreter();
    try {
        FContexte.CloturerLesSemainesEcoulees();
    } catch (...) {
        // A failed lock must not stop the locks of the weeks to come: it is journalled and
        // shown once, and the timer is armed for the next week as after a success.
        const QString detail = TexteException(std::current_exception());
        // The journal is an optional extension; without it the error is still shown to the user.
        if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
            journaux->TracerEvenement(QString::fromUtf8(msg_principal::SourceJournal), QStringLiteral("Anomalie"),
                                      QString::fromUtf8(msg_principal::TitreClotureAutomatique), detail, 1);
        // The next week is armed before the message is shown, so the schedule does not depend on
        // when or how the user answers it.
        ProgrammerClotureAutomatique();
        OzmMessage(true, QString::fromUtf8(msg_principal::ClotureImpossible).arg(detail),
                   QString::fromUtf8(msg_principal::TitreClotureAutomatique), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    ProgrammerClotureAutomatique();
}

} // namespace orv
