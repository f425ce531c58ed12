/*
 * Turns picks made in a list into values the subject screens can use: chosen lines into index
 * ranks, a maximum-hours line into places, and subjects to delete into a message. Nothing here
 * deletes: MessageSuppressionMatieres sorts out the free subjects and leaves the caller to act on
 * ASupprimer. The hours functions must agree that the first line stands for zero.
 */
#include "rules/selection/MatieresSelection.h"

#include "domain/matieres/Matiere.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/selection/XiSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "business/parcours/BaseCourante.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

std::vector<uint32_t> RangsMatieresChoisies(TXiSelection& ATable, const std::vector<uint32_t>& ALignes,
                                            const std::function<uint32_t(uint32_t AMatiere)>& ARangDansIndex)
{
    std::vector<uint32_t> rangs;
    for (uint32_t ligne : ALignes) {
        uint32_t n = 0;
        const TypeSelection l = ATable.LigneDeRang(ligne, &n);
        // n still at 0 means no row at that rank; a title row has no subject to look up.
        if (n == 0 || l.EstInfo)
            continue;
        if (const uint32_t r = ARangDansIndex(l.NumeroPointeur); r != 0)
            rangs.push_back(r);
    }
    // unique drops only neighbouring equals, so the sort must come first: 103, 101, 101 becomes
    // 101, 103.
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

int32_t NombreLignesMaxHeures(bool AJournalier, const TypeParametresMaxHeures& AParam)
{
    if (AJournalier)
        return std::max(AParam.PlacesParJour, 0) + 1;
    return AParam.PlacesParHeure > 0 ? std::max(AParam.PlacesParSemaine, 0) / AParam.PlacesParHeure + 1 : 1;
}

int32_t DureeAfficheeMaxHeures(bool AJournalier, int32_t ALigne, const TypeParametresMaxHeures& AParam)
{
    // ALigne counts from 0 here, while ValeurMaxHeuresDeLigne takes its line from 1.
    return AJournalier ? 2 * ALigne : 2 * ALigne * AParam.PlacesParHeure;
}

int32_t ValeurMaxHeuresDeLigne(bool AJournalier, int32_t ALigneChoisie, const TypeParametresMaxHeures& AParam)
{
    return AJournalier ? ALigneChoisie - 1 : (ALigneChoisie - 1) * AParam.PlacesParHeure;
}

TypeMessageSuppressionMatieres MessageSuppressionMatieres(TBaseXiOV& ABase, const std::vector<uint32_t>& AMatieres)
{
    TypeMessageSuppressionMatieres m;
    for (uint32_t s : AMatieres)
        if (!MatiereEstReferencee(ABase, s))
            m.ASupprimer.push_back(s);
    const size_t total = AMatieres.size();
    const size_t libres = m.ASupprimer.size();
    const QString ligne = QStringLiteral("\r\n");
    // An empty AMatieres also ends here, with the plural refusal; front() is read only once total
    // is known to be 1.
    if (libres == 0) {
        TXiMatiere* table = ABase.XiMatiere();
        if (total == 1 && !table->Existe(AMatieres.front())) {
            m.Texte = Txt_(u"SupConstArticleNExistePlus");
            m.MatiereDisparue = true;
        } else if (total == 1 && AMatieres.front() == table->FNumeroArticleVide)
            m.Texte = Txt_(u"SupAffMatiereSuppressionImpossibleMatiereDefaut");
        else
            m.Texte = Txt_(u"SupConstSuppression_impossible_:4") + QStringLiteral(" ") + ligne
                      + Txt_(total == 1 ? u"SupAffMatiereSuppressionImpossibleMatiereUtilisee"
                                        : u"SupAffMatiereSuppressionImpossibleLesMatieresUtilisees");
        return m;
    }
    QString cursus;
    // Only the subjects about to be deleted are counted: with 2 free and 1 of them in a cursus,
    // the partial wording is chosen.
    if (const uint32_t avecCursus = CompterMatieresAvecCursus(ABase, m.ASupprimer); avecCursus != 0)
        cursus = ligne + Txt_(avecCursus == libres ? u"EcrAffMatiereConfirmationTousModuleCursus"
                                                   : u"EcrAffMatiereConfirmationModuleCursus");
    m.Question = true;
    if (libres == total) {
        m.Texte = Txt_(u"SupConstVoulez-vous_supprimer3") + QStringLiteral(" ")
                  + Txt_(total == 1 ? u"SupAffMatiereLaMatiereSelectionnee" : u"SupAffMatiereLesMatieresSelectionnees")
                  + cursus;
        return m;
    }
    // Mixed case: with 1 of 3 subjects in use the text is singular, with 2 of 3 the count is
    // written out. ASupprimer already holds just the others.
    const size_t utilisees = total - libres;
    m.Texte = (utilisees == 1 ? Txt_(u"SupAffMatiereUneMatiereSur")
                              : QString::number(utilisees) + QStringLiteral(" ") + Txt_(u"SupAffMatiereMatieresSur"))
              + QStringLiteral(" ") + QString::number(total) + QStringLiteral(" ")
              + Txt_(utilisees == 1 ? u"SupConstEst_utilisée_!4" : u"SupConstSont_utilisées_!4") + ligne
              + Txt_(u"SupConstVoulez-vous_supprimer_les_autres_?7") + cursus;
    return m;
}

QString DonnerNomMatiere(TBaseXiOV& ABase, uint32_t AMatiere)
{
    return LibelleMatiere(ABase, AMatiere, false, true, false, QString());
}

} // namespace orv
