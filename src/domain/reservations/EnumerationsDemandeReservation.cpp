/*
 * Gives each of the three booking request enumerations a type description and a conversion of its
 * values to text. Both read the same list of names, so the text written for a value and the name
 * in its type description cannot drift apart. The lists and descriptions are static locals, built
 * at the first call and shared by later ones.
 */
#include "domain/reservations/EnumerationsDemandeReservation.h"

#include "core/serialisation/TypeInfo.h"

namespace orv {

namespace {

const QStringList& NomsDemandeur()
{
    static const QStringList noms{QStringLiteral("ddrProfesseur"), QStringLiteral("ddrUtilisateur")};
    return noms;
}
const QStringList& NomsEtatDemande()
{
    // A value's rank is its place in this list, so the names keep the order of the enumerators:
    // tdrDemandeValidee has the value 2 and stands third.
    static const QStringList noms{QStringLiteral("tdrDemandeAttente"), QStringLiteral("tdrDemandeAnnulee"),
                                  QStringLiteral("tdrDemandeValidee"), QStringLiteral("tdrDemandeRefusee")};
    return noms;
}
const QStringList& NomsEtatLorsDemande()
{
    static const QStringList noms{QStringLiteral("eld_Libre"), QStringLiteral("eld_Problemes")};
    return noms;
}

void NomDeRang(const QStringList& ANoms, uint32_t ARang, QString& AChaine)
{
    // The rank is unsigned, so only the upper bound needs a test: with two names, 0 and 1 pass and
    // 2 is out.
    if (ARang < uint32_t(ANoms.size()))
        AChaine = ANoms.at(qsizetype(ARang));
}

} // namespace

const TTypeInfo* TypeInfoDemandeurDemandeReservation()
{
    static const TTypeInfo ti =
        TTypeInfo::Enumeration(QStringLiteral("TypeDemandeurDemandeReservation"), NomsDemandeur(), 1);
    return &ti;
}

const TTypeInfo* TypeInfoEtatDemandeReservation()
{
    static const TTypeInfo ti =
        TTypeInfo::Enumeration(QStringLiteral("TypeEtatDemandeReservation"), NomsEtatDemande(), 1);
    return &ti;
}

const TTypeInfo* TypeInfoEtatLorsDemande()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeEtatLorsDemande"), NomsEtatLorsDemande(), 1);
    return &ti;
}

void TypeDemandeurDemandeReservationEnChaine(TypeDemandeurDemandeReservation AValeur, QString& AChaine)
{
    NomDeRang(NomsDemandeur(), uint32_t(AValeur), AChaine);
}

void TypeEtatDemandeReservationEnChaine(TypeEtatDemandeReservation AValeur, QString& AChaine)
{
    NomDeRang(NomsEtatDemande(), uint32_t(AValeur), AChaine);
}

void TypeEtatLorsDemandeEnChaine(TypeEtatLorsDemande AValeur, QString& AChaine)
{
    NomDeRang(NomsEtatLorsDemande(), uint32_t(AValeur), AChaine);
}

} // namespace orv
