#include "domain/testing/RessourcesEssai.h"

namespace orv::test {

TTablesRessourcesEssai::TTablesRessourcesEssai()
    : Connecte(CreerPartage<TUtilisateurConnecteFactice>()), Configuration(Creer<TParametresConfiguration>()),
      ParametresStatuts(Creer<TParametresStatutProfesseur>()),
      Copies(std::make_unique<TXiCopieUtilisateur>(Connecte.get())),
      Calendriers(std::make_unique<TXiCalendrier>(Copies.get())), Lieux(std::make_unique<TXiLieu>(&Pays)),
      Ressources(std::make_unique<TXiRessource>(Connecte.get(), Configuration.get(), ParametresStatuts.get(),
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
