#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"

namespace orv {

TSectionInfosAfficheesPlanning::TSectionInfosAfficheesPlanning()
{
    FTable.RemplirParDefaut();
}

void TSectionInfosAfficheesPlanning::Reinitialiser()
{
    FTable.RemplirParDefaut();
}

void TSectionInfosAfficheesPlanning::Ecrire(IFormatter* AFormatter)
{
    FTable.Ecrire(AFormatter);
}

bool TSectionInfosAfficheesPlanning::Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion)
{
    return FTable.Lire(AFormatter, AVersion);
}

bool TSectionInfosAfficheesPlanning::LireAncien(TStream* AStream, const TypeVersionParametres& AVersion)
{
    return FTable.Lire(AStream, AVersion);
}

} // namespace orv
