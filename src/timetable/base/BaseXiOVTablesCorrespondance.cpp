// The tables of a base, one part of their order: letters and text messages, diplomas, parents, absences, calls,
// print formats and mail templates.
// Each part is compiled on its own: instantiating every table of a base in one file made the
// longest compilation of the tree.
#include "timetable/base/BaseXiOV.h"

#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/documents/FormatImpression.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesCorrespondance()
{
    FLettreType = AjouterTable(std::make_unique<TXiLettreTypeOV>(FFichierExterne));
    FLettreEnvoyee = AjouterTable(std::make_unique<TXiLettreEnvoyeeOV>(FFichierExterne, FLettreType));
    FSMSType = AjouterTable(std::make_unique<TXiSMSTypeOV>());
    FSMSEnvoye = AjouterTable(std::make_unique<TXiSMSEnvoyeOV>(FSMSType));
    FRelationProfesseurDiplome = AjouterTable(std::make_unique<TXiRelationProfesseurDiplome>(FRessource));
    FSituation = AjouterTable(std::make_unique<TXiSituation>());
    FProfession = AjouterTable(std::make_unique<TXiProfession>());
    FResponsable = AjouterTable(
        std::make_unique<TXiResponsable>(FCivilite, FLieu, FPays, FProfession, FProvince, FSituation));
    FLienParente = AjouterTable(std::make_unique<TXiLienParente>());
    FRelationEleveResponsable = AjouterTable(
        std::make_unique<TXiRelationEleveResponsable>(FEleve, FLienParente, FResponsable));
    FAbsenceEleve = AjouterTable(std::make_unique<TXiAbsenceEleve>(FEleve, FLettreType, FSMSType));
    FAppel = AjouterTable(std::make_unique<TXiAppel>(FCours));
    FFormatImpression = AjouterTable(std::make_unique<TXiFormatImpression>(FFichierExterne));
    FMailType = AjouterTable(std::make_unique<TXiMailTypeOV>());
}

} // namespace orv
