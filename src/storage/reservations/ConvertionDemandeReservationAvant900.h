#pragma once
// The reasons why booking requests of a base before 8.0.99 could not be kept, gathered while
// the base is read (under the name "ConvertionDemandeReservationAvant900" in the base's
// converters) and shown to the user once the base is read, as a yes/no question: open the base
// without those requests, or not.
//
//   auto* c = ConvertionDemandeReservationAvant900(netBase->Convertisseurs());
//   if (c && !c->GetString().isEmpty() && !AQuestion(c->GetString())) ... abandon the opening

#include "core/objet/MetaClasse.h"
#include "core/objet/Interface.h"
#include "core/objet/MetaClasseHorsLigne.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TDictionnaireConvertisseurs;

enum class TypeConvertionDemandeReservationAvant900 : uint8_t {
    calDemandeAvecPasDeCoursAssocieAvant900, // a waiting request without course
    calDemandeAvecPlusieurSalleAvant900      // a waiting request with several rooms
};

class TConvertionDemandeReservationAvant900 : public TObject
{
public:
    ORV_META_CLASSE_DECLAREE(TConvertionDemandeReservationAvant900, TObject)

    static QString Nom() { return QStringLiteral("ConvertionDemandeReservationAvant900"); }

    void AddRaison(TypeConvertionDemandeReservationAvant900 ARaison) { FRaisons |= uint8_t(1u << uint8_t(ARaison)); }
    bool ARaison(TypeConvertionDemandeReservationAvant900 ARaison) const
    {
        return (FRaisons & uint8_t(1u << uint8_t(ARaison))) != 0;
    }
    // The question put to the user, lines joined by CR LF; empty without reason.
    QString GetString() const;

private:
    uint8_t FRaisons = 0;
};

// The converter of the base's converters, none when the base has none.
TConvertionDemandeReservationAvant900* ConvertionDemandeReservationAvant900(const TDictionnaireConvertisseurs* AConvertisseurs);
// Adds the converter unless there is one already.
void AjouterConvertionDemandeReservationAvant900(TDictionnaireConvertisseurs* AConvertisseurs);
// Records a reason when the base has the converter.
void NoterRaisonConvertionDemandeReservation(const TDictionnaireConvertisseurs* AConvertisseurs,
                                             TypeConvertionDemandeReservationAvant900 ARaison);

// The question asked once the base is read: true to go on (no converter, no reason, or the user
// agreed), false to abandon the opening.
using TQuestionOuiNon = std::function<bool(const QString& AQuestion)>;
bool ConfirmerConvertionDemandesReservation(const TDictionnaireConvertisseurs* AConvertisseurs,
                                            const TQuestionOuiNon& AQuestion);

void DeclarerResourceStringsReservations();

} // namespace orv
