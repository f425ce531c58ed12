/*
 * Turns one table of column definitions into the three displays of the teacher list.
 * ColonnesProfesseursCFA filters the table by display, right and recap settings, and the caller
 * then asks for the cell, hint and width of the columns it got. Figures are in minutes while
 * quotas and thresholds are in centi-hours, so comparisons go through Minutes. Headers are built
 * in two steps: EntetesProfesseursCFA numbers the groups and EntetesParGroupesCFA, which the
 * supervision list shares, finds how far each title reaches. The functions keep no state, so
 * options and format must agree from one call to the next.
 */
#include "screens/cfa/ColonnesProfesseursCFA.h"

#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/traduction/Dictionnaire.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

using CP = TypeColonneProf;
using A = TypeAffichageProfesseursCFA;
using E = TypeEditionCFA;

namespace {

// Every column the list may define, in definition order, with the displays it belongs to.
struct TDefinitionColonneCFA
{
    // Copied into the result as it stands, except for Edition, which the options may clear.
    TColonneProfesseurCFA Colonne;
    // One flag per display; a column may belong to several, as the names belong to the three.
    bool Base, Suivi, Recap;
    // Only with the right to see quotas.
    bool AvecDroit;
    // The element of the recap settings that shows it; -1: always.
    int8_t Element;
};

// The order here is the display order. The recap's base columns come before the year's figures, so
// that each group forms one unbroken run under its title.
constexpr TDefinitionColonneCFA Definitions[] = {
    {{CP::ColProfCivilite, u"SupConstCiv.2", E::Civilite}, false, false, true, false, -1},
    {{CP::ColProfNom, u"SupConstNomProf", E::Nom}, true, true, true, false, -1},
    {{CP::ColProfPrenom, u"SupConstPrénom2", E::Texte}, true, true, true, false, -1},
    {{CP::ColProfApportAnnuel, u"SupConstTotal1", E::Duree}, true, false, true, true, -1},
    {{CP::ColProfNbMois, u"SupConstNb_mois2", E::Entier}, true, false, false, true, -1},
    {{CP::ColProfQuotiteMensuelle, u"EcrProfesseurQuotiteMensuelle", E::Duree}, true, false, false, true, -1},
    {{CP::ColProfModeCalcul, u"SupConstMode1", E::Bascule}, true, false, false, true, -1},
    {{CP::ColProfT1, u"SupConstT12", E::Duree}, true, false, true, true, -1},
    {{CP::ColProfStatut, u"SupConstStatut1", E::Statut}, true, false, false, true, -1},
    {{CP::ColProfCoefficient, u"SupConstCoeff.2", E::Aucune}, true, false, false, true, -1},
    {{CP::ColProfT2Th, u"SupConstT22", E::Aucune}, true, false, true, true, -1},
    {{CP::ColProfT3, u"SupConstT32", E::Duree}, true, false, true, true, -1},
    {{CP::ColProfT1MaxHebdo, u"SupConstT1mx/s4", E::Duree}, true, false, false, true, -1},
    {{CP::ColProfT1MaxCycle, u"SupConstT1mx/c4", E::Duree}, true, false, false, true, -1},
    {{CP::ColProfT1Annuel, u"SupConstT12", E::Aucune}, false, false, true, false, -1},
    {{CP::ColProfT2ThAnnuel, u"SupConstT2_conv.5", E::Aucune}, false, false, true, false, -1},
    {{CP::ColProfT3AnnuelPourHS, u"SupConstT32", E::Aucune}, false, false, true, false, -1},
    {{CP::ColProfA1, u"SupConstA12", E::Aucune}, false, false, true, false, -1},
    {{CP::ColProfT1Disponible, u"SupConstT1_dispo.5", E::Aucune}, false, false, true, false, -1},
    {{CP::ColProfT3Disponible, u"EcrProfesseurT3Dispo", E::Aucune}, false, false, true, false, -1},
    {{CP::ColProfHSS, u"SupConstHs/s4", E::Aucune}, false, false, true, false, 0},
    {{CP::ColProfHSA, u"SupConstHs/a4", E::Aucune}, false, false, true, false, 1},
    {{CP::ColProfA2, u"SupConstA22", E::Aucune}, false, false, true, false, -1},
    {{CP::ColProfHC, u"SupConstHc2", E::Aucune}, false, false, true, false, 2},
};

// These columns stay outside the title groups and are aligned left.
bool EstIdentite(CP C)
{
    return C == CP::ColProfCivilite || C == CP::ColProfNom || C == CP::ColProfPrenom;
}

// The base columns the adjusted mode replaces by reduced values.
bool EstBaseActualisable(CP C)
{
    // T2 is not listed because it takes no edit in either mode and already has the non-editable
    // colour.
    return C == CP::ColProfApportAnnuel || C == CP::ColProfT1 || C == CP::ColProfT3;
}

// The year's figures of the recap.
bool EstFigureAnnuelle(CP C)
{
    // Inclusive range on the enumeration's order; a value inserted between the two bounds becomes
    // a year's figure, with its group and its colour.
    return C >= CP::ColProfT1Annuel && C <= CP::ColProfHC;
}

// Defined by exclusion, so a new column is aligned right unless it is named here.
bool EstNombre(CP C)
{
    return !EstIdentite(C) && C != CP::ColProfModeCalcul && C != CP::ColProfStatut;
}

// Brings quotas and thresholds to the unit of the figures: 13000 centi-hours are 130 h, thus 7800
// minutes.
int32_t Minutes(int32_t ACentiemes)
{
    return TCustomTime::CentihourToMinute(ACentiemes);
}

} // namespace

// Decided by elimination: a new column counts as base until one of the two tests recognises it.
bool EstColonneBaseCFA(TypeColonneProf AColonne)
{
    return !EstIdentite(AColonne) && !EstFigureAnnuelle(AColonne);
}

TypeAffichageProfesseursCFA AffichageProfesseursCFADeCle(const QString& ACle)
{
    // The comparison is exact, so a key in another letter case falls through to the weekly
    // follow-up.
    if (ACle == QLatin1String("CFABASESTATUTAIRE"))
        return A::BaseStatutaire;
    if (ACle == QLatin1String("CFARECAPANNUEL"))
        return A::RecapAnnuel;
    return A::SuiviHebdo;
}

std::vector<TColonneProfesseurCFA> ColonnesProfesseursCFA(const TOptionsColonnesCFA& O)
{
    // The adjusted mode has an effect in the recap alone; the statutory base keeps its quotas
    // editable even when the flag is set.
    const bool actualise = O.Actualise && O.Affichage == A::RecapAnnuel;
    std::vector<TColonneProfesseurCFA> r;
    for (const TDefinitionColonneCFA& d : Definitions) {
        const bool dansAffichage = O.Affichage == A::BaseStatutaire ? d.Base
                                   : O.Affichage == A::SuiviHebdo   ? d.Suivi
                                                                    : d.Recap;
        // Without the right, the statutory base keeps just the two names, while the recap still
        // shows civility and the year's figures.
        if (!dansAffichage || (d.AvecDroit && !O.DroitQuotites))
            continue;
        // The sign is tested first, since -1 converted to uint8_t would ask for element 255. With
        // a set of 5, elements 0 and 2 are present, so HSA is left out and HSS and HC stay.
        if (d.Element >= 0 && !O.Recapitulatif.Contient(uint8_t(d.Element)))
            continue;
        TColonneProfesseurCFA c = d.Colonne;
        if (O.Consultation || (actualise && EstBaseActualisable(c.Genre)))
            c.Edition = E::Aucune;
        r.push_back(c);
    }
    return r;
}

// Builds the cell in three independent passes: the text, the red mark, then the non-editable
// colour. Status and civility names are passed in because the record holds their numbers.
TCelluleProfesseurCFA CelluleProfesseurCFA(TypeColonneProf C, const TypeRessource& P, const TFiguresControleCFA& F,
                                           const TFormatTextesCFA& AFormat, const TOptionsColonnesCFA& O,
                                           const QString& ANomStatut, const QString& ANomCivilite)
{
    TCelluleProfesseurCFA r;
    r.ADroite = EstNombre(C);
    switch (C) {
    case CP::ColProfCivilite:
        r.Texte = ANomCivilite;
        break;
    case CP::ColProfNom:
        r.Texte = P.Nom;
        break;
    case CP::ColProfPrenom:
        r.Texte = P.Prenom;
        break;
    case CP::ColProfStatut:
        r.Texte = ANomStatut;
        break;
    default:
        r.Texte = TexteColonneCFA(C, F, P, AFormat).value_or(QString());
        break;
    }
    switch (C) {
    case CP::ColProfT1Annuel:
        // Compared strictly, in minutes: 610 h for a quota of 600 h gives 36600 > 36000 and turns
        // red, whereas exactly 600 h does not.
        r.Rouge = F.TotalT1 > Minutes(F.QuotiteT1Actualisee);
        break;
    case CP::ColProfT1Disponible:
        r.Rouge = F.T1Disponible < 0;
        break;
    case CP::ColProfT3Disponible:
        r.Rouge = F.T3Disponible < 0;
        break;
    case CP::ColProfHSA:
        // With the default maximum of 13000 centi-hours, red starts above 7800 minutes.
        r.Rouge = F.HSA > Minutes(O.Seuils.MaxHSA);
        break;
    default:
        break;
    }
    // The mode is read from the format, which TexteColonneCFA also receives, whereas
    // ColonnesProfesseursCFA reads it from the options. A caller sets both alike, so that the
    // colour shown and the edit offered agree.
    const bool actualise = AFormat.Actualise && O.Affichage == A::RecapAnnuel;
    // The colour marks columns closed to edits on a connection that may edit; in consultation it
    // would cover the whole list and tell nothing.
    r.NonEditable = !O.Consultation
                    && (C == CP::ColProfCoefficient || C == CP::ColProfT2Th || EstFigureAnnuelle(C)
                        || (actualise && EstBaseActualisable(C)));
    return r;
}

QString HintTitreProfesseurCFA(TypeColonneProf C, const TOptionsColonnesCFA& O)
{
    const bool actualise = O.Actualise && O.Affichage == A::RecapAnnuel;
    // The default 143500 centi-hours are 1435 h, or 86100 minutes.
    const QString seuil = TCustomTime::MinuteToString(Minutes(O.Seuils.SeuilHSA));
    // The reduced quotas: the quota less A1 and A2, over the annual threshold.
    const auto reduit = [&](const char16_t* ACle) {
        return Txt_(ACle) + seuil + QLatin1Char(' ') + Txt_(u"SupConst-_a1_-_a2)_/12") + seuil;
    };
    switch (C) {
    case CP::ColProfApportAnnuel:
        return Txt_(actualise ? u"EcrProfesseurHintQuotite1" : u"EcrProfesseurHintQuotite2");
    case CP::ColProfNbMois:
        return Txt_(u"EcrProfesseurHintNBMois");
    case CP::ColProfQuotiteMensuelle:
        return Txt_(u"EcrProfesseurHintQuotiteMensuelle");
    case CP::ColProfModeCalcul:
        return Txt_(u"EcrProfesseurHintModeCalculHS");
    case CP::ColProfT1:
        return actualise ? reduit(u"EcrProfesseurHintQuotiteT1") : QString();
    case CP::ColProfStatut:
        return Txt_(u"EcrProfesseurHintStatut");
    case CP::ColProfCoefficient:
        return Txt_(u"EcrProfesseurHintCoeffFAF");
    case CP::ColProfT2Th:
        return Txt_(actualise ? u"EcrProfesseurHintQuotiteT2-1" : u"EcrProfesseurHintQuotiteT2-2");
    case CP::ColProfT3:
        return actualise ? reduit(u"EcrProfesseurHintQuotiteT3") : QString();
    case CP::ColProfT1MaxHebdo:
        return Txt_(u"EcrProfesseurHintQuotiteT1Max");
    case CP::ColProfT1MaxCycle:
        // The singular is used for exactly one week; the default cycle of 3 takes the plural.
        return Txt_(u"EcrProfesseurHintQuotiteT1MaxCycle") + QLatin1Char(' ') + QString::number(O.Seuils.CycleT1)
               + QLatin1Char(' ') + Txt_(O.Seuils.CycleT1 == 1 ? u"EcrProfesseurSemaineSansS" : u"SupConstSemaines");
    case CP::ColProfT1Annuel:
        return Txt_(u"EcrProfesseurHintT1Annuel");
    case CP::ColProfT2ThAnnuel:
        return Txt_(u"EcrProfesseurHintT2ConventionnelAnnuel");
    case CP::ColProfT3AnnuelPourHS:
        return Txt_(u"EcrProfesseurHintT3AnnuelPourHS");
    case CP::ColProfT1Disponible:
        return Txt_(u"EcrProfesseurHintT1DisponibleAnnuel");
    case CP::ColProfT3Disponible:
        return Txt_(u"EcrProfesseurHintT3DisponibleAnnuel");
    case CP::ColProfHSS:
        return Txt_(u"EcrProfesseurHintHSSAnnuel");
    case CP::ColProfHSA:
        // The hint ends with the maximum between brackets: label, equals sign, then the duration,
        // 130 h by default.
        return Txt_(u"EcrProfesseurHintHSA") + QLatin1Char(' ') + seuil + QStringLiteral(" [")
               + Txt_(u"EcrListeprofesseurCfaMax") + QStringLiteral(" = ")
               + TCustomTime::MinuteToString(Minutes(O.Seuils.MaxHSA)) + QLatin1Char(']');
    case CP::ColProfHC:
        return Txt_(u"EcrProfesseurHintHCA") + QLatin1Char('\n') + Txt_(u"EcrProfesseurHintHCASuite");
    default:
        return {};
    }
}

// The pointers designate string literals, so the caller does not free them, and must test for null
// before making a string.
const char16_t* SousFamilleDetailCFA(TypeColonneProf C)
{
    switch (C) {
    case CP::ColProfT1Annuel:
        return u"T1";
    case CP::ColProfA1:
        return u"A1";
    case CP::ColProfA2:
        return u"A2";
    default:
        return nullptr;
    }
}

TCelluleProfesseurCFA CelluleVolumeRestantCFA(int32_t AMinutes)
{
    TCelluleProfesseurCFA r;
    r.ADroite = true;
    r.NonEditable = true;
    // Zero is skipped explicitly because MinuteToString(0) gives a text, not an empty string. For
    // -1200 minutes the cell reads "-20h00" and is red.
    if (AMinutes != 0)
        r.Texte = TCustomTime::MinuteToString(AMinutes);
    r.Rouge = AMinutes < 0;
    return r;
}

std::vector<TEnteteColonneCFA> EntetesProfesseursCFA(const std::vector<TypeColonneProf>& AColonnes,
                                                     TypeAffichageProfesseursCFA AAffichage, bool AActualise)
{
    // The group of each column: 0 none (spans), 1 the base, 2 the year's figures.
    std::vector<int> groupe(AColonnes.size(), 0);
    for (size_t i = 0; i < AColonnes.size(); ++i) {
        const CP c = AColonnes[i];
        // Leaves the group at 0. The whole weekly follow-up is treated so, as it has no group
        // titles.
        if (AAffichage == A::SuiviHebdo || EstIdentite(c))
            continue;
        // Outside the recap a non-identity column goes to group 1, even if it is a year's figure.
        groupe[i] = AAffichage == A::RecapAnnuel && EstFigureAnnuelle(c) ? 2 : 1;
    }
    const QString titreBase = AAffichage == A::RecapAnnuel && AActualise ? Txt_(u"EcrProfesseurBaseAnnuelleActualisee")
                                                                          : Txt_(u"SupConstBase_annuelle_statutaire3");
    // The order of the titles matches the group numbers: title 0 for group 1, title 1 for group 2.
    return EntetesParGroupesCFA(groupe, {titreBase, Txt_(u"SupConstRécapitulatif_annuel3")});
}

// Each column looks for its own run by walking left, then right. For groups 0 0 1 1 1 1 2 2,
// column 4 gets Premiere 2 and Derniere 5. If another column splits a group, each part gets its
// own bounds and repeats the title. Groups must lie between 0 and the number of titles, as the
// index into ATitres is not checked.
std::vector<TEnteteColonneCFA> EntetesParGroupesCFA(const std::vector<int>& AGroupes, const std::vector<QString>& ATitres)
{
    std::vector<TEnteteColonneCFA> r(AGroupes.size());
    for (size_t i = 0; i < AGroupes.size(); ++i) {
        TEnteteColonneCFA& e = r[i];
        // A column outside the groups keeps its own position as both bounds and stays spanning.
        e.Premiere = e.Derniere = int32_t(i);
        if (AGroupes[i] == 0)
            continue;
        e.Couvrant = false;
        e.Groupe = ATitres[size_t(AGroupes[i] - 1)];
        // The bound is tested before the neighbour is read, here and in the loop to the right.
        while (e.Premiere > 0 && AGroupes[size_t(e.Premiere - 1)] == AGroupes[i])
            --e.Premiere;
        while (size_t(e.Derniere + 1) < AGroupes.size() && AGroupes[size_t(e.Derniere + 1)] == AGroupes[i])
            ++e.Derniere;
    }
    return r;
}

int32_t LargeurColonneProfesseurCFA(TypeColonneProf C, TypeAffichageProfesseursCFA AAffichage, int32_t ANiveau,
                                    const TLargeursProfesseursCFA& L)
{
    // Level 0 gives the widths of level 1, and level 9 those of level 7, so the index stays within
    // the seven entries.
    const size_t n = size_t(std::clamp(ANiveau, 1, 7) - 1);
    switch (C) {
    case CP::ColProfCivilite:
        return L.Civilite[n];
    case CP::ColProfNom:
    case CP::ColProfPrenom:
        // At level 4 the name takes 135 - 32 = 103 in the recap and 135 - 15 = 120 elsewhere.
        return L.NomPrenom[n] - (AAffichage == A::RecapAnnuel ? L.RetraitNomPrenomRecap : L.RetraitNomPrenom);
    case CP::ColProfModeCalcul:
    case CP::ColProfCoefficient:
        return L.ModeCoefficient[n];
    case CP::ColProfStatut:
        return L.Statut[n];
    case CP::ColProfT1MaxHebdo:
    case CP::ColProfT1MaxCycle:
        return L.Quotite[n] - L.RetraitMaxima;
    case CP::ColProfA1:
    case CP::ColProfHSS:
    case CP::ColProfHSA:
    case CP::ColProfA2:
        return L.Etroit[n];
    case CP::ColProfT1Annuel:
    case CP::ColProfT2ThAnnuel:
    case CP::ColProfT3AnnuelPourHS:
    case CP::ColProfT1Disponible:
    case CP::ColProfT3Disponible:
    case CP::ColProfHC:
        return L.Annuel[n];
    default:
        // Contribution, months, monthly quota, T1, T2 and T3 share this width, as does a column
        // not named above.
        return L.Quotite[n];
    }
}

int32_t SupplementNomPrenomCFA(int32_t ALargeurTitre, int32_t ALargeurListe, int32_t ARetrait, int32_t AMax)
{
    // The cap applies before the deduction, so a title 2000 wider with a deduction of 4 gives 350
    // - 4 = 346, not 350.
    const int32_t d = std::min((ALargeurTitre - ALargeurListe) / 2, AMax);
    return std::max(0, d - ARetrait);
}

} // namespace orv
