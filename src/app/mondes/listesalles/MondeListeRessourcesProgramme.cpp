/*
 * Holds the non-template half of what the resource lists share, so that the class template in the
 * header only forwards to these functions. Each one looks up the display engine, settings file or
 * main window when called, and gives an empty result or does nothing when the one it tests for is
 * absent.
 */
#include "app/mondes/listesalles/MondeListeRessourcesProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/principal/FicheGlobales.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "screens/planning/cadres/FrameGrille.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv::listesressources {

int32_t ClasseResolution()
{
    return int32_t(ClasseEcranColonnes());
}

QString IdentifiantAffichage(int32_t ANiveau)
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

TCatalogueColonnes* Catalogue(TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net != nullptr ? CatalogueColonnes(*net) : nullptr;
}

void PersonnaliserColonnes(const TBaseXiOV& ABase, TSXSkinListe& AListe, TypeEnumereListe AColonnes)
{
    OuvrirPersonnalisationDesListesSurListe(ABase, AListe, AColonnes);
}

QString NomFamille(const std::vector<std::pair<uint32_t, QString>>& AFamilles, uint32_t AIdent)
{
    // The first match wins: with (3, A) and (7, B), 7 gives B and 9 gives an empty name.
    for (const auto& [ident, nom] : AFamilles)
        if (ident == AIdent)
            return nom;
    return {};
}

bool CurseurSurGrille()
{
    return FrameGrilleSousCurseur() != nullptr;
}

bool DeposerSurGrille(TBaseXiOV& ABase, uint32_t ARessource)
{
    // Existence is tested first, so the resource is fetched and dropped only for a number the base
    // knows.
    return ABase.XiRessource()->Existe(ARessource) && DeposerRessourceSousCurseur(ABase.XiRessource()->GetRessourceEx(ARessource));
}

void ChoisirFamille(TypeGenreFamilles AGenre, const QPoint& APoint)
{
    // The main window is looked up at each call and may be null, in which case no pop-up opens.
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(AGenre, true, 0, APoint);
}

void ChoisirOccupation(TypeGenreOccupation AGenre, const QPoint& APoint)
{
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpOccupation(AGenre, APoint);
}

} // namespace orv::listesressources
