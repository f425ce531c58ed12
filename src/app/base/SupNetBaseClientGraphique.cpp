#include "app/base/SupNetBaseClientGraphique.h"

#include "app/base/NotifiableOV_ClientsGraphiques.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TSupNetBaseClientGraphique::~TSupNetBaseClientGraphique() = default;

bool TSupNetBaseClientGraphique::VersionDuProgramme(const TypeVersion& AVersionLue)
{
    return AVersionLue.Egale(GetVersionEcriture(), 2);
}

IPtr<IErreur> TSupNetBaseClientGraphique::FaireAvantChargementBase()
{
    if (RangBase() == 0) {
        if (FNotifiable)
            FNotifiable->GererAbonnements(false);
        else if (Environnement().ActionsClients && BaseXiOV())
            FNotifiable = std::make_unique<TNotifiableOV_ClientsGraphiques>(*BaseXiOV(), *Environnement().ActionsClients,
                                                                            [this] { return GetEtatsBase(); });
    }
    return TNetBaseClientServeurOV::FaireAvantChargementBase();
}

IPtr<IErreur> TSupNetBaseClientGraphique::FaireApresChargementBase(IProgression* AProgression)
{
    IPtr<IErreur> erreur = TNetBaseClientServeurOV::FaireApresChargementBase(AProgression);
    if (RangBase() == 0 && FNotifiable && VersionDuProgramme(GetVersionLue()))
        FNotifiable->GererAbonnements(true);
    return erreur;
}

bool TSupNetBaseClientGraphique::TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                                                    IProgression* AProgression)
{
    const bool r = TNetBaseClientServeurOV::TerminerChargement(AVersionLue, AOptions, AProgression);
    // A base converted while it was read is followed from now on.
    if (FNotifiable && !EtatActif(TypeEtatBase::ebEnCreation) && !VersionDuProgramme(AVersionLue))
        FNotifiable->GererAbonnements(true);
    return r;
}

} // namespace orv
