/*
 * Serves the parents list screen from the open base and the user's settings. Sort columns are read
 * from and written straight to the settings object, with a range check on reading. Deletion, the
 * waiting box and column customisation are handed to shared routines, which receive this world's
 * base where they need one.
 */
#include "app/mondes/listeparents/MondeListeParentsProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/traitements/ListeParents.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// Zero and values from Nombre upwards are not usable columns and give the default, so a stored 0
// at level 1 sorts by ColParentsNom. The check comes before the cast, which keeps out-of-range
// bytes from reaching the screen as columns.
TypeColonneParents ColonneParentsDe(uint8_t AValeur, TypeColonneParents AParDefaut)
{
    return AValeur > 0 && AValeur < TColonnesParents::Nombre ? TypeColonneParents(AValeur) : AParDefaut;
}

} // namespace

TMondeListeParentsProgramme::TMondeListeParentsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FParametres(AParametres), FContexte(ABase, AParametres)
{
}

TMondeListeParentsProgramme::~TMondeListeParentsProgramme() = default;

TypeColonneParents TMondeListeParentsProgramme::ColonneTri(int32_t ANiveau)
{
    // Level 1 is the main sort; any other number is treated as the second one, here and in
    // DefinirColonneTri.
    return ANiveau == 1 ? ColonneParentsDe(FParametres.TriAffichage.ChampsListeParents1, TypeColonneParents::ColParentsNom)
                        : ColonneParentsDe(FParametres.TriAffichage.ChampsListeParents2, TypeColonneParents::ColParentsPrenom);
}

// The column is stored as one byte, the form in which ColonneTri reads it back.
void TMondeListeParentsProgramme::DefinirColonneTri(int32_t ANiveau, TypeColonneParents AColonne)
{
    (ANiveau == 1 ? FParametres.TriAffichage.ChampsListeParents1 : FParametres.TriAffichage.ChampsListeParents2) =
        uint8_t(AColonne);
}

TCatalogueColonnes* TMondeListeParentsProgramme::Catalogue()
{
    // The catalogue hangs on the user's settings base, not on the timetable base itself. Callers
    // must accept null when no such settings base is found.
    const TBaseXiOV* base = BaseOuverte();
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
    return net != nullptr ? CatalogueColonnes(*net) : nullptr;
}

// The question, then the parents service behind the waiting box; a refusal is told with its reason.
void TMondeListeParentsProgramme::SupprimerParents(const std::vector<uint32_t>& AParents)
{
    (void)ConfirmerSupprimerParents(
        [this](const std::vector<uint32_t>& AListe) { return SupprimerParentsParService(Base(), AListe); }, AParents);
}

// The caller owns the box and decides how long it lives.
Possede<IFichePatience> TMondeListeParentsProgramme::CreerFichePatience(const QString& ATitre)
{
    return DonnerDialoguesApplication().CreerFichePatience(ATitre, QString(), false, true, false);
}

void TMondeListeParentsProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(Base(), AListe, TypeEnumereListe::ListeAffichageParents);
}

int32_t TMondeListeParentsProgramme::ClasseResolution()
{
    return int32_t(ClasseEcranColonnes());
}

} // namespace orv
