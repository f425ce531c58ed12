/*
 * Carries the presence prints' settings between a property tree and TOptionsDomaineDePresence.
 * AssurerBranchesDomaineDePresence has to run first on the root settings, because the read and
 * write functions work on a branch they are given and create none. Each print then has its own
 * read and write pair, and both sides of a pair share the key names below, so renaming a key
 * leaves the values already saved under the old name unread.
 */
#include "screens/impression/presence/OptionsDomaineDePresence.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

const QString KCleMois = QStringLiteral("MoisAImprimer");
const QString KCleNumeroSemaine = QStringLiteral("AvecNumeroSemaine");
const QString KCleCalendrier = QStringLiteral("CalendrierAImprimer");
const QString KCleCouleur = QStringLiteral("Couleur");
const QString KCleFond1 = QStringLiteral("CouleurFond1");
const QString KCleFond2 = QStringLiteral("CouleurFond2");

TColor LireCouleur(const TProprietes& ABranche, const QString& ACle, TColor ADefaut)
{
    // The default is the starting value, so it is what comes back when the branch has no such key.
    int32_t valeur = int32_t(ADefaut);
    LireOptionImp(ABranche, ACle, valeur);
    return TColor(valeur);
}

} // namespace

void AssurerBranchesDomaineDePresence(TProprietes& AReglages, bool& AEstCalendrier)
{
    CreerSousArbreImp(AReglages, KBrancheSemainesPresence);
    CreerSousArbreImp(AReglages, KBrancheCalendrierPresence);
    // A saved choice wins over the caller's; without one, the caller's value is stored at once so
    // that later calls find it.
    if (AReglages.ProprieteExiste(KCleEstCalendrierPresence))
        AEstCalendrier = AReglages.Get(KCleEstCalendrierPresence, AEstCalendrier);
    else
        EcrireOptionImp(AReglages, KCleEstCalendrierPresence, AEstCalendrier);
}

void LireCalendrierDomaineDePresence(const TProprietes& ABranche, const TGenreDomaineDePresence& AGenre,
                                     TypeDomaineMensuel AMoisParDefaut, TOptionsDomaineDePresence& AOptions)
{
    if (AGenre.AvecMoisAImprimer) {
        AOptions.MoisAImprimer = AMoisParDefaut;
        uint16_t mois = 0;
        // The set is read into a local first, so a failed read leaves AMoisParDefaut in place. The
        // size has to stay the two bytes EcrireCalendrierDomaineDePresence writes.
        if (ABranche.GetSet(KCleMois, &mois, int(sizeof mois)))
            AOptions.MoisAImprimer.FBits = mois;
    }
    AOptions.AvecNumeroSemaine = ABranche.Get(KCleNumeroSemaine, AGenre.AvecNumeroSemaineParDefaut);
    const int32_t calendrier = ABranche.Get(KCleCalendrier, int32_t(AGenre.CalendrierParDefaut));
    // Any saved number other than Annuel's becomes Mensuel, so a stray value can't end up as an
    // enumerator that does not exist.
    AOptions.CalendrierAImprimer =
        calendrier == int32_t(TypeCalendrierAImprimer::Annuel) ? TypeCalendrierAImprimer::Annuel : TypeCalendrierAImprimer::Mensuel;
}

void EcrireCalendrierDomaineDePresence(TProprietes& ABranche, const TGenreDomaineDePresence& AGenre,
                                       const TOptionsDomaineDePresence& AOptions)
{
    // A genre without a choice of months leaves the key untouched, and the reader likewise leaves
    // MoisAImprimer as the caller set it.
    if (AGenre.AvecMoisAImprimer) {
        const uint16_t mois = AOptions.MoisAImprimer.FBits;
        ABranche.AffecterSet(KCleMois, &mois, int(sizeof mois));
    }
    EcrireOptionImp(ABranche, KCleNumeroSemaine, AOptions.AvecNumeroSemaine);
    EcrireOptionImp(ABranche, KCleCalendrier, int32_t(AOptions.CalendrierAImprimer));
}

void LireSemainesDomaineDePresence(const TProprietes& ABranche, const TCouleursDomaineDePresence& ADefaut,
                                   TOptionsDomaineDePresence& AOptions)
{
    AOptions.Couleurs.Presence = LireCouleur(ABranche, KCleCouleur, ADefaut.Presence);
    AOptions.Couleurs.Fond1 = LireCouleur(ABranche, KCleFond1, ADefaut.Fond1);
    AOptions.Couleurs.Fond2 = LireCouleur(ABranche, KCleFond2, ADefaut.Fond2);
}

void EcrireSemainesDomaineDePresence(TProprietes& ABranche, const TOptionsDomaineDePresence& AOptions)
{
    EcrireOptionImp(ABranche, KCleCouleur, int32_t(AOptions.Couleurs.Presence));
    EcrireOptionImp(ABranche, KCleFond1, int32_t(AOptions.Couleurs.Fond1));
    EcrireOptionImp(ABranche, KCleFond2, int32_t(AOptions.Couleurs.Fond2));
}

} // namespace orv
