/*
 * Describes the supervision list as plain values, without keeping state between calls. The place
 * of a column in the enumeration decides its treatment: one range holds the realised figures,
 * another the remaining volumes, and what lies outside both is a name or the T2 gap. A remaining
 * volume is computed by VolumesRestantsCFA and drawn by CelluleVolumeRestantCFA, while the other
 * figures get their text from TexteColonneCFA. The caller first obtains the two group titles, then
 * passes them with the shown columns to EntetesEcartsT3CFA, which numbers the groups and leaves
 * the spans to EntetesParGroupesCFA.
 */
#include "screens/cfa/ColonnesEcartsT3CFA.h"

#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

using CP = TypeColonneProf;
using V = TypeGenreAffichageVolumeRestant;

namespace {

// The array order is the display order. Realised columns must stay adjacent, and remaining ones
// too, because a group title covers neighbouring columns of one group. Several keys serve twice,
// T1 realised and T1 remaining for instance, so the group title above tells them apart.
constexpr TColonneProfesseurCFA Colonnes[] = {
    {CP::ColProfNom, u"SupConstNomProf", TypeEditionCFA::Nom},
    {CP::ColProfPrenom, u"SupConstPrénom2", TypeEditionCFA::Texte},
    {CP::ColProfT1Realise, u"SupConstT12", TypeEditionCFA::Aucune},
    {CP::ColProfT2ThRealise, u"SupConstT2_réal.6", TypeEditionCFA::Aucune},
    {CP::ColProfT3Realise, u"SupConstT32", TypeEditionCFA::Aucune},
    {CP::ColProfA1Realise, u"SupConstA12", TypeEditionCFA::Aucune},
    {CP::ColProfTotal1Realise, u"SupConstTotal12", TypeEditionCFA::Aucune},
    {CP::ColProfA2Realise, u"SupConstA22", TypeEditionCFA::Aucune},
    {CP::ColProfTempDisponible, u"EcrListeEcartsT3ProfesseurT2RealMoinsT2Conv", TypeEditionCFA::Aucune},
    {CP::ColProfT1Restant, u"SupConstT12", TypeEditionCFA::Aucune},
    {CP::ColProfT2ThRestant, u"SupConstT2_conv.5", TypeEditionCFA::Aucune},
    {CP::ColProfT3Restant, u"SupConstT32", TypeEditionCFA::Aucune},
    {CP::ColProfA1Restant, u"SupConstA12", TypeEditionCFA::Aucune},
    {CP::ColProfA2Restant, u"SupConstA22", TypeEditionCFA::Aucune},
};

// Inclusive range test on the enumeration's order: a value inserted between these bounds would
// join the realised group.
bool EstRealise(CP C)
{
    return C >= CP::ColProfT1Realise && C <= CP::ColProfA2Realise;
}

// Same kind of range test. A value added inside it would also need its own arm in
// CelluleEcartT3CFA, where an unnamed one shows A2.
bool EstRestant(CP C)
{
    return C >= CP::ColProfT1Restant && C <= CP::ColProfA2Restant;
}

} // namespace

std::vector<TColonneProfesseurCFA> ColonnesEcartsT3CFA(bool AConsultation)
{
    // Works on a copy, since the table is constant and consultation clears the edits for one call.
    std::vector<TColonneProfesseurCFA> r(std::begin(Colonnes), std::end(Colonnes));
    if (AConsultation)
        for (TColonneProfesseurCFA& c : r)
            c.Edition = TypeEditionCFA::Aucune;
    return r;
}

TCelluleProfesseurCFA CelluleEcartT3CFA(TypeColonneProf C, const TypeRessource& P, const TFiguresControleCFA& F,
                                        TypeGenreAffichageVolumeRestant AGenre, bool AConsultation)
{
    TCelluleProfesseurCFA r;
    // The two names return early, so they keep the left alignment and do not take the non-editable
    // colour.
    if (C == CP::ColProfNom) {
        r.Texte = P.Nom;
        return r;
    }
    if (C == CP::ColProfPrenom) {
        r.Texte = P.Prenom;
        return r;
    }
    if (EstRestant(C)) {
        const TVolumesRestantsCFA v = VolumesRestantsCFA(F, AGenre);
        const int32_t m = C == CP::ColProfT1Restant     ? v.T1
                          : C == CP::ColProfT2ThRestant ? v.T2Th
                          : C == CP::ColProfT3Restant   ? v.T3
                          : C == CP::ColProfA1Restant   ? v.A1
                                                        : v.A2;
        // Replaces the whole cell, NonEditable included, which is why the consultation rule is
        // applied after both branches.
        r = CelluleVolumeRestantCFA(m);
    } else {
        TFormatTextesCFA format;
        format.GenreVolumeRestant = AGenre;
        // A figure without text gives an empty cell.
        r.Texte = TexteColonneCFA(C, F, P, format).value_or(QString());
        r.ADroite = true;
    }
    r.NonEditable = !AConsultation;
    return r;
}

QString TitreRealiseCFA(TypeAffichageRealiseSemaineConcernee AMode, const TypeDomaine& ADomaineAffichage,
                        const std::function<QString(uint32_t)>& ADernierJour)
{
    switch (AMode) {
    case TypeAffichageRealiseSemaineConcernee::SemainePrecedente:
        return Txt_(u"SupConstRéalisé_à_la_fin_de_la_semaine_dernière12");
    case TypeAffichageRealiseSemaineConcernee::SemaineCourante:
        return Txt_(u"SupConstRéalisé_à_la_fin_de_cette_semaine10");
    case TypeAffichageRealiseSemaineConcernee::SemaineFiltre:
        break;
    }
    const uint32_t derniere = ADomaineAffichage.DerniereSemaine();
    // Zero means that no week is displayed. Weeks 2 to 5 give 5, and ADernierJour is then asked
    // for the day of week 5.
    if (derniere == 0)
        return {};
    // An empty std::function would throw if called, hence the test before the call.
    return Txt_(u"EcrListeEcartsT3ProfesseurCFARealiseSemaineFiltre") + QLatin1Char(' ')
           + (ADernierJour ? ADernierJour(derniere) : QString());
}

QString TitreRestantCFA(TypeGenreAffichageVolumeRestant AGenre)
{
    switch (AGenre) {
    case V::VolumeRestantProgramme:
        return Txt_(u"EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant");
    case V::VolumeRestantTheorique:
        return Txt_(u"EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant");
    case V::VolumeRestantTheoriqueNonProgramme:
        return Txt_(u"EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant");
    }
    return {};
}

QString TitreColonneEcartT3CFA(TypeColonneProf AColonne, TypeGenreAffichageVolumeRestant AGenre)
{
    // Must precede the table search, which would return the "conv." key whatever the sense.
    if (AColonne == CP::ColProfT2ThRestant && AGenre != V::VolumeRestantTheorique)
        return Txt_(u"SupConstT22");
    for (const TColonneProfesseurCFA& c : Colonnes)
        if (c.Genre == AColonne)
            return Txt_(c.CleTitre);
    return {};
}

std::vector<TEnteteColonneCFA> EntetesEcartsT3CFA(const std::vector<TypeColonneProf>& AColonnes,
                                                  const QString& ATitreRealise, const QString& ATitreRestant)
{
    std::vector<int> groupe(AColonnes.size(), 0);
    // The numbers follow the order of the titles passed below: 1 realised, 2 remaining. The full
    // list gives two 0, six 1, one 0 and five 2.
    for (size_t i = 0; i < AColonnes.size(); ++i)
        groupe[i] = EstRealise(AColonnes[i]) ? 1 : EstRestant(AColonnes[i]) ? 2 : 0;
    return EntetesParGroupesCFA(groupe, {ATitreRealise, ATitreRestant});
}

} // namespace orv
