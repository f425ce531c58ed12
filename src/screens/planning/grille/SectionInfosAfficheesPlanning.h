#pragma once
// TSectionInfosAfficheesPlanning: the planning display fields of the connected user as a section
// of his settings file. It owns the table: the defaults when the user's settings are initialised
// (and whenever a stored block cannot be read), the stored rows once the file is read. The
// start-up registers it with the users base; the grid views are handed its table.
//
//   auto section = std::make_shared<TSectionInfosAfficheesPlanning>();
//   base.SectionsParametres().Enregistrer(TypeSectionExterne::ChoixPlanning, section);
//   auto source = std::make_shared<TSourceBlocsCoursBase>(base, InfosAfficheesPlanning(net), reglages);
//
// Threads: the user-interface thread only.

#include "screens/planning/grille/InfoAfficheePlanning.h"

#include "users/fichierparametres/SectionsExternesParametres.h"

namespace orv {

class TSupNetBaseUtilisateur;

class TSectionInfosAfficheesPlanning : public ISectionParametresUtilisateur
{
public:
    // The table holds the defaults.
    TSectionInfosAfficheesPlanning();

    void Reinitialiser() override;
    void Ecrire(IFormatter* AFormatter) override;
    bool Lire(IFormatter* AFormatter, const TypeVersionParametres& AVersion) override;
    bool LireAncien(TStream* AStream, const TypeVersionParametres& AVersion) override;

    TXiInfoAfficheePlanning& Table() { return FTable; }
    const TXiInfoAfficheePlanning& Table() const { return FTable; }

private:
    TXiInfoAfficheePlanning FTable;
};

// The table of the section registered with that base, what the course grids' block source is
// handed; none when no section of this kind is registered there.
TXiInfoAfficheePlanning* InfosAfficheesPlanning(TSupNetBaseUtilisateur& ANet);

} // namespace orv
