/*
 * Supplies the print of the weekly hours by subject with its data: which promotions to print, over
 * which period, and the figures and names of the lists. Two functions, FBase and FParametres, give
 * the open base and the user's settings, and the rest is derived from them at the moment of the
 * call. The constructor fills the callbacks of FSource once; Source() then refreshes its plain
 * values and hands it to the print, which calls back into this object while it builds its pages.
 */
#include "app/mondes/occupation/MondeImpressionOccupationMatiereProgramme.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "controls/skin/IGestionSkin.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <utility>

namespace orv {

// The lambdas given to the base class read FBase through this, yet FBase is initialised after that
// class: they may be called only once construction is over. They and the FSource callbacks capture
// this, so the object must stay at one address. FBase and FParametres wrap the functions received
// so that an empty one answers null instead of raising when called.
TMondeImpressionOccupationMatiereProgramme::TMondeImpressionOccupationMatiereProgramme(
    std::function<TBaseXiOV*()> ABase, std::function<TParametresUtilisateur*()> AParametres,
    IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionRapportProgramme([this] { return FBase(); }, [this] { return CatalogueColonnesUtilisateur(FBase()); },
                                       std::move(ACatalogue)),
      FBase([ABase = std::move(ABase)]() -> TBaseXiOV* { return ABase ? ABase() : nullptr; }),
      FParametres([AParametres = std::move(AParametres)]() -> TParametresUtilisateur* {
          return AParametres ? AParametres() : nullptr;
      })
{
    FSource.Calculer = [this](const std::vector<uint32_t>& APromotions, const TypeDomaine& ADomaine) {
        TBaseXiOV* base = FBase();
        TParametresUtilisateur* p = FParametres();
        if (!base || !p)
            return TOccupationMatiere{};
        // The settings are copied into the context for this one calculation, so a change of
        // options shows at the next one.
        TContexteOccupationMatiereImp c{*base, APromotions, ADomaine};
        c.CompterCoursExtrait = p->OccupationMatiereCompterCoursExtrait();
        c.CompterJoursFeries = p->OccupationMatiereCompterJoursFeries();
        c.CompterCoursNonPlaces = p->OccupationMatiereCompterCoursNonPlaces();
        c.FiltrageDonneesActif = p->FiltrageDonneesActif();
        // Without a user network or a visibility table no subject is filtered out: a missing table
        // means visible.
        c.MatiereVisible = [base](uint32_t AMatiere) {
            TSupNetBaseUtilisateur* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
            const TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr;
            return v == nullptr || v->EstVisibleSelonFiltrage(AMatiere);
        };
        return CalculerOccupationMatiere(c);
    };
    FSource.NomPromotion = [this](uint32_t APromotion) {
        TBaseXiOV* base = FBase();
        TypeRessource r;
        return base && base->XiRessource()->TryGet(APromotion, r) ? r.Nom : QString();
    };
    // This copies the callback, so a document bears the name of its promotion; replacing
    // NomPromotion later would leave NomDocument as it was.
    FSource.NomDocument = FSource.NomPromotion;
    FSource.NomMatiere = [this](uint32_t AMatiere) {
        TBaseXiOV* base = FBase();
        TParametresUtilisateur* p = FParametres();
        if (!base || !p)
            return QString();
        const TypeParametresAffichage champs = LireChampsLibelleAffichage(
            p->LibellesAffichage, TypeCategorieRessource::CR_Matieres, TypeGenreAffichage::GA_Liste);
        return base->RequetesVisuMatiere()->GetNomMatiereSelonParametres(AMatiere, champs, QStringLiteral(" - "));
    };
}

// Needs an open base and settings, since both are dereferenced here; Disponible() covers the
// settings through FParametres. The same holds for PromotionsAImprimer, which builds its lists
// with the same sort orders so that counts and printed promotions agree.
TypeDecompteDonneesImp TMondeImpressionOccupationMatiereProgramme::Decompte()
{
    TListesImpressionProgramme listes(*FBase(), *FParametres(), &FServices.Tris());
    return TDecompteImp(*FBase(), listes).CompterRessources(TypeGenreListe::GL_Classe);
}

std::vector<uint32_t> TMondeImpressionOccupationMatiereProgramme::PromotionsAImprimer(TypeChoixDonneesImp AChoix)
{
    TListesImpressionProgramme listes(*FBase(), *FParametres(), &FServices.Tris());
    return TListeImp(listes).ConstruireListeDePromotion(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false);
}

TypeDomaine TMondeImpressionOccupationMatiereProgramme::DomaineAffichage()
{
    return FParametres()->DomaineAffichage();
}

// Returns the member itself, so a later call changes what an earlier caller still holds. A source
// that is absent leaves its field at the previous value.
const TSourceOccupationMatiere& TMondeImpressionOccupationMatiereProgramme::Source()
{
    if (TBaseXiOV* base = FBase())
        FSource.PremiereDate = base->ParametresTemps()->PremiereDate();
    if (TParametresUtilisateur* p = FParametres())
        FSource.SemainesCalendaires = p->AfficherSemainesCalendaires();
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        FSource.CouleurFonce = skin->GetJeuxCouleursSkinData(0).CouleurFoncee;
    return FSource;
}

} // namespace orv
