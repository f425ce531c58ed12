#pragma once
// For tests: the settings and preferences trees' world with its answers as fields, so that a
// test sets the base's switches and the user's administration as its case needs:
//
//   test::TMondeArbresParametresEssai Arbres;   // no modules, no students one by one, administrator
//   Arbres.Administrateur = false;

#include "display/parametres/MondeArbresParametres.h"

namespace orv::test {

class TMondeArbresParametresEssai : public IMondeArbresParametres
{
public:
    bool ModulesEtCursusActives() const override { return ModulesEtCursus; }
    bool GestionParEleves() const override { return ParEleves; }
    bool AdministrateurDuProfilCourant() const override { return Administrateur; }
    bool FicheSelectionVisible() const override { return SelectionVisible; }

    bool ModulesEtCursus = false;
    bool ParEleves = false;
    bool Administrateur = true;
    bool SelectionVisible = false;
};

} // namespace orv::test
