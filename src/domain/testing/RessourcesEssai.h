#pragma once
// Test helper: the resources table standing alone with the tables and parameter blocks it
// refers to, idents numbered and references declared, and a connected user the test sets.

#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv::test {

class TTablesRessourcesEssai
{
public:
    // Built and destroyed in the library's source: the tables' construction and their indexes
    // are compiled once there rather than in every test that holds these tables.
    TTablesRessourcesEssai();
    ~TTablesRessourcesEssai();
    TTablesRessourcesEssai(const TTablesRessourcesEssai&) = delete;
    TTablesRessourcesEssai& operator=(const TTablesRessourcesEssai&) = delete;

    // A resource of the kind with its defaults, named, created through the checked operation.
    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom = QString())
    {
        TypeRessource r;
        Ressources->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        r.Prenom = APrenom;
        return Ressources->CreerCS(r);
    }

    IPtr<TUtilisateurConnecteFactice> Connecte;
    Possede<TParametresConfiguration> Configuration;
    Possede<TParametresStatutProfesseur> ParametresStatuts;
    Possede<TXiCopieUtilisateur> Copies;
    Possede<TXiCalendrier> Calendriers;
    TXiCivilite Civilites;
    TXiPays Pays;
    Possede<TXiLieu> Lieux;
    TXiProvince Provinces;
    TXiSite Sites;
    TXiStatutProfesseur Statuts;
    Possede<TXiRessource> Ressources;
};

} // namespace orv::test
