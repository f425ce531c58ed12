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
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesCorrespondance()
{
    FLettreType = AjouterTable(FairePossede<TXiLettreTypeOV>(FFichierExterne));
    FLettreEnvoyee = AjouterTable(FairePossede<TXiLettreEnvoyeeOV>(FFichierExterne, FLettreType));
    FSMSType = AjouterTable(FairePossede<TXiSMSTypeOV>());
    FSMSEnvoye = AjouterTable(FairePossede<TXiSMSEnvoyeOV>(FSMSType));
    FRelationProfesseurDiplome = AjouterTable(FairePossede<TXiRelationProfesseurDiplome>(FRessource));
    FSituation = AjouterTable(FairePossede<TXiSituation>());
    FProfession = AjouterTable(FairePossede<TXiProfession>());
    FResponsable = AjouterTable(
        FairePossede<TXiResponsable>(FCivilite, FLieu, FPays, FProfession, FProvince, FSituation));
    FLienParente = AjouterTable(FairePossede<TXiLienParente>());
    FRelationEleveResponsable = AjouterTable(
        FairePossede<TXiRelationEleveResponsable>(FEleve, FLienParente, FResponsable));
    FAbsenceEleve = AjouterTable(FairePossede<TXiAbsenceEleve>(FEleve, FLettreType, FSMSType));
    FAppel = AjouterTable(FairePossede<TXiAppel>(FCours));
    FFormatImpression = AjouterTable(FairePossede<TXiFormatImpression>(FFichierExterne));
    FMailType = AjouterTable(FairePossede<TXiMailTypeOV>());
}

} // namespace orv
