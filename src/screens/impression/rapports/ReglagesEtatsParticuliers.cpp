/*
 * Maps the special-state settings to and from a property tree. The chosen state sits under a key
 * of its own, and each state's options sit under a branch named by CleEtatParticulier. Reading and
 * writing build their paths with the same Chemin, so a key changed on one side must change on the
 * other.
 */
#include "screens/impression/rapports/ReglagesEtatsParticuliers.h"

#include "core/proprietes/Proprietes.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

const QString KCleEtat = QStringLiteral("EtatAImprimer");

// For SeanceRattrapage and "InfosOpt.AvecMemo" the path is "SeancesRattrapage.InfosOpt.AvecMemo".
QString Chemin(TypeEtatAImprimer AEtat, const char* ACle)
{
    return CleEtatParticulier(AEtat) + QLatin1Char('.') + QString::fromLatin1(ACle);
}

} // namespace

// These texts are storage keys, not labels: changing one leaves the values already saved under it
// unread. A value outside the enumeration shares the absence branch.
QString CleEtatParticulier(TypeEtatAImprimer AEtat)
{
    switch (AEtat) {
    case TypeEtatAImprimer::AbsenceEnseignant: return QStringLiteral("Absences");
    case TypeEtatAImprimer::SeanceRattrapage: return QStringLiteral("SeancesRattrapage");
    case TypeEtatAImprimer::ReservationSalle: return QStringLiteral("ReservationSalles");
    case TypeEtatAImprimer::ChangementHoraire: return QStringLiteral("ChangementHoraire");
    case TypeEtatAImprimer::Autres: return QStringLiteral("Autres");
    }
    return QStringLiteral("Absences");
}

// The French text is the fallback for the translation key. Unlike the storage key, a value outside
// the enumeration gives an empty title.
QString TitreEtatParticulier(TypeEtatAImprimer AEtat)
{
    switch (AEtat) {
    case TypeEtatAImprimer::AbsenceEnseignant: return TxtOuDefaut(u"SupConstAbsence7", QStringLiteral("Absence"));
    case TypeEtatAImprimer::SeanceRattrapage:
        return TxtOuDefaut(u"EcrImpEtatsParticuliersRATTRAPAGE", QStringLiteral("Séance de rattrapage"));
    case TypeEtatAImprimer::ReservationSalle:
        return TxtOuDefaut(u"EcrImpEtatsParticuliersRESERVATION", QStringLiteral("Réservation de salle"));
    case TypeEtatAImprimer::ChangementHoraire:
        return TxtOuDefaut(u"EcrImpEtatsParticuliersNOUVELHORAIRE", QStringLiteral("Changement d'horaire"));
    case TypeEtatAImprimer::Autres: return TxtOuDefaut(u"EcrImpEtatsParticuliersAUTRETITRE", QStringLiteral("Information"));
    }
    return QString();
}

void LireReglagesEtatsParticuliers(const TProprietes& AArbre, TReglagesEtatsParticuliers& AReglages)
{
    // The current value is the default of every read, so a missing key leaves its setting
    // unchanged.
    const int32_t etat = AArbre.Get(KCleEtat, int32_t(AReglages.Etat));
    // Checked before the cast: a stored -1, or a number at or above NombreEtatsAImprimer, selects
    // the absence state.
    AReglages.Etat = etat >= 0 && etat < NombreEtatsAImprimer ? TypeEtatAImprimer(etat) : TypeEtatAImprimer::AbsenceEnseignant;
    // Etat is not read from the tree but names the branch, so each entry must already hold its
    // own.
    for (TReglagesEtatParticulier& r : AReglages.ParEtat) {
        r.AvecUnCoursParPage = AArbre.Get(Chemin(r.Etat, "AvecUnCoursParPage"), r.AvecUnCoursParPage);
        r.AvecMemo = AArbre.Get(Chemin(r.Etat, "InfosOpt.AvecMemo"), r.AvecMemo);
        r.AvecType = AArbre.Get(Chemin(r.Etat, "InfosOpt.AvecType"), r.AvecType);
        r.AvecCommentaire = AArbre.Get(Chemin(r.Etat, "InfosOpt.AvecCommentaire"), r.AvecCommentaire);
        r.Commentaire = AArbre.Get(Chemin(r.Etat, "InfosOpt.Commentaire"), r.Commentaire);
    }
}

void EcrireReglagesEtatsParticuliers(TProprietes& AArbre, const TReglagesEtatsParticuliers& AReglages)
{
    // Saved as the enumerator's number, so reordering the enumeration would change what saved
    // settings mean.
    AArbre.Affecter(KCleEtat, TypeValeurProp::DepuisInteger(int32_t(AReglages.Etat)));
    for (const TReglagesEtatParticulier& r : AReglages.ParEtat) {
        AArbre.Affecter(Chemin(r.Etat, "AvecUnCoursParPage"), TypeValeurProp::DepuisBoolean(r.AvecUnCoursParPage));
        AArbre.Affecter(Chemin(r.Etat, "InfosOpt.AvecMemo"), TypeValeurProp::DepuisBoolean(r.AvecMemo));
        AArbre.Affecter(Chemin(r.Etat, "InfosOpt.AvecType"), TypeValeurProp::DepuisBoolean(r.AvecType));
        AArbre.Affecter(Chemin(r.Etat, "InfosOpt.AvecCommentaire"), TypeValeurProp::DepuisBoolean(r.AvecCommentaire));
        // The comment text is written even when its option is off, so it is kept for later.
        AArbre.Affecter(Chemin(r.Etat, "InfosOpt.Commentaire"), TypeValeurProp::DepuisChaine(r.Commentaire));
    }
}

} // namespace orv
