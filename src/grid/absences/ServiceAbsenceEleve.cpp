#include "grid/absences/ServiceAbsenceEleve.h"

#include "grid/absences/Messages.h"

#include <exception>

namespace orv {

namespace {
template <class F>
bool Appeler(IServiceAbsenceEleve* AService, QString& ARefus, F AAppel)
{
    ARefus.clear();
    if (AService == nullptr) {
        ARefus = absences::MsgServiceAbsenceAbsent();
        return false;
    }
    try {
        AAppel(*AService);
        return true;
    } catch (const std::exception& e) {
        ARefus = QString::fromUtf8(e.what());
        return false;
    }
}
} // namespace

bool AjouterPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                           uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee, QString& ARefus)
{
    return Appeler(AService, ARefus, [&](IServiceAbsenceEleve& s) {
        s.AjouterPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee);
    });
}

bool SupprimerPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                             uint32_t ASemaineFin, uint32_t APlaceFin, QString& ARefus)
{
    return Appeler(AService, ARefus, [&](IServiceAbsenceEleve& s) {
        s.SupprimerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    });
}

} // namespace orv
