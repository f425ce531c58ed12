/*
 * Supplies what the list helpers share when they build catalogue entries: default attributes for
 * an access level, titles, and the test for an apprenticeship centre's base. AttributsParDefaut
 * looks a column up by its stored name, so renaming one in a list's name table alone changes what
 * a consulting user may edit.
 */
#include "presentation/colonnes/ColonneHelper.h"

#include "business/relations/AccesUtilisateur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"

#include <QLatin1StringView>

namespace orv {

const std::array<const char*, 57>& ColonnesEditablesEnConsultation()
{
    static const std::array<const char*, 57> noms{
        "ColMatiereVisible",     "ColModuleVisible",      "ColCursusVisible",     "ColProfT1Periode",
        "ColProfT2ThPeriode",    "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode", "ColProfVisible",
        "ColClasseVisible",      "ColEleveVisible",       "ColSalleVisible",      "ColCoursJourHeure",
        "ColGroupeNom",          "ColGroupeVisible",      "ColFamilleSM",         "ColMatiereSM",
        "ColProfesseurSM",       "ColDiplomeSM",          "ColTypeSM",            "ColDureeEnseigneeSM",
        "ColDureeSurFeriesSM",   "ColDureeNonPlacesSM",   "ColDureePondereeSM",   "ColDureeTotaleSM",
        "ColFamilleSP",          "ColProfesseurSP",       "ColMatiereSP",         "ColDiplomeSP",
        "ColDureeEnseigneeSP",   "ColTypeSP",             "ColDureeSurFeriesSP",  "ColDureeNonPlacesSP",
        "ColDureePondereeSP",    "ColDureeTotaleSP",      "ColApportSP",          "ColEcartApportSP",
        "ColFamilleSC",          "ColDiplomeSC",          "ColComposanteSC",      "ColMatiereSC",
        "ColProfesseurSC",       "ColTypeSC",             "ColDureeEnseigneeSC",  "ColDureeSurFeriesSC",
        "ColDureeNonPlacesSC",   "ColDureeTotaleSC",      "ColFamilleSS",         "ColSalleSS",
        "ColMatiereSS",          "ColProfesseurSS",       "ColDiplomeSS",         "ColTypeSS",
        "ColDureeEnseigneeSS",   "ColNonPlacesSS",        "ColDureeTotaleSS",     "ColCourrierLibelle",
        "ColCourrierCategorie",
    };
    return noms;
}

bool EstColonneEditableEnConsultation(const QString& ANom)
{
    for (const char* n : ColonnesEditablesEnConsultation())
        if (ANom == QLatin1StringView(n))
            return true;
    return false;
}

bool BaseEstCfa(const TBaseXiOV& ABase)
{
    // A base without configuration parameters counts as not being a centre; the pointer is tested
    // before the flag is read.
    return ABase.ParametresConfiguration() && ABase.ParametresConfiguration()->FActivationCFA;
}

void AppliquerTitres(const TypeTitresColonne& ATitres, TypeInfosColonne& AInfos)
{
    const auto texte = [&](const char* ATexte) {
        // Decoded as UTF-8 because fixed titles hold accents, such as "Justifiée"; only keys then
        // go through the dictionary.
        const QString t = QString::fromUtf8(ATexte);
        return ATitres.Cles ? Txt_(t) : t;
    };
    AInfos.LibelleCourt = texte(ATitres.Court);
    // Reuses LibelleCourt, so the short title has to be set first.
    AInfos.LibelleLong = ATitres.Long ? texte(ATitres.Long) : AInfos.LibelleCourt;
}

TypeAttributsColonne AttributsParDefaut(const QString& ANom, TypeAcces AAcces)
{
    using A = TypeAttributColonne;
    TypeAttributsColonne attributs{A::ColAutorise, A::ColEditable, A::ColSupprimable};
    // With Consultation, ColCoursJourHeure is in the editable list and keeps ColEditable, while
    // ColCoursMatiere is not and is left with ColAutorise and ColSupprimable. Other access levels
    // keep all three attributes.
    if (AAcces == TypeAcces::Consultation && !EstColonneEditableEnConsultation(ANom))
        attributs.Exclure(A::ColEditable);
    return attributs;
}

} // namespace orv
