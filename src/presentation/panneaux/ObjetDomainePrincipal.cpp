/*
 * Lays out the week panel from a rank table that maps each kind of row to its row number. The
 * table is filled first, then the layout rebuilds the rows, addresses them through the table and
 * sets their colours, images and editing rights. The resource row's content is read before the
 * rebuild and put back after it, because its row number can change between layouts. Labels can
 * later be renewed on their own, without touching the rows' weeks.
 */
#include "presentation/panneaux/ObjetDomainePrincipal.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "presentation/panneaux/ParametrageDomaines.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

constexpr QStringView CleLibellePeriodeActive = u"EcranSupFiltreTravail";
constexpr QStringView CleLibellePotentiel = u"SupConstPotentiel1";
constexpr QStringView CleLibelleCours = u"SupConstPériode_cours3";
constexpr QStringView CleLibelleRessource = u"SupConstRessource...4";

} // namespace

void TObjetDomainePrincipal::DefinirSurPreRedimensionnement(std::function<void()> AProcedure)
{
    FSurPreRedimensionnement = std::move(AProcedure);
}

TSXSkinCustomDomaine* TObjetDomainePrincipal::EditeurDeLEntree(int32_t AEntree) const
{
    // Entry 0 passes this check and yields rank 0; the check covers the table's bounds, and the
    // row lookup deals with the rank itself.
    if (!FPanneau || AEntree < 0 || AEntree >= int32_t(FRangs.size()))
        return nullptr;
    return EditeurDeLaLigne(*FPanneau, FRangs[size_t(AEntree)]);
}

void TObjetDomainePrincipal::InitialiserRangDomaine(bool AvecCoursMobile)
{
    int32_t compteur = 0;
    for (size_t i = 0; i < FRangs.size(); ++i) {
        // The counter does not advance on the skipped entry, so the rows above close the gap:
        // without potential, course and resource get 2 and 3 instead of 3 and 4.
        if (i == size_t(RD_Potentiel) && !AvecCoursMobile) {
            FRangs[i] = -1;
            continue;
        }
        FRangs[i] = compteur++;
    }
}

void TObjetDomainePrincipal::InitialiserObjetDomaine(const TBaseXiOV* ABase, bool AvecPotentiel,
                                                     bool AvecEditionDomaine, bool AvecEditionValeur,
                                                     int32_t ACouleurSelection, bool APlacementJourFerie)
{
    (void)APlacementJourFerie;
    TSXSkinObjetDomaine* panneau = FPanneau;
    if (!panneau)
        return;
    // isHidden tells whether the panel itself was hidden, so a panel in a window not yet shown
    // still counts as visible and is shown again at the end.
    const bool visible = !panneau->isHidden();
    panneau->setVisible(false);

    // The resource row of the previous layout is the last one.
    TypeDomaine domaine, grise, masque;
    QString libelle;
    TypeOptionCustomDomaine options = 0;
    TSXSkinCustomDomaine::TChaineEvent surValeur;
    if (TSXSkinCustomDomaine* ancien = EditeurDeLaLigne(*panneau, panneau->NombreDomaines())) {
        domaine = ancien->Domaine();
        grise = ancien->DomaineGrise();
        masque = ancien->MaskDomaine();
        libelle = ancien->Libelle();
        options = ancien->Options();
        surValeur = ancien->SurAccederValeurCellule;
    }
    // Empty either because there was no former row or because its label was blank; both cases take
    // the generic label.
    if (libelle.isEmpty())
        libelle = Txt_(CleLibelleRessource);

    // A change of row count replaces the editors, so the former resource row had to be read before
    // this call.
    ParametrerObjetDomaineEtEditeurs(AvecPotentiel ? 4 : 3, *panneau, 1, nullptr);
    panneau->resize(panneau->width(),
                    AvecPotentiel ? HauteurObjetDomaineAvecPotentiel : HauteurObjetDomaineSansPotentiel);
    // Runs after the resize, so the container is laid out with the new height, and while the panel
    // is still hidden.
    if (FSurPreRedimensionnement)
        FSurPreRedimensionnement();

    // Labels go from row 1 upwards, in the same order as the ranks: active period, potential if
    // present, course, resource.
    QStringList libelles{Txt_(CleLibellePeriodeActive)};
    if (AvecPotentiel)
        libelles << Txt_(CleLibellePotentiel);
    libelles << Txt_(CleLibelleCours) << libelle;
    panneau->SetLibelleDomaines(libelles);

    ParametrerLigneDomaine(*panneau, FRangs[RD_Ressource], true, CouleurDomaineRessource, nullptr,
                           ImageDomaineRessource);
    // The flag shows the row's separator line. With potential the course row gives it up and the
    // potential row below carries it.
    ParametrerLigneDomaine(*panneau, FRangs[RD_Cours], !AvecPotentiel, CouleurDomaineCours, nullptr, ImageDomaineCours);
    if (AvecPotentiel)
        ParametrerLigneDomaine(*panneau, FRangs[RD_Potentiel], true, CouleurDomainePotentiel, nullptr,
                               ImageDomainePotentiel);
    ParametrerLigneDomaine(*panneau, FRangs[RD_PeriodeActive], false, ACouleurSelection, nullptr,
                           ImageDomainePeriodeActive);

    // No row can be used right after a layout; the editing rights set below are stored on the
    // course row, but enabling it is left to others.
    for (int32_t entree : {RD_Ressource, RD_Cours, RD_Potentiel, RD_PeriodeActive}) {
        if (entree == RD_Potentiel && !AvecPotentiel)
            continue;
        if (TSXSkinCustomDomaine* e = EditeurDeLEntree(entree))
            e->setEnabled(false);
    }

    if (TSXSkinCustomDomaine* periode = EditeurDeLEntree(RD_PeriodeActive)) {
        // Added to the options already there, whereas the resource row below has its options
        // replaced as a whole by the saved ones.
        periode->SetOptions(periode->Options() | Ocd_Nombres);
        periode->SetDomaine(DomainePlein);
        periode->SetCouleurPoliceFerie(CouleurPoliceFeriePeriodeActive);
    }
    if (TSXSkinCustomDomaine* cours = EditeurDeLEntree(RD_Cours)) {
        cours->SetEditionDomaine(AvecEditionDomaine);
        cours->SetEditionValeur(AvecEditionValeur);
        cours->SetValeurMaximale(-1);
    }
    if (TSXSkinCustomDomaine* ressource = EditeurDeLEntree(RD_Ressource)) {
        ressource->SetDomaine(domaine);
        ressource->SetDomaineGrise(grise);
        ressource->SetMaskDomaine(masque);
        ressource->SetOptions(options);
        ressource->SurAccederValeurCellule = surValeur;
    }

    const INetBase* net = ABase ? NetBaseDeLaBase(*ABase) : nullptr;
    // All conditions must hold before the date is read; otherwise the panel keeps the first day it
    // already shows.
    if (ABase && ABase->ParametresTemps() && net && net->GetEstChargee())
        panneau->SetPremierJourTexte(DateToStr(ABase->ParametresTemps()->PremiereDate(), FormatSettingsFrancais()));
    panneau->SetSur1Chiffre(false);
    panneau->setVisible(visible);
}

void TObjetDomainePrincipal::ReinitialiserLibellesTitres()
{
    if (!FPanneau)
        return;
    QStringList libelles{Txt_(CleLibellePeriodeActive)};
    // The choice rests on the labels the panel has now, not on the rank table, so it stays right
    // even if the table was changed without a new layout.
    if (FPanneau->LibelleDomaines().size() == 4)
        libelles << Txt_(CleLibellePotentiel);
    libelles << Txt_(CleLibelleCours) << Txt_(CleLibelleRessource);
    FPanneau->SetLibelleDomaines(libelles);
}

} // namespace orv
