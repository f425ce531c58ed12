/*
 * Builds the rows of the print and, separately, the columns that show them; the two meet only
 * through the member pointers into the row type. Filling turns each teacher's figures into ready
 * texts and red flags, under one kind of remaining volume read once from the lists. The column
 * function reads no row and no list: mode, kind and weeks arrive as arguments, so the caller must
 * pass the kind the lists hold for the remaining-volume heading to match the figures below it.
 */
#include "screens/impression/cfa/TempsNonUtiliseCFA.h"

#include "rules/ressources/ControleCFA.h"
#include "rules/ressources/TextesControleCFA.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cfa/ColonnesEcartsT3CFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/LignesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

namespace {

using CP = TypeColonneProf;
using LT = TypeImpressionTempsNonUtilise;
using CT = TColonneFixeCFA<LT>;

} // namespace

void RemplirTableTempsNonUtilise(TTableImpressionTempsNonUtilise& ATable, IMondeImpressionCFA& AMonde,
                                 TypeChoixDonneesImp AChoix)
{
    IMondeListesProfesseursCFA& listes = AMonde.Listes();
    TFormatTextesCFA format;
    // One format serves every teacher, and its kind feeds both the texts and the volumes behind
    // the red flags, so a cell's colour and its number follow the same rule.
    format.GenreVolumeRestant = listes.VolumeRestant();
    RemplirLignesProfesseursCFA(ATable, AMonde, AChoix, [&](uint32_t ANumero, const TypeRessource& AProf, LT& l) {
        const TFiguresControleCFA f = listes.FiguresProfesseur(ANumero);
        // A column that yields no text for this teacher becomes an empty string, so a row is
        // complete even when figures are missing.
        const auto texte = [&](CP AColonne) { return TexteColonneCFA(AColonne, f, AProf, format).value_or(QString()); };
        const TVolumesRestantsCFA restants = VolumesRestantsCFA(f, format.GenreVolumeRestant);
        // The flags come from the volumes, not from the texts, and the test is strict: -60 is red,
        // 0 is not.
        l.BRedVolT1 = restants.T1 < 0;
        l.BRedVolT2 = restants.T2Th < 0;
        l.BRedVolT3 = restants.T3 < 0;
        l.BRedVolA1 = restants.A1 < 0;
        l.BRedVolA2 = restants.A2 < 0;
        l.StrCum_T1 = texte(CP::ColProfT1Realise);
        l.StrCum_T2Real = texte(CP::ColProfT2ThRealise);
        l.StrCum_T3 = texte(CP::ColProfT3Realise);
        l.StrCum_A1 = texte(CP::ColProfA1Realise);
        l.StrCum_Total1 = texte(CP::ColProfTotal1Realise);
        l.StrCum_A2 = texte(CP::ColProfA2Realise);
        l.StrT2Diff = texte(CP::ColProfTempDisponible);
        // A negative remaining volume prints nothing (its flag stays set).
        l.StrVol_T1 = texte(CP::ColProfT1Restant);
        l.StrVol_T2 = texte(CP::ColProfT2ThRestant);
        l.StrVol_T3 = texte(CP::ColProfT3Restant);
        l.StrVol_A1 = texte(CP::ColProfA1Restant);
        l.StrVol_A2 = texte(CP::ColProfA2Restant);
    });
}

std::vector<TColonneFixeCFA<TypeImpressionTempsNonUtilise>>
ColonnesTempsNonUtilise(TypeAffichageRealiseSemaineConcernee ARealise, TypeGenreAffichageVolumeRestant AVolume,
                        const TypeDomaine& ADomaineAffichage, const std::function<QString(uint32_t)>& ADernierJour)
{
    // These four titles serve twice, under the realised and the remaining heading. T2 is looked up
    // apart for each, being real in one and conventional in the other.
    const QString t1 = TxtOuDefaut(u"SupConstT12", QStringLiteral("T1"));
    const QString t3 = TxtOuDefaut(u"SupConstT32", QStringLiteral("T3"));
    const QString a1 = TxtOuDefaut(u"SupConstA12", QStringLiteral("A1"));
    const QString a2 = TxtOuDefaut(u"SupConstA22", QStringLiteral("A2"));
    // The settings below address columns by position, so inserting or moving one here means
    // renumbering them. The last argument, where given, is the row's red flag for that cell.
    std::vector<CT> c{
        ColonneFixeCFA(220, &LT::StrNom, false, TxtOuDefaut(u"SupConstNomProf", QStringLiteral("Nom de l'enseignant"))),
        ColonneFixeCFA(200, &LT::StrPrenom, false, TxtOuDefaut(u"SupConstPrénom2", QStringLiteral("Prénom"))),
        ColonneFixeCFA(130, &LT::StrCum_T1, true, t1),
        ColonneFixeCFA(130, &LT::StrCum_T2Real, true, TxtOuDefaut(u"SupConstT2_réal.6", QStringLiteral("T2 réal."))),
        ColonneFixeCFA(130, &LT::StrCum_T3, true, t3),
        ColonneFixeCFA(130, &LT::StrCum_A1, true, a1),
        ColonneFixeCFA(150, &LT::StrCum_Total1, true, TxtOuDefaut(u"SupConstTotal12", QStringLiteral("Total 1"))),
        ColonneFixeCFA(130, &LT::StrCum_A2, true, a2),
        ColonneFixeCFA(160, &LT::StrT2Diff, true,
                QStringLiteral("- ")
                    + TxtOuDefaut(u"EcrImpEnseignantVisualisationTempsNonUtiliseT2Conv", QStringLiteral("T2 conv."))),
        ColonneFixeCFA(130, &LT::StrVol_T1, true, t1, &LT::BRedVolT1),
        ColonneFixeCFA(130, &LT::StrVol_T2, true, TxtOuDefaut(u"SupConstT2_conv.5", QStringLiteral("T2 conv.")), &LT::BRedVolT2),
        ColonneFixeCFA(130, &LT::StrVol_T3, true, t3, &LT::BRedVolT3),
        ColonneFixeCFA(130, &LT::StrVol_A1, true, a1, &LT::BRedVolA1),
        ColonneFixeCFA(130, &LT::StrVol_A2, true, a2, &LT::BRedVolA2),
    };
    c[0].Couvrant = true;
    c[1].Couvrant = true;
    // Group headings start at a column and span Etendue of them: 2 to 7 here, 8 alone, then 9 to
    // 13. With the two name columns, which have no group, 2 + 6 + 1 + 5 makes the 14 columns.
    c[2].Groupe = TitreRealiseCFA(ARealise, ADomaineAffichage, ADernierJour);
    c[2].Etendue = 6;
    // Real T2 over minus conventional T2, read as one cell.
    c[8].Groupe = TxtOuDefaut(u"EcrImpEnseignantVisualisationTempsNonUtiliseT2Real", QStringLiteral("T2 réal."));
    c[8].Etendue = 1;
    c[8].CadreGroupe = 8 | 4 | 1;
    c[8].CadreTitre = 1 | 2 | 4;
    c[9].Groupe = TitreRestantCFA(AVolume);
    c[9].Etendue = 5;
    return c;
}

} // namespace orv
