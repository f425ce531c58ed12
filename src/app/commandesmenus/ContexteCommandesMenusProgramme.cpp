// What the menu commands read of the running program: the main engine's current display, the
// lists' selections and displays, the session's access mode and rights, the open base.

#include "app/commandesmenus/CommandesMenusProgramme.h"

#include "business/relations/Protections.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// The resource lists hold relations; the others hold their own numbers.
bool ListeDeRelations(TypeGenreListe AGenre)
{
    // A genre not named here falls to the default and counts as a list of plain numbers, so
    // RessourcesSelectionnees returns nothing for it. A new list whose selection holds relations
    // has to be added to these cases.
    switch (AGenre) {
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Classe:
    case TypeGenreListe::GL_Groupe:
    case TypeGenreListe::GL_Salle:
        return true;
    default:
        return false;
    }
}

// The pointer is borrowed from the genre's entry and is null while no display is held there, so
// callers test it before use. AGenre serves directly as the index and must be a genre the table
// has an entry for.
IAffichageListeOV* AffichageDuGenre(TypeGenreListe AGenre)
{
    return InfosListes()[size_t(AGenre)].FInfosListe.get();
}

} // namespace

bool TContexteCommandesMenusProgramme::TerminerSaisieDynamique()
{
    return ::orv::TerminerSaisieDynamique(false);
}

void TContexteCommandesMenusProgramme::SuspendreInactivite()
{
    FMenus.SuspendreInactivite();
}

void TContexteCommandesMenusProgramme::ReprendreInactivite()
{
    FMenus.ReprendreInactivite();
}

QString TContexteCommandesMenusProgramme::IdentifiantAffichage(int32_t ANiveau)
{
    // Without an engine the identifier is an empty string, which equals none of the names compared
    // below, so the display tests simply answer false.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

bool TContexteCommandesMenusProgramme::AffichagePlanning()
{
    // The level 2 identifier is read once, so the three comparisons are made on the same display.
    const QString d2 = IdentifiantAffichage(2);
    return d2 == u"PLANNINGHEBDONG" || d2 == u"PLANNINGGENERALNG" || d2 == u"PLANNINGRESSNG";
}

bool TContexteCommandesMenusProgramme::AffichageServices()
{
    return AffichageServicesMontre();
}

bool TContexteCommandesMenusProgramme::AffichageSuiviHebdoApprentissage()
{
    return IdentifiantAffichage(2) == u"CFASUIVIHEBDO";
}

bool TContexteCommandesMenusProgramme::AffichageAvecListe()
{
    IAffichageListeOV* affichage = AffichageDuGenre(GenreListeCourante());
    // Both parts are needed: a genre may have no display, and a display may exist without its list
    // control.
    return affichage && affichage->Liste() != nullptr;
}

TypeGenreListe TContexteCommandesMenusProgramme::GenreListeCourante()
{
    // The qualifier reaches the free function. Without it the name would find this method, which
    // would call itself without end.
    return ::orv::GenreListeCourante();
}

bool TContexteCommandesMenusProgramme::ContexteCours()
{
    return FMenus.ContexteCours;
}

bool TContexteCommandesMenusProgramme::ContexteEleve()
{
    return GenreListeCourante() == TypeGenreListe::GL_Eleve;
}

// The result is a copy, so a command can change the list's selection while it walks through these
// numbers. For the resource lists they are relation numbers, not resource numbers;
// RessourcesSelectionnees does the conversion.
TListeNumeros TContexteCommandesMenusProgramme::Selection(TypeGenreListe AGenre)
{
    TListeNumeros numeros;
    for (const uint32_t n : InfosListes()[size_t(AGenre)].Selection)
        numeros << int32_t(n);
    return numeros;
}

void TContexteCommandesMenusProgramme::DefinirSelection(TypeGenreListe AGenre, const TListeNumeros& ANumeros)
{
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    for (const int32_t n : ANumeros)
        selection.Ajouter(uint32_t(n));
    // The stored selection is replaced as a whole before the display is told, and it is kept even
    // when the genre has no display. Selection therefore returns the new numbers in both cases.
    InfosListes()[size_t(AGenre)].Selection = selection;
    if (IAffichageListeOV* affichage = AffichageDuGenre(AGenre))
        affichage->SetSelection(selection);
}

TListeRessourcesMenus TContexteCommandesMenusProgramme::RessourcesSelectionnees(TypeGenreListe AGenre)
{
    TListeRessourcesMenus ressources;
    TBaseXiOV* base = Base();
    if (!base || !base->XiRessource() || !ListeDeRelations(AGenre))
        return ressources;
    for (const uint32_t relation : InfosListes()[size_t(AGenre)].Selection) {
        // A relation leading to no resource gives 0 and is skipped, as is a number the resource
        // table does not find. With relations 12 and 15 selected, where 12 leads to resource 7 and
        // 15 gives 0, the result holds resource 7 alone. Two relations leading to the same
        // resource give two entries, since nothing here removes duplicates.
        const uint32_t numero = TRelationRessources::NumeroRessourceDeRelation(*base, relation);
        TypeRessource ressource;
        if (numero != 0 && base->XiRessource()->TryGet(numero, ressource))
            ressources << TRessourceMenus{ressource.Genre, int32_t(numero)};
    }
    return ressources;
}

bool TContexteCommandesMenusProgramme::RessourceProtegeePourUtilisateur(const TRessourceMenus& ARessource)
{
    TBaseXiOV* base = Base();
    // Without an open base the answer is false, the same as for an unprotected resource.
    return base && RessourceProtegeePourUtilisateurConnecte(*base, uint32_t(ARessource.Numero));
}

bool TContexteCommandesMenusProgramme::ModeConsultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

bool TContexteCommandesMenusProgramme::ModeCentreApprentissage()
{
    const TBaseXiOV* base = Base();
    // Each step may be null, the base as well as its configuration, and either one missing means
    // the mode is off.
    const TParametresConfiguration* configuration = base ? base->ParametresConfiguration() : nullptr;
    return configuration && configuration->FActivationCFA;
}

bool TContexteCommandesMenusProgramme::DroitModificationCours()
{
    TBaseXiOV* base = Base();
    // The rights are fetched again at each call and nothing is kept here; without an open base the
    // right is refused.
    return base && DonnerDroitsFonctionnelsUtilisateurConnecte(*base).ModificationDeCours;
}

bool TContexteCommandesMenusProgramme::TriCoursParMatiere()
{
    // The course list's sort keys are the course screens'; they re-sort on their own.
    return false;
}

void TContexteCommandesMenusProgramme::MettreAJourLignes(TypeGenreListe AGenre)
{
    if (IAffichageListeOV* affichage = AffichageDuGenre(AGenre))
        affichage->MettreAJourLignes();
}

void TContexteCommandesMenusProgramme::ActualiserListe()
{
    if (IAffichageListeOV* affichage = AffichageDuGenre(GenreListeCourante()))
        affichage->ActualiserListe();
}

void TContexteCommandesMenusProgramme::FocusSurListeCourante()
{
    // The display, its list and the list's visibility are tested in turn, so the focus stays where
    // it is when the current list is not on screen.
    if (IAffichageListeOV* affichage = AffichageDuGenre(GenreListeCourante()))
        if (TSXSkinListe* liste = affichage->Liste(); liste && liste->isVisible())
            liste->setFocus();
}

void TContexteCommandesMenusProgramme::ActualiserAffichageCourant()
{
    // The menu's click handler is called directly, with a null argument since there was no click,
    // so this refresh and the menu's own follow the same path.
    FMenus.CmdActualiserAffichageClick(nullptr);
}

void TContexteCommandesMenusProgramme::FermerFenetrePrincipale()
{
    // The hook is optional: when the context was given none, the request does nothing.
    if (FContexte.Quitter)
        FContexte.Quitter();
}

void TContexteCommandesMenusProgramme::ActiverPourImpression(bool AActif)
{
    if (FContexte.ActiverFenetre)
        FContexte.ActiverFenetre(AActif);
}

} // namespace orv
