/*
 * Turns each teacher's figures into cell texts and red flags, and separately describes the columns
 * that print them. The filler hands a callback to RemplirLignesProfesseursCFA, which runs the row
 * loop; the callback asks CelluleProfesseurCFA for one column after another. Columns reach the row
 * fields through member pointers, so the two functions share the row structure and nothing else.
 * The caller has to give the column builder the same actualised setting as the filler reads, or
 * the base's heading would contradict its figures.
 */
#include "screens/impression/cfa/RecapitulatifAnnuelCFA.h"

#include "rules/ressources/ControleCFA.h"
#include "rules/ressources/TextesControleCFA.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/impression/cfa/LignesProfesseursCFA.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

namespace orv {

namespace {

using CP = TypeColonneProf;
using LR = TypeImpressionRecapitulatif;
using CR = TColonneFixeCFA<LR>;

} // namespace

void RemplirTableRecapitulatifAnnuel(TTableImpressionRecapitulatif& ATable, IMondeImpressionCFA& AMonde,
                                     TypeChoixDonneesImp AChoix)
{
    IMondeListesProfesseursCFA& listes = AMonde.Listes();
    const bool droit = listes.DroitQuotites();
    TOptionsColonnesCFA options;
    // Set here instead of read from the current display, so the cells come out in the recap's form
    // while another display is open.
    options.Affichage = TypeAffichageProfesseursCFA::RecapAnnuel;
    options.Actualise = listes.ValeursActualisees();
    options.Seuils = listes.SeuilsStatut();
    TFormatTextesCFA format;
    format.Actualise = options.Actualise;
    // The row arrives already reset, numbered and named, and joins the table once the callback
    // returns. A teacher without a record never gets here and uses up no row number.
    RemplirLignesProfesseursCFA(ATable, AMonde, AChoix, [&](uint32_t ANumero, const TypeRessource& AProf, LR& l) {
        // The teacher's own figures: no display needs to be current for them.
        const TFiguresControleCFA f = listes.FiguresProfesseur(ANumero);
        const auto cellule = [&](CP AColonne) { return CelluleProfesseurCFA(AColonne, AProf, f, format, options); };
        // Without the right these four texts keep the empty value of the reset row; their columns
        // remain, so the layout does not depend on the right.
        if (droit) {
            l.StrBAS_Total = cellule(CP::ColProfApportAnnuel).Texte;
            l.StrBAS_T1 = cellule(CP::ColProfT1).Texte;
            l.StrBAS_T2 = cellule(CP::ColProfT2Th).Texte;
            l.StrBAS_T3 = cellule(CP::ColProfT3).Texte;
        }
        // The cell is kept because both its text and its red mark are needed: 610 h placed over a
        // T1 of 600 h gives "610h00" in red here, and "-10h00" in red for the available T1.
        const TCelluleProfesseurCFA t1 = cellule(CP::ColProfT1Annuel);
        l.StrRFA_T1 = t1.Texte;
        l.BRed_RFA_T1 = t1.Rouge;
        l.StrRFA_T2Conv = cellule(CP::ColProfT2ThAnnuel).Texte;
        l.StrRFA_T3 = cellule(CP::ColProfT3AnnuelPourHS).Texte;
        l.StrRFA_A1 = cellule(CP::ColProfA1).Texte;
        const TCelluleProfesseurCFA t1Dispo = cellule(CP::ColProfT1Disponible);
        l.StrRFA_T1Dispo = t1Dispo.Texte;
        l.BRed_RFA_T1Dispo = t1Dispo.Rouge;
        const TCelluleProfesseurCFA t3Dispo = cellule(CP::ColProfT3Disponible);
        l.StrRFA_T3Dispo = t3Dispo.Texte;
        l.BRed_RFA_T3Dispo = t3Dispo.Rouge;
        // HSs, HSa and HC are written whatever the recap setting says; the column builder alone
        // decides whether they are printed.
        l.StrRFA_HSs = cellule(CP::ColProfHSS).Texte;
        const TCelluleProfesseurCFA hsa = cellule(CP::ColProfHSA);
        l.StrRFA_HSa = hsa.Texte;
        l.BRed_RFA_HSa = hsa.Rouge;
        l.StrRFA_A2 = cellule(CP::ColProfA2).Texte;
        l.StrRFA_HC = cellule(CP::ColProfHC).Texte;
    });
}

std::vector<TColonneFixeCFA<TypeImpressionRecapitulatif>> ColonnesRecapitulatifAnnuel(const BitSet& ARecapitulatif,
                                                                                      bool AActualise)
{
    const QString t1 = TxtOuDefaut(u"SupConstT12", QStringLiteral("T1"));
    const QString t3 = TxtOuDefaut(u"SupConstT32", QStringLiteral("T3"));
    // The order of these twelve is relied on below by index: two names, four base columns, six
    // recap columns. Their weights make 1770, and A2 brings the least total to 1900.
    std::vector<CR> c{
        ColonneFixeCFA(220, &LR::StrNom, false, TxtOuDefaut(u"SupConstNomProf", QStringLiteral("Nom de l'enseignant"))),
        ColonneFixeCFA(220, &LR::StrPrenom, false, TxtOuDefaut(u"SupConstPrénom2", QStringLiteral("Prénom"))),
        ColonneFixeCFA(160, &LR::StrBAS_Total, true, TxtOuDefaut(u"SupConstTotal1", QStringLiteral("Total"))),
        ColonneFixeCFA(130, &LR::StrBAS_T1, true, t1),
        ColonneFixeCFA(130, &LR::StrBAS_T2, true, TxtOuDefaut(u"SupConstT22", QStringLiteral("T2"))),
        ColonneFixeCFA(130, &LR::StrBAS_T3, true, t3),
        ColonneFixeCFA(130, &LR::StrRFA_T1, true, t1, &LR::BRed_RFA_T1),
        ColonneFixeCFA(130, &LR::StrRFA_T2Conv, true, TxtOuDefaut(u"SupConstT2_conv.5", QStringLiteral("T2 conv."))),
        ColonneFixeCFA(130, &LR::StrRFA_T3, true, t3),
        ColonneFixeCFA(130, &LR::StrRFA_A1, true, TxtOuDefaut(u"SupConstA12", QStringLiteral("A1"))),
        ColonneFixeCFA(130, &LR::StrRFA_T1Dispo, true, TxtOuDefaut(u"SupConstT1_dispo.5", QStringLiteral("T1 dispo.")),
                &LR::BRed_RFA_T1Dispo),
        ColonneFixeCFA(130, &LR::StrRFA_T3Dispo, true, TxtOuDefaut(u"EcrProfesseurT3Dispo", QStringLiteral("T3 dispo.")),
                &LR::BRed_RFA_T3Dispo),
    };
    if (ARecapitulatif.Contient(0))
        c.push_back(ColonneFixeCFA(130, &LR::StrRFA_HSs, true, TxtOuDefaut(u"SupConstHs/s4", QStringLiteral("HS/s"))));
    if (ARecapitulatif.Contient(1))
        c.push_back(ColonneFixeCFA(130, &LR::StrRFA_HSa, true, TxtOuDefaut(u"SupConstHs/a4", QStringLiteral("HS/a")),
                            &LR::BRed_RFA_HSa));
    // A2 is added unconditionally but after the overtime columns, which keeps them between the
    // available T3 and A2.
    c.push_back(ColonneFixeCFA(130, &LR::StrRFA_A2, true, TxtOuDefaut(u"SupConstA22", QStringLiteral("A2"))));
    if (ARecapitulatif.Contient(2))
        c.push_back(ColonneFixeCFA(130, &LR::StrRFA_HC, true, TxtOuDefaut(u"SupConstHc2", QStringLiteral("HC"))));
    c[0].Couvrant = true;
    c[1].Couvrant = true;
    c[2].Groupe = AActualise ? TxtOuDefaut(u"EcrProfesseurBaseAnnuelleActualisee", QStringLiteral("Base annuelle actualisée"))
                             : TxtOuDefaut(u"SupConstBase_annuelle_statutaire3", QStringLiteral("Base annuelle statutaire"));
    c[2].Etendue = 4;
    c[6].Groupe = TxtOuDefaut(u"SupConstRécapitulatif_annuel3", QStringLiteral("Récapitulatif annuel"));
    // Computed after the last push_back so that the heading reaches the final column: 13 columns
    // give a span of 7, 16 give 10.
    c[6].Etendue = int32_t(c.size()) - 6;
    return c;
}

} // namespace orv
