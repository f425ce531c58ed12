#pragma once
// Test helper: the students and absences tables standing alone with the tables they refer to,
// idents numbered and references declared, a connected user the test sets and a clock the test
// sets.

#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv::test {

class TTablesElevesEssai
{
public:
    // Built and destroyed in the library's source: the tables' construction and their indexes
    // are compiled once there rather than in every test that holds these tables.
    TTablesElevesEssai();
    ~TTablesElevesEssai();
    TTablesElevesEssai(const TTablesElevesEssai&) = delete;
    TTablesElevesEssai& operator=(const TTablesElevesEssai&) = delete;

    // A student with the defaults of a new one, created through the checked operation.
    uint32_t Eleve(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance = TDateTime(),
                   const QString& AIdentifiantConnexion = QString())
    {
        TypeEleve e;
        Eleves->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.InfoNaissance.Date = ADateNaissance;
        e.IdentifiantConnexion = AIdentifiantConnexion;
        return Eleves->CreerCS(e);
    }

    // An absence of the student from (week, place) to (week, place).
    uint32_t Absence(uint32_t AEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                     uint32_t APlaceFin)
    {
        TypeAbsenceEleve a;
        a.NumeroEleve = AEleve;
        a.SemaineDebut = ASemaineDebut;
        a.PlaceDebut = APlaceDebut;
        a.SemaineFin = ASemaineFin;
        a.PlaceFin = APlaceFin;
        return Absences->CreerCS(a);
    }

    IPtr<TUtilisateurConnecteFactice> Connecte;
    Possede<TParametresConfiguration> Configuration;
    Possede<TXiCopieUtilisateur> Copies;
    TXiCivilite Civilites;
    TXiPays Pays;
    Possede<TXiLieu> Lieux;
    TXiModaliteAdmission Modalites;
    TXiProvince Provinces;
    Possede<TXiLettreType> LettresTypes;
    TXiSMSType SMSTypes;
    Possede<TXiEleve> Eleves;
    Possede<TXiAbsenceEleve> Absences;
};

} // namespace orv::test
