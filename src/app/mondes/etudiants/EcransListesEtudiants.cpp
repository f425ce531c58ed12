/*
 * Builds the student lists' world when a base opens and hands it to the screens as an interface.
 * The factory wraps the pair of settings adapter and world in a shared per-base holder, and
 * LignesEtudiants asks that holder for the current one at each call, so a caller should ask again
 * rather than keep the pointer across a base change.
 */
#include "app/mondes/etudiants/EcransListesEtudiants.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/etudiants/MondeListesEtudiantsProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// The students' visibility kept in the user's settings file of ABase; null when ABase is no
// longer open.
const TVisibiliteElements* VisibiliteElevesDeLaBase(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteElements(*net, TypeElementVisible::Eleve) : nullptr;
}

} // namespace

// FParametres is declared before FMonde, so the adapter already exists when the world takes a
// reference to it. The visibility goes in as a function, not a pointer: it is looked up again at
// each question, and yields null once the settings file is gone.
TMondeListesEtudiantsDeBase::TMondeListesEtudiantsDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : FParametres(ClientParametresUtilisateur(AParametres)),
      FMonde(FairePossede<TMondeListesEtudiantsProgramme>(
          ABase, *FParametres, &AParametres.RubriquesDeployeesDeFamilleCourante[size_t(TypeGenreFamilles::GF_Eleves)],
          [&ABase] { return VisibiliteElevesDeLaBase(ABase); }))
{
}

TMondeListesEtudiantsDeBase::~TMondeListesEtudiantsDeBase()
{
    // The world reads the settings' wrapper: it goes first.
    FMonde.reset();
    FParametres.reset();
}

IMondeListesEtudiants& TMondeListesEtudiantsDeBase::Lignes()
{
    return *FMonde;
}

Possede<TMondeDeBase<TMondeListesEtudiantsDeBase>> CreerMondeListesEtudiants()
{
    return FairePossede<TMondePartage<TMondeListesEtudiantsDeBase>>(
        QStringLiteral("listes d'étudiants"), ecrans::FabriqueMonde<TMondeListesEtudiantsDeBase>());
}

IMondeListesEtudiants* LignesEtudiants(TMondeDeBase<TMondeListesEtudiantsDeBase>& AMonde)
{
    TMondeListesEtudiantsDeBase* monde = AMonde.Monde();
    return monde ? &monde->Lignes() : nullptr;
}

} // namespace orv
