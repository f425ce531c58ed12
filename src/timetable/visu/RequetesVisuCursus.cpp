/*
 * Builds the text shown for a cursus or a module from its code and label, and joined lists of such
 * texts. The single-item methods look an article up by number and give its code and label to one
 * shared formatter. The list methods sort the numbers through an index of the table, then call the
 * single-item method for each.
 */
#include "timetable/visu/RequetesVisuCursus.h"

#include "domain/cursus/Cursus.h"
#include "timetable/visu/TextesVisu.h"

namespace orv {

namespace {

// ACode "M1", ALibelle "Maths" and separator " - " give "M1 - Maths" when both parameters are set.
// With an empty label the result is "M1", or "M1 - " when ALibelleMemeVide is true.
QString TexteElementCursus(const QString& ACode, const QString& ALibelle, const TypeParametresAffichage& AParametres,
                           const QString& ASeparateur, bool ALibelleMemeVide)
{
    QString r;
    if (AParametres.Contient(TypeParametreAffichage::PAI_Code))
        r = ACode;
    // The test is on r, not on PAI_Code, so an empty code gives the label alone, without a leading
    // separator.
    if (AParametres.Contient(TypeParametreAffichage::PAI_Nom) && (ALibelleMemeVide || !ALibelle.isEmpty()))
        r = r.isEmpty() ? ALibelle : r + ASeparateur + ALibelle;
    return r;
}

template <class T, class Table, class Texte>
QString TextesElementsCursusTries(Table* ATable, const std::vector<uint32_t>& ANumeros,
                                  const TypeParamsChampTri& AParamsTri, Texte ATexte)
{
    // CT_Code wins whatever else the set holds; a set without it, even an empty one, sorts by
    // label first.
    TIndexComparaison<T>* index =
        AParamsTri.Contient(TypeParamChampTri::CT_Code) ? ATable->FIndexParCodeEtLibelle : ATable->FIndexParLibelleEtCode;
    QStringList textes;
    for (uint32_t n : index->TrierNumeros(ANumeros))
        textes.append(ATexte(n));
    return JoindreTextes(textes);
}

} // namespace

TRequetesVisuCursus::TRequetesVisuCursus(TXiCursus* AXiCursus, TXiModule* AXiModule)
    : FXiCursus(AXiCursus), FXiModule(AXiModule)
{
}

QString TRequetesVisuCursus::GetNomCursusSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                                         const QString& ASeparateur) const
{
    // Number 0 means no cursus and is not looked up; an unknown number also gives an empty text.
    const TArticle<TypeCursus>* a = ANumero != 0 ? FXiCursus->GetArticle(ANumero) : nullptr;
    return a ? TexteElementCursus(a->Contenu.Code, a->Contenu.Libelle, AParametres, ASeparateur, false) : QString();
}

QString TRequetesVisuCursus::StrNomCursusSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                                         const TypeParametresAffichage& AParametres,
                                                         const TypeParamsChampTri& AParamsTri,
                                                         const QString& ASeparateur) const
{
    return TextesElementsCursusTries<TypeCursus>(FXiCursus, ATableauNumeros, AParamsTri, [&](uint32_t n) {
        return GetNomCursusSelonParametres(n, AParametres, ASeparateur);
    });
}

QString TRequetesVisuCursus::GetNomModuleSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                                         const QString& ASeparateur) const
{
    const TArticle<TypeModule>* a = ANumero != 0 ? FXiModule->GetArticle(ANumero) : nullptr;
    // The last argument is where modules differ from cursus: the separator stays after the code
    // when the label is empty.
    return a ? TexteElementCursus(a->Contenu.Code, a->Contenu.Libelle, AParametres, ASeparateur, true) : QString();
}

QString TRequetesVisuCursus::StrNomModuleSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                                         const TypeParametresAffichage& AParametres,
                                                         const TypeParamsChampTri& AParamsTri,
                                                         const QString& ASeparateur) const
{
    return TextesElementsCursusTries<TypeModule>(FXiModule, ATableauNumeros, AParamsTri, [&](uint32_t n) {
        return GetNomModuleSelonParametres(n, AParametres, ASeparateur);
    });
}

} // namespace orv
