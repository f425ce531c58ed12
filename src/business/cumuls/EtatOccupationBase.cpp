/*
 * Creates a base's occupation state on first request and registers it with that base, so later
 * requests find the same instance. The cumulation table and the family list are reset together.
 * The update record fills itself in when first reached, which is why marks go through
 * Enregistrement().
 */
#include "business/cumuls/EtatOccupationBase.h"

#include "business/cumuls/XiCumulFamille.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TEtatOccupationBase::TEtatOccupationBase() = default;

// The table's rows share their monthly totals: they go with the last row that holds them.
TEtatOccupationBase::~TEtatOccupationBase() = default;

IPtr<TEtatOccupationBase> TEtatOccupationBase::PartageDe(TBaseXiOV& ABase)
{
    IPtr<IEtatOccupationBase> etat = ABase.GetObject<IEtatOccupationBase>();
    if (!etat) {
        etat = IPtr<IEtatOccupationBase>(CreerPartage<TEtatOccupationBase>());
        ABase.RegisterObject<IEtatOccupationBase>(etat);
    }
    // A cast to a reference throws std::bad_cast, rather than giving null, if another class were
    // registered under the interface.
    return IPtr<TEtatOccupationBase>(&dynamic_cast<TEtatOccupationBase&>(*etat));
}

TEtatOccupationBase& TEtatOccupationBase::De(TBaseXiOV& ABase)
{
    // The base keeps it alive.
    return *PartageDe(ABase);
}

void TEtatOccupationBase::CreerCumuls()
{
    FCumuls = FairePossede<TXiCumulFamille>();
    FFamilles.clear();
}

void TEtatOccupationBase::LibererCumuls()
{
    FCumuls.reset();
    FFamilles.clear();
}

TypeEnregistrementMiseAJour& TEtatOccupationBase::Enregistrement()
{
    if (!FEnregistrementInitialise) {
        FEnregistrement.Libelle = QStringLiteral("mettre à jour");
        FEnregistrement.Traitement = &MettreAJourTauxOccupationRessourceCourante;
        // Done once: repeating it on later calls would lose the marks.
        ReinitialiserTableauIndices(FEnregistrement.Ressources);
        FEnregistrementInitialise = true;
    }
    return FEnregistrement;
}

void TEtatOccupationBase::ViderRessources()
{
    ViderTableauIndices(Enregistrement().Ressources);
}

} // namespace orv
