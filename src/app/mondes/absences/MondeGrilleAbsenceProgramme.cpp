#include "app/mondes/absences/MondeGrilleAbsenceProgramme.h"

#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "data/acces/ServicesAbsences.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>

namespace orv {

namespace {

// The month grids install their own controller and have no pop-up menu: every answer is the
// frames' default.
class TCadresGrilleAbsenceProgramme : public IMondeCadresGrille
{
};

} // namespace

TMondeGrilleAbsenceProgramme::TMondeGrilleAbsenceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                           TMondeListeAbsenceEleveProgramme& AAbsences)
    : FBase(ABase), FParametres(AParametres), FAbsences(AAbsences),
      FCadres(std::make_unique<TCadresGrilleAbsenceProgramme>())
{
}

TMondeGrilleAbsenceProgramme::~TMondeGrilleAbsenceProgramme() = default;

IMondeCadresGrille& TMondeGrilleAbsenceProgramme::Cadres()
{
    return *FCadres;
}

IMondeListeAbsenceEleve& TMondeGrilleAbsenceProgramme::Absences()
{
    return FAbsences;
}

IPtr<IServiceAbsenceEleve> TMondeGrilleAbsenceProgramme::ServiceAbsences()
{
    return DonnerServiceAbsenceEleve(FBase.ListeProxies());
}

std::vector<uint32_t> TMondeGrilleAbsenceProgramme::ElevesSelectionnes()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Eleve)].Selection.CopierVersTableau();
}

TDateTime TMondeGrilleAbsenceProgramme::Aujourdhui()
{
    return Date();
}

void TMondeGrilleAbsenceProgramme::DireRefus(const QString& ARefus)
{
    QApplication::beep();
    OzmMessage(true, ARefus, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace orv
