/*
 * Loads, saves and orders the settings of the course list print. Lire and Ecrire share the same
 * keys, so what one writes the other finds; the set of states travels as raw bytes, apart from the
 * yes or no values. The printed count goes through the ordered list, so it counts only states
 * named in TousLesEtats.
 */
#include "screens/impression/listecours/OptionsImpCoursListe.h"

#include "core/proprietes/Proprietes.h"
#include "editing/etatscours/PresentationEtatsCours.h"

#include <algorithm>

namespace orv {

namespace {

// These keys name values kept in the settings: with a key changed, a choice saved under the former
// one is no longer found and the default comes back.
const QString CleSigneCapacite = QStringLiteral("AvecSigneCapacite");
const QString CleParSeance = QStringLiteral("AvecCoursParSeance");
const QString CleParPeriode = QStringLiteral("AvecCoursParPeriode");
const QString CleRedondance = QStringLiteral("AvecRedondance");
const QString CleEtats = QStringLiteral("EtatsCoursImprimes");

// The order here has no effect, as the result is sorted by rank; a state left out would be neither
// listed nor counted.
constexpr TypeEtatCours TousLesEtats[] = {TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                          TypeEtatCours::APoser, TypeEtatCours::NonPlacable};

} // namespace

void TOptionsImpCoursListe::Lire(const TProprietes& AReglages)
{
    AvecSigneCapacite = AReglages.Get(CleSigneCapacite, AvecSigneCapacite);
    AvecCoursParSeance = AReglages.Get(CleParSeance, AvecCoursParSeance);
    AvecCoursParPeriode = AReglages.Get(CleParPeriode, AvecCoursParPeriode);
    AvecRedondance = AReglages.Get(CleRedondance, AvecRedondance);
    if (AReglages.ProprieteExiste(CleEtats)) {
        // Read into a separate set, so a failed read leaves the present one in place.
        TypeEtats etats;
        if (AReglages.GetSet(CleEtats, etats.Octets.data(), int(etats.Octets.size())))
            EtatsCoursImprimes = etats;
        if (EtatsCoursImprimes.EstVide())
            EtatsCoursImprimes = TypeEtats{TypeEtatCours::Pose};
    }
}

void TOptionsImpCoursListe::Ecrire(TProprietes& AReglages) const
{
    AReglages.Affecter(CleSigneCapacite, TypeValeurProp::DepuisBoolean(AvecSigneCapacite));
    AReglages.Affecter(CleParSeance, TypeValeurProp::DepuisBoolean(AvecCoursParSeance));
    AReglages.Affecter(CleParPeriode, TypeValeurProp::DepuisBoolean(AvecCoursParPeriode));
    AReglages.Affecter(CleRedondance, TypeValeurProp::DepuisBoolean(AvecRedondance));
    AReglages.AffecterSet(CleEtats, EtatsCoursImprimes.Octets.data(), int(EtatsCoursImprimes.Octets.size()));
}

void TOptionsImpCoursListe::SetAvecCoursParSeance(bool A)
{
    AvecCoursParSeance = A;
    // Unchecking leaves the other flag alone, so both details may be off.
    if (A)
        AvecCoursParPeriode = false;
}

void TOptionsImpCoursListe::SetAvecCoursParPeriode(bool A)
{
    AvecCoursParPeriode = A;
    if (A)
        AvecCoursParSeance = false;
}

std::vector<TypeEtatCours> EtatsImprimesEnOrdre(const TOptionsImpCoursListe::TypeEtats& AEtats)
{
    std::vector<TypeEtatCours> r;
    for (TypeEtatCours e : TousLesEtats)
        if (AEtats.Contient(e))
            r.push_back(e);
    std::sort(r.begin(), r.end(),
              [](TypeEtatCours A, TypeEtatCours B) { return RangTriEtatCours(A) < RangTriEtatCours(B); });
    return r;
}

QString TexteNombreEtatsImprimes(const TOptionsImpCoursListe::TypeEtats& AEtats)
{
    // The 5 is fixed text and has to follow the length of TousLesEtats.
    return QString::number(EtatsImprimesEnOrdre(AEtats).size()) + QStringLiteral("/5");
}

} // namespace orv
