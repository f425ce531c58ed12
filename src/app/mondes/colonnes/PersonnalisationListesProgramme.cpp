#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"

#include "app/mondes/colonnes/ColonnesFamillesProgramme.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/ColonneHelper.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"
#include "screens/parametres/colonnes/ContexteEditionDesListes.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>
#include <optional>

namespace orv {

namespace {

TypeGenreService GenreServiceDeListe(TypeEnumereListe AGenre)
{
    switch (AGenre) {
    case TypeEnumereListe::ListeAffichageServiceProf: return TypeGenreService::ServiceProf;
    case TypeEnumereListe::ListeAffichageServiceClasse: return TypeGenreService::ServiceClasse;
    case TypeEnumereListe::ListeAffichageServiceSalle: return TypeGenreService::ServiceSalle;
    default: return TypeGenreService::ServiceMatiere;
    }
}

void RafraichirAffichageCourant()
{
    if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
        moteur->Rafraichir();
}

// The context over the column catalogue and the connected user's settings of ABase; no catalogue
// when ABase is no longer open.
TContexteEditionDesListes ContexteProgramme(const TBaseXiOV& ABase, TypeEnumereListe AGenre)
{
    TContexteEditionDesListes c;
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!catalogue || !parametres)
        return c;
    c.Catalogue = catalogue;
    c.Genre = AGenre;
    // The widths the dialog gives the list are those of the class its layouts read.
    c.Resolution = ClasseEcranColonnes();
    c.Tri = &parametres->TriAffichage;
    c.FamilleServiceProf = [parametres] { return parametres->FamilleServiceProf(); };
    c.DefinirFamilleServiceProf = [parametres](TypeFamilleServiceProf AFamille) { parametres->SetFamilleServiceProf(AFamille); };
    c.PartitionDansListe = [parametres] { return parametres->AfficherPartitionDansListe(); };
    c.DefinirPartitionDansListe = [parametres](bool AValeur) { parametres->SetAfficherPartitionDansListe(AValeur); };
    c.RetirerColonnesNonProposees = [catalogue, net] {
        catalogue->InitialiserAutorisationsCatalogue(AccesUtilisateurCourant(), net->BaseXiOV() && BaseEstCfa(*net->BaseXiOV()));
    };
    c.Retailler = [] {
        if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
            if (TSXCompositionAffichage* composition = moteur->GetCompositionAffichage())
                composition->Retailler();
    };
    c.RafraichirServices = &RafraichirAffichageCourant;
    return c;
}

} // namespace

void OuvrirPersonnalisationDesListesSurListe(const TBaseXiOV& ABase, TSXSkinListe& AListe, TypeEnumereListe AGenre)
{
    TContexteEditionDesListes c = ContexteProgramme(ABase, AGenre);
    TListeSkinneeCatalogue liste(AListe);
    c.Liste = &liste;
    // The list screen that opened the dialog applies its columns again itself once it is closed:
    // a cancel must not rebuild the display (that would free the screen under its own handler).
    c.MettreAJourColonnes = [] {};
    OuvrirPersonnalisationDesListes(c);
}

void OuvrirPersonnalisationDesListesProgramme(const TBaseXiOV& ABase, TypeEnumereListe AGenre, bool AListeServices)
{
    TContexteEditionDesListes c = ContexteProgramme(ABase, AGenre);
    if (!c.Catalogue)
        return;
    Possede<TListeSkinneeCatalogue> liste;
    Possede<TListeSkinneeCatalogue> totaux;
    Possede<TColonnesFamillesServices> familles;
    TFicheAffichageServices* services = AListeServices ? AffichageServicesCourant() : nullptr;
    if (services && services->AffichageMontre()) {
        c.AffichageServicesActif = true;
        c.GenreService = GenreServiceDeListe(AGenre);
        if (services->ListeServices())
            liste = FairePossede<TListeSkinneeCatalogue>(*services->ListeServices());
        if (services->ListeTotaux())
            totaux = FairePossede<TListeSkinneeCatalogue>(*services->ListeTotaux());
        // The families as the services list shows them now (the family boxes rebuild it).
        if (TSXSkinListe* controle = services->ListeServices()) {
            TCatalogueColonnes* catalogue = c.Catalogue;
            familles = FairePossede<TColonnesFamillesServices>(*catalogue, AGenre, [controle, catalogue, AGenre] {
                return FamillesDeLaListe(*controle, *catalogue, AGenre);
            });
            familles->ListeServices = liste.get();
            familles->ListeTotaux = totaux.get();
            c.Familles = familles.get();
        }
    } else {
        const TypeGenreListe genre = GenreListeCourant();
        c.ListeClassesCourante = genre == TypeGenreListe::GL_Classe;
        IAffichageListeOV* primaire = InfosListes()[size_t(genre)].FInfosListe.get();
        if (TSXSkinListe* controle = primaire ? primaire->Liste() : nullptr) {
            liste = FairePossede<TListeSkinneeCatalogue>(*controle);
            // The list of the genre as it stands when asked: a refresh under the dialog (the
            // partition box) may have made the display's frames again.
            c.MettreAJourColonnes = [genre] {
                if (IAffichageListeOV* p = InfosListes()[size_t(genre)].FInfosListe.get())
                    p->MettreAJourColonnes();
            };
            c.RafraichirListeClasses = [genre] {
                if (IAffichageListeOV* p = InfosListes()[size_t(genre)].FInfosListe.get())
                    p->ActualiserListe();
            };
        }
    }
    c.Liste = liste.get();
    c.ListeTotaux = totaux.get();
    OuvrirPersonnalisationDesListes(c);
    // The list applies its columns again from the catalogue as it now stands.
    if (c.MettreAJourColonnes)
        c.MettreAJourColonnes();
}

} // namespace orv
