/*
 * Makes the planning display table a section of the user's settings file, passing resets, reads
 * and writes to it.
 */
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"

#include "users/fichierparametres/SupNetBaseUtilisateur.h"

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

TXiInfoAfficheePlanning* InfosAfficheesPlanning(TSupNetBaseUtilisateur& ANet)
{
    auto* section = dynamic_cast<TSectionInfosAfficheesPlanning*>(
        ANet.SectionsParametres().Section(TypeSectionExterne::ChoixPlanning));
    // Null when nothing is registered or the section has another type. The section keeps the
    // table, so the pointer must not outlive it.
    return section ? &section->Table() : nullptr;
}

} // namespace orv
