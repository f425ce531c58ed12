/*
 * Keeps the reasons for dropping old booking requests as bits in one converter object and turns
 * them into a single yes/no question. The converter has to be in the base's dictionary before the
 * requests are read, since noting a reason does nothing without it. The readers then note their
 * reasons one by one, and ConfirmerConvertionDemandesReservation asks once at the end.
 */
#include "storage/reservations/ConvertionDemandeReservationAvant900.h"

#include "core/serialisation/DictionnaireConvertisseurs.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "runtime/traduction/ResourceString.h"

#include <memory>

namespace orv {

ORV_RESOURCESTRING(SupConvertionDemandeReservationAvant900_RS_DemandeModifierAvant900, 62850,
                   "Le module des demandes de reservation de salle a été modifié, certaines demandes ne seront pas "
                   "récupérées:")
ORV_RESOURCESTRING(SupConvertionDemandeReservationAvant900_RS_DemandeAvecPasDeCoursAssocieAvant900, 62851,
                   "- \"en attente\" sans cours")
ORV_RESOURCESTRING(SupConvertionDemandeReservationAvant900_RS_DemandeAvecPlusieurSalleAvant900, 62852,
                   "- \"en attente\" avec plusieurs salles demandées")
ORV_RESOURCESTRING(SupConvertionDemandeReservationAvant900_RS_DemandePropositionAvant900, 62853,
                   "Nous vous conseillons de les traiter avec la version 2010 avant d'ouvrir la base avec la version "
                   "2011.")
ORV_RESOURCESTRING(SupConvertionDemandeReservationAvant900_RS_DemandeConfirmationOuvertureBase, 62854,
                   "Confirmez-vous l'ouverture de la base en supprimant les demandes concernées ?")

void DeclarerResourceStringsReservations()
{
    // This list names the five texts defined above; a text added there has to be added here as
    // well to be declared.
    TModulesProcessus::DeclarerResourceStrings(
        {&SupConvertionDemandeReservationAvant900_RS_DemandeModifierAvant900,
         &SupConvertionDemandeReservationAvant900_RS_DemandeAvecPasDeCoursAssocieAvant900,
         &SupConvertionDemandeReservationAvant900_RS_DemandeAvecPlusieurSalleAvant900,
         &SupConvertionDemandeReservationAvant900_RS_DemandePropositionAvant900,
         &SupConvertionDemandeReservationAvant900_RS_DemandeConfirmationOuvertureBase});
}

QString TConvertionDemandeReservationAvant900::GetString() const
{
    // The empty string means "nothing to ask", and ConfirmerConvertionDemandesReservation relies
    // on it to go on without a question.
    if (FRaisons == 0)
        return QString();
    const QString fin = QStringLiteral("\r\n");
    QString texte = LoadResString(SupConvertionDemandeReservationAvant900_RS_DemandeModifierAvant900) + fin;
    // Each reason has its own bit and adds its own line: FRaisons equal to 3 gives both lines, 2
    // only the one about several rooms.
    if (ARaison(TypeConvertionDemandeReservationAvant900::calDemandeAvecPasDeCoursAssocieAvant900))
        texte += LoadResString(SupConvertionDemandeReservationAvant900_RS_DemandeAvecPasDeCoursAssocieAvant900) + fin;
    if (ARaison(TypeConvertionDemandeReservationAvant900::calDemandeAvecPlusieurSalleAvant900))
        texte += LoadResString(SupConvertionDemandeReservationAvant900_RS_DemandeAvecPlusieurSalleAvant900) + fin;
    texte += LoadResString(SupConvertionDemandeReservationAvant900_RS_DemandePropositionAvant900) + fin + fin;
    texte += LoadResString(SupConvertionDemandeReservationAvant900_RS_DemandeConfirmationOuvertureBase);
    return texte;
}

TConvertionDemandeReservationAvant900* ConvertionDemandeReservationAvant900(const TDictionnaireConvertisseurs* AConvertisseurs)
{
    // Null comes back for a missing dictionary, a missing entry or an entry of another class, so
    // callers have a single test to make.
    return AConvertisseurs ? dynamic_cast<TConvertionDemandeReservationAvant900*>(
                                 AConvertisseurs->Get(TConvertionDemandeReservationAvant900::Nom()))
                           : nullptr;
}

void AjouterConvertionDemandeReservationAvant900(TDictionnaireConvertisseurs* AConvertisseurs)
{
    // A converter already present is kept, together with the reasons it has gathered so far.
    if (AConvertisseurs && !AConvertisseurs->Get(TConvertionDemandeReservationAvant900::Nom()))
        AConvertisseurs->AjouterTranslateur(TConvertionDemandeReservationAvant900::Nom(),
                                            Creer<TConvertionDemandeReservationAvant900>());
}

void NoterRaisonConvertionDemandeReservation(const TDictionnaireConvertisseurs* AConvertisseurs,
                                             TypeConvertionDemandeReservationAvant900 ARaison)
{
    // The const covers the dictionary only; the converter it holds is changed here.
    if (TConvertionDemandeReservationAvant900* c = ConvertionDemandeReservationAvant900(AConvertisseurs))
        c->AddRaison(ARaison);
}

bool ConfirmerConvertionDemandesReservation(const TDictionnaireConvertisseurs* AConvertisseurs,
                                            const TQuestionOuiNon& AQuestion)
{
    const TConvertionDemandeReservationAvant900* c = ConvertionDemandeReservationAvant900(AConvertisseurs);
    const QString question = c ? c->GetString() : QString();
    if (question.isEmpty())
        return true;
    // With no function to ask, the answer counts as no, so requests are not given up without the
    // user's agreement.
    return AQuestion ? AQuestion(question) : false;
}

// The meta-classes of the classes of ConvertionDemandeReservationAvant900.h, made here once.
ORV_META_CLASSE_DEFINIE(TConvertionDemandeReservationAvant900, TObject)

} // namespace orv
