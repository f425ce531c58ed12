/*
 * Builds the settings window's family: four pages share one world, and that world also fills the
 * program's settings window record on construction and empties it on destruction. The world
 * receives a source of the base instead of a base, so it can be made before one is open. The
 * window's class and its opener both take their callbacks from the same context function, which
 * keeps their behaviour alike.
 */
#include "app/mondes/etablissement/EcransEtablissement.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/etablissement/MondeEtablissementProgramme.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "display/principal/EcranPrincipal.h"
#include "runtime/application/Dialogues.h"
#include "screens/parametres/etablissement/FicheParametreCourriers.h"
#include "screens/parametres/etablissement/FicheParametreEtablissementEtudiants.h"
#include "screens/parametres/etablissement/FrameParametreEtablissementEntete.h"
#include "screens/parametres/etablissement/FrameParametreEtablissementIdentite.h"
#include "screens/parametres/fenetre/FicheParametresPrincipaleNouvelle.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// The current list's columns rebuilt when it is the course or a teacher list (the pages may have
// changed what they show), then the list, or the whole display when it has no list control.
void MettreAJourListePrimaireProgramme()
{
    // The list is looked up under the current kind at each call, so the refresh follows whichever
    // list is on show when the window asks; a kind without a list ends here.
    const TypeGenreListe genre = GenreListeCourant();
    IAffichageListeOV* liste = InfosListes()[size_t(genre)].FInfosListe.get();
    if (!liste)
        return;
    // Done before the refresh below, so that the list is redrawn with its new columns.
    if (genre == TypeGenreListe::GL_Cours || genre == TypeGenreListe::GL_Professeur)
        liste->MettreAJourColonnes();
    if (!liste->Liste())
        RafraichirAffichageCourant(false, true);
    else
        RafraichirAffichageCourant(true, false);
}

} // namespace

TContexteFicheParametres ContexteFicheParametresProgramme(const std::function<QWidget*()>& AFicheCours)
{
    TContexteFicheParametres c;
    // The source is copied, so the context stays usable after the caller's own function object is
    // gone; the other callbacks capture nothing.
    c.FicheCours = AFicheCours;
    c.RafraichirAffichageCourant = [] { RafraichirAffichageCourant(true, false); };
    c.MettreAJourListePrimaire = &MettreAJourListePrimaireProgramme;
    c.ActualiserListeCalendriers = [] {
        // The main window is fetched when the callback runs, not when the context is made, and its
        // absence is accepted.
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->ActualiserListeCalendriers();
    };
    // The answer is dropped because the box offers only the OK button.
    c.Alerter = [](const QString& AMessage) {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    return c;
}

namespace {

// The family's world: the pages' world, and the settings window registered as the form the
// settings menu opens for as long as it lives.
class TMondeEcransEtablissement
{
public:
    TMondeEcransEtablissement(TSourceBase ABase, std::function<QWidget*()> AFicheCours,
                              TProceduresElevesEtablissement AEleves)
        : FMonde(CreerMondeEtablissementProgramme(std::move(ABase), std::move(AEleves)))
    {
        // A reference to the shared record: the assignments below change what the whole program
        // opens.
        TFenetreParametres& fenetre = FenetreParametresProgramme();
        fenetre.Classe = TFicheParametresPrincipaleNouvelle::Classe(ContexteFicheParametresProgramme(AFicheCours));
        // AFicheCours is captured by copy because this opener outlives the constructor's
        // parameter; each opening builds a fresh context from it.
        fenetre.Ouvrir = [AFicheCours](IMoteurAffichageMenu* AMoteur, const QString& AGroupe, const QString& AOnglet) {
            TFicheParametresPrincipaleNouvelle::AfficherFicheParametres(ContexteFicheParametresProgramme(AFicheCours),
                                                                       AGroupe, AOnglet, AMoteur);
        };
    }
    // Empties the whole record whoever filled it, so one such world should live at a time. The
    // body runs before FMonde is destroyed, so the window is withdrawn while the pages' world
    // still exists.
    ~TMondeEcransEtablissement() { FenetreParametresProgramme() = {}; }
    // Copying is barred because the destruction of a copy would empty the record while the
    // original still relies on it.
    TMondeEcransEtablissement(const TMondeEcransEtablissement&) = delete;
    TMondeEcransEtablissement& operator=(const TMondeEcransEtablissement&) = delete;

    IMondeEtablissement& Pages() { return *FMonde; }

private:
    Possede<IMondeEtablissement> FMonde;
};

// The member pointer tells each page how to get from the family's world to the interface it works
// with, so the pages never see the world's own class.
template <class TFiche>
using TPageEtablissement = TEcranDuMonde<TFiche, &TMondeEcransEtablissement::Pages>;

using TEcransEtablissement =
    TEcransPermanents<TMondeEcransEtablissement, TPageEtablissement<TFrameParametreEtablissementIdentite>,
                      TPageEtablissement<TFrameParametreEtablissementEntete>,
                      TPageEtablissement<TFicheParametreEtablissementEtudiants>, TPageEtablissement<TFicheParametreCourriers>>;

} // namespace

Possede<TFamilleEcrans> CreerEcransEtablissement(TRegistreClassesCadres& ARegistre, TSourceBase ABase,
                                                 std::function<QWidget*()> AFicheCours,
                                                 TProceduresElevesEtablissement AEleves)
{
    // The world is an argument, hence complete before the family's constructor starts: the
    // settings window is already recorded when the pages are registered.
    return FairePossede<TEcransEtablissement>(
        ARegistre,
        FairePossede<TMondeEcransEtablissement>(std::move(ABase), std::move(AFicheCours), std::move(AEleves)));
}

} // namespace orv
