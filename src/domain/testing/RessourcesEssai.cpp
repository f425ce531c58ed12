/*
 * Builds the resources table over the eight reference tables and two parameter blocks it takes,
 * then gives all nine tables numbered idents and declared references in one pass.
 */
#include "domain/testing/RessourcesEssai.h"
#include "platform/rtl/Possede.h"

namespace orv::test {

// Ressources is declared last in the class, so it is built after everything it receives a pointer
// to and destroyed before any of it.
TTablesRessourcesEssai::TTablesRessourcesEssai()
    : Connecte(CreerPartage<TUtilisateurConnecteFactice>()), Configuration(Creer<TParametresConfiguration>()),
      ParametresStatuts(Creer<TParametresStatutProfesseur>()),
      Copies(FairePossede<TXiCopieUtilisateur>(Connecte.get())),
      Calendriers(FairePossede<TXiCalendrier>(Copies.get())), Lieux(FairePossede<TXiLieu>(&Pays)),
      Ressources(FairePossede<TXiRessource>(Connecte.get(), Configuration.get(), ParametresStatuts.get(),
                                            Calendriers.get(), &Civilites, Copies.get(), Lieux.get(), &Pays,
                                            &Provinces, &Sites, &Statuts))
{
    Configuration->Initialiser();
    ParametresStatuts->Initialiser();
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Copies.get(), Calendriers.get(), &Civilites, Lieux.get(), &Pays, &Provinces, &Sites, &Statuts,
             Ressources.get()}) {
        NumeroterIdents(*t);
        t->InitialiserReferencement();
    }
}

TTablesRessourcesEssai::~TTablesRessourcesEssai() = default;

} // namespace orv::test
