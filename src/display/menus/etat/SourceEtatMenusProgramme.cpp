// What the menu-state pass reads of the running program: the list of open bases, the session and
// its rights, the connected user it is handed, the main engine's current display, the lists and
// the registry. The course sheet
// and the screens above this floor fill their share through the hook the start-up sets.
#include "display/menus/etat/PasseEtatMenus.h"

#include "business/sites/Sites.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "core/objet/DictionnaireExtensions.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelArrondi.h"
#include "display/principal/EcranPrincipal.h"
#include "display/principal/FicheGlobales.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/base/XiUtilisateur.h"
#include "users/ecrans/Login.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QStorageInfo>
#include <QWidget>

namespace orv {

namespace {

// Whether the connected user's record lets him change his password.
bool MotDePasseModifiableConnecte(const std::function<IPtr<IGestionUtilisateurConnecte>()>& AUtilisateurConnecte)
{
    // An empty function and a null answer both end as a null pointer, so the return below handles
    // them alike.
    const IPtr<IGestionUtilisateurConnecte> connecte = AUtilisateurConnecte ? AUtilisateurConnecte() : nullptr;
    TBaseXiUtilisateursOV* base = DonnerBaseUtilisateurs();
    TypeUtilisateur utilisateur;
    // The order of the tests matters: the user number is read only once connecte is known, and
    // MDPModifiable only after TryGet has found the record. User number 0 counts as nobody. Any
    // missing piece gives false.
    return connecte && base && base->FXiUtilisateur && connecte->GetNumero() != 0 &&
           base->FXiUtilisateur->TryGet(connecte->GetNumero(), utilisateur) && utilisateur.MDPModifiable;
}

// Fills the record from the program's global services and the three callables. Fields written
// under a condition, such as Administrateur, the site flags or D0 to D2, keep the value C came
// with when their service is absent, so the caller decides their default.
void RassemblerProgramme(TContexteEtatMenus& C, const std::function<TEtatFichierBaseMenus()>& AEtatFichier,
                         const std::function<TBaseXiOV*()>& ABase,
                         const std::function<IPtr<IGestionUtilisateurConnecte>()>& AUtilisateurConnecte)
{
    const TEtatFichierBaseMenus fichier = AEtatFichier ? AEtatFichier() : TEtatFichierBaseMenus{};
    C.BaseEnregistree = fichier.Enregistree;
    // A base counts as loaded only if it is also registered: with Enregistree false and Chargee
    // true the result is false.
    C.BaseChargee = C.BaseEnregistree && fichier.Chargee;
    C.ModeAcces = ModeAcces();
    C.LoginEffectue = EstConnecte();
    if (const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs())
        C.Administrateur = droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    // Asked once and kept, so all the rights and settings below describe the same base.
    TBaseXiOV* base = ABase ? ABase() : nullptr;
    // Assigns the whole set of rights. CoursConsult and CreationDeCours are filled separately
    // further down and must stay after this line, which would overwrite them.
    C.Droits = base ? DonnerDroitsFonctionnelsUtilisateurConnecte(*base) : TypeDroitsFonctionnels{};
    C.PausesActives = base && base->DemiPension() && base->DemiPension()->Activation();
    // The teachers' maximum T1 per cycle needs cycles of at least one week.
    C.CycleCFA = base && base->ParametresStatutProfesseur() && base->ParametresStatutProfesseur()->CycleT1() > 0;
    if (base) {
        const TSites sites(*base);
        C.SitesSalles = sites.GetAAfficherMenuDe(TypeGenreSiteDe::SiteDeSalle);
        C.SitesCours = sites.GetAAfficherMenuDe(TypeGenreSiteDe::SiteDeCours);
    }
    C.MotDePasseModifiable = MotDePasseModifiableConnecte(AUtilisateurConnecte);
    if (const TFicheGlobales* globales = FicheGlobales())
        C.SessionModifiee = globales->LaSessionDeTravailEstModifiee();
    C.Droits.CoursConsult = base && DroitUtilisateurCoursConsult(*base);
    C.Droits.CreationDeCours = base && DroitUtilisateurCreationDeCours(*base);
    if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage()) {
        C.D0 = moteur->DonnerIDAffichageCourant(0);
        C.D1 = moteur->DonnerIDAffichageCourant(1);
        C.D2 = moteur->DonnerIDAffichageCourant(2);
    }
    // Must be set before the count of the current selection below, which uses it as an index into
    // the table of lists.
    C.Genre = GenreListeCourante();
    // The table is indexed by list kind, and Selections uses the same index, so it needs at least
    // as many places as the table has entries.
    const TTableInfosListes& listes = InfosListes();
    for (size_t g = 0; g < listes.size(); ++g)
        C.Selections[g] = listes[g].Selection.Count() > 0;
    C.NombreSelectionCourante = int32_t(listes[size_t(C.Genre)].Selection.Count());
    C.SaisieDynamiqueEnCours = SaisieDynamiqueEnCours();
    if (const QClipboard* pressePapier = QGuiApplication::clipboard())
        if (const QMimeData* donnees = pressePapier->mimeData())
            C.PressePapierTexte = donnees->hasText();
    // The program's drive does not change while it runs.
    static const bool volumeLisible = QStorageInfo(QCoreApplication::applicationDirPath()).isValid();
    C.VolumeLisible = volumeLisible;
    // Only "0", with or without spaces around it, turns the option off: " 0 " gives false and "1"
    // gives true.
    C.MAJAutomatique = LireValeurSession(QStringLiteral("MAJ Automatique")).trimmed() != QLatin1String("0");
}

} // namespace

TSourceEtatMenus TSourceEtatMenus::Programme(std::function<TEtatFichierBaseMenus()> AEtatFichier,
                                             std::function<TBaseXiOV*()> ABase,
                                             std::function<IPtr<IGestionUtilisateurConnecte>()> AUtilisateurConnecte)
{
    // LibererObjetsDifferes, MettreAJourObjetDomaine and MettreAJourFicheCreation are not set here
    // and are returned empty.
    TSourceEtatMenus s;
    // The callables are moved into the function, which then owns them. Whatever they capture must
    // live as long as the source and its copies.
    s.Rassembler = [fichier = std::move(AEtatFichier), base = std::move(ABase),
                    connecte = std::move(AUtilisateurConnecte)](TContexteEtatMenus& C) {
        RassemblerProgramme(C, fichier, base, connecte);
    };
    s.CacherPanneauxEcran = [] {
        TEcranPrincipal* ecran = EcranPrincipal();
        if (!ecran)
            return;
        // The panel is narrowed to one pixel and keeps its height: 240 by 600 becomes 1 by 600.
        // The width test avoids a resize at each pass once that is done.
        if (QWidget* donnees = ecran->PanelDonnees(); donnees && donnees->width() != 1)
            donnees->resize(1, donnees->height());
        if (QWidget* exclusif = static_cast<QWidget*>(ecran->PanelModeExclusif()))
            exclusif->setVisible(false);
        if (QWidget* bouton = static_cast<QWidget*>(ecran->BtnModeFonctionnement())) {
            bouton->setVisible(false);
            bouton->setEnabled(false);
        }
    };
    s.GestionNouvelles = [] { return DonnerExtension<IGestionInfosDynamiques>(); };
    s.MettreAJourBoutonRapides = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->MettreAJourBoutonRapides();
    };
    s.MettreAJourArbre = [] {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        // Without an engine the answer is false, meaning nothing changed, so the menu of displays
        // is left as it is.
        return moteur && moteur->MettreAJour(true, false);
    };
    s.EtatFenetre = []() -> std::optional<TypeEtatFenetre> {
        const TEcranPrincipal* ecran = EcranPrincipal();
        if (!ecran || !ecran->isVisible())
            return std::nullopt;
        TypeEtatFenetre f;
        f.Maximisee = ecran->isMaximized();
        // The normal geometry is the one the window returns to when it is no longer maximised.
        // Reading it instead of the current one keeps the screen-sized bounds out of the record.
        const QRect g = ecran->normalGeometry();
        f.Top = g.top();
        f.Left = g.left();
        f.Height = g.height();
        f.Width = g.width();
        return f;
    };
    s.SauverFenetre = [](const TypeEtatFenetre& AFenetre) { SauverFenetrePrincipale(AFenetre); };
    return s;
}

} // namespace orv
