#pragma once
// The stored postal address of students, parents and resources, and its conversion to and from
// the in-memory address: the five texts copied, the city, country and province stored as idents
// of the place, country and province tables. Layouts before 8.0.5 had no province.
//
//   TAdresseNetHelper::NetAdresseToAdresse(BaseXi(), TableXi(), net.Adresse, x.Adresse, erreur);
//   TAdresseNetHelper::AdresseToNetAdresse(BaseXi(), TableXi(), x.Adresse, net.Adresse, erreur);

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/TypeInfo.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXi;
class TXiClientServeur_;
struct TypeAdresse;

struct TypeNetAdresse
{
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;
    uint32_t IdentProvince = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetAdresseAvant_8_0_5
{
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;

    static const TTypeInfo* TypeInfo();
};

class TAdresseNetHelper
{
public:
    // The texts copied; city, country and province found by ident (0 for 0 or an ident without
    // article, never an error).
    static void NetAdresseToAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue, const TypeNetAdresse& ANet,
                                    TypeAdresse& AAdresse, IPtr<IErreur>& AErreur);
    // The texts copied; city, country and province as idents (0 for 0; a number without
    // article is a conversion error added to AErreur).
    static void AdresseToNetAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiEcrite, const TypeAdresse& AAdresse,
                                    TypeNetAdresse& ANet, IPtr<IErreur>& AErreur);
};

class TAdresseNetHelperAvant_8_0_5
{
public:
    // As TAdresseNetHelper; the province is 0.
    static void NetAdresseToAdresse(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue,
                                    const TypeNetAdresseAvant_8_0_5& ANet, TypeAdresse& AAdresse,
                                    IPtr<IErreur>& AErreur);
};

} // namespace orv
